#pragma once
// Every command of the File Areas window, once: the ids it is known by in the
// menu, on a push button, on the tool bar, in the context menu and on the
// list's keys, its menu items' texts, its script verb, the operation it runs,
// and when its places are enabled. The controller's dispatch, the
// selection-state rule, the window's wiring and menus, and the script's verbs
// and help all read this table; a new command is one row here and its
// operation (and its place in the menus of res/Menus.cpp).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

class AreaEditorController;

enum class EditorCommand : std::uint8_t {
    Save,
    Reload,
    Export,
    Import,
    RestoreVersion,
    Exit,
    FindText,
    SelectAll,
    UnselectAll,
    SelectByGroup,
    SelectByLevel,
    SelectByType,
    // The desktop's own: Undo and Redo at the Edit menu's top, Find Next and
    // Find Previous in the Select menu.
    Undo,
    Redo,
    FindNext,
    FindPrevious,
    InsertEmpty,
    Delete,
    Clear,
    EditCurrent,
    Clone,
    Pack,
    AddFolderAreas,
    Global,
    MoveDown,
    MoveUp,
    Swap,
    MoveSelected,
    SortAscending,
    SortDescending,
    SortPopup,
    TipOfTheDay,
    Stardate,
    About,
};

// When a place is enabled, by the number n of selected rows.
enum class Enabling : std::uint8_t {
    Always,
    AtMostOne,  // n = 0 or 1
    ExactlyOne, // n = 1
    ExactlyTwo, // n = 2
    TwoOrMore,  // n >= 2
    // By the undo history, whatever the selection: a step to take back, a
    // step to make again.
    UndoStep,
    RedoStep,
};

// False for the history's rules, which the selection does not decide.
bool allows(Enabling rule, int selectedCount);
bool followsHistory(Enabling rule);
bool allowsByHistory(Enabling rule, bool canUndo, bool canRedo);

// Where a command is offered, and whose state each place shows:
// - MenuBar (ids::kAreaEditorMenu) and Button (ids::kAreaEditorTemplate)
//   share one state, the row's `rule`, which the selection-state rule sets;
// - ToolBar (ids::kToolBar) keeps its own: never disabled;
// - ContextMenu (ids::kAreaContextMenu) keeps its own: the row's
//   `contextRule`, set as it pops up;
// - SortPopup (ids::kSortPopupMenu, the popup of the Sort button, same ids as
//   the menu's sort items) keeps its own: always enabled.
enum class Place : std::uint8_t { MenuBar, Button, ToolBar, ContextMenu, SortPopup };

using CommandOperation = void (AreaEditorController::*)();
// The window shows these commands' dialogs itself (About, Tip of the Day, the
// sort popup): the controller has no operation for them.
inline constexpr CommandOperation kWindowsOwn = nullptr;

// Virtual keys of the list's key table; Shift and Ctrl are not looked at.
inline constexpr int kVkBack = 0x08;
inline constexpr int kVkReturn = 0x0D;
inline constexpr int kVkInsert = 0x2D;
inline constexpr int kVkDelete = 0x2E;

struct CommandRow {
    EditorCommand command;
    // Lower camel case; the window names the command's widgets by it
    // ("editAction", "editButton", "cloneToolButton", "cloneContextAction").
    std::string_view name;
    // The command's verb in `quarvel-cli script` ("move-up"), and the name
    // scripts used for it before, which is read too ("up"). The window's
    // own dialogs that a script could not use have none (About, Tip of the Day).
    std::string_view verb = {};
    std::string_view verbAlias = {};
    int menu = 0; // item of ids::kAreaEditorMenu, and of the sort popup for the two sort items
    // The item's text in the menu and the sort popup: '&' before the
    // mnemonic, '\t' before the key the menu shows right-aligned.
    std::string_view menuLabel = {};
    // The window's shortcuts, as a key sequence writes them, "; " between
    // two; the menu shows the first after the label's tab.
    std::string_view keys = {};
    int button = 0;  // push button of the window
    int toolBar = 0; // tool bar button: image i of ids::kToolBarBitmap goes with ids::kTbMoveUp + i
    int context = 0; // item of ids::kAreaContextMenu
    std::string_view contextLabel = {};
    int listKey = 0; // virtual key on the area list
    CommandOperation operation = kWindowsOwn;
    Enabling rule = Enabling::Always;        // the menu item and the button
    Enabling contextRule = Enabling::Always; // the context menu's item
};

// The rows in the order of EditorCommand.
std::span<const CommandRow> commandRows();
const CommandRow& commandRow(EditorCommand command);
// The command that has `id` as its menu, button, tool bar or context-menu id.
const CommandRow* findCommandRow(int id);
const CommandRow* findListKeyCommand(int virtualKey);

bool isWindowsOwn(const CommandRow& row);
// The text of the command's item in the menu or popup at place (the menu
// bar, the context menu, the sort popup); empty where the place shows none.
std::string_view labelAt(const CommandRow& row, Place place);
// The text the item shows at place: the label in the user's language, and in
// the menu bar's menus
// the first shortcut after a tab ("&Save\tCtrl+S").
std::string itemText(const CommandRow& row, Place place);
// The command's name as its menu item reads, without the mnemonic and the
// key: "Delete Areas". A button that shows only a picture goes by it.
std::string commandName(const CommandRow& row);
// The command's name and key as a tool tip shows them: "Move Area Up",
// "Delete Areas (Del)".
std::string commandTip(const CommandRow& row);
// Whether the command's item at `place` is enabled with selectedCount rows selected.
bool enabledAt(const CommandRow& row, Place place, int selectedCount);

// Tool bar 173, left to right.
struct ToolBarButton {
    int image;
    int commandId;
    EditorCommand command;
};
std::vector<ToolBarButton> toolBarButtons();

// The states of the menu items and buttons as the selection-state rule
// leaves them. A default-made state is the window's at opening: that of one row.
// Undo and Redo follow the history, not this state, which leaves them off.
class SelectionState {
public:
    SelectionState() : SelectionState(1) {}
    explicit SelectionState(int selectedCount);

    bool isEnabled(EditorCommand command) const;
    // By menu or button id; ids the rule does not govern are always enabled.
    bool isEnabled(int id) const;
    bool operator==(const SelectionState&) const = default;

private:
    std::uint64_t m_enabled = 0; // bit i: the command of row i
};

// The rule itself: the state for n selected rows.
SelectionState selectionStateFor(int selectedCount);

} // namespace quarvel
