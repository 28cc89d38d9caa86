// Insert Empty, Delete Areas, Clear Areas, Clone Current and Pack All. None
// of them runs the selection-state rule except Pack All (through unselectAll).
// Each is one step of the undo history when it changed a row.
#include "editor/AreaEditorController.h"

#include "areas/AreaDefinition.h"
#include "editor/AreaTexts.h"
#include "res/Strings.h"
#include "res/Texts.h"

#include <algorithm>

namespace quarvel {

namespace {

// The row that Insert Empty and Clear Areas share. In place of the index of a source record it
// carries the tag of a new area.
AreaListEntry newAreaRow()
{
    AreaListEntry row;
    row.text = std::string(kEmptyDefinitionText);
    row.sourceIndex = kNewAreaTag;
    return row;
}

} // namespace

void AreaEditorController::insertEmptyArea()
{
    // Checked before the step opens, so a refused insert leaves the rows and the selection alone.
    if (m_list.count() >= kMaxAreas) {
        showMessage(strings::kAreaLimit, loadString(strings::kAreaLimit), MessageIcon::Exclamation);
        return;
    }
    const StepScope scope(*this);
    // A negative row, for want of a selection, becomes 0: the new area then goes to the top.
    const int p = std::max(0, m_list.firstSelectedRow());
    step().insertRow(m_list, p, newAreaRow());
    m_list.setSelected(p, true);
    // The row that was at p now lies at p + 1. With row 4 selected, the new area takes 4 and the
    // old row, now 5, loses its selection.
    m_list.setSelected(p + 1, false);
    m_services.view.focusList();
    setDirty(true);
}

void AreaEditorController::deleteSelectedAreas()
{
    const int n = m_list.selectedCount();
    // Only two or more rows need a Yes, and any other answer returns before a step opens.
    if (n > 1 && showMessage(strings::kDeleteSeveral, loadString(strings::kDeleteSeveral), MessageIcon::Question,
                             MessageButtons::YesNo, MessageAnswer::Yes) != MessageAnswer::Yes)
        return;
    const StepScope scope(*this);
    const int first = m_list.firstSelectedRow();
    if (n == 1) {
        step().removeRow(m_list, first);
    } else if (n > 1) {
        // One pass over the rows: every selected row goes, the rest keep their order.
        step().removeRowsWhere(
            m_list, [](const AreaListEntry& row) { return row.selected; }, n);
    }
    // The row that followed the first removed one now has its number. If the end of the list went,
    // the last row left is taken: with rows 8 and 9 of 10 deleted, min(8, 7) selects row 7.
    if (n > 0 && !m_list.empty())
        m_list.setSelected(std::min(first, m_list.count() - 1), true);
    m_services.view.focusList();
    setDirty(true);
}

void AreaEditorController::clearSelectedAreas()
{
    const StepScope scope(*this);
    // Collected before the loop, which unselects the rows as it goes; the first of them is needed
    // again afterwards.
    const std::vector<int> rows = m_list.selectedRows();
    step().reserve(rows.size() + 1); // a content a row, and their selection
    for (int row : rows) {
        step().setRowContent(m_list, row, newAreaRow());
        m_list.setSelected(row, false);
    }
    if (!rows.empty())
        m_list.setSelected(rows.front(), true);
    m_services.view.focusList();
    setDirty(true);
}

void AreaEditorController::cloneCurrentArea()
{
    if (m_list.selectedCount() != 1) {
        showMessage(strings::kCloneNeedsOne, loadString(strings::kCloneNeedsOne), MessageIcon::Stop);
        return;
    }
    const StepScope scope(*this);
    const int p = m_list.firstSelectedRow();
    // The clone is built before the insert shifts any rows, and lands just below its original.
    step().insertRow(m_list, p + 1, makeCloneOf(m_list.entry(p)));
    m_list.setCaret(p + 1);
    m_services.view.scrollToRow(p + 1);
    m_list.setSelected(p, false);
    m_list.setSelected(p + 1, true);
    m_services.view.focusList();
    setDirty(true);
}

void AreaEditorController::packAllAreas()
{
    const StepScope scope(*this);
    // Rows go by their text, selected or not. The count decides below whether the list is dirty
    // and which message appears.
    const int removed = step().removeRowsWhere(m_list, [](const AreaListEntry& row) { return isMarkerText(row.text); });
    unselectAll();
    if (!m_list.empty()) {
        m_list.setCaret(0);
        m_list.setSelected(0, true);
    }
    if (removed > 0) {
        setDirty(true);
        showMessage(-1, texts::areasRemoved(removed), MessageIcon::Information);
    } else {
        showMessage(-1, texts::tr(texts::kNoAreasRemoved), MessageIcon::Information);
    }
}

} // namespace quarvel
