#include "select/ui/CSelectLevelDlg.h"

#include "select/LevelEntry.h"
#include "ui_CSelectLevelDlg.h"

namespace quarvel::ui {

CSelectLevelDlg::CSelectLevelDlg(UserPrompt& prompt, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<::Ui::CSelectLevelDlg>()), m_prompt(prompt)
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("selectLevel160"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_ui->spin1083->setText(QString::number(m_level));
    m_ui->radio1084->setChecked(true);
    m_ui->spin1083->setFocus();
    m_ui->spin1083->selectAll();
}

CSelectLevelDlg::~CSelectLevelDlg() = default;

void CSelectLevelDlg::accept()
{
    const std::optional<unsigned> level = parseLevelEntry(m_ui->spin1083->text().toStdString());
    if (!level) {
        m_prompt.show(levelEntryRefusal());
        m_ui->spin1083->setFocus(Qt::OtherFocusReason);
        m_ui->spin1083->selectAll();
        return;
    }
    m_level = *level;
    m_matchMode = m_ui->radio1086->isChecked()   ? LevelMatch::GreaterOrEqual
                  : m_ui->radio1085->isChecked() ? LevelMatch::LessOrEqual
                                                 : LevelMatch::Exact;
    QDialog::accept();
}

} // namespace quarvel::ui
