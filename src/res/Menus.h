#pragma once
// The menus as data: texts with their mnemonics and accelerator hints, command
// ids, separators and submenus. When an item is enabled is the command
// table's rule, not the menu's.
#include <string>
#include <vector>

namespace quarvel {

struct MenuItem {
    enum class Kind { Command, Separator, Popup };
    Kind kind = Kind::Command;
    std::string text;            // UTF-8, '&' before the mnemonic, '\t' before the key hint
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
