// The window's state, its opening, the File commands, the selection commands
// and the selection-state rule.
#include "editor/AreaEditorController.h"

#include "areas/AreaFile.h"
#include "areas/AreaFileImage.h"
#include "areas/AreaJournal.h"
#include "areas/AreaListIo.h"
#include "platform/FileSystem.h"
#include "res/Strings.h"
#include "res/Texts.h"

namespace quarvel {

namespace {

struct SaveMessage {
    int stringId;
    std::string text;
};

// What the operator is told of a Save that failed: strings::kCannotOpenOriginal
// and strings::kCannotCreateNew for the files that could not be opened (the
// second with its reason, which may name whose file QUARVEL.PRO is), the
// reason of a failed write.
SaveMessage saveMessage(const SaveOutcome& failure)
{
    switch (*failure.kind()) {
    case SaveFailure::CannotOpenOriginal:
        return {strings::kCannotOpenOriginal, loadString(strings::kCannotOpenOriginal)};
    case SaveFailure::CannotCreateNew:
        return {strings::kCannotCreateNew, loadString(strings::kCannotCreateNew) + "\n\n" + failure.message()};
    case SaveFailure::Changed:
        return {-1, texts::tr(texts::kSaveAfterChange)};
    case SaveFailure::Write:
        break;
    }
    return {-1, texts::areasNotSaved(failure.message())};
}

} // namespace

AreaEditorController::AreaEditorController(std::string systemDir, AreaEditorServices services)
    : m_systemDir(std::move(systemDir)), m_services(services), m_clock(currentLocalDateTime)
{
}

void AreaEditorController::open()
{
    m_findDialogOpen = false;
    m_findPosition = -1;
    m_anchorIndex = -1;
    m_messageCaption = loadString(strings::kMessageCaption);
    // The rule does not run at opening (the anchor and the find position stay
    // unset); the Load sets the controls by the rows it selects.
    if (loadFromFile())
        return;
    if (!fileMissing(areaFilePath(m_systemDir)))
        reportLoadFailure();
    else
        showMessage(-1, texts::areaFileMissing(m_systemDir), MessageIcon::Information);
}

void AreaEditorController::reportLoadFailure()
{
    noteFileFailure();
    showMessage(strings::kUnableToLoad, loadString(strings::kUnableToLoad), MessageIcon::Error);
}

bool AreaEditorController::fileWorkAllowed(std::string_view notLoaded, std::string_view changed)
{
    const std::string path = areaFilePath(m_systemDir);
    std::string_view refusal;
    if (!m_rowsFrom) {
        if (fileMissing(path))
            return true;
        refusal = notLoaded;
    } else {
        // A file that cannot be looked at now fails at the command's own open.
        const auto now = fileStampAt(path);
        if (!now || now.value() == *m_rowsFrom)
            return true;
        if (m_rowsDigest) {
            // The command's own open checks the stamp taken here.
            auto digested = digestAreaFile(path);
            if (digested && digested->digest == *m_rowsDigest) {
                m_rowsFrom = digested->stamp;
                return true;
            }
        }
        refusal = changed;
    }
    noteFileFailure();
    showMessage(-1, texts::tr(refusal), MessageIcon::Error);
    return false;
}

bool AreaEditorController::fileWorkAllowed()
{
    return fileWorkAllowed(texts::kFileWorkWithoutLoad, texts::kFileWorkAfterChange);
}

void AreaEditorController::noteOwnWrite(const FileStamp& stamp)
{
    noteRowsFrom(stamp);
}

void AreaEditorController::noteRowsFrom(const FileStamp& stamp)
{
    m_rowsFrom = stamp;
    m_rowsDigest.reset();
    // Another program may write the file in between: then it is no longer
    // the version of the stamp, and only the stamp counts.
    if (auto digested = digestAreaFile(areaFilePath(m_systemDir)); digested && digested->stamp == stamp)
        m_rowsDigest = digested->digest;
}

void AreaEditorController::forgetRowsFrom()
{
    m_rowsFrom.reset();
    m_rowsDigest.reset();
}

void AreaEditorController::reportRecordFailure(RecordIoFailure kind, const std::string& message, int cannotOpen,
                                               MessageIcon icon)
{
    noteFileFailure();
    if (kind == RecordIoFailure::CannotOpen)
        showMessage(cannotOpen, loadString(cannotOpen), MessageIcon::Stop);
    else if (kind == RecordIoFailure::Changed)
        showMessage(-1, texts::tr(texts::kFileWorkAfterChange), MessageIcon::Error);
    else
        showMessage(-1, message, icon);
}

MessageAnswer AreaEditorController::showMessage(int stringId, std::string text, MessageIcon icon,
                                                MessageButtons buttons, MessageAnswer defaultAnswer)
{
    Message m;
    m.stringId = stringId;
    m.text = std::move(text);
    m.caption = m_messageCaption;
    m.icon = icon;
    m.buttons = buttons;
    m.defaultAnswer = defaultAnswer;
    return m_services.prompt.show(m);
}

MessageAnswer AreaEditorController::askQuestion(int stringId, MessageButtons buttons)
{
    return showMessage(stringId, loadString(stringId), MessageIcon::Question, buttons, MessageAnswer::Yes);
}

bool AreaEditorController::loadFromFile()
{
    // The rows are let go, and with them their changes: the caller has asked
    // about those. A failed Load leaves no rows to save.
    m_list.reset();
    forgetRowsFrom();
    setDirty(false);
    // A Global pass stopped part way (a kill, a power cut) is undone before
    // the rows are read, and the user is told; one that cannot be undone yet
    // (the file in use) leaves no rows.
    if (auto rolledBack = rollBackAreaJournal(areaFilePath(m_systemDir)); !rolledBack) {
        applyStateOfSelection();
        showMessage(-1, rolledBack.message(), MessageIcon::Error);
        return false;
    } else if (!rolledBack->empty()) {
        showMessage(-1, *rolledBack, MessageIcon::Information);
    }
    auto progress = m_services.progress.makeWorking();
    auto loaded = loadAreaList(m_list, m_systemDir, *progress, m_services.codePages);
    forgetHistory(); // the steps were of the rows gone
    // The controls as for the rows now selected (none after a failed Load),
    // shown under a failure's message.
    applyStateOfSelection();
    if (!loaded)
        return false;
    noteRowsFrom(loaded.value());
    m_services.view.focusList();
    return true;
}

AreaEditorController::SaveResult AreaEditorController::saveToFile()
{
    const bool loaded = m_rowsFrom.has_value();
    if (!fileWorkAllowed(texts::kSaveWithoutLoad, texts::kSaveAfterChange))
        return loaded ? SaveResult::Failed : SaveResult::NotLoaded;
    auto progress = m_services.progress.makeWorking();
    const SaveOutcome saved =
        saveAreaList(m_list, m_systemDir, *progress, m_services.codePages, m_rowsFrom, m_services.keptVersions);
    if (!saved) {
        noteFileFailure();
        const SaveMessage m = saveMessage(saved);
        showMessage(m.stringId, m.text, MessageIcon::Error);
        return SaveResult::Failed; // the changes are still unsaved
    }
    noteRowsFrom(saved.value()); // the file now holds exactly these rows
    // The rows are renumbered for the new file: a step from before would
    // give them the sourceIndex values of the old one.
    forgetHistory();
    setDirty(false);
    return SaveResult::Saved;
}

void AreaEditorController::save()
{
    (void)saveToFile();
}

bool AreaEditorController::mayDiscardChanges(int questionId)
{
    if (!m_dirty)
        return true;
    const MessageAnswer a = askQuestion(questionId, MessageButtons::YesNoCancel);
    if (a == MessageAnswer::Cancel)
        return false;
    // A Save that failed has said so; the changes stay for another try (or a
    // No). Rows never loaded from the file cannot be saved at all: nothing is
    // kept for them.
    return a != MessageAnswer::Yes || saveToFile() != SaveResult::Failed;
}

void AreaEditorController::reload()
{
    if (!mayDiscardChanges(strings::kSaveBeforeReload))
        return;
    if (!loadFromFile())
        reportLoadFailure();
}

void AreaEditorController::exit()
{
    if (mayDiscardChanges(strings::kNotSavedOnExit))
        m_services.view.closeWindow();
}

void AreaEditorController::selectAll()
{
    if (!m_list.empty())
        m_list.selectRange(0, m_list.count() - 1);
    updateSelectionState();
}

void AreaEditorController::unselectAll()
{
    m_list.setAllSelected(false);
    updateSelectionState();
}

void AreaEditorController::updateSelectionState()
{
    const int n = m_list.selectedCount();
    m_anchorIndex = n > 0 ? m_list.caret() : -1;
    applyStateOfSelection();
    if (n == 1)
        m_findPosition = m_list.firstSelectedRow();
}

void AreaEditorController::applyStateOfSelection()
{
    m_selectionState = selectionStateFor(m_list.selectedCount());
    m_services.view.applySelectionState(m_selectionState);
}

bool AreaEditorController::askSaveFirst()
{
    if (askQuestion(strings::kSaveFirst, MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;
    // The asking command works on the file by record position: after a failed
    // Save the list and the file still disagree, so it must not go on.
    return saveToFile() == SaveResult::Saved;
}

void AreaEditorController::userChangedSelection()
{
    updateSelectionState();
}

void AreaEditorController::clickRow(int row)
{
    if (row < 0 || row >= m_list.count())
        return;
    m_list.setAllSelected(false);
    m_list.setSelected(row, true);
    m_list.setCaret(row);
    userChangedSelection();
}

void AreaEditorController::ctrlClickRow(int row)
{
    if (row < 0 || row >= m_list.count())
        return;
    m_list.setSelected(row, !m_list.isSelected(row));
    m_list.setCaret(row);
    userChangedSelection();
}

} // namespace quarvel
