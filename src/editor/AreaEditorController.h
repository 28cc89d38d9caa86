#pragma once
// The File Areas window without its pixels: the area list with selection and
// caret, the dirty flag, the find and anchor state, and every command of the
// window. The Qt window (and the command line's script) drive exactly this;
// the window only shows what the controller decides.
#include "areas/AreaList.h"
#include "areas/AreaRecordIo.h"
#include "areas/CodePage.h"
#include "editor/CommandTable.h"
#include "editor/FileChooser.h"
#include "editor/UndoHistory.h"
#include "editor/VersionChooser.h"
#include "platform/DrivePaths.h"
#include "platform/ProgressSink.h"
#include "platform/SharedFile.h"
#include "platform/UserPrompt.h"
#include "props/GlobalEdit.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quarvel {

class AreaPropertySheet;
class AreaDefinition;
class SelectGroupPort;
class SelectLevelPort;
class SelectTypePort;

struct LocalDateTime {
    int year;      // four digits
    int dayOfYear; // 0 for 1 January
    int hour;
    int minute;
    int second;
};

// One Find Next (or the closing) as the Find window reports it.
struct FindRequest {
    std::string text; // ANSI bytes, as typed
    bool down = true;
    bool matchCase = false;
    bool terminating = false;
};

// What the window does for the controller besides showing the list.
class AreaEditorView {
public:
    virtual ~AreaEditorView() = default;
    virtual void focusList() = 0;          // the keys act on the list again
    virtual void scrollToRow(int row) = 0; // make the row visible
    virtual void applySelectionState(const SelectionState& state) = 0;
    virtual void showFindWindow() = 0; // a new Find window: empty text, Down, case off
    virtual void closeFindWindow() = 0;
    virtual void closeWindow() = 0; // Exit: end the window's modal loop
    // Undo and Redo have a step to take (or not): the window enables them by it.
    virtual void applyHistoryState(bool /*canUndo*/, bool /*canRedo*/) {}
    // The dirty flag was set or cleared.
    virtual void dirtyChanged(bool /*dirty*/) {}
    // What a command that wrote a file did, for the status bar.
    virtual void showStatusText(const std::string& /*text*/) {}
};

// Makes the progress windows of the long commands, owned by the window.
class ProgressFactory {
public:
    virtual ~ProgressFactory() = default;
    virtual std::unique_ptr<ProgressSink> makeWorking() = 0; // Load, Save
    virtual std::unique_ptr<ProgressSink> makeSorting() = 0; // the sorted move
};

// The program-wide memory of the Find window: it outlives the File Areas window.
struct FindMemory {
    std::string lastFindText;
    bool lastMatchCase = false; // of the last search, which Find Next repeats
};

struct AreaEditorServices {
    UserPrompt& prompt;
    ProgressFactory& progress;
    AreaEditorView& view;
    FindMemory& findMemory;
    // The dialogs of the commands that have one.
    AreaPropertySheet& propertySheet; // Edit Current's sheet
    GlobalEditPort& globalEdit;       // the Global Area Editor
    SelectGroupPort& selectGroup;
    SelectLevelPort& selectLevel;
    SelectTypePort& selectType;
    // The OEM and ANSI code pages of names, as the face's setting names them.
    CodePages codePages = CodePages::defaults();
    // The file dialogs of Export, Import and Add Areas from Folders.
    FileChooserPort& fileChooser = noFileChooser();
    // The folders of the DOS drives the records name: where Add Areas from
    // Folders finds the paths the BBS reads.
    const DriveMap& drives = kNoDriveMap;
    // The list of versions of File / Restore Previous Version...
    VersionChooserPort& versionChooser = noVersionChooser();
    // How many versions of QUARVEL.PRO each write keeps, as the face's setting says.
    KeptVersions keptVersions = {};
};

class AreaEditorController {
public:
    AreaEditorController(std::string systemDir, AreaEditorServices services);

    // Opening: state reset, then Load. A QUARVEL.PRO that exists but cannot
    // be read is told with strings::kUnableToLoad; a missing one opens an
    // empty list, and a message says that the folder holds none (most often
    // the system directory named is the wrong one).
    void open();

