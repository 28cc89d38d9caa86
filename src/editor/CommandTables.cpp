/*
 * Two constant tables hold the tool bar's buttons and the list's keys, with a linear lookup for
 * the keys and a selection-count test for two context-menu items.
 */
#include "editor/CommandTables.h"

#include "editor/AreaEditorController.h"
#include "res/ResourceIds.h"

namespace quarvel {

const std::array<ToolBarButton, 6> kToolBarButtons = {{
    {0, ids::kTbMoveUp},
    {1, ids::kTbMoveDown},
    {2, ids::kTbInsert},
    {3, ids::kTbDelete},
    {4, ids::kTbClone},
    {5, ids::kTbClear},
}};

const std::array<ListKey, 4> kListKeys = {{
    {kVkBack, ids::kCmdClear},
    {kVkReturn, ids::kCmdEditCurrent},
    {kVkInsert, ids::kCmdInsertEmpty},
    {kVkDelete, ids::kCmdDelete},
}};

bool contextMenuItemEnabled(int commandId, int selectedCount)
{
    if (commandId == ids::kCtxClone || commandId == ids::kCtxProperties)
        return selectedCount == 1;
    return true;
}

const ListKey* findListKey(int virtualKey)
{
    // The pointer returned points into the constant table, so it stays valid after the call.
    for (const ListKey& key : kListKeys) {
        if (key.virtualKey == virtualKey)
            return &key;
    }
    return nullptr;
}

} // namespace quarvel
