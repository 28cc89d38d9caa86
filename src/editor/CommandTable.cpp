/*
 * Keeps the window's commands in one constant table and answers from it which command an id or
 * list key means, what its menu item and tip read, and when it is enabled. The controller looks up
 * a row by id, key or enum value and calls the row's operation, unless the row is marked as the
 * window's own. For the enabled state, the number of selected rows is put to a row's rule, and
 * SelectionState packs the answers into one bit per row. A row's position is both its enum value
 * and its bit number, so the order of the table matters.
 */
#include "editor/CommandTable.h"

#include "editor/AreaEditorController.h"
#include "res/ResourceIds.h"
#include "res/Translation.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quarvel {

namespace {

using C = AreaEditorController;
using E = EditorCommand;
using enum Enabling;

// A new command needs its enumerator and its row at the same position. In the rule fields UndoStep
// means the Enabling value, which hides the history's type of that name here. Of several keys
// separated by semicolons, only the first is shown in the menu. A label may carry its own key
// after a tab, as Insert, Delete and Clear do; their keys are handled through listKey.
constexpr std::array kRows = std::to_array<CommandRow>({
    {.command = E::Save,
     .name = "save",
     .verb = "save",
     .menu = ids::kCmdSave,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "&Save"),
     .keys = "Ctrl+S",
     .button = ids::kButtonSave,
     .operation = &C::save},
    {.command = E::Reload,
     .name = "reload",
     .verb = "reload",
     .menu = ids::kCmdReload,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "Re&load"),
     .keys = "F5",
     .operation = &C::reload},
    {.command = E::Export,
     .name = "export",
     .verb = "export",
     .menu = ids::kCmdExport,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "&Export..."),
     .operation = &C::exportAreas},
    {.command = E::Import,
     .name = "import",
     .verb = "import",
     .menu = ids::kCmdImport,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "&Import..."),
     .operation = &C::importAreas},
    {.command = E::RestoreVersion,
     .name = "restoreVersion",
     .verb = "restore-version",
     .menu = ids::kCmdRestoreVersion,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "&Restore Previous Version..."),
     .operation = &C::restoreVersion},
    {.command = E::Exit,
     .name = "exit",
     .verb = "exit",
     .menu = ids::kCmdExit,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "E&xit"),
     .button = ids::kButtonExit,
     .operation = &C::exit},
    {.command = E::FindText,
     .name = "find",
     .verb = "find-open",
     .menu = ids::kCmdFind,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "&Find Text..."),
     .keys = "Ctrl+F",
     .button = ids::kButtonFind,
     .operation = &C::openFindWindow},
    {.command = E::SelectAll,
     .name = "selectAll",
     .verb = "select-all",
     .menu = ids::kCmdSelectAll,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "Select All"),
     .keys = "Ctrl+A",
     .operation = &C::selectAll},
    {.command = E::UnselectAll,
     .name = "unselectAll",
     .verb = "unselect-all",
     .menu = ids::kCmdUnselectAll,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "&Unselect All"),
     .keys = "Ctrl+Shift+A",
     .operation = &C::unselectAll},
    {.command = E::SelectByGroup,
     .name = "selectByGroup",
     .verb = "select-group",
     .menu = ids::kCmdSelectByGroup,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "&Group..."),
     .operation = &C::selectByGroup},
    {.command = E::SelectByLevel,
     .name = "selectByLevel",
     .verb = "select-level",
     .menu = ids::kCmdSelectByLevel,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "Access &Level..."),
     .operation = &C::selectByAccessLevel},
    {.command = E::SelectByType,
     .name = "selectByType",
     .verb = "select-type",
     .menu = ids::kCmdSelectByType,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "Area &Settings..."),
     .operation = &C::selectByType},
    {.command = E::Undo,
     .name = "undo",
     .verb = "undo",
     .menu = ids::kCmdUndo,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "&Undo"),
     .keys = "Ctrl+Z",
     .operation = &C::undo,
     .rule = UndoStep},
    {.command = E::Redo,
     .name = "redo",
     .verb = "redo",
     .menu = ids::kCmdRedo,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "&Redo"),
     .keys = "Ctrl+Y; Ctrl+Shift+Z",
     .operation = &C::redo,
     .rule = RedoStep},
    {.command = E::FindNext,
     .name = "findNext",
     .verb = "find-next",
     .menu = ids::kCmdFindNext,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "Find &Next"),
     .keys = "F3",
     .operation = &C::findNext},
    {.command = E::FindPrevious,
     .name = "findPrevious",
     .verb = "find-previous",
     .menu = ids::kCmdFindPrevious,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "Find &Previous"),
     .keys = "Shift+F3",
     .operation = &C::findPrevious},
    {.command = E::InsertEmpty,
     .name = "insert",
     .verb = "insert",
     .menu = ids::kCmdInsertEmpty,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "&Insert Empty\tIns"),
     .toolBar = ids::kTbInsert,
     .context = ids::kCtxInsert,
     .contextLabel = QT_TRANSLATE_NOOP("Commands", "Insert"),
     .listKey = kVkInsert,
     .operation = &C::insertEmptyArea},
    {.command = E::Delete,
     .name = "delete",
     .verb = "delete",
     .menu = ids::kCmdDelete,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "&Delete Areas\tDel"),
     .toolBar = ids::kTbDelete,
     .context = ids::kCtxDelete,
     .contextLabel = QT_TRANSLATE_NOOP("Commands", "Delete"),
     .listKey = kVkDelete,
     .operation = &C::deleteSelectedAreas},
    {.command = E::Clear,
     .name = "clear",
     .verb = "clear",
     .menu = ids::kCmdClear,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "&Clear Areas\tBackspace"),
     .toolBar = ids::kTbClear,
     .context = ids::kCtxClear,
     .contextLabel = QT_TRANSLATE_NOOP("Commands", "Clear"),
     .listKey = kVkBack,
     .operation = &C::clearSelectedAreas},
    {.command = E::EditCurrent,
     .name = "edit",
     .verb = "edit",
     .menu = ids::kCmdEditCurrent,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "&Edit Current..."),
     .keys = "Ctrl+E",
     .button = ids::kButtonEdit,
     .context = ids::kCtxProperties,
     .contextLabel = QT_TRANSLATE_NOOP("Commands", "Properties"),
     .listKey = kVkReturn,
     .operation = &C::editCurrentArea,
     .rule = AtMostOne,
     .contextRule = ExactlyOne},
    {.command = E::Clone,
     .name = "clone",
     .verb = "clone",
     .menu = ids::kCmdClone,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "C&lone Current"),
     .toolBar = ids::kTbClone,
     .context = ids::kCtxClone,
     .contextLabel = QT_TRANSLATE_NOOP("Commands", "Clone"),
     .operation = &C::cloneCurrentArea,
     .rule = AtMostOne,
     .contextRule = ExactlyOne},
    {.command = E::Pack,
     .name = "pack",
     .verb = "pack",
     .menu = ids::kCmdPack,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "&Pack All"),
     .operation = &C::packAllAreas},
    {.command = E::AddFolderAreas,
     .name = "addFolderAreas",
     .verb = "add-areas",
     .menu = ids::kCmdAddFolderAreas,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "Add Areas from &Folders..."),
     .operation = &C::addAreasFromFolders},
    {.command = E::Global,
     .name = "global",
     .verb = "global",
     .menu = ids::kCmdGlobal,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "&Global..."),
     .keys = "Ctrl+G",
     .button = ids::kButtonGlobal,
     .operation = &C::applyGlobalEdit,
     .rule = TwoOrMore},
    {.command = E::MoveDown,
     .name = "moveDown",
     .verb = "move-down",
     .verbAlias = "down",
     .menu = ids::kCmdMoveDown,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "Move Area &Down"),
     .toolBar = ids::kTbMoveDown,
     .operation = &C::moveAreaDown,
     .rule = AtMostOne},
    {.command = E::MoveUp,
     .name = "moveUp",
     .verb = "move-up",
     .verbAlias = "up",
     .menu = ids::kCmdMoveUp,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "Move Area &Up"),
     .toolBar = ids::kTbMoveUp,
     .operation = &C::moveAreaUp,
     .rule = AtMostOne},
    {.command = E::Swap,
     .name = "swap",
     .verb = "swap",
     .menu = ids::kCmdSwap,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "S&wap Two Areas"),
     .button = ids::kButtonSwap,
     .operation = &C::swapTwoAreas,
     .rule = ExactlyTwo},
    {.command = E::MoveSelected,
     .name = "move",
     .verb = "move",
     .menu = ids::kCmdMoveSelected,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "&Move Selected"),
     .button = ids::kButtonMove,
     .operation = &C::moveSelectedAreas,
     .rule = TwoOrMore},
    {.command = E::SortAscending,
     .name = "sortAscending",
     .verb = "sort-ascending",
     .menu = ids::kCmdSortAscending,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "&Ascending"),
     .operation = &C::sortAscending,
     .rule = TwoOrMore},
    {.command = E::SortDescending,
     .name = "sortDescending",
     .verb = "sort-descending",
     .menu = ids::kCmdSortDescending,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "&Descending"),
     .operation = &C::sortDescending,
     .rule = TwoOrMore},
    {.command = E::SortPopup,
     .name = "sort",
     .verb = "sort",
     .button = ids::kButtonSort,
     .operation = kWindowsOwn,
     .rule = TwoOrMore},
    {.command = E::TipOfTheDay,
     .name = "tipOfTheDay",
     .menu = ids::kCmdTipOfTheDay,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "T&ip of the Day..."),
     .operation = kWindowsOwn},
    {.command = E::Stardate,
     .name = "stardate",
     .verb = "stardate",
     .menu = ids::kCmdStardate,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "Today's Star&date..."),
     .operation = &C::showStardate},
    {.command = E::About,
     .name = "about",
     .menu = ids::kCmdAbout,
     .menuLabel = QT_TRANSLATE_NOOP("Commands", "&About"),
     .operation = kWindowsOwn},
});

