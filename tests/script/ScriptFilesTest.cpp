// Scripts whose outcome is in QUARVEL.PRO, in the exit code or on stderr.
#include "res/Texts.h"
#include "script/ScriptOutput.h"
#include "support/OtherProcess.h"
#include "support/ScriptHarness.h"

#include "script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

namespace quarvel::test {
namespace {

using namespace std::string_literals;

// Each name is its own index, so a record that lands in the wrong row differs from the expected
// one.
const std::vector<std::string> kTen = {"R0", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9"};
const std::string kZeroRecord(kAreaRecordSize, '\0');

struct FileCase {
    const char* name;
    std::string script;
    // The records after the script, by the index of the original record
    // (-1 for an all-zero record).
    std::vector<int> records;
};

// Shown by its name in test listings and failures.
void PrintTo(const FileCase& c, std::ostream* out)
{
    *out << c.name;
}

// The fixture holds no state. Each case builds its own directories in the test body, so the cases
// can run in any order.
class ScriptSaves : public ::testing::TestWithParam<FileCase> {};

// The expected bytes are not spelled out. The same ten areas are written to a second directory
// that no script touches, read back, and rearranged by the case's indexes. Whole records are
// compared, so a command that keeps the name but loses another byte of the record fails too.
TEST_P(ScriptSaves, writesTheRecordsInRowOrder)
{
    const FileCase& c = GetParam();
    TempDir dir;
    // The flag beside the names is false where QUARVEL.PRO is to exist. With true, as in
    // ScriptWithoutFile, the run starts without one.
    const ScriptRun run = runScript(dir, {kTen, false}, c.script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.err, "");
    // A second directory is needed because the script may already have rewritten the file in the
    // first.
    TempDir original;
    writeAreaFile(original, kTen);
    const std::vector<std::string> before = readRecords(original);
    std::vector<std::string> expected;
    // The sign is tested before the cast, since -1 as a size_t would be a huge index far past the
    // end of the vector.
    for (int index : c.records)
        expected.push_back(index < 0 ? kZeroRecord : before[static_cast<std::size_t>(index)]);
    EXPECT_EQ(readRecords(dir), expected);
}

// Row numbers in a script mean the list as it stands at that line, not the original records. In
// moveAndUpKeepTheRecordsWithTheirRows the move gives 0, 9, 1, 2, 3, 4 and so on; row 5 then holds
// record 4, and up swaps it with record 3. An answer is queued before the command that asks. In
// the reload case the second clear acts on the reloaded list, so the zero record in row 0 shows
// that the first clear was saved before the load.
INSTANTIATE_TEST_SUITE_P(
    Editing, ScriptSaves,
    ::testing::Values(
        FileCase{"clearKeepsEveryOtherRecordInPlace",
                 "click 2\nctrl-click 4\nclear\nsave\n",
                 {0, 1, -1, 3, -1, 5, 6, 7, 8, 9}},
        FileCase{"cloneWritesASecondCopy", "click 3\nclone\nsave\n", {0, 1, 2, 3, 3, 4, 5, 6, 7, 8, 9}},
        // A clone of row 0 and a clone of that clone are copies of record 0,
        // not new rows.
        FileCase{"clonesOfRowZero", "click 0\nclone\nclone\nsave\n", {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        FileCase{
            "cloneOfANewRowIsAZeroRecord", "click 1\ninsert\nclone\nsave\n", {0, -1, -1, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        FileCase{"insertThenSave", "click 5\nkey ins\nsave\n", {0, 1, 2, 3, 4, -1, 5, 6, 7, 8, 9}},
        FileCase{"moveAndUpKeepTheRecordsWithTheirRows",
                 "click 9\nctrl-click 0\nmove\nclick 5\nup\nsave\n",
                 {0, 9, 1, 2, 4, 3, 5, 6, 7, 8}},
        FileCase{
            "packAndDeleteCloseTheGap", "click 2\nclear\nclick 4\nkey del\npack\nsave\n", {0, 1, 3, 5, 6, 7, 8, 9}},
        FileCase{"exitAnsweredYesSaves", "click 0\nclear\nanswer yes\nexit\n", {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        FileCase{"exitAnsweredNoLeavesTheFile", "click 0\nclear\nanswer no\nexit\n", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        FileCase{"reloadAnsweredYesSavesFirst",
                 "click 0\nclear\nanswer yes\nreload\nclick 1\nclear\nsave\n",
                 {-1, -1, 2, 3, 4, 5, 6, 7, 8, 9}}),
    CaseName{});

TEST(ScriptWithoutFile, opensEmptyAndSaveFailsWithItsMessage)
{
    TempDir dir;
    // An empty list with the flag true means no file at all, which is why the output starts with
    // the message about the missing file. Only one answer is queued, and the question of Reload
    // uses it up.
    const ScriptRun run = runScript(dir, {{}, true}, "print\ninsert\nsave\nanswer no\nreload\nprint\nexit\n");
    EXPECT_EQ(run.exitCode, 1); // the script ran to its end, but a Save failed
    const std::string cannotOpen = "message 123 error: Unable to open the original file. Check file permissions and "
                                   "make sure there is no user currently online.\n";
    const std::string unableToLoad = "message 121 error: Unable to load data. Check your file for access permissions. "
                                     "You cannot use Quarvel while a user is online.\n";
    // The failed Save keeps the flag; Reload asks, is told no, and fails to
    // load: the changes given up went with the rows, and Exit asks nothing.
    EXPECT_EQ(run.out, "message - information: " + escapeMessageText(texts::areaFileMissing(dir.path())) + "\n" +
                           printLine("", -1, -1, -1, false) + cannotOpen +
                           "message 120 question: You have made some changes to the area configuration. Would you "
                           "like to save your changes first?\n" +
                           unableToLoad + printLine("", -1, -1, -1, false));
    // A Save that fails must not leave a new file behind.
    EXPECT_FALSE(dir.exists("QUARVEL.PRO"));
}

// Insert and the ins key are each refused with the message, while clone adds its row silently. As
// clone runs between them, the ins key is tried with one row more than the limit, so a check for
// exactly the limit would let it through. One clone and no insertion make kMaxAreas + 1 records.
TEST(ScriptAtTheLimit, insertRefusesAndCloneStillAdds)
{
    std::vector<std::string> names(static_cast<std::size_t>(kMaxAreas), "Area");
    TempDir dir;
    const ScriptRun run = runScript(dir, {names, false}, "insert\nclone\nkey ins\nsave\n");
    const std::string limit = "message 126 exclamation: You have reached the limit of 10,000 areas supported by "
                              "Velkaran. You will not be able to add more areas.\n";
    EXPECT_EQ(run.out, limit + limit);
    EXPECT_EQ(readRecords(dir).size(), static_cast<std::size_t>(kMaxAreas) + 1);
}

// The exit code tells the two kinds of failure apart: 1 for a question that found no answer, 2 for
// a script line that is wrong in itself. err is the whole of stderr, with its final newline.
struct FailureCase {
    const char* name;
    std::string script;
    int exitCode;
    std::string err;
};

// GoogleTest finds this overload by the namespace of its argument, so it has to stay in the same
// namespace as the struct.
void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class ScriptFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ScriptFailures, endTheScript)
{
    const FailureCase& c = GetParam();
    TempDir dir;
    const ScriptRun run = runScript(dir, {{"A", "B"}, false}, c.script);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Script, ScriptFailures,
    ::testing::Values(
        FailureCase{"unansweredQuestion", "select-all\ndelete\nprint\n", 1,
                    "unanswered question: You have more than one area selected.\\nAre you sure you want to delete "
                    "them all?\n"},
        FailureCase{"unknownCommand", "# fine\n\nbogus\n", 2, "line 3: unknown command 'bogus'\n"},
        FailureCase{"rowOutOfRange", "click 2\n", 2, "line 1: row 2 does not exist (the list has 2 rows)\n"},
        FailureCase{"rowNotANumber", "ctrl-click -1\n", 2, "line 1: '-1' is not a row number\n"},
        FailureCase{"unknownKey", "key home\n", 2, "line 1: unknown key 'home' (ins, del, back or enter)\n"},
        FailureCase{"argumentToAPlainCommand", "save now\n", 2, "line 1: 'save' takes no argument\n"},
        FailureCase{"unclosedQuote", "find \"Game\n", 2, "line 1: the quote is not closed\n"},
        FailureCase{"unknownFindFlag", "find Game --down\n", 2,
                    "line 1: unexpected '--down' (usage: find TEXT [--up] [--case])\n"},
        FailureCase{"emptyFindText", "find \"\"\n", 2, "line 1: usage: find TEXT [--up] [--case]\n"},
        FailureCase{"badSortOrder", "sort up\n", 2, "line 1: usage: sort asc|desc\n"},
        FailureCase{"answerTheQuestionDoesNotOffer", "select-all\nanswer cancel\ndelete\n", 2,
                    "line 2: the answer does not fit the question: You have more than one area selected.\\nAre you "
                    "sure you want to delete them all?\n"},
        FailureCase{"commandAfterExit", "exit\n# comments may follow\n\nprint\n", 2,
                    "line 4: the window is closed; only the end of the script may follow exit\n"}),
    CaseName{});

// A Load that another program refused (a user online) fails the run, exit
// code 1, and the lines after it work on the empty list: a row they name is
// told of, not taken for a malformed line.
TEST(ScriptBesideTheBbs, aRefusedLoadExitsOneAndTheLinesAfterItGoOn)
{
    TempDir dir;
    writeAreaFile(dir, kTen);
    // The file has to be written before it is held, and held before the runner loads it. That is
    // why this test drives ScriptRunner itself: runScript writes the area file on its own.
    HeldByOtherProcess bbs(dir.file("QUARVEL.PRO"), FileAccess::ReadWrite, FileShare::DenyWrite);
    // Without the hold the load would succeed, and the checks below would say nothing about a
    // refused one.
    ASSERT_TRUE(bbs.holding());
    std::istringstream in("click 3\nctrl-click 4\nselect-all\nprint\n");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ScriptRunner(dir.path(), out, err).run(in), kScriptFileFailed);
    EXPECT_EQ(err.str(), "");
    // The same wrong row on a loaded list ends the script with code 2 on stderr. Here the notice
    // goes to stdout and the next line still runs.
    const std::string notClicked = " does not exist (the list has 0 rows), as QUARVEL.PRO was not loaded: nothing is "
                                   "clicked\n";
    EXPECT_EQ(out.str(), "message 121 error: Unable to load data. Check your file for access permissions. You cannot "
                         "use Quarvel while a user is online.\nrow 3" +
                             notClicked + "row 4" + notClicked + printLine("", -1, -1, -1, false));
    // The hold is given up before the test reads the file itself.
    bbs.release();
    EXPECT_EQ(readRecords(dir).size(), kTen.size());
}

struct TextCase {
    const char* name;
    std::string script;
    std::string err;
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.name;
}

class ScriptText : public ::testing::TestWithParam<TextCase> {};

// A script that is not UTF-8 is refused before its first line runs: the
// print of line 1 never shows, the save never writes.
TEST_P(ScriptText, refusedBeforeItRuns)
{
    const TextCase& c = GetParam();
    TempDir dir;
    const ScriptRun run = runScript(dir, {{"A", "B"}, false}, c.script);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
    // The length is passed because a plain literal would end at the NUL. The NUL shows that the
    // name is still just "A".
    EXPECT_EQ(readRecords(dir)[0].substr(0, 2), std::string("A\0", 2));
}

// Columns count from 1: in edit name="Utilit the last t is column 17, so the byte 0xE4 is column
// 18. The byte 0xC3 opens a two-byte sequence that the newline cuts short. Literals with NUL bytes
// need the s suffix, or the string would end at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Script, ScriptText,
    ::testing::Values(
        // Notepad's "ANSI": windows-1252
        TextCase{"ansi", "print\nclick 0\nedit name=\"Utilit\xE4ten\"\nsave\n",
                 "line 3, column 18: the byte 0xE4 is not UTF-8 (save the script as UTF-8)\n"},
        TextCase{"cutSequenceAtTheEnd", "print\nfind \xC3\n",
                 "line 2, column 6: the byte 0xC3 is not UTF-8 (save the script as UTF-8)\n"},
        TextCase{"utf16", "\xFF\xFEp\0r\0i\0n\0t\0\n\0"s, "line 1: UTF-16: save the script as UTF-8\n"},
        TextCase{"utf16BigEndian", "\xFE\xFF\0p\0r\0i\0n\0t\0\n"s, "line 1: UTF-16: save the script as UTF-8\n"},
        TextCase{"nulInAValue", "print\nclick 0\nedit name=\"A\0B\"\nsave\n"s, "line 3, column 13: a NUL byte\n"}),
    CaseName{});

// A stream that cannot be read twice has each line judged before it runs.
TEST(ScriptText, aPipedScriptStopsAtItsFirstLineThatIsNotUtf8)
{
    TempDir dir;
    writeAreaFile(dir, {"A"});
    StagedScript script(
        "clear\nprint\n", [] {}, "find Utilit\xE4ten\nsave\n");
    std::istream in(&script);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ScriptRunner(dir.path(), out, err).run(in), 2);
    EXPECT_EQ(err.str(), "line 3, column 12: the byte 0xE4 is not UTF-8 (save the script as UTF-8)\n");
    EXPECT_NE(out.str().find("\"dirty\":1"), std::string::npos) << out.str(); // lines 1 and 2 ran
    // Had the save run, the cleared row would have been written and the name would be gone.
    EXPECT_EQ(readRecords(dir)[0].substr(0, 2), std::string("A\0", 2));       // line 4 did not
}

TEST(ScriptStardate, showsTheClockInAPlainMessage)
{
    TempDir dir;
    // An empty file is written so that no message about a missing one comes before the stardate.
    writeAreaFile(dir, {});
    std::istringstream in("stardate\n");
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(dir.path(), out, err);
    // The clock is fixed before the run, so the expected text does not depend on the day of the
    // test.
    runner.setClock([] { return LocalDateTime{1997, 31, 12, 0, 0}; });
    EXPECT_EQ(runner.run(in), 0);
    EXPECT_EQ(out.str(), "message - none: Today's stardate is 2097031.50\n");
}

// File / Restore Previous Version...: with unsaved changes the question of
// Reload comes first (No drops them, Cancel stops); then the version replaces
// QUARVEL.PRO, the file replaced becomes the newest version, and the list is
// loaded from the file restored. Without versions a message says so.
TEST(ScriptRestoreVersion, asksTheSaveFirstQuestionThenReloadsTheVersion)
{
    TempDir dir;
    writeAreaFile(dir, {"Old A", "Old B"});
    // The bytes are kept now because the next runScript overwrites the file. They serve later as
    // the previous version and as the expected result of the restore.
    const std::string older = dir.read("QUARVEL.PRO");
    const ScriptRun none = runScript(dir, {{"A", "B", "C"}, false}, "restore-version 1\n");
    EXPECT_NE(none.out.find("No previous version of QUARVEL.PRO is kept"), std::string::npos) << none.out;

    writeAreaFile(dir, {"A", "B", "C"});
    dir.write("QUARVEL.P01", older);
    const std::string now = dir.read("QUARVEL.PRO");
    const ScriptRun cancelled =
        runScript(dir, {{"A", "B", "C"}, false}, "click 0\nclear\nanswer cancel\nrestore-version 1\nprint\n");
    // Cancel must leave the file on disk as it was, and the check below shows that the cleared row
    // is still pending in the list.
    EXPECT_EQ(dir.read("QUARVEL.PRO"), now);
    EXPECT_NE(cancelled.out.find("\"dirty\":1}"), std::string::npos) << cancelled.out;

    // runScript writes the same three areas again, so the file to be replaced still equals the
    // bytes in now.
    const ScriptRun run =
        runScript(dir, {{"A", "B", "C"}, false}, "click 0\nclear\nanswer no\nrestore-version 1\nprint\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("QUARVEL.P01 restored: QUARVEL.PRO holds 2 records"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(printLine("*Old A:0 | Old B:1", 0, 0, 0, false)), std::string::npos) << run.out;
    EXPECT_EQ(dir.read("QUARVEL.PRO"), older);
    // The new version is the file that was on disk, not the list with its cleared row, which the
    // answer no gave up.
    EXPECT_EQ(dir.read("QUARVEL.P01"), now);
    EXPECT_EQ(runScript(dir, {{"A"}, false}, "restore-version x\n").exitCode, 2);
}

} // namespace
} // namespace quarvel::test
