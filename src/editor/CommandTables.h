#pragma once
// The File Areas window's tool bar, context menu and list keys as data: the
// window builds them from these tables and the controller runs what they name.
#include <array>
#include <string_view>

namespace quarvel {

// Tool bar 173: image i of bitmap 173 goes with command 32828 + i. Every
// button is a plain push button, always enabled, without text.
struct ToolBarButton {
    int image;
    int commandId;
    std::string_view operation; // the controller operation it runs
};
extern const std::array<ToolBarButton, 6> kToolBarButtons;

// Context menu 143, one popup, in order. A separator has command id 0.
enum class ContextItemEnable { Always, ExactlyOneSelected };
struct ContextMenuItem {
    std::string_view text; // empty for the separator
    int commandId;
    ContextItemEnable enabled;
    std::string_view operation;
};
extern const std::array<ContextMenuItem, 6> kContextMenuItems;

// Whether a context menu item is enabled with selectedCount rows selected;
// true for ids the menu does not gray.
bool contextMenuItemEnabled(int commandId, int selectedCount);

// The keys of the area list; Shift and Ctrl are not looked at. Each runs the
// same operation as the Edit menu's command.
struct ListKey {
    int virtualKey;
    std::string_view name; // as the Edit menu shows it
    int menuCommandId;
    std::string_view operation;
};
extern const std::array<ListKey, 4> kListKeys;

// The list key for a virtual key, or nullptr when the list handles the key itself.
const ListKey* findListKey(int virtualKey);

} // namespace quarvel
