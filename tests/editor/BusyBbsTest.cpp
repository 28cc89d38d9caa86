// The File Areas window next to a BBS that holds QUARVEL.PRO: what the
// operator is told, and that no Save ever replaces a file the window could
// not read. The BBS is a second process holding the file.
#include "support/ScriptHarness.h"

#include "editor/AreaEditorController.h"
#include "platform/FileSystem.h"
#include "res/Strings.h"
#include "res/Texts.h"
#include "script/ScriptOutput.h"
#include "script/ScriptRunner.h"
#include "script/ScriptServices.h"
#include "support/DialogFakes.h"
#include "support/OtherProcess.h"
#include "support/Recorders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

namespace quarvel::test {
namespace {

class BusyBbs : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeAreaFile(dir, {"Utilities", "Games", "Graphics"});
        original = dir.read("QUARVEL.PRO");
    }
    // A user online: the BBS has QUARVEL.PRO open for writing.
    HeldByOtherProcess userOnline() const
    {
        return HeldByOtherProcess(dir.file("QUARVEL.PRO"), FileAccess::ReadWrite, FileShare::DenyWrite);
    }
    bool refusedForWantOfLoad(const Message& m) const
    {
        return m.stringId == -1 && m.icon == MessageIcon::Error && m.caption == "Quarvel/95" &&
               m.text.find("not loaded from QUARVEL.PRO") != std::string::npos &&
               m.text.find("Reload") != std::string::npos;
    }

    TempDir dir;
    std::string original;
    ScriptedPrompt prompt;
    SilentProgressFactory progress;
    ScriptView view;
    FindMemory memory;
    FakeDialogs dialogs;
    AreaEditorController controller{dir.path(), dialogs.services(prompt, progress, view, memory)};
};

TEST_F(BusyBbs, aFileHeldAtOpeningIsToldAndNoSaveReplacesIt)
{
    {
        auto bbs = userOnline();
        ASSERT_TRUE(bbs.holding());
        controller.open();
    } // the user logs off
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].stringId, strings::kUnableToLoad);
    EXPECT_EQ(prompt.shown[0].icon, MessageIcon::Error);
    EXPECT_TRUE(controller.list().empty());
    EXPECT_FALSE(controller.rowsFromFile());

    controller.save();
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_TRUE(refusedForWantOfLoad(prompt.shown[1])) << prompt.shown[1].text;
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);

    controller.insertEmptyArea();
    controller.save();
    EXPECT_TRUE(refusedForWantOfLoad(prompt.shown.back()));
    EXPECT_TRUE(controller.dirty());
    EXPECT_EQ(controller.list().count(), 1);
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);

    // Exit's Save is refused too; the window still closes, as after any failed Save.
    prompt.answers = {MessageAnswer::Yes};
    controller.exit();
    EXPECT_TRUE(refusedForWantOfLoad(prompt.shown.back()));
    EXPECT_TRUE(view.closed());
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
    EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
}

TEST_F(BusyBbs, aReloadUnderTheLockRefusesSaveUntilAReloadSucceeds)
{
    controller.open();
    ASSERT_TRUE(prompt.shown.empty());
    controller.clickRow(0);
    controller.clearSelectedAreas();
    {
        auto bbs = userOnline();
        ASSERT_TRUE(bbs.holding());
        prompt.answers = {MessageAnswer::No}; // the change given up
        controller.reload();
    }
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[0].stringId, strings::kSaveBeforeReload);
    EXPECT_EQ(prompt.shown[1].stringId, strings::kUnableToLoad);
    EXPECT_TRUE(controller.list().empty());
    EXPECT_FALSE(controller.dirty()); // the changes given up are not asked about again

    controller.insertEmptyArea();
    controller.save();
    EXPECT_TRUE(refusedForWantOfLoad(prompt.shown.back()));
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);

    // Rows never loaded cannot be saved: Yes is refused, and the Reload goes on.
    prompt.answers = {MessageAnswer::Yes};
    controller.reload();
    EXPECT_EQ(prompt.shown.end()[-2].stringId, strings::kSaveBeforeReload);
    EXPECT_TRUE(refusedForWantOfLoad(prompt.shown.back()));
    EXPECT_EQ(controller.list().count(), 3);
    EXPECT_TRUE(controller.rowsFromFile());
    controller.clickRow(0);
    controller.clearSelectedAreas();
    const std::size_t shown = prompt.shown.size();
    controller.save();
    EXPECT_EQ(prompt.shown.size(), shown);
    EXPECT_EQ(dir.read("QUARVEL.PRO").substr(0, kAreaRecordSize), std::string(kAreaRecordSize, '\0'));
}

