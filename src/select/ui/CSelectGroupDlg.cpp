#include "select/ui/CSelectGroupDlg.h"

#include "areas/GroupDefinitions.h"
#include "ui_CSelectGroupDlg.h"

namespace quarvel::ui {

CSelectGroupDlg::CSelectGroupDlg(const std::vector<std::string>& groups, const CodePages& pages, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<::Ui::CSelectGroupDlg>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("selectByGroup"));
    // A title bar without system menu: no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(groups.size()));
    for (const std::string& group : groups)
        texts << QString::fromStdString(pages.ansiToUtf8(group));
    m_ui->groupList->addItems(texts);
    // The note after group 255 that FGROUPS.VK holds more records
    // (groupChooserEntries) is shown but cannot be chosen.
    if (QListWidgetItem* note = m_ui->groupList->item(kMaxGroupNumber))
        note->setFlags(Qt::NoItemFlags);
    m_ui->groupList->setFocus();
}

CSelectGroupDlg::~CSelectGroupDlg() = default;

void CSelectGroupDlg::accept()
{
    const QList<QListWidgetItem*> chosen = m_ui->groupList->selectedItems();
    m_selectedGroup = chosen.isEmpty() ? -1 : m_ui->groupList->row(chosen.front());
    m_includeAllGroups = m_ui->includeAllGroupsCheck->isChecked();
    QDialog::accept();
}

} // namespace quarvel::ui