    AreaList& list() { return m_list; }
    const AreaList& list() const { return m_list; }
    bool dirty() const { return m_dirty; }
    bool findDialogOpen() const { return m_findDialogOpen; }
    int findPosition() const { return m_findPosition; }
    int anchorIndex() const { return m_anchorIndex; }
    const std::string& messageCaption() const { return m_messageCaption; }
    const std::string& systemDir() const { return m_systemDir; }
    const SelectionState& selectionState() const { return m_selectionState; }
    const CodePages& codePages() const { return m_services.codePages; }
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    const UndoHistory& history() const { return m_history; }
    // Whether the rows stand for the records of QUARVEL.PRO: true after a
    // Load that succeeded, false after one that failed (the file locked by a
    // user online, unreadable) until a Reload succeeds. In that state Save,
    // Edit Current, the Global Area Editor and the Select by commands leave
    // an existing QUARVEL.PRO alone: the rows tell nothing of its records.
    // They do the same when another program has written QUARVEL.PRO or put
    // another file in its place since the rows were loaded or saved (or since
    // the window's own last write to it).
    bool rowsFromFile() const { return m_rowsFrom.has_value(); }
    // Whether a command since the opening failed on a file (the strings
    // kUnableToLoad, kCannotOpenOriginal, kCannotCreateNew and
    // kCannotUpdateRecord, a refusal for want of a Load, or a group file the
    // Select by Group or the Global Area Editor could not read): the script's
    // exit code.
    bool fileCommandFailed() const { return m_fileCommandFailed; }

    // A change of the selection made by the user (mouse or keyboard), already
    // applied to list(): runs the selection-state rule.
    void userChangedSelection();
    // The two clicks of an extended-selection list, for callers without a
    // list view of their own (the script): each ends in userChangedSelection().
    void clickRow(int row);     // select only row, caret to row
    void ctrlClickRow(int row); // toggle row, caret to row

    // Runs a command of the command table; false for the commands whose
    // dialogs the window shows itself (About, Tip of the Day, the sort popup),
    // which the window then runs.
    bool runCommand(EditorCommand command);
    // The same by the id of a menu item, button, tool bar button or context
    // menu item; false also for an id this window does not know.
    bool runCommand(int id);

    // Commands
    void save();
    // Reload and Exit ask first whether to save unsaved changes; after a Yes
    // whose Save failed they stop, the list and the window as they were
    // (rows never loaded from the file, whose Save is refused, are given up).
    void reload();
    void exit();
    void selectAll();
    void unselectAll();
    void updateSelectionState();
    bool askSaveFirst();
    void insertEmptyArea();
    void deleteSelectedAreas();
    void clearSelectedAreas();
    void cloneCurrentArea();
    void packAllAreas();
    void moveAreaUp();
    void moveAreaDown();
    void swapTwoAreas();
    void moveSelectedAreas();
    void sortedMoveSelected(bool ascending);
    void sortAscending();  // Sort on Move, Ascending
    void sortDescending(); // Sort on Move, Descending
    void openFindWindow();
    int findNextMatch(const FindRequest& request);
    // Find Next and Find Previous: the last search again, down or up, with
    // the Find window open or not; before any search, the Find window.
    void findNext();
    void findPrevious();
    // Undo and Redo: the rows, the selection, the caret, the anchor, the
    // find position, the dirty flag and the enabled states as they were just
    // before the last step done, or just after the next step undone. Every
    // command that changed a row's text or sourceIndex, the rows' order or
    // their number is one step; Save, Load, Edit Current's write and the
    // Global pass forget every step.
    void undo();
    void redo();
    // A key pressed on the list: -2 when it was one of the list's command keys
    // (the list then does nothing more), -1 for the list's own handling.
    int handleListKey(int virtualKey);
    // Select by Group, Access Level and Type: the save-first question when
    // the list is dirty, the dialog, the scan of QUARVEL.PRO, and then the
    // selection-state rule with the caret row scrolled into view, whether the
    // dialog was confirmed or cancelled.
    void selectByGroup();
    void selectByAccessLevel();
    void selectByType();
    void showStardate();
    // Edit Current: the one selected row's record, read from QUARVEL.PRO,
    // edited in the property sheet and written back in place on OK. The dirty
    // flag stays as it was.
    void editCurrentArea();
    // The Global Area Editor: the save-first question when the list has
    // unsaved changes, the dialog, then one all-or-nothing pass over the
    // selected rows' records. The list and the dirty flag stay as they are.
    void applyGlobalEdit();
    // File / Export...: QUARVEL.PRO as it is on the disk, written to the
    // file chosen as JSON (every byte) or CSV; with unsaved changes the
    // question of Reload comes first. The list stays as it is.
    void exportAreas();
    // File / Import...: the export chosen is checked whole, then, after the
    // question of Reload when the list has unsaved changes and a question
    // that tells what would change (Yes the default), it replaces
    // QUARVEL.PRO and the list is loaded from the new file.
    void importAreas();
    // Edit / Add Areas from Folders...: a new area, inserted at the caret,
    // for each folder of the tree chosen that holds a listing, in the order
    // of collectFolderAreas. One step of the history; the new rows come out
    // selected. Beyond kMaxAreas nothing is added.
    void addAreasFromFolders();
    // File / Restore Previous Version...: the version chosen from the list of
    // those kept is read and checked, then, after the question of Reload
    // when the list has unsaved changes, it replaces QUARVEL.PRO as Import
    // does (the file replaced is kept as the newest version), and the list
    // is loaded from the new file.
    void restoreVersion();

