// What the script cannot show: the data pushed to the view, the progress
// calls, the full message boxes and the command routing.
#include "editor/AreaEditorController.h"

#include "areas/AreaJournal.h"
#include "editor/CommandTable.h"
#include "platform/SharedFile.h"
#include "res/Menus.h"
#include "res/ResourceIds.h"
#include "res/Strings.h"
#include "support/DialogFakes.h"
#include "support/Recorders.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace quarvel::test {
namespace {

// Stands in for the window: each call is counted or stored for the tests to check. The two find
// window calls do nothing, so a search can be followed only through the prompt, the find memory
// and the controller's own position.
class RecordingView : public AreaEditorView {
public:
    void focusList() override { ++focus; }
    void scrollToRow(int row) override { scrolled.push_back(row); }
    void applySelectionState(const SelectionState& s) override { states.push_back(s); }
    void showFindWindow() override {}
    void closeFindWindow() override {}
    void closeWindow() override { closed = true; }

    int focus = 0;
    std::vector<int> scrolled;
    std::vector<SelectionState> states;
    bool closed = false;
};

// Hands out sinks that forward to recorders the test keeps.
class RecordingProgress : public ProgressFactory {
public:
    // The controller receives a unique_ptr and may destroy the sink at any time. Forward therefore
    // holds only a reference, and the calls stay readable in the factory's recorder afterwards.
    // The factory must outlive the sinks it hands out.
    class Forward : public ProgressSink {
    public:
        explicit Forward(ProgressRecorder& r) : m_r(r) {}
        bool create() override { return m_r.create(); }
        void setRange(int low, int high) override { m_r.setRange(low, high); }
        int setStep(int step) override { return m_r.setStep(step); }
        void setText(std::string_view text) override { m_r.setText(text); }
        int stepIt() override { return m_r.stepIt(); }
        void destroy() override { m_r.destroy(); }

    private:
        ProgressRecorder& m_r;
    };
    std::unique_ptr<ProgressSink> makeWorking() override { return std::make_unique<Forward>(working); }
    std::unique_ptr<ProgressSink> makeSorting() override { return std::make_unique<Forward>(sorting); }

    // One recorder serves every sink of its kind and nothing here clears it, so its calls add up
    // over the whole test, those made while opening included.
    ProgressRecorder working;
    ProgressRecorder sorting;
};

class Controller : public ::testing::Test {
protected:
    // Writes the file, opens it and then forgets what the opening did to the view, so a test
    // counts only its own effects. The prompt and progress recorders are not reset: a test that
    // expects exactly one message also relies on the opening having shown none.
    void openWith(const std::vector<std::string>& names)
    {
        writeAreaFile(dir, names);
        controller.open();
        view.focus = 0;
        view.scrolled.clear();
        view.states.clear();
    }