// Reload and Exit answered Yes while the BBS holds the file, or after another
// program changed it: the Save fails, and the rows, their selection, the
// dirty flag and the window stay for another try.
TEST_F(BusyBbs, aSaveFirstThatFailsKeepsTheChangesAndTheWindow)
{
    controller.open();
    controller.clickRow(1);
    controller.ctrlClickRow(2);
    controller.swapTwoAreas();                             // Utilities, Graphics, Games; rows 1 and 2 selected
    const std::string state = windowStateJson(controller); // rows, selection, caret, dirty flag
    ASSERT_TRUE(controller.dirty());
    auto keptEverything = [&] {
        EXPECT_EQ(windowStateJson(controller), state);
        EXPECT_TRUE(controller.rowsFromFile());
        EXPECT_FALSE(view.closed());
    };
    {
        auto bbs = userOnline();
        ASSERT_TRUE(bbs.holding());
        prompt.answers = {MessageAnswer::Yes};
        controller.reload();
        keptEverything();
        prompt.answers = {MessageAnswer::Yes};
        controller.exit();
        keptEverything();
    }
    ASSERT_EQ(prompt.shown.size(), 4u);
    EXPECT_EQ(prompt.shown[0].stringId, strings::kSaveBeforeReload);
    EXPECT_EQ(prompt.shown[1].stringId, strings::kCannotOpenOriginal);
    EXPECT_EQ(prompt.shown[2].stringId, strings::kNotSavedOnExit);
    EXPECT_EQ(prompt.shown[3].stringId, strings::kCannotOpenOriginal);
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);

    const std::string changed = original + original.substr(0, kAreaRecordSize);
    dir.write("QUARVEL.PRO", changed); // another program's record
    prompt.answers = {MessageAnswer::Yes};
    controller.reload();
    EXPECT_EQ(prompt.shown.back().text, texts::kSaveAfterChange);
    keptEverything();
    EXPECT_EQ(dir.read("QUARVEL.PRO"), changed);

    prompt.answers = {MessageAnswer::No}; // the user gives the changes up
    controller.reload();
    EXPECT_EQ(controller.list().count(), 4);
    EXPECT_FALSE(controller.dirty());
}