// Compares each row's command with its index while compiling, so a row put in the wrong place
// stops the build instead of making commandRow() run another command.
constexpr bool rowsInEnumOrder()
{
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].command) != i)
            return false;
    }
    return true;
}
static_assert(rowsInEnumOrder(), "one row per EditorCommand, in the enum's order");
// Bit numbers are row positions, so the last row must stay below bit 64 of the std::uint64_t that
// SelectionState shifts.
static_assert(kRows.size() <= 64, "SelectionState keeps one bit per command");

} // namespace

// Decides by the number of selected rows alone. AtMostOne also holds with nothing selected: at 0
// rows Move Area Up is enabled although the command then changes nothing.
bool allows(Enabling rule, int selectedCount)
{
    switch (rule) {
    case Enabling::Always:
        return true;
    case Enabling::AtMostOne:
        return selectedCount <= 1;
    case Enabling::ExactlyOne:
        return selectedCount == 1;
    case Enabling::ExactlyTwo:
        return selectedCount == 2;
    case Enabling::TwoOrMore:
        return selectedCount >= 2;
    // A count says nothing about the history, so these two rules answer false here and
    // allowsByHistory() decides them. The bits of Undo and Redo in a SelectionState are therefore
    // never set by its constructor.
    case Enabling::UndoStep:
    case Enabling::RedoStep:
        return false;
    }
    // Reached only by a value that is none of the cases above.
    return true;
}