    TempDir dir;
    ScriptedPrompt prompt;
    RecordingProgress progress;
    RecordingView view;
    FindMemory memory;
    FakeDialogs dialogs;
    // Must stay the last member: its initializer uses the ones above, and being destroyed first it
    // never outlives the view, prompt or memory it was given.
    AreaEditorController controller{dir.path(), dialogs.services(prompt, progress, view, memory)};
};

TEST(SelectionRule, enablesByTheNumberOfSelectedRows)
{
    // No selected row gives the same state as one, so this value serves as the "one" column of the
    // table below.
    const SelectionState none = selectionStateFor(0);
    EXPECT_EQ(none, selectionStateFor(1));
    EXPECT_EQ(none, SelectionState{}); // the states at opening
    const SelectionState two = selectionStateFor(2);
    const SelectionState three = selectionStateFor(3);
    // A control's expected state with one, two and three selected rows. Swap reads false, true,
    // false because it needs exactly two rows, while Global stays enabled from two upwards. The
    // tool bar's Move Up is true throughout, although the menu command of that name is enabled for
    // one row only.
    struct Row {
        int id;
        bool one, two, three;
    };
    const Row table[] = {
        {ids::kButtonEdit, true, false, false},      {ids::kButtonGlobal, false, true, true},
        {ids::kButtonMove, false, true, true},       {ids::kButtonSort, false, true, true},
        {ids::kButtonSwap, false, true, false},      {ids::kCmdEditCurrent, true, false, false},
        {ids::kCmdClone, true, false, false},        {ids::kCmdMoveUp, true, false, false},
        {ids::kCmdMoveDown, true, false, false},     {ids::kCmdGlobal, false, true, true},
        {ids::kCmdSwap, false, true, false},         {ids::kCmdMoveSelected, false, true, true},
        {ids::kCmdSortAscending, false, true, true}, {ids::kCmdSortDescending, false, true, true},
        {ids::kCmdInsertEmpty, true, true, true},    {ids::kCmdPack, true, true, true},
        {ids::kTbMoveUp, true, true, true},          {ids::kCtxClone, true, true, true},
    };
    for (const Row& r : table) {
        EXPECT_EQ(none.isEnabled(r.id), r.one) << r.id;
        EXPECT_EQ(two.isEnabled(r.id), r.two) << r.id;
        EXPECT_EQ(three.isEnabled(r.id), r.three) << r.id;
    }
}

TEST_F(Controller, userSelectionChangesPushTheRuleToTheView)
{
    // The selection grows from {1} to {1,3} to {1,2,3}, and the second Ctrl+click on row 2 takes
    // it back to {1,3}. That makes four pushes, for 1, 2, 3 and 2 rows. The anchor ends at 2,
    // since it follows the last row clicked even when that click deselected it.
    openWith({"A", "B", "C", "D"});
    controller.clickRow(1);
    controller.ctrlClickRow(3);
    controller.ctrlClickRow(2);
    controller.ctrlClickRow(2);
    ASSERT_EQ(view.states.size(), 4u);
    EXPECT_EQ(view.states[1], selectionStateFor(2));
    EXPECT_EQ(view.states[2], selectionStateFor(3));
    EXPECT_EQ(view.states[3], selectionStateFor(2));
    EXPECT_EQ(controller.selectionState(), selectionStateFor(2));
    EXPECT_EQ(controller.anchorIndex(), 2);
    // Deselecting every row: the state of one row, no anchor.
    controller.list().setAllSelected(false);
    // The list was changed directly, which runs no rule by itself; this call plays the part of the
    // notification that follows a user's change.
    controller.userChangedSelection();
    EXPECT_EQ(controller.selectionState(), selectionStateFor(1));
    EXPECT_EQ(controller.anchorIndex(), -1);
}

TEST_F(Controller, commandsThatDoNotRunTheRuleLeaveTheViewAlone)
{
    openWith({"A", "B", "C"});
    controller.insertEmptyArea();
    controller.cloneCurrentArea();
    // Adds a second selected row without a click. Swap gets the two rows it needs, yet the rule
    // does not run and no anchor is set, so the checks at the end still hold.
    controller.list().setSelected(3, true);
    controller.swapTwoAreas();
    controller.deleteSelectedAreas(); // two rows: the prompt's default Yes
    controller.clearSelectedAreas();
    EXPECT_TRUE(view.states.empty());
    EXPECT_EQ(controller.anchorIndex(), -1);
}

TEST_F(Controller, sortedMoveStepsOncePerRowAndOncePerMovedRow)
{
    // The clicks select rows 1, 2, 4 and 5, four of six. The range runs from 0 to the last row, 5,
    // but the steps number 6 + 4 = 10: one for each row of the list and one for each row moved.
    // Progress thus takes more steps than its range spans.
    openWith({"Zulu", "delta", "Alpha", "x-ray", "bravo", "Echo"});
    controller.clickRow(1);
    controller.ctrlClickRow(2);
    controller.ctrlClickRow(4);
    controller.ctrlClickRow(5);
    controller.sortedMoveSelected(true);
    std::vector<std::string> expected = {"create", "range 0 5"};
    expected.insert(expected.end(), 6 + 4, "stepIt");
    expected.emplace_back("destroy");
    EXPECT_EQ(progress.sorting.calls, expected);
    EXPECT_EQ(view.scrolled, std::vector<int>{2});
    EXPECT_EQ(view.focus, 1);
}

TEST_F(Controller, sortWithoutAnchorShowsNoProgress)
{
    // Nothing is clicked after the opening, so there is no anchor. The command has to stop at
    // message 117 before it creates the sorting window; a create and destroy pair would already
    // fail the test.
    openWith({"A", "B"});
    controller.sortedMoveSelected(false);
    EXPECT_TRUE(progress.sorting.calls.empty());
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].stringId, 117);
}