// A new time on QUARVEL.PRO with the same bytes (a touch, a backup program
// setting the time back) is no change: Select by, Edit Current, the Global
// pass and Save go on, each after the window's own write before it too.
// Other bytes of the same length refuse them all.
TEST_F(BusyBbs, aTouchIsNoChangeButOtherBytesAre)
{
    const std::string path = dir.file("QUARVEL.PRO");
    auto touch = [&] {
        const auto when = std::filesystem::last_write_time(fileSystemPath(path));
        std::filesystem::last_write_time(fileSystemPath(path), when + std::chrono::seconds(7));
    };
    auto minAgeOf = [&](int record) {
        return static_cast<unsigned char>(
            dir.read("QUARVEL.PRO")[static_cast<std::size_t>(record) * kAreaRecordSize + 258]);
    };
    writeGroupFile(dir, {"General"}); // for the Global Area Editor's lists
    controller.open();
    dialogs.select.level = LevelChoice{0, LevelMatch::GreaterOrEqual};
    dialogs.sheet.edit = [](AreaPageValues& v) { v.security.minAge = 21; };
    GlobalEditValues global;
    global.setMinAge = true;
    global.minAge = 33;
    dialogs.global.answer = global;
    const std::vector<std::pair<const char*, std::function<void()>>> commands = {
        {"select by", [&] { controller.selectByAccessLevel(); }},
        {"edit current",
         [&] {
             controller.clickRow(1);
             dialogs.sheet.during = touch; // while the sheet is open too
             controller.editCurrentArea();
             dialogs.sheet.during = nullptr;
         }},
        {"global",
         [&] {
             controller.clickRow(2);
             controller.applyGlobalEdit();
         }},
        {"save",
         [&] {
             controller.clickRow(0);
             controller.clearSelectedAreas();
             controller.save();
         }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        touch();
        command();
        EXPECT_TRUE(prompt.shown.empty()) << prompt.shown.front().text;
    }
    EXPECT_EQ(minAgeOf(1), 21);
    EXPECT_EQ(minAgeOf(2), 33);
    EXPECT_EQ(dir.read("QUARVEL.PRO").substr(0, kAreaRecordSize), std::string(kAreaRecordSize, '\0'));
    EXPECT_FALSE(controller.dirty());

    std::string changed = dir.read("QUARVEL.PRO");
    changed[kAreaRecordSize + 1] ^= 0x20; // another program's name, as long
    dir.write("QUARVEL.PRO", changed);
    touch(); // a time of its own, however coarse the file system's clock
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        prompt.shown.clear();
        command();
        ASSERT_FALSE(prompt.shown.empty());
        EXPECT_TRUE(prompt.shown.back().text == texts::kFileWorkAfterChange ||
                    prompt.shown.back().text == texts::kSaveAfterChange)
            << prompt.shown.back().text;
        EXPECT_EQ(dir.read("QUARVEL.PRO"), changed);
    }
}

// Export and Import answered Yes when the Save fails, here as another
// program changed QUARVEL.PRO since the Load: they stop there, and the rows
// stay; an Import would have replaced the file and loaded the rows anew.
TEST_F(BusyBbs, aSaveFirstThatFailsStopsExportAndImport)
{
    struct ChosenFile final : FileChooserPort {
        std::string path;
        std::optional<ExportChoice> chooseExportFile() override { return ExportChoice{path, ExportFormat::Json}; }
        std::optional<std::string> chooseImportFile() override { return path; }
    } chosen;
    AreaEditorController window{dir.path(),
                                {prompt, progress, view, memory, dialogs.sheet, dialogs.global, dialogs.select,
                                 dialogs.select, dialogs.select, CodePages::defaults(), chosen}};
    chosen.path = dir.file("areas.json");
    window.open();
    window.exportAreas(); // an export to import later
    ASSERT_TRUE(prompt.shown.empty());
    ASSERT_TRUE(dir.exists("areas.json"));
    window.clickRow(0);
    window.clearSelectedAreas();
    const std::string state = windowStateJson(window);
    const std::string changed = original + original.substr(0, kAreaRecordSize);
    dir.write("QUARVEL.PRO", changed); // another program's record
    for (const bool import : {false, true}) {
        SCOPED_TRACE(import ? "import" : "export");
        chosen.path = dir.file(import ? "areas.json" : "again.json");
        prompt.answers = {MessageAnswer::Yes};
        prompt.shown.clear();
        import ? window.importAreas() : window.exportAreas();
        ASSERT_EQ(prompt.shown.size(), 2u);
        EXPECT_EQ(prompt.shown[0].stringId, strings::kSaveBeforeReload);
        EXPECT_EQ(prompt.shown[1].text, texts::kSaveAfterChange);
        EXPECT_EQ(windowStateJson(window), state);
        EXPECT_EQ(dir.read("QUARVEL.PRO"), changed);
        EXPECT_FALSE(dir.exists("again.json"));
    }
}