// Tells a caller which of the two tests applies to a rule: allowsByHistory() where this is true,
// allows() otherwise.
bool followsHistory(Enabling rule)
{
    return rule == Enabling::UndoStep || rule == Enabling::RedoStep;
}

// The conditional binds weaker than the &&, so this reads as canUndo for UndoStep, canRedo for
// RedoStep, and false for a rule that depends on the selection.
bool allowsByHistory(Enabling rule, bool canUndo, bool canRedo)
{
    return rule == Enabling::UndoStep ? canUndo : rule == Enabling::RedoStep && canRedo;
}

// The span refers to the static table, so it and references to its rows stay valid as long as the
// program runs.
std::span<const CommandRow> commandRows()
{
    return kRows;
}

// Indexes without a search or a range check: the command must be an enumerator that has a row.
const CommandRow& commandRow(EditorCommand command)
{
    return kRows[static_cast<std::size_t>(command)];
}

// One id may come from the menu, a button, the tool bar or the context menu, and all four lead to
// the same row. The Sort button's id finds the SortPopup row, which has no operation of the
// controller, so runCommand() gives false for it. Null means that no row has the id.
const CommandRow* findCommandRow(int id)
{
    // Zero means no id, as toolBarButtons() also takes it, so it must not match a row that lacks
    // one of the four.
    if (id == 0)
        return nullptr;
    const auto found = std::find_if(kRows.begin(), kRows.end(), [id](const CommandRow& row) {
        return row.menu == id || row.button == id || row.toolBar == id || row.context == id;
    });
    return found == kRows.end() ? nullptr : &*found;
}

// Null leaves the key to the list's own handling. Only Insert, Delete, Clear and Edit Current have
// a list key; the shortcuts in the keys field are not looked up here.
const CommandRow* findListKeyCommand(int virtualKey)
{
    if (virtualKey == 0)
        return nullptr;
    const auto found = std::find_if(kRows.begin(), kRows.end(),
                                    [virtualKey](const CommandRow& row) { return row.listKey == virtualKey; });
    return found == kRows.end() ? nullptr : &*found;
}

bool isWindowsOwn(const CommandRow& row)
{
    return row.operation == kWindowsOwn;
}

// The sort popup shares the menu bar's labels, while buttons and the tool bar get an empty view,
// since the table holds no text for them.
std::string_view labelAt(const CommandRow& row, Place place)
{
    switch (place) {
    case Place::MenuBar:
    case Place::SortPopup:
        return row.menuLabel;
    case Place::ContextMenu:
        return row.contextLabel;
    case Place::Button:
    case Place::ToolBar:
        break;
    }
    return {};
}

