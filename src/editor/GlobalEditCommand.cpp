// The Global Area Editor command: many areas changed in one pass.
#include "editor/AreaEditorController.h"

#include "areas/GroupDefinitions.h"
#include "res/Strings.h"
#include "res/Texts.h"

namespace quarvel {

void AreaEditorController::applyGlobalEdit()
{
    // The pass finds row i's record at position i: that holds only for rows
    // loaded from the file and saved since.
    if (!fileWorkAllowed())
        return;
    if (m_dirty && !askSaveFirst())
        return; // No, or a Save that failed: the list and the file still disagree
    auto groups = readGroupNames(m_systemDir, m_services.codePages);
    if (!groups) {
        noteFileFailure();
        showMessage(-1, texts::tr(texts::kGroupDefinitionsUnloadable), MessageIcon::Stop);
        return; // the dialog closes unapplied
    }
    const std::optional<GlobalEditValues> values =
        m_services.globalEdit.askGlobalEdit(groupChooserEntries(std::move(*groups)));
    if (!values)
        return;
    if (!fileWorkAllowed()) // changed while the dialog was open
        return;
    GlobalPassOutcome outcome;
    {
        auto progress = m_services.progress.makeWorking();
        outcome = rewriteSelectedAreas(m_systemDir, m_list, *values, *progress, m_rowsFrom, m_services.keptVersions);
    }
    if (outcome.ok()) {
        noteOwnWrite(outcome.value());
        forgetHistory(); // the records changed under the steps' rows
    } else {
        reportRecordFailure(*outcome.kind(), outcome.message(), strings::kUnableToLoad, MessageIcon::Error);
    }
}

} // namespace quarvel
