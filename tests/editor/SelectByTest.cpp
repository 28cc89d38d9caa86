// Select by Group, Access Level and Type on the controller: the save-first
// question, the dialogs, the scan and its messages, and the closing steps.
#include "areas/GroupDefinitions.h"
#include "editor/AreaEditorController.h"
#include "platform/SharedFile.h"
#include "res/ResourceIds.h"
#include "res/Texts.h"
#include "script/ScriptServices.h"
#include "support/DialogFakes.h"
#include "support/Recorders.h"
#include "support/TempDir.h"
#include "support/Wine.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>

#include <filesystem>

namespace quarvel::test {
namespace {

// Records just the two calls by which a command's closing steps show themselves, the scroll to a
// row and the selection state. The other calls do nothing, so a test cannot tell from this view
// whether they were made.
class RecordingView : public AreaEditorView {
public:
    void focusList() override {}
    void scrollToRow(int row) override { scrolled.push_back(row); }
    void applySelectionState(const SelectionState& s) override { states.push_back(s); }
    void showFindWindow() override {}
    void closeFindWindow() override {}
    void closeWindow() override {}
    std::vector<int> scrolled;
    std::vector<SelectionState> states;
};

using Area = AreaFields;

class SelectBy : public ::testing::Test {
protected:
    // Also used after the controller has loaded, to play another program that rewrites the file
    // behind its back.
    void writeAreas(const std::vector<Area>& areas) { writeAreaFields(dir, areas); }
    void writeGroups(const std::vector<std::string>& names) { writeGroupFile(dir, names); }
    // Opens on six areas whose levels are 9, 0, 7, 0, 0, 8, with rows 1 and 3
    // selected and the caret on row 4.
    void openSix()
    {
        writeAreas({{"A", 9}, {"B", 0}, {"C", 7}, {"D", 0}, {"E", 0}, {"F", 8}});
        controller.open();
        controller.clickRow(1);
        controller.ctrlClickRow(3);
        // The caret is set in the list directly and lies outside the selection, so that a check
        // for row 4 cannot be met by row 3, the last one clicked.
        controller.list().setCaret(4);
        // Opening and clicking may have reported to the view too; from here on it holds what the
        // tested command does.
        view.states.clear();
        view.scrolled.clear();
    }
    std::vector<int> selected() const { return controller.list().selectedRows(); }
    // Reads one record straight from the disk, past the controller. The index counts from 0 and is
    // not checked: the file must hold at least index + 1 whole records.
    AreaRecordBytes readAreaRecord(int index) const
    {
        const std::string bytes = dir.read("QUARVEL.PRO");
        AreaRecordBytes record{};
        std::copy_n(bytes.begin() + index * static_cast<std::ptrdiff_t>(kAreaRecordSize), kAreaRecordSize,
                    record.begin());
        return record;
    }

