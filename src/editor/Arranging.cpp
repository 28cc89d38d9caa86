// Move Area Up and Down, Swap Two Areas and Move Selected: rows change places
// with their text and sourceIndex, so Save writes the same records reordered.
#include "editor/AreaEditorController.h"

#include "editor/Gathering.h"
#include "res/Strings.h"

namespace quarvel {

namespace {

// Exchanges the contents of two rows; each row keeps its selection.
void exchangeRows(AreaList& list, int a, int b)
{
    AreaListEntry first = list.entry(a);
    list.setRowContent(a, list.entry(b));
    list.setRowContent(b, std::move(first));
}

} // namespace

void AreaEditorController::moveAreaUp()
{
    if (m_list.selectedCount() != 1)
        return;
    const int p = m_list.firstSelectedRow();
    if (p == 0)
        return;
    exchangeRows(m_list, p - 1, p);
    m_list.setSelected(p, false);
    m_list.setCaret(p - 1);
    m_services.view.scrollToRow(p - 1);
    m_list.setSelected(p - 1, true);
    m_services.view.focusList();
    m_dirty = true;
}

void AreaEditorController::moveAreaDown()
{
    if (m_list.selectedCount() != 1)
        return;
    const int p = m_list.firstSelectedRow();
    if (p >= m_list.count() - 1)
        return;
    exchangeRows(m_list, p, p + 1);
    m_list.setSelected(p, false);
    m_list.setCaret(p + 1);
    m_services.view.scrollToRow(p + 1);
    m_list.setSelected(p + 1, true);
    m_services.view.focusList();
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