// The same through quarvel-cli script: the rows stay, the script goes on,
// and it exits 1 as after any failed Save.
TEST_F(BusyBbs, theScriptKeepsTheRowsWhenTheSaveOfAYesFails)
{
    std::unique_ptr<HeldByOtherProcess> bbs;
    StagedScript staged(
        "click 1\nctrl-click 2\nswap\nprint\n",
        [&] {
            bbs = std::make_unique<HeldByOtherProcess>(dir.file("QUARVEL.PRO"), FileAccess::ReadWrite,
                                                       FileShare::DenyWrite);
        },
        "answer yes\nreload\nanswer yes\nexit\nprint\n");
    std::istream script(&staged);
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(dir.path(), out, err);
    EXPECT_EQ(runner.run(script), kScriptFileFailed);
    ASSERT_TRUE(bbs && bbs->holding());
    bbs->release();
    EXPECT_EQ(err.str(), "");
    std::istringstream lines(out.str());
    std::vector<std::string> printed;
    for (std::string line; std::getline(lines, line);)
        printed.push_back(line.substr(0, line.find(':')));
    const std::vector<std::string> expected = {"{\"rows\"",         "message 120 question",
                                               "message 123 error", "message 119 question",
                                               "message 123 error", "{\"rows\""};
    EXPECT_EQ(printed, expected) << out.str();
    const std::string text = out.str();
    const std::string before = text.substr(0, text.find('\n'));
    EXPECT_NE(before.find("\"dirty\":1"), std::string::npos);
    EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1), before + "\n");
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
}

TEST_F(BusyBbs, aFileChangedByAnotherProgramSinceTheLoadIsNeverSavedOver)
{
    const std::string path = dir.file("QUARVEL.PRO");
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a record rewritten in place",
         [&] {
             {
                 auto other = SharedFile::open(path, FileAccess::Write, FileShare::Exclusive);
                 ASSERT_TRUE(other.ok());
                 ASSERT_TRUE(other->seek(kAreaRecordSize).ok());
                 ASSERT_TRUE(other->write("Games II", 8).ok());
             }
             // Whatever the clock's resolution: the write is later.
             std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
         }},
        {"a record appended", [&] { dir.write("QUARVEL.PRO", dir.read("QUARVEL.PRO") + original.substr(0, 266)); }},
        {"replaced by another editor's Save",
         [&] {
             dir.write("QUARVEL.BIN", original.substr(2 * 266) + original.substr(0, 2 * 266));
             std::filesystem::rename(dir.file("QUARVEL.BIN"), path);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("QUARVEL.PRO", original);
        prompt.shown.clear();
        controller.open();
        controller.clickRow(2);
        controller.moveAreaUp();
        c.change();
        const std::string changed = dir.read("QUARVEL.PRO");
        controller.save();
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text, texts::kSaveAfterChange);
        EXPECT_EQ(prompt.shown[0].icon, MessageIcon::Error);
        EXPECT_EQ(dir.read("QUARVEL.PRO"), changed);
        EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
        EXPECT_TRUE(controller.dirty());
        EXPECT_TRUE(controller.fileCommandFailed());

        prompt.answers = {MessageAnswer::No};
        controller.reload(); // the areas as they are now
        EXPECT_EQ(controller.list().count(), static_cast<int>(changed.size() / kAreaRecordSize));
        controller.insertEmptyArea();
        controller.save();
        EXPECT_EQ(prompt.shown.size(), 2u); // the question of the Reload only
        const std::string saved = dir.read("QUARVEL.PRO");
        EXPECT_EQ(saved.size(), changed.size() + kAreaRecordSize);
        EXPECT_NE(saved.find(changed.substr(kAreaRecordSize, kAreaRecordSize)), std::string::npos); // kept
    }
}

