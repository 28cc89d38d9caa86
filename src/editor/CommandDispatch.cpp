// Every command id of the window's menus, buttons, tool bar and context menu,
// mapped onto its operation. One operation can have several ids.
#include "editor/AreaEditorController.h"

#include "res/ResourceIds.h"

namespace quarvel {

bool AreaEditorController::runCommand(int id)
{
    switch (id) {
    case ids::kCmdSave:
    case ids::kButtonSave:
        save();
        return true;
    case ids::kCmdReload:
        reload();
        return true;
    case ids::kCmdExit:
    case ids::kButtonExit:
        exit();
        return true;
    case ids::kCmdSelectAll:
        selectAll();
        return true;
    case ids::kCmdUnselectAll:
        unselectAll();
        return true;
    case ids::kCmdSelectByGroup:
        selectByGroup();
        return true;
    case ids::kCmdSelectByLevel:
        selectByAccessLevel();
        return true;
    case ids::kCmdSelectByType:
        selectByType();
        return true;
    case ids::kCmdInsertEmpty:
    case ids::kCtxInsert:
    case ids::kTbInsert:
        insertEmptyArea();
        return true;
    case ids::kCmdDelete:
    case ids::kCtxDelete:
    case ids::kTbDelete:
        deleteSelectedAreas();
        return true;
    case ids::kCmdClear:
    case ids::kCtxClear:
    case ids::kTbClear:
        clearSelectedAreas();
        return true;
    case ids::kCmdClone:
    case ids::kCtxClone:
    case ids::kTbClone:
        cloneCurrentArea();
        return true;
    case ids::kCmdPack:
        packAllAreas();
        return true;
    case ids::kCmdEditCurrent:
    case ids::kCtxProperties:
    case ids::kButtonEdit:
        editCurrentArea();
        return true;
    default:
        break;
    }
    return runArrangeOrHelpCommand(id);
}

bool AreaEditorController::runArrangeOrHelpCommand(int id)
{
    switch (id) {
    case ids::kCmdMoveUp:
    case ids::kTbMoveUp:
        moveAreaUp();
        return true;
    case ids::kCmdMoveDown:
    case ids::kTbMoveDown:
        moveAreaDown();
        return true;
    case ids::kCmdSwap:
    case ids::kButtonSwap:
        swapTwoAreas();
        return true;
    case ids::kCmdMoveSelected:
    case ids::kButtonMove:
        moveSelectedAreas();
        return true;
    case ids::kCmdSortAscending:
        sortedMoveSelected(true);
        return true;
    case ids::kCmdSortDescending:
        sortedMoveSelected(false);
        return true;
    case ids::kCmdFind:
    case ids::kButtonFind:
        openFindWindow();
        return true;
    case ids::kCmdStardate:
        showStardate();
        return true;
    case ids::kCmdGlobal:
    case ids::kButtonGlobal:
        applyGlobalEdit();
        return true;
    default:
        return false;
    }
}

} // namespace quarvel
