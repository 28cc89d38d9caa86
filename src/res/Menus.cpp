/*
 * Builds the area editor's menu bar, its context menu and the sort popup as plain trees of
 * MenuItem, and hands them out by id. Three small helpers make the leaves and branches, one
 * function per menu puts them together, and loadMenu keeps the finished trees for the life of the
 * program. The order of the items in the braces is the order in the tree; the numeric values of
 * the ids play no part in it.
 */
#include "res/Menus.h"

#include "res/ResourceIds.h"
#include "res/Translation.h"

#include <map>

namespace quarvel {

namespace {

// The text stays empty, since a command's wording is held elsewhere; the id is the link to it.
MenuItem command(int id)
{
    return MenuItem{MenuItem::Kind::Command, {}, id, {}};
}

MenuItem separator()
{
    return MenuItem{MenuItem::Kind::Separator, {}, 0, {}};
}

// The text is stored untranslated: QT_TRANSLATE_NOOP marks a literal for the translation tools
// under the context "Menus" and yields it unchanged. Whoever shows the popup has to look it up
// under that same context.
MenuItem popup(std::string text, std::vector<MenuItem> items)
{
    return MenuItem{MenuItem::Kind::Popup, std::move(text), 0, std::move(items)};
}

MenuDefinition areaEditorMenu()
{
    return {
        ids::kAreaEditorMenu,
        {
            popup(QT_TRANSLATE_NOOP("Menus", "&File"),
                  {command(ids::kCmdSave), command(ids::kCmdReload), separator(), command(ids::kCmdExport),
                   command(ids::kCmdImport), command(ids::kCmdRestoreVersion), separator(), command(ids::kCmdExit)}),
            popup(QT_TRANSLATE_NOOP("Menus", "&Select"),
                  {command(ids::kCmdFind), command(ids::kCmdFindNext), command(ids::kCmdFindPrevious),
                   command(ids::kCmdSelectAll), command(ids::kCmdUnselectAll), separator(),
                   popup(QT_TRANSLATE_NOOP("Menus", "&Select by"),
                         {command(ids::kCmdSelectByGroup), command(ids::kCmdSelectByLevel),
                          command(ids::kCmdSelectByType)})}),
            popup(QT_TRANSLATE_NOOP("Menus", "&Edit"),
                  {command(ids::kCmdUndo), command(ids::kCmdRedo), separator(), command(ids::kCmdInsertEmpty),
                   command(ids::kCmdDelete), command(ids::kCmdClear), command(ids::kCmdEditCurrent),
                   command(ids::kCmdClone), command(ids::kCmdPack), command(ids::kCmdAddFolderAreas), separator(),
                   command(ids::kCmdGlobal)}),
            popup(QT_TRANSLATE_NOOP("Menus", "&Arrange"),
                  {command(ids::kCmdMoveDown), command(ids::kCmdMoveUp), command(ids::kCmdSwap),
                   command(ids::kCmdMoveSelected),
                   popup(QT_TRANSLATE_NOOP("Menus", "&Sort on Move"),
                         {command(ids::kCmdSortAscending), command(ids::kCmdSortDescending)})}),
            popup(QT_TRANSLATE_NOOP("Menus", "&Help"),
                  {command(ids::kCmdTipOfTheDay), command(ids::kCmdStardate), separator(), command(ids::kCmdAbout)}),
        }};
}

// Wrapped in one popup with an empty text, as a context menu has no title. Its items have kCtx ids
// of their own, so Delete here is not the kCmdDelete of the menu bar.
MenuDefinition areaContextMenu()
{
    return {ids::kAreaContextMenu,
            {popup("", {command(ids::kCtxInsert), command(ids::kCtxDelete), command(ids::kCtxClear),
                        command(ids::kCtxClone), separator(), command(ids::kCtxProperties)})}};
}

// Holds the same two command ids as the "Sort on Move" submenu of the menu bar, so a choice made
// in either gives the same id.
MenuDefinition sortPopupMenu()
{
    return {ids::kSortPopupMenu, {popup("", {command(ids::kCmdSortAscending), command(ids::kCmdSortDescending)})}};
}

} // namespace

const MenuDefinition& loadMenu(int id)
{
    // Built once, on the first call, and const from then on, so a returned reference stays valid
    // until static objects are destroyed.
    static const std::map<int, MenuDefinition> menus = {
        {ids::kAreaEditorMenu, areaEditorMenu()},
        {ids::kAreaContextMenu, areaContextMenu()},
        {ids::kSortPopupMenu, sortPopupMenu()},
    };
    // Static because it is returned by reference; a local one would be gone when the caller reads
    // it. It has id 0 and no items.
    static const MenuDefinition none;
    const auto it = menus.find(id);
    return it == menus.end() ? none : it->second;
}

} // namespace quarvel
