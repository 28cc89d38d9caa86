#include "select/ui/CSelectGroupDlg.h"

#include "areas/GroupDefinitions.h"
#include "ui_CSelectGroupDlg.h"
#include "widgets/AccessibleNames.h"

#include <QKeyEvent>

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
    // No entry is current either, else the style draws the first as if it
    // were chosen and the first Down moves on to the second.
    m_ui->groupList->setCurrentIndex(QModelIndex());
    m_ui->groupList->installEventFilter(this);
    m_ui->groupList->setFocus();
    nameAfterBuddies(*this); // the list reads as its label
}

bool CSelectGroupDlg::eventFilter(QObject* watched, QEvent* event)
{
    QListWidget* list = m_ui->groupList;
    if (watched != list || event->type() != QEvent::KeyPress || list->currentIndex().isValid() || list->count() == 0)
        return QDialog::eventFilter(watched, event);
    // The first Down or Up chooses the first entry; End and the page keys
    // go their way from it.
    const int key = static_cast<const QKeyEvent*>(event)->key();
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
        list->setCurrentRow(0);
        return true;
    }
    if (key == Qt::Key_End || key == Qt::Key_Home || key == Qt::Key_PageDown || key == Qt::Key_PageUp)
        list->selectionModel()->setCurrentIndex(list->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    return false;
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
