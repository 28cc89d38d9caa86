// The command table against the menus it is offered in: a row whose ids clash
// with another's, or a menu item that no row knows, would run the wrong
// command or none.
#include "editor/CommandTable.h"
#include "res/Menus.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace quarvel::test {
namespace {

// Checks the command table and the menus against each other, from both sides. One test walks the
// rows and looks each up again by id, list key and command. The next gathers the ids out of the
// menus, nested items included, and compares them as sets with the ids in the rows. The last tries
// Clone at three selection counts in five places. The tests open no file and no controller, and
// share no state.
void collectCommandIds(const std::vector<MenuItem>& items, std::set<int>& ids)
{
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Command)
            ids.insert(item.command);
        collectCommandIds(item.items, ids);
    }
}

std::set<int> commandIdsOf(int menuId)
{
    std::set<int> ids;
    collectCommandIds(loadMenu(menuId).items, ids);
    return ids;
}

TEST(CommandTable, everyIdAndKeyNamesOneCommand)
{
    std::map<int, EditorCommand> owners;
    std::set<int> keys;
    for (const CommandRow& row : commandRows()) {
        EXPECT_TRUE(row.menu || row.button || row.toolBar || row.context) << row.name << " is offered nowhere";
        for (int id : {row.menu, row.button, row.toolBar, row.context}) {
            if (id == 0)
                continue;
            // emplace keeps the first owner: a row may use one id in two places, but a second
            // command with that id fails.
            const auto [it, added] = owners.emplace(id, row.command);
            EXPECT_TRUE(added || it->second == row.command) << id << " names two commands";
            // ASSERT, because the next line goes through this pointer.
            ASSERT_NE(findCommandRow(id), nullptr) << id;
            EXPECT_EQ(findCommandRow(id)->command, row.command) << id;
        }
        if (row.listKey != 0) {
            EXPECT_TRUE(keys.insert(row.listKey).second) << row.name;
            EXPECT_EQ(findListKeyCommand(row.listKey), &row) << row.name;
        }
        // Compares addresses, so two rows for one command cannot both pass.
        EXPECT_EQ(&commandRow(row.command), &row) << row.name;
    }
    EXPECT_EQ(findCommandRow(0), nullptr);
    EXPECT_EQ(findListKeyCommand(0), nullptr);
}

TEST(CommandTable, menusAndRowsNameTheSameCommands)
{
    std::set<int> menuIds;
    std::set<int> contextIds;
    for (const CommandRow& row : commandRows()) {
        if (row.menu != 0)
            menuIds.insert(row.menu);
        if (row.context != 0)
            contextIds.insert(row.context);
    }
    EXPECT_EQ(commandIdsOf(ids::kAreaEditorMenu), menuIds);
    EXPECT_EQ(commandIdsOf(ids::kAreaContextMenu), contextIds);
    // Each item shows its row's text there: an item without one would be blank.
    for (const CommandRow& row : commandRows()) {
        EXPECT_EQ(labelAt(row, Place::MenuBar).empty(), row.menu == 0) << row.name;
        EXPECT_EQ(labelAt(row, Place::ContextMenu).empty(), row.context == 0) << row.name;
    }
    // One way only: the popup may leave out menu commands, but may not bring an id the menu rows
    // lack.
    for (int id : commandIdsOf(ids::kSortPopupMenu))
        EXPECT_TRUE(menuIds.count(id)) << id;
}

TEST(CommandTable, placesKeepTheirOwnStates)
{
    const CommandRow& clone = commandRow(EditorCommand::Clone);
    struct Case {
        Place place;
        bool none, one, two;
    };
    // The flags stand for 0, 1 and 2 selected rows. Only the context menu turns Clone off for 0;
    // the tool bar and the sort popup keep it on even for 2.
    const Case cases[] = {
        {Place::MenuBar, true, true, false},      {Place::Button, true, true, false},
        {Place::ContextMenu, false, true, false}, {Place::ToolBar, true, true, true},
        {Place::SortPopup, true, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(enabledAt(clone, c.place, 0), c.none) << int(c.place);
        EXPECT_EQ(enabledAt(clone, c.place, 1), c.one) << int(c.place);
        EXPECT_EQ(enabledAt(clone, c.place, 2), c.two) << int(c.place);
    }
}

} // namespace
} // namespace quarvel::test
