// The Global Area Editor command around its pass: the save-first question,
// the dialog, what the operator is told, and what the list keeps.
#include "editor/AreaEditorController.h"
#include "res/Strings.h"
#include "script/ScriptServices.h"
#include "support/DialogFakes.h"
#include "support/OtherProcess.h"
#include "support/Recorders.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace quarvel::test {
namespace {

// Runs the command through the controller on a real four-record file and compares the bytes on
// disk with those from before. SetUp writes the area and group files, prepares a dialog answer
// that sets the minimum age to 21, opens the controller and selects rows 1 and 2. Each test then
// changes one condition, such as a cancelled dialog, a missing group file, unsaved rows or a file
// held by another process. It checks whether the dialog opened, what was shown and which records
// changed. The files must exist before open, and the selection must come after it.
class GlobalCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeAreaFile(dir, {"A", "B", "C", "D"});
        writeGroupFile(dir, {"Members", ""});
        original = dir.read("QUARVEL.PRO");
        GlobalEditValues v;
        v.setMinAge = true;
        v.minAge = 21;
        dialog.answer = v;
        controller.open();
        controller.clickRow(1);
        controller.ctrlClickRow(2);
    }
    // Reads from disk, so it sees what was written and not what the list holds. Record 2 starts at
    // 2 * kAreaRecordSize. The cast keeps ages above 127 from turning negative where char is
    // signed.
    std::uint8_t minAgeOf(int record) const
    {
        const std::string bytes = dir.read("QUARVEL.PRO");
        return static_cast<std::uint8_t>(
            bytes[static_cast<std::size_t>(record) * kAreaRecordSize + AreaDefinition::Offsets::minAge]);
    }

    TempDir dir;
    std::string original;
    ScriptedPrompt prompt;
    SilentProgressFactory progress;
    ScriptView view;
    FindMemory memory;
    FakeDialogs dialogs;
    // Refers into dialogs, so it must be declared after it; the controller needs all of them and
    // comes last.
    FakeGlobalDialog& dialog = dialogs.global;
    AreaEditorController controller{dir.path(), dialogs.services(prompt, progress, view, memory)};
};

TEST_F(GlobalCommand, changesTheSelectedRecordsAndLeavesTheListAlone)
{
    const auto rowsBefore = controller.list().rows();
    controller.runCommand(1024);
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(dialog.groups, (std::vector<std::string>{"Members", std::string(kEmptyDefinitionText)}));
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(minAgeOf(1), 21);
    EXPECT_EQ(minAgeOf(2), 21);
    EXPECT_NE(minAgeOf(0), 21);
    EXPECT_NE(minAgeOf(3), 21);
    EXPECT_FALSE(controller.dirty());
    EXPECT_EQ(controller.list().selectedRows(), (std::vector<int>{1, 2}));
    EXPECT_EQ(controller.list().count(), static_cast<int>(rowsBefore.size()));

    // The pass is the window's own write: the next one runs, and so does Save.
    controller.runCommand(1024);
    // Would stay at 1 if the controller took its own write for a change by another program.
    EXPECT_EQ(dialog.shown, 2);
    controller.insertEmptyArea();
    controller.save();
    EXPECT_TRUE(prompt.shown.empty());
    // The Save keeps the new age instead of bringing back the value from before the pass.
    EXPECT_EQ(minAgeOf(2), 21);
}

TEST_F(GlobalCommand, thePassForgetsTheUndoSteps)
{
    // A step undone leaves the list as the file has it: the pass asks no
    // Save first, and afterwards the step is gone, a cancelled pass keeps it.
    controller.clickRow(1);
    controller.moveAreaDown();
    controller.undo();
    controller.ctrlClickRow(2);
    ASSERT_TRUE(controller.canRedo());
    ASSERT_FALSE(controller.dirty());
    // An empty answer is Cancel.
    dialog.answer.reset();
    controller.applyGlobalEdit();
    EXPECT_TRUE(controller.canRedo());
    GlobalEditValues v;
    v.setMinAge = true;
    v.minAge = 21;
    dialog.answer = v;
    controller.applyGlobalEdit();
    // Shows that the pass really wrote, so the lost redo step below is its doing.
    EXPECT_EQ(minAgeOf(2), 21);
    EXPECT_FALSE(controller.canRedo());
    EXPECT_FALSE(controller.canUndo());
}

TEST_F(GlobalCommand, withoutTheGroupFileNoDialogOpens)
{
    // Removed after open: the group file is read when the command runs, not when the window opens.
    std::remove(dir.file("FGROUPS.VK").c_str());
    controller.applyGlobalEdit();
    EXPECT_EQ(dialog.shown, 0);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Unable to load group definitions.");
    EXPECT_EQ(prompt.shown[0].icon, MessageIcon::Stop);
    EXPECT_EQ(prompt.shown[0].caption, "Quarvel/95");
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
}

TEST_F(GlobalCommand, cancelWritesNothing)
{
    dialog.answer.reset();
    // A second id for the same command.
    controller.runCommand(32805);
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
}

TEST_F(GlobalCommand, unsavedChangesAskFirstAndNoOrAFailedSaveStopsBeforeTheDialog)
{
    // The new row goes in with row 3 clicked, away from rows 1 and 2, which are then selected
    // again because the click dropped them.
    controller.clickRow(3);
    controller.insertEmptyArea();
    controller.clickRow(1);
    controller.ctrlClickRow(2);
    prompt.answers = {MessageAnswer::No};
    controller.applyGlobalEdit();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].stringId, strings::kSaveFirst);
    EXPECT_EQ(dialog.shown, 0);

    ASSERT_TRUE(dir.makeFolder("QUARVEL.BIN")); // the Save cannot create it
    prompt.answers = {MessageAnswer::Yes};
    controller.applyGlobalEdit();
    // Yes adds the question and then this error, so the last message is the one to check.
    EXPECT_EQ(prompt.shown.back().stringId, strings::kCannotCreateNew);
    EXPECT_EQ(dialog.shown, 0);
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
    EXPECT_TRUE(controller.fileCommandFailed());
}

TEST_F(GlobalCommand, aUserOnlineGetsMessage121AndNothingChanges)
{
    HeldByOtherProcess bbs(dir.file("QUARVEL.PRO"), FileAccess::ReadWrite, FileShare::DenyWrite);
    // Without the hold the pass would simply run and the test would say nothing about a file in
    // use.
    ASSERT_TRUE(bbs.holding());
    controller.applyGlobalEdit();
    bbs.release();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].stringId, strings::kUnableToLoad);
    EXPECT_EQ(prompt.shown[0].icon, MessageIcon::Stop);
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
    EXPECT_TRUE(controller.fileCommandFailed());
}

TEST_F(GlobalCommand, refusedWhileTheRowsWereNotLoaded)
{
    {
        // Held only in this block. The file is free again when the command runs, so the refusal
        // comes from the failed reload.
        HeldByOtherProcess bbs(dir.file("QUARVEL.PRO"), FileAccess::ReadWrite, FileShare::DenyWrite);
        prompt.answers = {MessageAnswer::No};
        controller.reload(); // list unchanged, but the reload fails
    }
    controller.insertEmptyArea();
    controller.selectAll();
    // Drops what the failed reload showed, leaving only the refusal to count.
    prompt.shown.clear();
    controller.applyGlobalEdit();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find("not loaded from QUARVEL.PRO"), std::string::npos);
    EXPECT_EQ(dialog.shown, 0);
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
}

} // namespace
} // namespace quarvel::test