// Builds the translated text with its & mnemonic and, for the menu bar only, the shortcut after a
// tab. The untranslated label is the lookup key, under the same "Commands" context that the table
// marks it with. An empty label skips the lookup because its data() may be null.
std::string itemText(const CommandRow& row, Place place)
{
    const std::string_view label = labelAt(row, place);
    // The labels are literals: each ends in a NUL.
    std::string text = label.empty() ? std::string() : texts::translated("Commands", label.data());
    // A text that already has a tab names its key itself and gets no second one. Otherwise the
    // part of keys before the first semicolon is added: Redo's "Ctrl+Y; Ctrl+Shift+Z" gives
    // "&Redo", a tab and "Ctrl+Y".
    if (place == Place::MenuBar && !row.keys.empty() && text.find('\t') == std::string::npos)
        text += "\t" + std::string(row.keys.substr(0, row.keys.find(';')));
    return text;
}

// Takes the menu bar's text up to the tab and drops each &, so untranslated "C&lone Current"
// becomes "Clone Current". A trailing "..." stays, and a row without a menu label, such as
// SortPopup, gives an empty name.
std::string commandName(const CommandRow& row)
{
    const std::string shown = itemText(row, Place::MenuBar);
    std::string name;
    for (const char c : shown.substr(0, shown.find('\t'))) {
        if (c != '&')
            name += c;
    }
    return name;
}

// Adds the key that the menu shows, whether it came from keys or from the label: untranslated,
// "Redo (Ctrl+Y)" and "Insert Empty (Ins)". Without a tab in the menu text the tip is the name
// alone.
std::string commandTip(const CommandRow& row)
{
    const std::string shown = itemText(row, Place::MenuBar);
    const std::size_t tab = shown.find('\t');
    std::string tip = commandName(row);
    if (tab != std::string::npos)
        tip += " (" + shown.substr(tab + 1) + ")";
    return tip;
}

// The context menu has a rule of its own: with no row selected, Edit Current is enabled in the
// menu bar (AtMostOne) but not in the context menu (ExactlyOne).
bool enabledAt(const CommandRow& row, Place place, int selectedCount)
{
    switch (place) {
    case Place::MenuBar:
    case Place::Button:
        return allows(row.rule, selectedCount);
    case Place::ContextMenu:
        return allows(row.contextRule, selectedCount);
    // Items here count as enabled at any selection, so a command reached from the tool bar must
    // check the count itself, as Move Area Up and Down do.
    case Place::ToolBar:
    case Place::SortPopup:
        break;
    }
    return true;
}

// The image number is the id's distance from kTbMoveUp, so Move Up has image 0 and a new tool bar
// id also fixes its picture. Sorting by it makes the buttons follow their ids, not the table,
// where Move Down comes before Move Up.
std::vector<ToolBarButton> toolBarButtons()
{
    std::vector<ToolBarButton> buttons;
    for (const CommandRow& row : kRows) {
        if (row.toolBar != 0)
            buttons.push_back({row.toolBar - ids::kTbMoveUp, row.toolBar, row.command});
    }
    std::sort(buttons.begin(), buttons.end(),
              [](const ToolBarButton& a, const ToolBarButton& b) { return a.image < b.image; });
    return buttons;
}

// Asks the menu bar's rule for each row. With two rows selected, for example, Swap and Global get
// their bits, while Edit Current, Clone and the two single-row moves do not.
SelectionState::SelectionState(int selectedCount)
{
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        // The 1 must be 64 bits wide: Stardate and About stand at positions 32 and 33, beyond a
        // 32-bit shift.
        if (enabledAt(kRows[i], Place::MenuBar, selectedCount))
            m_enabled |= std::uint64_t{1} << i;
    }
}

// The shift is done before the &, which brings the command's bit down to bit 0. It relies on the
// enum value being the row's position, as the constructor numbered the bits.
bool SelectionState::isEnabled(EditorCommand command) const
{
    return (m_enabled >> static_cast<unsigned>(command) & 1U) != 0;
}

// Looks only at menu and button ids. An id found in neither field counts as enabled, so the caller
// can ask about controls that are not commands.
bool SelectionState::isEnabled(int id) const
{
    for (const CommandRow& row : kRows) {
        if (row.menu == id || row.button == id)
            return isEnabled(row.command);
    }
    return true;
}

SelectionState selectionStateFor(int selectedCount)
{
    return SelectionState(selectedCount);
}

} // namespace quarvel
