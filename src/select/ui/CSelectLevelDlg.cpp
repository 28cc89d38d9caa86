/*
 * Judges the typed level only on acceptance: a refused entry leaves the stored level and match
 * mode untouched, an accepted one sets both before the dialog closes, ready for choice().
 */
#include "select/ui/CSelectLevelDlg.h"

#include "select/LevelEntry.h"
#include "ui_CSelectLevelDlg.h"

namespace quarvel::ui {

CSelectLevelDlg::CSelectLevelDlg(UserPrompt& prompt, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<::Ui::CSelectLevelDlg>()), m_prompt(prompt)
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("selectByLevel"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_ui->accessLevelSpin->setText(QString::number(m_level));
    m_ui->exactMatchRadio->setChecked(true);
    m_ui->accessLevelSpin->setFocus();
    // Comes after setText, so that the 0 is selected and the first digit typed replaces it.
    m_ui->accessLevelSpin->selectAll();
}

CSelectLevelDlg::~CSelectLevelDlg() = default;

void CSelectLevelDlg::accept()
{
    const std::optional<unsigned> level = parseLevelEntry(m_ui->accessLevelSpin->text().toStdString());
    if (!level) {
        m_prompt.show(levelEntryRefusal());
        m_ui->accessLevelSpin->setFocus(Qt::OtherFocusReason);
        m_ui->accessLevelSpin->selectAll();
        // Leaving before QDialog::accept() keeps the dialog open for another try.
        return;
    }
    m_level = *level;
    // Exact is what remains when neither other button is on.
    m_matchMode = m_ui->greaterOrEqualRadio->isChecked() ? LevelMatch::GreaterOrEqual
                  : m_ui->lessOrEqualRadio->isChecked()  ? LevelMatch::LessOrEqual
                                                         : LevelMatch::Exact;
    QDialog::accept();
}

} // namespace quarvel::ui
