// Move Area Up and Down, Swap Two Areas and Move Selected: rows change places
// with their text and sourceIndex, so Save writes the same records reordered.
#include "editor/AreaEditorController.h"

#include "editor/Gathering.h"
#include "res/Strings.h"

#include <algorithm>

namespace quarvel {

namespace {

// Exchanges the contents of two rows; each row keeps its selection.
void exchangeRows(AreaList& list, int a, int b)
{
    AreaListEntry first = list.entry(a);
    list.setRowContent(a, list.entry(b));
    list.setRowContent(b, std::move(first));
}

// Move Area Up (step -1) and Down (step 1): the one selected row changes
// places with its neighbour and stays the selected row, the caret on it.
// Gives false, and changes nothing, with another number of rows selected or
// no neighbour on that side.
bool moveSelectedRow(AreaList& list, AreaEditorView& view, int step)
{
    if (list.selectedCount() != 1)
        return false;
    const int p = list.firstSelectedRow();
    const int to = p + step;
    if (to < 0 || to >= list.count())
        return false;
    exchangeRows(list, std::min(p, to), std::max(p, to));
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
    if (moveSelectedRow(m_list, m_services.view, -1))
        m_dirty = true;
}

void AreaEditorController::moveAreaDown()
{
    if (moveSelectedRow(m_list, m_services.view, 1))
        m_dirty = true;
}

void AreaEditorController::swapTwoAreas()
{
    if (m_list.selectedCount() != 2) {
        showMessage(strings::kSwapNeedsTwo, loadString(strings::kSwapNeedsTwo), MessageIcon::Information);
        return;
    }
    const std::vector<int> rows = m_list.selectedRows();
    const int a = rows[0];
    const int b = rows[1];
    exchangeRows(m_list, a, b);
    m_list.setCaret(b);
    m_services.view.scrollToRow(b);
    m_list.setSelected(a, true);
    m_list.setSelected(b, true);
    m_dirty = true; // the focus stays where it was (on the Swap button after a click)
}

void AreaEditorController::moveSelectedAreas()
{
    if (m_anchorIndex == -1) {
        showMessage(strings::kNoAnchor, loadString(strings::kNoAnchor), MessageIcon::Exclamation);
        return;
    }
    GatheredRows gathered = gatherAtAnchor(m_list.rows(), m_anchorIndex);
    m_list.replaceRows(std::move(gathered.rows));
    m_dirty = true;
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
