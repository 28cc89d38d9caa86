#include "res/Menus.h"

#include "res/ResourceIds.h"

#include <map>

namespace quarvel {

namespace {

MenuItem command(std::string text, int id)
{
    return MenuItem{MenuItem::Kind::Command, std::move(text), id, {}};
}

MenuItem separator()
{
    return MenuItem{MenuItem::Kind::Separator, {}, 0, {}};
}

MenuItem popup(std::string text, std::vector<MenuItem> items)
{
    return MenuItem{MenuItem::Kind::Popup, std::move(text), 0, std::move(items)};
}

MenuDefinition areaEditorMenu()
{
    return {
        ids::kAreaEditorMenu,
        {
            popup("&File", {command("&Save", ids::kCmdSave), command("Re&load", ids::kCmdReload), separator(),
                            command("E&xit", ids::kCmdExit)}),
            popup("&Select", {command("&Find Text...", ids::kCmdFind), command("Select All", ids::kCmdSelectAll),
                              command("&Unselect All", ids::kCmdUnselectAll), separator(),
                              popup("&Select by", {command("&Group...", ids::kCmdSelectByGroup),
                                                   command("Access &Level...", ids::kCmdSelectByLevel),
                                                   command("Area &Settings...", ids::kCmdSelectByType)})}),
            popup("&Edit",
                  {command("&Insert Empty\tIns", ids::kCmdInsertEmpty), command("&Delete Areas\tDel", ids::kCmdDelete),
                   command("&Clear Areas\tBackspace", ids::kCmdClear),
                   command("&Edit Current...", ids::kCmdEditCurrent), command("C&lone Current", ids::kCmdClone),
                   command("&Pack All", ids::kCmdPack), separator(), command("&Global...", ids::kCmdGlobal)}),
            popup("&Arrange",
                  {command("Move Area &Down", ids::kCmdMoveDown), command("Move Area &Up", ids::kCmdMoveUp),
                   command("S&wap Two Areas", ids::kCmdSwap), command("&Move Selected", ids::kCmdMoveSelected),
                   popup("&Sort on Move", {command("&Ascending", ids::kCmdSortAscending),
                                           command("&Descending", ids::kCmdSortDescending)})}),
            popup("&Help",
                  {command("T&ip of the Day...", ids::kCmdTipOfTheDay),
                   command("Today's Star&date...", ids::kCmdStardate), separator(), command("&About", ids::kCmdAbout)}),
        }};
}

MenuDefinition areaContextMenu()
{
    return {ids::kAreaContextMenu,
            {popup("", {command("Insert", ids::kCtxInsert), command("Delete", ids::kCtxDelete),
                        command("Clear", ids::kCtxClear), command("Clone", ids::kCtxClone), separator(),
                        command("Properties", ids::kCtxProperties)})}};
}

MenuDefinition sortPopupMenu()
{
    return {
        ids::kSortPopupMenu,
        {popup("", {command("&Ascending", ids::kCmdSortAscending), command("&Descending", ids::kCmdSortDescending)})}};
}

} // namespace

const MenuDefinition& loadMenu(int id)
{
    static const std::map<int, MenuDefinition> menus = {
        {ids::kAreaEditorMenu, areaEditorMenu()},
        {ids::kAreaContextMenu, areaContextMenu()},
        {ids::kSortPopupMenu, sortPopupMenu()},
    };
    static const MenuDefinition none;
    const auto it = menus.find(id);
    return it == menus.end() ? none : it->second;
}

} // namespace quarvel