    TempDir dir;
    ScriptedPrompt prompt;
    SilentProgressFactory progress;
    RecordingView view;
    FindMemory memory;
    FakeDialogs fakes;
    // Another name for the member of fakes, so a choice set here is what the controller's dialogs
    // return. It must be declared after fakes.
    FakeSelectDialogs& dialogs = fakes.select;
    // Declared last because members are initialised in the order of their declaration, and this
    // one is built from the directory, the prompt, the progress factory, the view, the memory and
    // the fakes.
    AreaEditorController controller{dir.path(), fakes.services(prompt, progress, view, memory)};
};

// The comparison includes 5 itself. Of the levels 9, 0, 7, 0, 0, 8 it takes 9, 7 and 8, which are
// rows 0, 2 and 5.
const LevelChoice kAbove5{5, LevelMatch::GreaterOrEqual};

// Rows 1 and 3 have level 0 and drop out, which shows that the old selection is replaced and not
// added to. The closing steps then report the state for three selected rows, put the anchor on the
// caret's row and scroll to it once.
TEST_F(SelectBy, aConfirmedDialogReplacesTheSelectionThenTheRuleRunsAndTheCaretRowIsShown)
{
    openSix();
    dialogs.level = kAbove5;
    controller.selectByAccessLevel();
    EXPECT_EQ(selected(), (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(controller.list().caret(), 4); // the scan moves no caret
    ASSERT_FALSE(view.states.empty());
    EXPECT_EQ(view.states.back(), selectionStateFor(3));
    EXPECT_EQ(controller.anchorIndex(), 4);
    EXPECT_EQ(view.scrolled, std::vector<int>{4});
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_FALSE(controller.dirty());
    EXPECT_FALSE(controller.fileCommandFailed());
}

TEST_F(SelectBy, cancelKeepsTheSelectionButRunsTheClosingSteps)
{
    for (int command : {ids::kCmdSelectByGroup, ids::kCmdSelectByLevel, ids::kCmdSelectByType}) {
        // Select by Group reads the group file before its dialog opens; without the file there
        // would be a message and no dialog.
        writeGroups({"Sysop"});
        openSix();
        // No choice has been set in the fakes, which makes each dialog return as cancelled.
        EXPECT_TRUE(controller.runCommand(command));
        EXPECT_EQ(dialogs.opened, 1) << command;
        EXPECT_EQ(selected(), (std::vector<int>{1, 3})) << command;
        EXPECT_EQ(view.states, std::vector<SelectionState>{selectionStateFor(2)}) << command;
        EXPECT_EQ(view.scrolled, std::vector<int>{4}) << command;
        // openSix() clears what the view recorded but not this counter, so it is reset for the
        // next command.
        dialogs.opened = 0;
    }
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(SelectBy, theOtherCommandsRouteToTheirDialogs)
{
    openSix();
    dialogs.type =
        TypeChoice{LocationCriterion::LocalOnly, AreaTypeCriterion::Ignore, ListingCriterion::Ignore, Combine::Or};
    writeAreas({{"A", 0, {}, 0, 1}, {"B", 0}, {"C", 0, {}, 0, 1}, {"D", 0}, {"E", 0, {}, 0, 2}, {"F", 0}});
    // Needed because the scan refuses a file that has changed since the list was loaded.
    controller.reload(); // the file another program wrote
    controller.runCommand(ids::kCmdSelectByType);
    // A, C and E have 1, 1 and 2 in their last field and are passed over; B, D and F leave it at
    // its default and match LocalOnly.
    EXPECT_EQ(selected(), (std::vector<int>{1, 3, 5}));

    writeGroups({"Sysop", "Games"});
    // The choice below is index 1, which stands for group number 2. A has the 2 in its fourth
    // group field and C in its first; B has no group but a 1 in the field after them, which the
    // choice's true brings in.
    writeAreas({{"A", 0, {0, 0, 0, 2}}, {"B", 0, {}, 1}, {"C", 0, {2, 1, 0, 0}}, {"D", 0}, {"E", 0}, {"F", 0}});
    controller.reload();
    dialogs.group = GroupChoice{1, true};
    controller.runCommand(ids::kCmdSelectByGroup);
    EXPECT_EQ(selected(), (std::vector<int>{0, 1, 2}));
}

TEST_F(SelectBy, unsavedChangesAnsweredNoDoNothingAtAll)
{
    openSix();
    controller.insertEmptyArea();
    ASSERT_TRUE(controller.dirty());
    // Taken after the insertion, so that the comparison covers the command alone.
    const std::vector<int> before = selected();
    prompt.answers = {MessageAnswer::No};
    // Were the dialog opened after all, this choice would change the selection and the test would
    // notice.
    dialogs.level = kAbove5;
    controller.selectByAccessLevel();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].stringId, 129);
    EXPECT_EQ(dialogs.opened, 0);
    EXPECT_EQ(selected(), before);
    // Unlike Cancel in the dialog, No ends the command before the closing steps, so the view hears
    // nothing.
    EXPECT_TRUE(view.states.empty());
    EXPECT_TRUE(view.scrolled.empty());
    EXPECT_TRUE(controller.dirty());
}

TEST_F(SelectBy, unsavedChangesAnsweredYesAreSavedFirstSoPositionsAgree)
{
    writeAreas({{"A", 9}, {"B", 0}, {"C", 0}});
    controller.open();
    // The scan reads the file while the selection is made in the list. Without the save, A would
    // match at position 0 of the file, where the list already shows B; after it both have A at 1.
    controller.moveAreaDown(); // B, A, C
    prompt.answers = {MessageAnswer::Yes};
    dialogs.level = kAbove5;
    controller.selectByAccessLevel();
    EXPECT_EQ(dialogs.opened, 1);
    EXPECT_FALSE(controller.dirty());
    EXPECT_EQ(selected(), std::vector<int>{1}); // A, where the saved file now has it
    EXPECT_EQ(AreaDefinition(readAreaRecord(1)).accessLevel(), 9);
}

TEST_F(SelectBy, aFailedSaveStopsTheCommandBeforeTheDialog)
{
    openSix();
    controller.insertEmptyArea();
    // A directory that already has the name of the new file makes the save fail.
    std::filesystem::create_directory(dir.file("QUARVEL.BIN")); // Save cannot create its new file
    prompt.answers = {MessageAnswer::Yes};
    dialogs.level = kAbove5;
    controller.selectByAccessLevel();
    ASSERT_EQ(prompt.shown.size(), 2u);
    // The first message is the question and the second tells of the failed save. The changes stay
    // unsaved and the dialog does not open.
    EXPECT_EQ(prompt.shown[1].stringId, 124);
    EXPECT_EQ(dialogs.opened, 0);
    EXPECT_TRUE(view.states.empty());
    EXPECT_TRUE(controller.dirty());
}

TEST_F(SelectBy, noGroupAndNoBoxIsTold)
{
    writeGroups({"Sysop"});
    openSix();
    // Index -1 means that no group was picked, and false that the box is off, so there is nothing
    // to scan for. The selection stays, but the scroll shows that the closing steps still run.
    dialogs.group = GroupChoice{-1, false};
    controller.selectByGroup();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].stringId, 131);
    EXPECT_EQ(prompt.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(prompt.shown[0].caption, "Quarvel/95");
    EXPECT_EQ(selected(), (std::vector<int>{1, 3}));
    EXPECT_EQ(view.scrolled, std::vector<int>{4});
}

TEST_F(SelectBy, theGroupListHoldsEveryRecordAndAnEmptySlotCanBeChosen)
{
    // Three records of 100 bytes: "Sysop" and 95 zeros, 100 zeros, then "Games", a zero and 94
    // times x. The x bytes show that a name ends at its first zero, whatever follows it.
    dir.write(std::string(kGroupFileName), std::string("Sysop") + std::string(95, '\0') + std::string(100, '\0') +
                                               "Games" + std::string(1, '\0') + std::string(94, 'x'));
    writeAreas({{"A", 0, {0, 0, 2, 0}}, {"B", 0, {3, 0, 0, 0}}, {"", 0, {2, 0, 0, 0}}});
    controller.open();
    dialogs.group = GroupChoice{1, false}; // the empty slot: group 2
    controller.selectByGroup();
    EXPECT_EQ(dialogs.shownGroups, (std::vector<std::string>{"Sysop", std::string(kEmptyDefinitionText), "Games"}));
    // A and the area without a name both have group 2, in different fields, and an empty name does
    // not keep a row from being selected. B has group 3 and is left out.
    EXPECT_EQ(selected(), (std::vector<int>{0, 2}));
}

TEST_F(SelectBy, aGroupFileThatCannotBeReadClosesTheDialogAsCancelled)
{
    openSix();
    // No group file has been written, so the command fails before this choice can be used. It
    // keeps the selection and runs the closing steps as a cancelled dialog does, but also marks
    // the file command as failed.
    dialogs.group = GroupChoice{0, true};
    controller.selectByGroup();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Could not open the group defintion file.");
    EXPECT_EQ(prompt.shown[0].icon, MessageIcon::Stop);
    EXPECT_EQ(prompt.shown[0].caption, "Quarvel/95");
    EXPECT_EQ(dialogs.opened, 0);
    EXPECT_EQ(selected(), (std::vector<int>{1, 3}));
    EXPECT_EQ(view.scrolled, std::vector<int>{4});
    EXPECT_TRUE(controller.fileCommandFailed());
}

TEST_F(SelectBy, anAreaFileHeldForWritingGivesMessage121AndKeepsTheSelection)
{
    openSix();
    // The handle has to stay open until the command has run, as it is what keeps the controller
    // from reading the file.
    auto bbs = SharedFile::open(dir.file("QUARVEL.PRO"), FileAccess::Write, FileShare::Exclusive);
    ASSERT_TRUE(bbs.ok());
    dialogs.level = kAbove5;
    controller.selectByAccessLevel();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].stringId, 121);
    EXPECT_EQ(prompt.shown[0].icon, MessageIcon::Stop);
    EXPECT_EQ(selected(), (std::vector<int>{1, 3}));
    EXPECT_EQ(view.scrolled, std::vector<int>{4});
    EXPECT_TRUE(controller.fileCommandFailed());
}