TEST_F(Controller, loadAndSaveRunUnderTheWorkingWindow)
{
    // Opens by hand because openWith would reset the focus count that is checked next.
    writeAreaFile(dir, {"A", "B"});
    controller.open();
    EXPECT_EQ(view.focus, 1); // Load gives the focus to the list
    controller.save();
    const auto& calls = progress.working.calls;
    // One window for the load and one for the save, each created and destroyed once.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "create"), 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "destroy"), 2);
    EXPECT_FALSE(progress.working.alive);
}

// A Global pass killed part way is rolled back before the window's Load
// reads the rows, and the operator is told.
TEST_F(Controller, loadRollsBackAStoppedGlobalPassAndSaysSo)
{
    writeAreaFile(dir, {"CHANGED", "KEPT"});
    // The stamp is taken after the file is written, because the journal records the length, volume
    // and file identity of the very file it belongs to.
    auto stamp = fileStampAt(dir.file("QUARVEL.PRO"));
    ASSERT_TRUE(stamp);
    // Holds the earlier content of record 0 only. The rollback must turn CHANGED back into BEFORE
    // there, and the list must still have two rows.
    const AreaJournal journal{stamp->length, 2, stamp->volume, stamp->file, {{0, makeRecord("BEFORE")}}};
    const std::vector<std::uint8_t> bytes = encodeAreaJournal(journal);
    dir.write("QUARVEL.JNL", std::string(bytes.begin(), bytes.end()));
    controller.open();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].icon, MessageIcon::Information);
    EXPECT_NE(prompt.shown[0].text.find("has been rolled back from"), std::string::npos) << prompt.shown[0].text;
    ASSERT_EQ(controller.list().count(), 2);
    EXPECT_EQ(controller.list().text(0), "BEFORE");
    // The journal has to go once it is applied; left in place, it could put old bytes over later
    // edits at another opening.
    EXPECT_FALSE(dir.exists("QUARVEL.JNL"));
}

