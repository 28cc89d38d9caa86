// Edit Current through the controller, with a sheet that answers as a test
// tells it: which record is read and written, what the sheet is given, and
// what the operator is told when the file does not let the command work.
#include "areas/AreaFile.h"
#include "areas/GroupDefinitions.h"
#include "editor/AreaEditorController.h"
#include "script/ScriptServices.h"
#include "support/DialogFakes.h"
#include "support/Recorders.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace quarvel::test {
namespace {

class CountingView : public AreaEditorView {
public:
    void focusList() override { ++focus; }
    void scrollToRow(int row) override { scrolled.push_back(row); }
    void applySelectionState(const SelectionState&) override {}
    void showFindWindow() override {}
    void closeFindWindow() override {}
    void closeWindow() override {}

    int focus = 0;
    std::vector<int> scrolled;
};

std::string recordAt(const std::string& bytes, std::size_t index)
{
    return bytes.substr(index * kAreaRecordSize, kAreaRecordSize);
}

class EditCurrent : public ::testing::Test {
protected:
    void open(int areas = 8)
    {
        std::vector<std::string> names;
        for (int i = 0; i < areas; ++i)
            names.push_back("Area " + std::to_string(i));
        original = writeAreaFile(dir, names);
        controller.open();
        prompt.shown.clear();
        view.focus = 0;
    }
    std::string file() const { return dir.read("QUARVEL.PRO"); }
    std::vector<int> shownIds() const
    {
        std::vector<int> ids;
        for (const Message& m : prompt.shown)
            ids.push_back(m.stringId);
        return ids;
    }