TEST_F(SelectBy, aFileChangedByAnotherProgramIsRefused)
{
    // Each case changes the file either before the command starts or, through the fake's during
    // hook, while the dialog is open. The second way shows that the file is checked again after
    // the dialog.
    struct Case {
        const char* name;
        std::function<void()> change;
        bool beforeTheDialog;
    };
    // Declared outside the cases because a lambda fills it and the file must stay unreadable until
    // the command has returned.
    std::unique_ptr<UnreadableFile> unreadable;
    const Case cases[] = {
        {"rewritten",
         [this] {
             // Both new areas have a level that matches, so a scan of this file by mistake would
             // select rows 0 and 1 instead of leaving row 2.
             writeAreas({{"F", 9}, {"E", 9}});
         },
         true},
        {"replaced by a file that cannot be read",
         [this, &unreadable] { unreadable = std::make_unique<UnreadableFile>(dir.file("QUARVEL.PRO")); }, true},
        {"rewritten while the dialog is open",
         [this] {
             writeAreas({{"F", 9}, {"E", 9}});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case is recognised by its place in the array, so a case put in front of it needs a
        // new index here.
        if (&c == &cases[1] && runningUnderWine()) {
            std::cout << "This case is not run here: '" << c.name << "': " << UnreadableFile::kNotAtAPathUnderWine
                      << "\n";
            continue;
        }
        // Writes the six areas and loads them again, so that each case starts from a list that
        // agrees with its file.
        openSix();
        controller.clickRow(2);
        prompt.shown.clear();
        dialogs.level = kAbove5;
        dialogs.opened = 0;
        if (c.beforeTheDialog)
            c.change();
        else
            dialogs.during = c.change;
        controller.selectByAccessLevel();
        // Otherwise the hook would also run in the dialog of a later case.
        dialogs.during = nullptr;
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text, texts::kFileWorkAfterChange);
        EXPECT_EQ(dialogs.opened, c.beforeTheDialog ? 0 : 1);
        EXPECT_EQ(selected(), std::vector<int>{2});
        EXPECT_TRUE(controller.fileCommandFailed());
        // The file is released first and removed afterwards, so that the next round can write a
        // new one.
        unreadable.reset();
        std::filesystem::remove(dir.file("QUARVEL.PRO"));
    }
}

TEST_F(SelectBy, rowsThatWereNotLoadedFromTheFileAreRefusedBeforeTheDialog)
{
    writeAreas({{"A", 9}});
    {
        // The inner block limits the hold to the opening. When the command runs the file can be
        // read again, so the refusal comes from the missing load and not from the lock.
        auto bbs = SharedFile::open(dir.file("QUARVEL.PRO"), FileAccess::Write, FileShare::Exclusive);
        controller.open(); // message 121: the list stays empty
    }
    controller.insertEmptyArea();
    prompt.shown.clear();
    dialogs.level = kAbove5;
    controller.selectByAccessLevel();
    // The inserted row would be reason for the save question, but the one message shown is the
    // refusal, which therefore comes first.
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, texts::kFileWorkWithoutLoad);
    EXPECT_EQ(dialogs.opened, 0);
}

} // namespace
} // namespace quarvel::test
