#include "editor/CommandTables.h"

#include "editor/AreaEditorController.h"
#include "res/ResourceIds.h"

namespace quarvel {

const std::array<ToolBarButton, 6> kToolBarButtons = {{
    {0, ids::kTbMoveUp, "moveAreaUp"},
    {1, ids::kTbMoveDown, "moveAreaDown"},
    {2, ids::kTbInsert, "insertEmptyArea"},
    {3, ids::kTbDelete, "deleteSelectedAreas"},
    {4, ids::kTbClone, "cloneCurrentArea"},
    {5, ids::kTbClear, "clearSelectedAreas"},
}};

const std::array<ContextMenuItem, 6> kContextMenuItems = {{
    {"Insert", ids::kCtxInsert, ContextItemEnable::Always, "insertEmptyArea"},
    {"Delete", ids::kCtxDelete, ContextItemEnable::Always, "deleteSelectedAreas"},
    {"Clear", ids::kCtxClear, ContextItemEnable::Always, "clearSelectedAreas"},
    {"Clone", ids::kCtxClone, ContextItemEnable::ExactlyOneSelected, "cloneCurrentArea"},
    {"", 0, ContextItemEnable::Always, ""},
    {"Properties", ids::kCtxProperties, ContextItemEnable::ExactlyOneSelected, "editCurrentArea"},
}};

const std::array<ListKey, 4> kListKeys = {{
    {kVkBack, "Backspace", ids::kCmdClear, "clearSelectedAreas"},
    {kVkReturn, "Enter", ids::kCmdEditCurrent, "editCurrentArea"},
    {kVkInsert, "Ins", ids::kCmdInsertEmpty, "insertEmptyArea"},
    {kVkDelete, "Del", ids::kCmdDelete, "deleteSelectedAreas"},
}};

bool contextMenuItemEnabled(int commandId, int selectedCount)
{
    for (const ContextMenuItem& item : kContextMenuItems) {
        if (item.commandId == commandId && commandId != 0)
            return item.enabled == ContextItemEnable::Always || selectedCount == 1;
    }
    return true;
}

const ListKey* findListKey(int virtualKey)
{
    for (const ListKey& key : kListKeys) {
        if (key.virtualKey == virtualKey)
            return &key;
    }
    return nullptr;
}

} // namespace quarvel