TEST_F(Controller, messagesCarryCaptionIconButtonsAndDefault)
{
    openWith({"A", "B", "C"});
    controller.selectAll();
    // Answering No keeps all three rows. The empty row inserted next makes the list dirty, which
    // is why exit asks its question at all, and Cancel there must leave the window open.
    prompt.answers = {MessageAnswer::No};
    controller.deleteSelectedAreas();
    controller.insertEmptyArea();
    prompt.answers = {MessageAnswer::Cancel};
    controller.exit();
    ASSERT_EQ(prompt.shown.size(), 2u);
    const Message& del = prompt.shown[0];
    EXPECT_EQ(del.stringId, 125);
    EXPECT_EQ(del.caption, "Quarvel/95");
    EXPECT_EQ(del.icon, MessageIcon::Question);
    EXPECT_EQ(del.buttons, MessageButtons::YesNo);
    EXPECT_EQ(del.defaultAnswer, MessageAnswer::Yes);
    const Message& exitQuestion = prompt.shown[1];
    EXPECT_EQ(exitQuestion.stringId, 119);
    EXPECT_EQ(exitQuestion.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(exitQuestion.caption, "Quarvel/95");
    EXPECT_FALSE(view.closed);
}

TEST_F(Controller, findMessageShowsTheTextAsTyped)
{
    openWith({"A"});
    controller.openFindWindow();
    // The search text is in a single-byte code page, where E9 is é. The message shows it as UTF-8,
    // C3 A9, while the find memory keeps the byte as it was typed.
    controller.findNextMatch({"caf\xE9", true, false, false});
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Could not find the string 'caf\xC3\xA9'.");
    EXPECT_EQ(prompt.shown[0].stringId, -1);
    EXPECT_EQ(memory.lastFindText, "caf\xE9");
}

TEST_F(Controller, lastFindTextOutlivesTheWindow)
{
    openWith({"Games", "Utilities", "Game Demos"});
    controller.openFindWindow();
    controller.findNextMatch({"game", true, false, false});
    // A second controller on the same folder, given the same FindMemory. The memory is all that
    // links the two searches.
    AreaEditorController reopened(dir.path(), dialogs.services(prompt, progress, view, memory));
    reopened.open();
    reopened.openFindWindow();
    // Same text as before: no restart, but the new window's position starts at -1.
    EXPECT_EQ(reopened.findNextMatch({"game", true, false, false}), 1);
    // Both "Games" and "Game Demos" match. Landing on row 0 again shows that the position is not
    // part of the shared memory: carried over from the first window's hit, the search would have
    // gone on to row 2.
    EXPECT_EQ(reopened.findPosition(), 0);
}

TEST_F(Controller, focusGoesToTheListWhereTheCommandsSaySo)
{
    openWith({"A", "B", "C", "D"});
    struct Step {
        const char* name;
        void (AreaEditorController::*command)();
        int focus;
    };
    // The commands run in this order on one list, each on what the one before left behind, so
    // moving an entry changes the starting point of those after it.
    const Step steps[] = {
        {"insert", &AreaEditorController::insertEmptyArea, 1},   {"clone", &AreaEditorController::cloneCurrentArea, 1},
        {"down", &AreaEditorController::moveAreaDown, 1},        {"up", &AreaEditorController::moveAreaUp, 1},
        {"clear", &AreaEditorController::clearSelectedAreas, 1}, {"pack", &AreaEditorController::packAllAreas, 0},
    };
    for (const Step& s : steps) {
        // Reset for every step, so that each count belongs to one command alone.
        view.focus = 0;
        (controller.*s.command)();
        EXPECT_EQ(view.focus, s.focus) << s.name;
    }
    controller.selectAll();
    controller.list().setAllSelected(false);
    controller.list().setSelected(0, true);
    controller.list().setSelected(2, true);
    view.focus = 0;
    controller.swapTwoAreas();
    EXPECT_EQ(view.focus, 0); // stays on the Swap button
}

TEST_F(Controller, askSaveFirstGoesOnOnlyAfterASave)
{
    openWith({"A"});
    controller.insertEmptyArea();
    // No refuses the save, and the caller must then give up its command: the result is false and
    // the changes stay unsaved.
    prompt.answers = {MessageAnswer::No};
    EXPECT_FALSE(controller.askSaveFirst());
    EXPECT_TRUE(controller.dirty());
    prompt.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(controller.askSaveFirst());
    EXPECT_FALSE(controller.dirty());
    // After the save, row 0 stands for record 0 of the file just written, so a command that
    // follows can find the row's record.
    EXPECT_EQ(controller.list().sourceIndex(0), 0u);

    // A Save that fails leaves the list and the file apart: the command must stop.
    TempDir empty;
    AreaEditorController noFile(empty.path(), dialogs.services(prompt, progress, view, memory));
    noFile.open();
    noFile.insertEmptyArea();
    // Drops the message about the missing file shown at opening, which leaves question 129 and
    // then failure 123 to be counted.
    prompt.shown.clear();
    prompt.answers = {MessageAnswer::Yes};
    EXPECT_FALSE(noFile.askSaveFirst());
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[0].stringId, 129);
    EXPECT_EQ(prompt.shown[1].stringId, 123);
    EXPECT_TRUE(noFile.dirty());
}

