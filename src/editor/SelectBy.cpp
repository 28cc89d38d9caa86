// Select by Group, Access Level and Type: the three commands that select the
// rows whose records in QUARVEL.PRO meet a criterion. They match records to
// rows by position, so they work only on a list that stands for the file and
// has no unsaved change.
#include "editor/AreaEditorController.h"

#include "areas/GroupDefinitions.h"
#include "res/Strings.h"
#include "res/Texts.h"
#include "select/SelectDialogs.h"
#include "select/SelectMatchingRows.h"

namespace quarvel {

bool AreaEditorController::selectByMayStart()
{
    // Rows that were never loaded from the file tell nothing of its records;
    // asking first whether to save them would only lead to a second refusal.
    if (!fileWorkAllowed())
        return false;
    return !m_dirty || askSaveFirst();
}

void AreaEditorController::selectMatchingRecords(const std::function<bool(const AreaDefinition&)>& test)
{
    if (!fileWorkAllowed()) // changed while the dialog was open
        return;
    // The scan unselects every row before it selects the passing ones; the
    // selection-state rule runs once, in the closing steps, for both changes.
    const SelectScanOutcome outcome =
        selectMatchingRows(m_list, m_systemDir, test, [this] { m_list.setAllSelected(false); });
    if (outcome)
        return;
    switch (*outcome.kind()) {
    case SelectScanFailure::Open:
        noteFileFailure();
        showMessage(strings::kUnableToLoad, loadString(strings::kUnableToLoad), MessageIcon::Stop);
        return;
    case SelectScanFailure::Read:
        noteFileFailure();
        updateSelectionState(); // the rows found so far, under the message
        showMessage(-1, outcome.message() + ".\n\n" + texts::tr(texts::kSelectScanStopped), MessageIcon::Error);
        return;
    }
}

void AreaEditorController::finishSelectBy()
{
    updateSelectionState();
    if (m_list.caret() >= 0)
        m_services.view.scrollToRow(m_list.caret());
}

void AreaEditorController::selectByGroup()
{
    if (!selectByMayStart())
        return;
    auto groups = readGroupNames(m_systemDir, m_services.codePages);
    if (!groups) {
        // The dialog cannot fill its list: it closes as if cancelled.
        noteFileFailure();
        showMessage(-1, texts::tr(texts::kGroupFileUnreadable), MessageIcon::Stop);
    } else if (const auto choice = m_services.selectGroup.chooseGroup(groupChooserEntries(std::move(*groups)))) {
        if (choice->selectedGroup < 0 && !choice->includeAllGroups)
            showMessage(strings::kNoGroupSelected, loadString(strings::kNoGroupSelected), MessageIcon::Exclamation);
        else
            selectMatchingRecords([c = *choice](const AreaDefinition& record) { return groupMatches(record, c); });
    }
    finishSelectBy();
}

void AreaEditorController::selectByAccessLevel()
{
    if (!selectByMayStart())
        return;
    if (const auto choice = m_services.selectLevel.chooseLevel())
        selectMatchingRecords([c = *choice](const AreaDefinition& record) { return levelMatches(record, c); });
    finishSelectBy();
}

void AreaEditorController::selectByType()
{
    if (!selectByMayStart())
        return;
    if (const auto choice = m_services.selectType.chooseType())
        selectMatchingRecords([c = *choice](const AreaDefinition& record) { return typeMatches(record, c); });
    finishSelectBy();
}

} // namespace quarvel
