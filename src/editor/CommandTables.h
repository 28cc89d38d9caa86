#pragma once
// The File Areas window's tool bar and list keys as data, and the rule that
// grays items of context menu 143 (whose texts are in res/Menus).
#include <array>

namespace quarvel {

// Tool bar 173: image i of bitmap 173 goes with command 32828 + i. Every
// button is a plain push button, always enabled, without text.
struct ToolBarButton {
    int image;
    int commandId;
};
extern const std::array<ToolBarButton, 6> kToolBarButtons;

// Whether an item of context menu 143 is enabled with selectedCount rows
// selected: Clone and Properties only with exactly one; true for the others.
bool contextMenuItemEnabled(int commandId, int selectedCount);

// The keys of the area list; Shift and Ctrl are not looked at. Each runs the
// same operation as the Edit menu's command.
struct ListKey {
    int virtualKey;
    int menuCommandId;
};
extern const std::array<ListKey, 4> kListKeys;

// The list key for a virtual key, or nullptr when the list handles the key itself.
const ListKey* findListKey(int virtualKey);

} // namespace quarvel