// The three ways a Save fails, as the operator is told of them: the error
// icon and the caption on each, the changes still unsaved.
TEST_F(Controller, saveFailuresShowMessages123And124WithItsReasonOrTheWritesReason)
{
    TempDir empty; // no QUARVEL.PRO: the window opens on an empty list
    AreaEditorController noFile(empty.path(), dialogs.services(prompt, progress, view, memory));
    noFile.open();
    prompt.shown.clear(); // the opening's word on the missing file
    noFile.insertEmptyArea();
    noFile.save();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].stringId, 123);
    EXPECT_EQ(prompt.shown[0].text, loadString(123));
    EXPECT_EQ(prompt.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(prompt.shown[0].caption, "Quarvel/95");
    EXPECT_TRUE(noFile.dirty());

    openWith({"A", "B"});
    controller.insertEmptyArea();
    // A folder that already has the name makes creating the file fail, whatever rights the test
    // runs with.
    ASSERT_TRUE(dir.makeFolder("QUARVEL.BIN")); // cannot be created
    controller.save();
    // The 123 message from the first half is still at index 0, as nothing cleared the prompt; the
    // new one is at index 1.
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[1].stringId, 124);
    // With the reason, which may name whose file QUARVEL.PRO is (the owner rule).
    EXPECT_EQ(prompt.shown[1].text,
              loadString(124) + "\n\n" + fileErrorText("create", dir.file("QUARVEL.BIN"), "Is a directory"));
    EXPECT_EQ(prompt.shown[1].icon, MessageIcon::Error);
    EXPECT_EQ(prompt.shown[1].caption, "Quarvel/95");
    EXPECT_TRUE(controller.dirty());
    ASSERT_TRUE(dir.removeFolder("QUARVEL.BIN"));
}

// A full disk while QUARVEL.BIN is written, or the version kept first
// (QUARVEL.P00, copied to be QUARVEL.P01); the file size limit plays it.
TEST_F(Controller, saveOnAFullDiskShowsTheWritesReason)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no file size limit to play a full disk with";
#else
    writeAreaFile(dir, {"A", "B"});
    // With 0 kept versions the write of QUARVEL.BIN is the first to hit the limit. With 5, the
    // copy of the old file into QUARVEL.P00 comes first and fails, so the message must name other
    // files.
    for (const int kept : {0, 5}) {
        SCOPED_TRACE(kept);
        AreaEditorServices services = dialogs.services(prompt, progress, view, memory);
        services.keptVersions = KeptVersions{kept};
        AreaEditorController saving(dir.path(), services);
        saving.open();
        saving.insertEmptyArea();
        prompt.shown.clear();
        // Runs in the child process that EXPECT_EXIT starts, so the ignored signal and the size
        // limit end with it and do not touch the other tests.
        auto saveOnFullDisk = [&] {
            // By default SIGXFSZ kills the process when a write passes the limit. Ignored, it lets
            // the write fail with an error that the save can report.
            std::signal(SIGXFSZ, SIG_IGN);
            // Room for one record of 266 bytes. The new file needs three, 798 bytes, and the copy
            // of the old one needs two, 532, so either write runs out part way.
            const rlimit limit{kAreaRecordSize, kAreaRecordSize};
            setrlimit(RLIMIT_FSIZE, &limit);
            saving.save();
            const Message& m = prompt.shown.back();
            const bool named = kept == 0 ? m.text.find("QUARVEL.BIN") != std::string::npos
                                         : m.text.find("kept as QUARVEL.P01") != std::string::npos &&
                                               m.text.find("QUARVEL.P00") != std::string::npos;
            const bool told =
                prompt.shown.size() == 1 && m.stringId == -1 && m.icon == MessageIcon::Error &&
                m.caption == "Quarvel/95" && named && m.text.find("too large") != std::string::npos &&
                m.text.find(".\n\nThe areas were not saved; QUARVEL.PRO has not been changed.") != std::string::npos;
            // The exit code is the only result the parent sees, so every check is folded into it.
            // _exit skips the destructors; otherwise the child's copy of the TempDir could remove
            // the folder that the parent still uses.
            _exit(told && saving.dirty() ? 0 : 1);
        };
        EXPECT_EXIT(saveOnFullDisk(), ::testing::ExitedWithCode(0), "");
    }
    // Checked in the parent, as the folder on disk is shared with the child: the failed copy must
    // not leave a kept version behind.
    EXPECT_FALSE(dir.exists("QUARVEL.P01"));