    TempDir dir;
    std::string original;
    ScriptedPrompt prompt;
    SilentProgressFactory progress;
    CountingView view;
    FindMemory memory;
    FakeDialogs dialogs;
    FakeSheet& sheet = dialogs.sheet;
    AreaEditorController controller{dir.path(), dialogs.services(prompt, progress, view, memory)};
};

TEST_F(EditCurrent, needsExactlyOneSelectedRow)
{
    open();
    controller.unselectAll();
    controller.editCurrentArea();
    controller.selectAll();
    controller.runCommand(32820); // Properties in the context menu
    EXPECT_TRUE(sheet.requests.empty());
    ASSERT_EQ(prompt.shown.size(), 2u);
    for (const Message& m : prompt.shown) {
        EXPECT_EQ(m.stringId, 128);
        EXPECT_EQ(m.icon, MessageIcon::Exclamation);
        EXPECT_EQ(m.caption, "Quarvel/95");
    }
}

// After Move Up of row 5 the row at 4 stands for record 5: that record is
// read and written, and row 4 is the one refreshed.
TEST_F(EditCurrent, editsTheRecordTheRowStandsFor)
{
    open();
    controller.clickRow(5);
    controller.moveAreaUp();
    ASSERT_EQ(controller.list().sourceIndex(4), 5u);
    sheet.edit = [](AreaPageValues& v) { v.location.name = "Renamed"; };
    controller.runCommand(1016); // the Edit button
    ASSERT_EQ(sheet.requests.size(), 1u);
    EXPECT_EQ(sheet.requests[0].caption, "Area 5");
    EXPECT_EQ(sheet.requests[0].values.location.name, "Area 5");

    AreaDefinition expected(makeRecord("Area 5", "", 6));
    expected.setName("Renamed");
    const std::string after = file();
    EXPECT_EQ(recordAt(after, 5), std::string(reinterpret_cast<const char*>(expected.bytes().data()), 266));
    EXPECT_EQ(after.substr(0, 5 * 266), original.substr(0, 5 * 266));
    EXPECT_EQ(after.substr(6 * 266), original.substr(6 * 266));

    EXPECT_EQ(controller.list().text(4), "Renamed");
    EXPECT_EQ(controller.list().sourceIndex(4), 5u);
    EXPECT_EQ(controller.list().text(5), "Area 4");
    EXPECT_EQ(controller.list().selectedRows(), std::vector<int>{4});
    EXPECT_EQ(controller.list().caret(), 4);
    EXPECT_EQ(view.scrolled.back(), 4);
    EXPECT_GE(view.focus, 1);
    EXPECT_TRUE(controller.dirty()); // the move is still unsaved

    // The window's own write is no change by another program: the move saves.
    controller.save();
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(recordAt(file(), 4), recordAt(after, 5));
}

TEST_F(EditCurrent, okWithoutChangesWritesTheSameBytesAndCancelWritesNothing)
{
    open();
    // The pattern records hold odd date formats, limits above 32767, flag
    // bytes other than 0 and 1, and groups no list has.
    for (bool cancel : {false, true}) {
        sheet.cancel = cancel;
        sheet.edit = [](AreaPageValues& v) {
            v.location.name = "Changed";
            v.security.minAge = 3;
            v.properties.maxKb = 1;
            v.groups.groupUsed = {0, 0, 0, 0};
        };
        if (!cancel)
            sheet.edit = nullptr;
        controller.clickRow(3);
        controller.editCurrentArea();
        EXPECT_EQ(file(), original) << cancel;
        EXPECT_EQ(controller.list().text(3), "Area 3");
        EXPECT_FALSE(controller.dirty());
    }
    EXPECT_EQ(sheet.requests.size(), 2u);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(EditCurrent, aNameClearedToEmptyShowsTheEmptyDefinitionText)
{
    open();
    controller.clickRow(2);
    sheet.edit = [](AreaPageValues& v) { v.location.name.clear(); };
    controller.editCurrentArea();
    EXPECT_EQ(file()[2 * 266], '\0');
    EXPECT_EQ(controller.list().text(2), kEmptyDefinitionText);
}

TEST_F(EditCurrent, aNewRowIsSavedFirstOrNotEditedAtAll)
{
    open(4);
    controller.clickRow(2);
    controller.insertEmptyArea();
    prompt.answers = {MessageAnswer::No};
    controller.editCurrentArea();
    EXPECT_EQ(shownIds(), std::vector<int>{129});
    EXPECT_TRUE(sheet.requests.empty());
    EXPECT_EQ(file(), original);
    EXPECT_TRUE(controller.dirty());

    prompt.answers = {MessageAnswer::Yes};
    sheet.edit = [](AreaPageValues& v) { v.location.name = "Fresh"; };
    controller.editCurrentArea();
    ASSERT_EQ(sheet.requests.size(), 1u);
    EXPECT_EQ(sheet.requests[0].values.location.name, ""); // the all-zero record Save wrote
    const std::string after = file();
    ASSERT_EQ(after.size(), 5u * 266);
    EXPECT_EQ(recordAt(after, 2).substr(0, 6), std::string("Fresh\0", 6));
    EXPECT_EQ(recordAt(after, 3), recordAt(original, 2));
    EXPECT_EQ(controller.list().text(2), "Fresh");
    EXPECT_EQ(controller.list().sourceIndex(2), 2u);
    EXPECT_FALSE(controller.dirty());
}

// A Save that fails leaves the row without a record: no read, no write at
// the offset its tag would give.
TEST_F(EditCurrent, aFailedSaveStopsTheCommand)
{
    open(4);
    controller.clickRow(0);
    controller.cloneCurrentArea();
    auto held = AreaFile::open(areaFilePath(dir.path()), AreaFileUse::EditWrite); // a user online
    ASSERT_TRUE(held);
    prompt.answers = {MessageAnswer::Yes};
    controller.editCurrentArea();
    EXPECT_EQ(shownIds(), (std::vector<int>{129, 123}));
    EXPECT_TRUE(sheet.requests.empty());
    (void)held->close();
    EXPECT_EQ(file(), original);
    EXPECT_TRUE(controller.fileCommandFailed());
}

TEST_F(EditCurrent, aUserOnlineGives121BeforeAnd130AfterTheSheet)
{
    open();
    const std::string path = areaFilePath(dir.path());
    controller.clickRow(1);
    {
        auto writer = AreaFile::open(path, AreaFileUse::EditWrite);
        ASSERT_TRUE(writer);
        controller.editCurrentArea();
    }
    EXPECT_EQ(shownIds(), std::vector<int>{121});
    EXPECT_EQ(prompt.shown[0].icon, MessageIcon::Stop);
    EXPECT_TRUE(sheet.requests.empty());
    EXPECT_TRUE(controller.fileCommandFailed());

    prompt.shown.clear();
    std::optional<AreaFile> reader;
    sheet.edit = [](AreaPageValues& v) { v.location.name = "Lost"; };
    sheet.during = [&] { reader.emplace(std::move(*AreaFile::open(path, AreaFileUse::Load))); };
    controller.editCurrentArea();
    EXPECT_EQ(shownIds(), std::vector<int>{130});
    reader.reset();
    EXPECT_EQ(file(), original);
    EXPECT_EQ(controller.list().text(1), "Area 1");
}

// QUARVEL.PRO shortened by another program: before the sheet, or while it is open.
TEST_F(EditCurrent, aFileChangedByAnotherProgramIsToldAndNeitherReadNorWritten)
{
    // Shortened before the command, and while the sheet is open: the row may
    // stand for another record now, or for none.
    open();
    const std::string path = areaFilePath(dir.path());
    controller.clickRow(6);
    std::filesystem::resize_file(path, 5 * 266 + 100);
    controller.editCurrentArea();
    EXPECT_TRUE(sheet.requests.empty());
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find("QUARVEL.PRO has been changed by another program"), std::string::npos);
    EXPECT_TRUE(controller.fileCommandFailed());

    controller.reload();
    controller.clickRow(4);
    prompt.shown.clear();
    sheet.during = [&] { std::filesystem::resize_file(path, 5 * 266); };
    sheet.edit = [](AreaPageValues& v) { v.location.name = "Changed"; };
    controller.editCurrentArea();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find("has been changed by another program"), std::string::npos);
    EXPECT_EQ(file(), original.substr(0, 5 * 266)); // record 4 as it was
}

TEST_F(EditCurrent, groupListsComeFromTheGroupFile)
{
    open();
    controller.clickRow(0);
    controller.editCurrentArea();
    ASSERT_EQ(sheet.requests.size(), 1u);
    EXPECT_FALSE(sheet.requests[0].groups); // no FGROUPS.VK

    std::string groups(300, '\0');
    groups.replace(0, 3, "One");
    groups.replace(200, 5, "Three");
    dir.write("FGROUPS.VK", groups);
    controller.editCurrentArea();
    ASSERT_TRUE(sheet.requests[1].groups);
    EXPECT_EQ(*sheet.requests[1].groups, (std::vector<std::string>{"One", std::string(kEmptyDefinitionText), "Three"}));
}

TEST_F(EditCurrent, aListThatWasNotLoadedLeavesTheFileAlone)
{
    open(3);
    {
        auto writer = AreaFile::open(areaFilePath(dir.path()), AreaFileUse::EditWrite);
        controller.reload(); // fails: a user online
    }
    controller.insertEmptyArea();
    prompt.shown.clear();
    controller.editCurrentArea();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].stringId, -1); // the refusal, no save-first question
    EXPECT_TRUE(sheet.requests.empty());
    EXPECT_EQ(file(), original);
}

} // namespace
} // namespace quarvel::test
