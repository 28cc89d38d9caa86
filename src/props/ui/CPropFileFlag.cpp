/*
 * Moves an area's option flags and download limits between a PropertiesValues and the page's
 * controls. setValues fills the controls. takeValues hands their state to takePropertiesValues and
 * returns its answer unchanged, so the rules for the two limits are not kept here.
 */
#include "props/ui/CPropFileFlag.h"

#include "props/ui/BoxEdit.h"
#include "ui_CPropFileFlag.h"

namespace quarvel::ui {

CPropFileFlag::CPropFileFlag(const CodePages& pages, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CPropFileFlag>()), m_pages(pages)
{
    m_ui->setupUi(this);
    bindBox(*m_ui->maxFilesEdit, BoxId::MaxFiles, m_pages);
    bindBox(*m_ui->maxKbEdit, BoxId::MaxKb, m_pages);
}

CPropFileFlag::~CPropFileFlag() = default;

void CPropFileFlag::setValues(const PropertiesValues& values)
{
    // A nonzero flag shows as checked, while takeValues passes on just 1 or 0: a flag that came in
    // as 2 goes out as 1.
    m_ui->copyLocalCheck->setChecked(values.copyLocal != 0);
    m_ui->freeDownloadCheck->setChecked(values.freeDownload != 0);
    m_ui->includeInTopsCheck->setChecked(values.includeInTops != 0);
    showBoxText(*m_ui->maxFilesEdit, std::to_string(values.maxFiles), m_pages);
    showBoxText(*m_ui->maxKbEdit, std::to_string(values.maxKb), m_pages);
}

std::optional<BoxRefusal> CPropFileFlag::takeValues(PropertiesValues& taken) const
{
    return takePropertiesValues(m_ui->copyLocalCheck->isChecked() ? 1 : 0, m_ui->freeDownloadCheck->isChecked() ? 1 : 0,
                                m_ui->includeInTopsCheck->isChecked() ? 1 : 0, boxText(*m_ui->maxFilesEdit, m_pages),
                                boxText(*m_ui->maxKbEdit, m_pages), taken);
}

void CPropFileFlag::focusBox(BoxId box)
{
    // An id other than MaxKb ends up on the file limit's box.
    QLineEdit* edit = box == BoxId::MaxKb ? m_ui->maxKbEdit : m_ui->maxFilesEdit;
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

} // namespace quarvel::ui
