#pragma once
// The dialogs of the three Select by commands as the controller asks for
// them: each gives the values it was confirmed with, or nothing when it was
// cancelled. The desktop shows CSelectGroupDlg, CSelectLevelDlg and
// CSelectTypeDlg; the command line's script answers from its lines.
#include "select/RecordTests.h"

#include <optional>
#include <string>
#include <vector>

namespace quarvel {

class SelectGroupPort {
public:
    virtual ~SelectGroupPort() = default;
    // groups: groupChooserEntries, the display text of each record of
    // FGROUPS.VK in file order, empty slots as kEmptyDefinitionText; list
    // position p is group p + 1, and a position 255 (a note) is no group.
    virtual std::optional<GroupChoice> chooseGroup(const std::vector<std::string>& groups) = 0;
};

class SelectLevelPort {
public:
    virtual ~SelectLevelPort() = default;
    // Opens showing level 0 with "E&xact level match" on; an entry that is
    // not a level is refused by the dialog itself (levelEntryRefusal).
    virtual std::optional<LevelChoice> chooseLevel() = 0;
};

class SelectTypePort {
public:
    virtual ~SelectTypePort() = default;
    // Opens with the three Ignore buttons and "&Or" on.
    virtual std::optional<TypeChoice> chooseType() = 0;
};

} // namespace quarvel
