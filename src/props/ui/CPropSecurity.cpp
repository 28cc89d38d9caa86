/*
 * Shows an area's access level and minimum age as decimal text and reads them back through
 * takeSecurityValues, whose refusal takeValues returns unchanged.
 */
#include "props/ui/CPropSecurity.h"

#include "props/ui/BoxEdit.h"
#include "ui_CPropSecurity.h"

namespace quarvel::ui {

CPropSecurity::CPropSecurity(const CodePages& pages, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CPropSecurity>()), m_pages(pages)
{
    m_ui->setupUi(this);
    bindBox(*m_ui->accessLevelEdit, BoxId::AccessLevel, m_pages);
    bindBox(*m_ui->minAgeEdit, BoxId::MinAge, m_pages);
    // This text is the same for every area: it is set once here, and neither setValues nor
    // takeValues touches the box.
    m_ui->accessFlagsEdit->setText(fromAnsi(kAccessFlagsText, m_pages));
}

CPropSecurity::~CPropSecurity() = default;

void CPropSecurity::setValues(const SecurityValues& values)
{
    showBoxText(*m_ui->accessLevelEdit, std::to_string(values.accessLevel), m_pages);
    showBoxText(*m_ui->minAgeEdit, std::to_string(values.minAge), m_pages);
}

std::optional<BoxRefusal> CPropSecurity::takeValues(SecurityValues& taken) const
{
    return takeSecurityValues(boxText(*m_ui->accessLevelEdit, m_pages), boxText(*m_ui->minAgeEdit, m_pages), taken);
}

void CPropSecurity::focusBox(BoxId box)
{
    // An id other than MinAge ends up on the access level's box.
    QLineEdit* edit = box == BoxId::MinAge ? m_ui->minAgeEdit : m_ui->accessLevelEdit;
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

} // namespace quarvel::ui
