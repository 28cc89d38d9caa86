#pragma once
// File / Restore Previous Version...: the versions of QUARVEL.PRO kept, with
// the columns of quarvel-cli backups (number, time kept, records, records
// that differ from QUARVEL.PRO), newest first and the newest chosen;
// Restore gives the one chosen. QtVersionChooser shows it modally over the
// File Areas window, one per use.
#include "editor/VersionChooser.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace quarvel::ui {

class CRestoreVersionDlg final : public QDialog {
    Q_OBJECT
public:
    CRestoreVersionDlg(const std::vector<AreaVersionSummary>& versions, QWidget* parent);
    // The version chosen, once accepted.
    std::optional<int> chosenVersion() const;

private:
    QTreeWidget* m_list;
    QPushButton* m_restore;
};

class QtVersionChooser final : public VersionChooserPort {
public:
    explicit QtVersionChooser(QWidget* owner) : m_owner(owner) {}
    std::optional<int> chooseVersion(const std::vector<AreaVersionSummary>& versions) override;
    // The dialog while it is open (for tests), else nullptr.
    CRestoreVersionDlg* openDialog() const { return m_open; }

private:
    QWidget* m_owner;
    CRestoreVersionDlg* m_open = nullptr;
};

} // namespace quarvel::ui