// A system directory without QUARVEL.PRO is most often the wrong one: the
// opening says so, naming the folder, and the list is empty; Save then fails
// as before.
TEST_F(BusyBbs, withoutAnyAreaFileTheOpeningSaysSoAndSaveSaysWhy)
{
    TempDir empty;
    AreaEditorController bare(empty.path(), dialogs.services(prompt, progress, view, memory));
    bare.open();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text.rfind("QUARVEL.PRO does not exist in the folder \"" + empty.path() + "\"", 0), 0u)
        << prompt.shown[0].text;
    EXPECT_EQ(prompt.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(bare.list().count(), 0);
    EXPECT_FALSE(bare.fileCommandFailed());
    bare.insertEmptyArea();
    bare.save();
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[1].stringId, strings::kCannotOpenOriginal);
    EXPECT_FALSE(empty.exists("QUARVEL.PRO"));
}

// The same through quarvel-cli script: 121 first, the refusal as a message
// line, exit 1, the file as it was.
TEST_F(BusyBbs, theScriptTellsTheLockAndExitsOne)
{
    auto bbs = userOnline();
    ASSERT_TRUE(bbs.holding());
    std::istringstream script("print\ninsert\nsave\n");
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(dir.path(), out, err);
    EXPECT_EQ(runner.run(script), kScriptFileFailed);
    bbs.release();
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("message 121 error: Unable to load data.", 0), 0u) << text;
    EXPECT_NE(text.find(printLine("", -1, -1, -1, false)), std::string::npos) << text;
    EXPECT_NE(text.find("message - error: The areas were not loaded from QUARVEL.PRO"), std::string::npos) << text;
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
}

// As a user who may not write QUARVEL.PRO (read-only, though the folder
// would let a new file be put in its place), and as root when the file grants
// writing to nobody: Edit Current, the Global pass and Save each refuse with
// their message, and the file stays as it was, its owner and mode included.
TEST_F(BusyBbs, aFileTheUserMayNotWriteIsNeverReplaced)
{
    writeGroupFile(dir, {"Sysops"}); // the Global Area Editor needs one
    auto runScript = [&] {
        std::istringstream script("click 0\nedit accessLevel=7\nselect-all\nglobal setAccessLevel=1 "
                                  "accessLevel=9\nclick 1\ndelete\nsave\nanswer no\nexit\n");
        std::ostringstream out;
        std::ostringstream err;
        ScriptRunner runner(dir.path(), out, err);
        const int exitCode = runner.run(script);
        dir.write("out.txt", out.str() + err.str());
        return exitCode;
    };
    namespace fs = std::filesystem;
    const fs::path areaFile = fileSystemPath(dir.file("QUARVEL.PRO"));
    auto expectRefused = [&](int code, const char* who) {
        EXPECT_EQ(code, kScriptFileFailed) << who;
        const std::string text = dir.read("out.txt");
        for (const char* expected : {"message 130 stop:", "message 121 stop:", "message 123 error:"})
            EXPECT_NE(text.find(expected), std::string::npos) << who << ": " << expected << " in\n" << text;
        EXPECT_EQ(dir.read("QUARVEL.PRO"), original) << who;
        EXPECT_FALSE(dir.exists("QUARVEL.BIN")) << who;
        EXPECT_EQ(fs::status(areaFile).permissions() & fs::perms::mask,
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read)
            << who;
    };
    // The read-only attribute (POSIX: no write bit for anyone) binds every
    // user, root included.
    fs::permissions(areaFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    expectRefused(runScript(), "this user");
#ifndef _WIN32
    const int code = runAsUserNotRoot(
        [&](uid_t uid, gid_t gid) {
            ASSERT_EQ(::chown(dir.path().c_str(), uid, gid), 0);
            ASSERT_EQ(::chown(dir.file("QUARVEL.PRO").c_str(), uid, gid), 0);
        },
        runScript);
    if (code < 0)
        GTEST_SKIP() << "no user who is not root to run as";
    expectRefused(code, "a user who is not root");
#endif
}

} // namespace
} // namespace quarvel::test
