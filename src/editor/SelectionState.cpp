// The selection-state rule as data: which buttons and menu items a number of
// selected rows enables.
#include "editor/AreaEditorController.h"
#include "res/ResourceIds.h"

namespace quarvel {

// No selected row counts the same as one: the single-row commands are on and the block commands
// off. Two rows turn the block commands and Swap on; from three rows Swap goes off again while the
// others stay. A button and its menu item have separate fields, so a change to the rule has to set
// both.
SelectionState selectionStateFor(int selectedCount)
{
    const bool atMostOne = selectedCount <= 1;
    const bool two = selectedCount == 2;
    SelectionState s;
    s.editButton = atMostOne;
    s.globalButton = !atMostOne;
    s.moveButton = !atMostOne;
    s.sortButton = !atMostOne;
    s.swapButton = two;
    s.menuEditCurrent = atMostOne;
    s.menuClone = atMostOne;
    s.menuMoveUp = atMostOne;
    s.menuMoveDown = atMostOne;
    s.menuGlobal = !atMostOne;
    s.menuSwap = two;
    s.menuMoveSelected = !atMostOne;
    s.menuSortAscending = !atMostOne;
    s.menuSortDescending = !atMostOne;
    return s;
}

bool SelectionState::isEnabled(int id) const
{
    switch (id) {
    case ids::kButtonEdit:
        return editButton;
    case ids::kButtonGlobal:
        return globalButton;
    case ids::kButtonMove:
        return moveButton;
    case ids::kButtonSort:
        return sortButton;
    case ids::kButtonSwap:
        return swapButton;
    case ids::kCmdEditCurrent:
        return menuEditCurrent;
    case ids::kCmdClone:
        return menuClone;
    case ids::kCmdMoveUp:
        return menuMoveUp;
    case ids::kCmdMoveDown:
        return menuMoveDown;
    case ids::kCmdGlobal:
        return menuGlobal;
    case ids::kCmdSwap:
        return menuSwap;
    case ids::kCmdMoveSelected:
        return menuMoveSelected;
    case ids::kCmdSortAscending:
        return menuSortAscending;
    case ids::kCmdSortDescending:
        return menuSortDescending;
    // An id without a field here is not governed by the number of selected rows and is reported as
    // enabled; a new command that depends on it needs its own case.
    default:
        return true;
    }
}

} // namespace quarvel
