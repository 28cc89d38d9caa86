// Undo and Redo, and how the commands' changes become steps.
#include "editor/AreaEditorController.h"

namespace quarvel {

AreaEditorController::StepScope::StepScope(AreaEditorController& controller) : m_controller(controller)
{
    m_controller.m_history.beginStep(m_controller.currentMarks());
}

// endStep() is true only for the outermost scope, and only when a row changed; nested scopes and
// mere selection changes leave the view's undo and redo state alone.
AreaEditorController::StepScope::~StepScope()
{
    if (m_controller.m_history.endStep(m_controller.currentMarks()))
        m_controller.reportHistory();
}

EditorMarks AreaEditorController::currentMarks() const
{
    return {m_list.caret(), m_anchorIndex, m_findPosition, m_dirty, m_selectionState};
}

// Runs after the history has put the rows back, so that the caret fits the list. The selection
// state comes from the marks and is not worked out again from the selection, because some commands
// change the selection without running that rule.
void AreaEditorController::restoreMarks(const EditorMarks& marks)
{
    m_list.setCaret(marks.caret);
    m_anchorIndex = marks.anchor;
    m_findPosition = marks.findPosition;
    setDirty(marks.dirty);
    m_selectionState = marks.state;
    m_services.view.applySelectionState(m_selectionState);
    if (marks.caret >= 0)
        m_services.view.scrollToRow(marks.caret);
    m_services.view.focusList();
}

void AreaEditorController::undo()
{
    if (const auto marks = m_history.undo()) {
        restoreMarks(*marks);
        reportHistory();
    }
}

void AreaEditorController::redo()
{
    if (const auto marks = m_history.redo()) {
        restoreMarks(*marks);
        reportHistory();
    }
}

// An already empty history is not reported again, as nothing changes for the view.
void AreaEditorController::forgetHistory()
{
    const bool had = m_history.canUndo() || m_history.canRedo();
    m_history.clear();
    if (had)
        reportHistory();
}

void AreaEditorController::reportHistory()
{
    m_services.view.applyHistoryState(m_history.canUndo(), m_history.canRedo());
}

void AreaEditorController::setDirty(bool dirty)
{
    // Commands call this after each change; the view hears only when the flag really flips.
    if (m_dirty == dirty)
        return;
    m_dirty = dirty;
    m_services.view.dirtyChanged(dirty);
}

} // namespace quarvel
