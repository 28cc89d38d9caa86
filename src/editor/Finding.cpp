// The Find window and Find Next: a hit inverts the found row's selection, so
// repeated searches add rows to the selection. The search never wraps. Find
// Next and Find Previous of the menu search the last text again without the
// window.
#include "editor/AreaEditorController.h"

#include "areas/CodePage.h"
#include "editor/AreaTexts.h"
#include "res/Texts.h"

#include <algorithm>

namespace quarvel {

namespace {

// Without matchCase only the row is folded here, so text must already be in capitals; searchRows
// folds it once before its loop.
bool rowMatches(std::string_view rowText, std::string_view text, bool matchCase)
{
    if (matchCase)
        return rowText.find(text) != std::string_view::npos;
    return upperAsciiLetters(rowText).find(text) != std::string::npos;
}

} // namespace

void AreaEditorController::openFindWindow()
{
    if (m_findDialogOpen) {
        m_services.prompt.beep(); // the open Find window is not brought to the front
        return;
    }
    m_services.view.showFindWindow();
    m_findDialogOpen = true;
}

// Gives 1 for a hit or a closed window, and 0 for a miss or when no Find window is open.
int AreaEditorController::findNextMatch(const FindRequest& request)
{
    if (!m_findDialogOpen)
        return 0;
    if (request.terminating) {
        m_services.view.closeFindWindow();
        m_findDialogOpen = false;
        return 1;
    }
    return searchRows(request);
}

void AreaEditorController::findNext()
{
    const FindMemory& memory = m_services.findMemory;
    if (memory.lastFindText.empty()) {
        openFindWindow();
        return;
    }
    (void)searchRows({memory.lastFindText, true, memory.lastMatchCase});
}

void AreaEditorController::findPrevious()
{
    const FindMemory& memory = m_services.findMemory;
    if (memory.lastFindText.empty()) {
        openFindWindow();
        return;
    }
    (void)searchRows({memory.lastFindText, false, memory.lastMatchCase});
}

int AreaEditorController::searchRows(const FindRequest& request)
{
    const int count = m_list.count();
    std::string& last = m_services.findMemory.lastFindText;
    m_services.findMemory.lastMatchCase = request.matchCase;
    // Only a new text restarts the search at the end it runs from. Changing the case option or the
    // direction goes on from the last hit.
    if (request.text != last) {
        last = request.text;
        m_findPosition = request.down ? -1 : count;
    }
    const std::string text = request.matchCase ? request.text : upperAsciiLetters(request.text);
    int hit = -1;
    if (request.down) {
        // A position at or past the end, left by an upward start or a shortened list, would leave
        // nothing to scan, so the search begins at the top.
        if (m_findPosition >= count)
            m_findPosition = -1;
        for (int row = m_findPosition + 1; row < count && hit < 0; ++row) {
            if (rowMatches(m_list.text(row), text, request.matchCase))
                hit = row;
        }
    } else {
        if (m_findPosition == -1)
            m_findPosition = count;
        // The position itself is skipped: after a hit on row 2 the upward scan starts at row 1,
        // and the downward one at row 3. The min keeps the index valid when the list has become
        // shorter.
        for (int row = std::min(m_findPosition, count) - 1; row >= 0 && hit < 0; --row) {
            if (rowMatches(m_list.text(row), text, request.matchCase))
                hit = row;
        }
    }
    // A miss leaves m_findPosition alone, so a search the other way still starts from the last
    // hit.
    if (hit < 0) {
        showMessage(-1, texts::stringNotFound(m_services.codePages.ansiToUtf8(request.text)), MessageIcon::Exclamation);
        return 0;
    }
    m_findPosition = hit;
    m_list.setCaret(hit);
    m_services.view.scrollToRow(hit);
    m_list.setSelected(hit, !m_list.isSelected(hit));
    m_services.view.focusList();
    return 1;
}

} // namespace quarvel