#endif
}

TEST_F(Controller, everyToolBarButtonAndContextItemRunsACommand)
{
    openWith({"A", "B"});
    for (const ToolBarButton& b : toolBarButtons()) {
        // The button ids follow one another in the order of their images, starting at kTbMoveUp. A
        // new button has to keep both in step.
        EXPECT_EQ(b.commandId, ids::kTbMoveUp + b.image);
        EXPECT_TRUE(controller.runCommand(b.commandId)) << b.commandId;
    }
    for (const MenuItem& item : loadMenu(ids::kAreaContextMenu).items.front().items) {
        // Entries with command 0 have nothing to run.
        if (item.command != 0) {
            EXPECT_TRUE(controller.runCommand(item.command)) << item.command;
        }
    }
    for (int id : {ids::kCmdEditCurrent, ids::kButtonEdit, ids::kCmdGlobal, ids::kButtonGlobal, ids::kCmdSelectByGroup,
                   ids::kCmdSelectByLevel, ids::kCmdSelectByType})
        EXPECT_TRUE(controller.runCommand(id)) << id;
    // The window's own dialogs.
    for (int id : {ids::kCmdAbout, ids::kCmdTipOfTheDay, ids::kButtonSort, 12345})
        EXPECT_FALSE(controller.runCommand(id)) << id;
}

TEST_F(Controller, contextMenuGraysCloneAndPropertiesUnlessOneRowIsSelected)
{
    openWith({"A", "B"});
    // The opening itself leaves one row selected, so both items are enabled before any click.
    EXPECT_TRUE(controller.contextItemEnabled(ids::kCtxClone));
    EXPECT_TRUE(controller.contextItemEnabled(ids::kCtxProperties));
    controller.selectAll();
    EXPECT_FALSE(controller.contextItemEnabled(ids::kCtxClone));
    EXPECT_FALSE(controller.contextItemEnabled(ids::kCtxProperties));
    EXPECT_TRUE(controller.contextItemEnabled(ids::kCtxDelete));
    controller.unselectAll();
    // With no row selected the item is grayed as well. This differs from selectionStateFor, which
    // treats zero rows like one and keeps kCtxClone enabled for any number tested, so the context
    // menu must ask contextItemEnabled.
    EXPECT_FALSE(controller.contextItemEnabled(ids::kCtxClone));
}

TEST_F(Controller, listKeysRunTheirCommandsAndLeaveOtherKeysToTheList)
{
    openWith({"A", "B"});
    // The results follow the Win32 WM_VKEYTOITEM convention: -1 lets the list box carry out its
    // default action for the key, and -2 says the key has been dealt with and the list box should
    // do nothing more.
    EXPECT_EQ(controller.handleListKey(0x25), -1); // left arrow
    EXPECT_EQ(controller.handleListKey('A'), -1);
    EXPECT_EQ(controller.list().count(), 2);
    EXPECT_EQ(controller.handleListKey(kVkInsert), -2);
    EXPECT_EQ(controller.list().count(), 3);
    EXPECT_EQ(controller.handleListKey(kVkReturn), -2);
    // Enter is Edit Current: the new row is saved first (the question's
    // default answer), then its sheet opens.
    EXPECT_EQ(dialogs.sheet.requests.size(), 1u);
    EXPECT_EQ(controller.handleListKey(kVkBack), -2);
    controller.selectAll();
    // Enter has already shown its save question, which must go before the single delete question
    // is counted.
    prompt.shown.clear();
    prompt.answers = {MessageAnswer::No};
    EXPECT_EQ(controller.handleListKey(kVkDelete), -2);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].stringId, 125);
}

} // namespace
} // namespace quarvel::test
