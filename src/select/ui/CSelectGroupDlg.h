#pragma once
// Select By Group (ids::kSelectGroupTemplate): the list of every group of
// FGROUPS.VK in file order and the All Groups box. Opens with no entry chosen
// and the box off; no close box, Esc cancels.
#include "areas/CodePage.h"
#include "select/RecordTests.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class CSelectGroupDlg;
}

namespace quarvel::ui {

class CSelectGroupDlg : public QDialog {
    Q_OBJECT
public:
    // groups: display texts in the ANSI page of pages, empty slots included.
    CSelectGroupDlg(const std::vector<std::string>& groups, const CodePages& pages, QWidget* parent);
    ~CSelectGroupDlg() override;

    // The values stored when "&Select" closed the dialog.
    GroupChoice choice() const { return {m_selectedGroup, m_includeAllGroups}; }

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<::Ui::CSelectGroupDlg> m_ui;
    int m_selectedGroup = -1;
    bool m_includeAllGroups = false;
};

} // namespace quarvel::ui
