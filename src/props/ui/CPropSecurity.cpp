#include "props/ui/CPropSecurity.h"

#include "props/ui/BoxEdit.h"
#include "ui_CPropSecurity.h"

namespace quarvel::ui {

CPropSecurity::CPropSecurity(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::CPropSecurity>())
{
    m_ui->setupUi(this);
    bindBox(*m_ui->accessLevelEdit, BoxId::AccessLevel);
    bindBox(*m_ui->minAgeEdit, BoxId::MinAge);
    m_ui->accessFlagsEdit->setText(fromAnsi(kAccessFlagsText));
}

CPropSecurity::~CPropSecurity() = default;

void CPropSecurity::setValues(const SecurityValues& values)
{
    showBoxText(*m_ui->accessLevelEdit, std::to_string(values.accessLevel));
    showBoxText(*m_ui->minAgeEdit, std::to_string(values.minAge));
}

std::optional<BoxRefusal> CPropSecurity::takeValues(SecurityValues& taken) const
{
    return takeSecurityValues(boxText(*m_ui->accessLevelEdit), boxText(*m_ui->minAgeEdit), taken);
}

void CPropSecurity::focusBox(BoxId box)
{
    QLineEdit* edit = box == BoxId::MinAge ? m_ui->minAgeEdit : m_ui->accessLevelEdit;
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

} // namespace quarvel::ui
