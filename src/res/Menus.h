#pragma once
// The menus as data: the command ids in their order, separators, and
// submenus with their texts. A command item's text and when it is enabled
// are the command table's.
#include <string>
#include <vector>

namespace quarvel {

struct MenuItem {
    enum class Kind { Command, Separator, Popup };
    Kind kind = Kind::Command;
    std::string text;            // a popup's: UTF-8, '&' before the mnemonic
    int command = 0;             // for Kind::Command
    std::vector<MenuItem> items; // for Kind::Popup
};

struct MenuDefinition {
    int id = 0;
    std::vector<MenuItem> items; // the bar's popups, or one popup for a context menu
};

// Menu `id` (ids::kAreaEditorMenu, kAreaContextMenu, kSortPopupMenu), or an
// empty definition for an id without a menu.
const MenuDefinition& loadMenu(int id);

} // namespace quarvel