    // Where showStardate takes the local date and time from (the system clock
    // unless set).
    void setClock(std::function<LocalDateTime()> clock);

    // Whether the context menu's item with this id is enabled right now, by
    // the menu's own rule (Clone and Properties only with one row selected).
    bool contextItemEnabled(int commandId) const;

private:
    // From its making to its end, the changes of a command that may change
    // rows make one step of the history.
    class StepScope {
    public:
        explicit StepScope(AreaEditorController& controller);
        ~StepScope();
        StepScope(const StepScope&) = delete;
        StepScope& operator=(const StepScope&) = delete;

    private:
        AreaEditorController& m_controller;
    };
    UndoStep& step() { return m_history.step(); }
    EditorMarks currentMarks() const;
    void restoreMarks(const EditorMarks& marks);
    void forgetHistory();
    void reportHistory();
    void setDirty(bool dirty);
    int searchRows(const FindRequest& request);

    MessageAnswer showMessage(int stringId, std::string text, MessageIcon icon,
                              MessageButtons buttons = MessageButtons::Ok,
                              MessageAnswer defaultAnswer = MessageAnswer::Ok);
    MessageAnswer askQuestion(int stringId, MessageButtons buttons);
    // The check of every command that works on QUARVEL.PRO by record
    // position (Save included, with its own texts): false, after the refusal
    // has been shown, while the rows were not loaded from an existing file,
    // or when the file is no longer the one they were loaded from (another
    // stamp and other bytes: a file whose time alone changed goes on, and
    // its stamp is taken).
    bool fileWorkAllowed(std::string_view notLoaded, std::string_view changed);
    bool fileWorkAllowed();
    // The window's own write left QUARVEL.PRO as the rows stand for it.
    void noteOwnWrite(const FileStamp& stamp);
    // The rows stand for QUARVEL.PRO as stamped (Load, or the window's own
    // write); its bytes' digest is taken while the file still has that stamp.
    void noteRowsFrom(const FileStamp& stamp);
    void forgetRowsFrom();
    // A command by record position failed: cannotOpen is the message for a
    // file that could not be opened, icon the one for a read or write error.
    void reportRecordFailure(RecordIoFailure kind, const std::string& message, int cannotOpen, MessageIcon icon);
    void reportLoadFailure(); // strings::kUnableToLoad
    // A file command failed: noted for the script's exit code.
    void noteFileFailure() { m_fileCommandFailed = true; }
    // Load: the rows of QUARVEL.PRO in place of the list, then the enabled
    // states of the rows now selected; false, with the list empty, when the
    // file could not be read (missing included), which the caller tells.
    bool loadFromFile();
    // After Import or Restore replaced QUARVEL.PRO: the list is loaded from
    // the new file, as by Reload; false, told, when that fails.
    bool loadReplacedFile();
    // Save, with every message of its failure shown. NotLoaded: refused
    // because the rows were never loaded from the existing file (nothing of
    // theirs can be lost); Failed: the changes are still unsaved.
    enum class SaveResult { Saved, NotLoaded, Failed };
    SaveResult saveToFile();
    // The question of Reload, Exit, Export and Import about unsaved changes,
    // and the Save a Yes asks for: false when the command must stop there
    // (Cancel, or a Yes whose Save failed and left the changes unsaved).
    bool mayDiscardChanges(int questionId);
    // The enabled states for the rows selected now, without the rest of the
    // selection-state rule (the anchor and the find position stay).
    void applyStateOfSelection();
    // The end of Move Selected and the sorted move: the block starts at row
    // first; only that row stays selected, with the caret.
    void finishGathering(int first);
    // Select by: whether the command may show its dialog; the scan with its
    // messages; the closing steps.
    bool selectByMayStart();
    void selectMatchingRecords(const std::function<bool(const AreaDefinition&)>& test);
    void finishSelectBy();

    std::string m_systemDir;
    AreaEditorServices m_services;
    AreaList m_list;
    UndoHistory m_history{m_list};
    bool m_dirty = false;
    // QUARVEL.PRO as the rows stand for it: none while they were not loaded.
    std::optional<FileStamp> m_rowsFrom;
    // The digest of that file's bytes, where it could be read while its
    // stamp was still that one: a file whose stamp changed but whose bytes
    // did not is still the rows' file.
    std::optional<std::uint64_t> m_rowsDigest;
    bool m_fileCommandFailed = false;
    bool m_findDialogOpen = false;
    int m_findPosition = -1;
    int m_anchorIndex = -1;
    std::string m_messageCaption;
    SelectionState m_selectionState;
    std::function<LocalDateTime()> m_clock;
};

std::string formatStardate(const LocalDateTime& when);
// The system's local date and time now.
LocalDateTime currentLocalDateTime();

} // namespace quarvel
