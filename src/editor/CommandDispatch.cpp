// The window's ids, list keys and context-menu items, run through the command table.
#include "editor/AreaEditorController.h"

namespace quarvel {

bool AreaEditorController::runCommand(int id)
{
    const CommandRow* row = findCommandRow(id);
    return row && runCommand(row->command);
}

bool AreaEditorController::runCommand(EditorCommand command)
{
    const CommandRow& row = commandRow(command);
    if (isWindowsOwn(row))
        return false;
    (this->*row.operation)();
    return true;
}

int AreaEditorController::handleListKey(int virtualKey)
{
    const CommandRow* row = findListKeyCommand(virtualKey);
    if (!row)
        return -1; // arrows, Home, End, letters: the list's own handling
    runCommand(row->command);
    return -2;
}

bool AreaEditorController::contextItemEnabled(int commandId) const
{
    for (const CommandRow& row : commandRows()) {
        if (row.context == commandId)
            return enabledAt(row, Place::ContextMenu, m_list.selectedCount());
    }
    return true;
}

} // namespace quarvel
