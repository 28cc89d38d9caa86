#pragma once
// The Groups page: four group slots, each a check box with a list of every
// group of FGROUPS.VK beside it, and membership in all groups. A slot's list
// is enabled exactly while its check box is checked.
#include "areas/CodePage.h"
#include "props/PageValues.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class CPropFileGroup;
}

class QCheckBox;
class QComboBox;

namespace quarvel {
class UserPrompt;
}

namespace quarvel::ui {

class CPropFileGroup : public QWidget {
    Q_OBJECT
public:
    // pages: the code pages its boxes show and take texts in.
    explicit CPropFileGroup(const CodePages& pages, QWidget* parent = nullptr);
    ~CPropFileGroup() override;

    // The page's values and the entries of its lists (nothing: the group
    // file could not be opened). Shown when the page is first shown.
    void setValues(const GroupsValues& values, std::optional<std::vector<std::string>> groups);
    // The first showing: fills the lists, or tells that the group file could
    // not be loaded (the lists then stay empty and disabled).
    void initialize(UserPrompt& prompt, const std::string& caption);
    GroupsValues takeValues() const;

    QCheckBox* usedCheck(int slot) const { return m_used[static_cast<std::size_t>(slot)]; }
    QComboBox* groupList(int slot) const { return m_lists[static_cast<std::size_t>(slot)]; }
    QCheckBox* allGroupsCheck() const;

private:
    void slotClicked(int slot);

    std::unique_ptr<Ui::CPropFileGroup> m_ui;
    CodePages m_pages;
    std::array<QCheckBox*, kGroupSlots> m_used{};
    std::array<QComboBox*, kGroupSlots> m_lists{};
    GroupsValues m_values;
    std::optional<std::vector<std::string>> m_groups;
    bool m_loaded = false;
};

} // namespace quarvel::ui
