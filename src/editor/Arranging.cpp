// Move Area Up and Down, Swap Two Areas and Move Selected: rows change places
// with their text and sourceIndex, so Save writes the same records reordered.
#include "editor/AreaEditorController.h"

#include "editor/Gathering.h"
#include "res/Strings.h"

#include <algorithm>

namespace quarvel {

namespace {

// Exchanges the contents of two rows; each row keeps its selection.
void exchangeRows(AreaList& list, UndoStep& step, int a, int b)
{
    AreaListEntry first = list.entry(a);
    step.setRowContent(list, a, list.entry(b));
    step.setRowContent(list, b, std::move(first));
}

// Move Area Up (by -1) and Down (by 1): the one selected row changes
// places with its neighbour and stays the selected row, the caret on it.
// Gives false, and changes nothing, with another number of rows selected or
// no neighbour on that side.
bool moveSelectedRow(AreaList& list, UndoStep& step, AreaEditorView& view, int by)
{
    if (list.selectedCount() != 1)
        return false;
    const int p = list.firstSelectedRow();
    const int to = p + by;
    if (to < 0 || to >= list.count())
        return false;
    exchangeRows(list, step, std::min(p, to), std::max(p, to));
    list.setSelected(p, false);
    list.setCaret(to);
    view.scrollToRow(to);
    list.setSelected(to, true);
    view.focusList();
    return true;
}

} // namespace

void AreaEditorController::moveAreaUp()
{
    const StepScope scope(*this);
    if (moveSelectedRow(m_list, step(), m_services.view, -1))
        setDirty(true);
}

void AreaEditorController::moveAreaDown()
{
    const StepScope scope(*this);
    if (moveSelectedRow(m_list, step(), m_services.view, 1))
        setDirty(true);
}

void AreaEditorController::swapTwoAreas()
{
    if (m_list.selectedCount() != 2) {
        showMessage(strings::kSwapNeedsTwo, loadString(strings::kSwapNeedsTwo), MessageIcon::Information);
        return;
    }
    const StepScope scope(*this);
    const std::vector<int> rows = m_list.selectedRows();
    const int a = rows[0];
    const int b = rows[1];
    exchangeRows(m_list, step(), a, b);
    m_list.setCaret(b);
    m_services.view.scrollToRow(b);
    m_list.setSelected(a, true);
    m_list.setSelected(b, true);
    setDirty(true); // the focus stays where it was (on the Swap button after a click)
}

void AreaEditorController::moveSelectedAreas()
{
    if (m_anchorIndex == -1) {
        showMessage(strings::kNoAnchor, loadString(strings::kNoAnchor), MessageIcon::Exclamation);
        return;
    }
    const StepScope scope(*this);
    GatheredOrder gathered = gatherAtAnchor(m_list.rows(), m_anchorIndex);
    step().reorderRows(m_list, std::move(gathered.order));
    setDirty(true);
    finishGathering(gathered.blockStart);
}

void AreaEditorController::finishGathering(int first)
{
    // With nothing selected and the anchor past the end there is no block
    // and no row to mark.
    if (first < m_list.count()) {
        m_list.setCaret(first);
        m_services.view.scrollToRow(first);
        m_list.setSelected(first, true);
    }
    m_anchorIndex = -1;
    m_services.view.focusList();
    updateSelectionState();
}

} // namespace quarvel
