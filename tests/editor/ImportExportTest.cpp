// File / Export... and File / Import... of the File Areas window, driven
// through the script, whose lines name the files the window's dialogs would.
#include "areas/AreaExport.h"
#include "areas/AreaFile.h"
#include "areas/OemUnicodeMap.h"
#include "support/OtherProcess.h"
#include "support/ScriptHarness.h"

#include <gtest/gtest.h>

namespace quarvel::test {
namespace {

// The box as the script prints it, on one line with its number and kind. Export and Import ask the
// same question, so the tests for both compare with this text.
const std::string kSaveFirstQuestion =
    "message 120 question: You have made some changes to the area configuration. Would you like to save your changes "
    "first?\n";

// The first two breaks are a backslash and the letter n, because the script writes a message of
// several lines as one; the last one is a real line end.
const std::string kImportQuestion = "\\n\\nReplace QUARVEL.PRO with these records? The list is then loaded from the "
                                    "new file, and Undo starts anew.\n";

// Converts the QUARVEL.PRO now on the disk straight through the library, without the script, as
// the yardstick for an exported file. Call it before or after a run depending on which state of
// the file is meant.
std::string jsonOf(const TempDir& dir)
{
    auto image = readAreaFileImage(areaFilePath(dir.path()));
    // An ASSERT cannot be used in a function that returns a value, so a failed read is recorded
    // here and an empty string is returned.
    EXPECT_TRUE(image) << image.message();
    return image ? areasJson(*image, *OemUnicodeMap::forPage(437)) : std::string();
}

// Needed for a path with a space, since the script splits its line there: "export a b" without
// quotes is refused as two names. A quote inside the path is not escaped.
std::string quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

// Gives each test a folder of its own with three records. Every run loads the list anew from that
// folder, so unsaved changes of one script are gone in the next, while what it wrote to the disk
// stays.
class ImportExport : public ::testing::Test {
protected:
    void SetUp() override { original = writeAreaFile(dir, {"Alpha", "Beta", "Gamma"}); }
    ScriptRun run(const std::string& script) { return runScript(dir, {{}, true}, script); }

    TempDir dir;
    // The bytes of QUARVEL.PRO as first written, to show that a refused or declined command left
    // the file alone.
    std::string original;
};

TEST_F(ImportExport, ExportWritesQuarvelProAsItIsOnTheDiskAndLeavesTheList)
{
    // Taken before the script runs, so the comparison below also tells that the export did not
    // alter the file it reads.
    const std::string json = jsonOf(dir);
    const ScriptRun clean = run("export " + quoted(dir.file("a b.json")) + "\nprint\n");
    EXPECT_EQ(clean.exitCode, 0) << clean.err;
    // The status bar says what was written, and where.
    EXPECT_EQ(clean.out, "status: 3 records exported to " + dir.file("a b.json") + "\n" +
                             printLine("*Alpha:0 | Beta:1 | Gamma:2", 0, -1, -1, false));
    EXPECT_EQ(dir.read("a b.json"), json);

    const ScriptRun csv = run("export " + dir.file("areas.csv") + " --csv\n");
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    // The CSV starts with the UTF-8 byte order mark.
    EXPECT_EQ(dir.read("areas.csv").substr(0, 3), "\xEF\xBB\xBF");
    // Rows are numbered from 1 in the CSV, so Gamma is 3 there although print shows it as 2; lines
    // end in CR LF.
    EXPECT_NE(dir.read("areas.csv").find("\r\n3,Gamma,"), std::string::npos);
}

TEST_F(ImportExport, ExportOverQuarvelProIsRefused)
{
    // The name is given in lower case, so the refusal has to recognise the board's file without
    // regard to case, also where the file system tells the two names apart.
    const ScriptRun over = run("export " + dir.file("quarvel.pro") + "\nprint\n");
    EXPECT_EQ(over.exitCode, 1);
    EXPECT_EQ(over.out, "message - error: The areas were not exported: cannot export to " + dir.file("quarvel.pro") +
                            ": it is the board's QUARVEL.PRO; export to a file of its own\n" +
                            printLine("*Alpha:0 | Beta:1 | Gamma:2", 0, -1, -1, false));
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
}

// The same deletion is made in three runs, one per answer. It can be repeated because the first
// two never save, so the next run finds Beta in the file again; the run that answers yes has to
// come last.
TEST_F(ImportExport, ExportWithUnsavedChangesAsksToSaveFirst)
{
    const std::string out = dir.file("out.json");
    // Cancel: nothing is written.
    const ScriptRun cancelled = run("click 1\ndelete\nanswer cancel\nexport " + out + "\nprint\n");
    EXPECT_EQ(cancelled.out, kSaveFirstQuestion + printLine("Alpha:0 | *Gamma:2", 1, 1, 1, true));
    EXPECT_FALSE(dir.exists("out.json"));
    // No: the file as it is.
    const ScriptRun kept = run("click 1\ndelete\nanswer no\nexport " + out + "\nprint\n");
    // Three records are exported although the list shows two: the export reads the disk, not the
    // list. The list keeps its change and stays dirty.
    EXPECT_EQ(kept.out, kSaveFirstQuestion + "status: 3 records exported to " + out + "\n" +
                            printLine("Alpha:0 | *Gamma:2", 1, 1, 1, true));
    EXPECT_EQ(dir.read("out.json"), jsonOf(dir));
    // Yes: saved, then exported.
    const ScriptRun saved = run("click 1\ndelete\nanswer yes\nexport " + out + "\nprint\n");
    // Saving first makes the file two records long and the list clean. Gamma's number falls from 2
    // to 1, its new place in the file.
    EXPECT_EQ(saved.out, kSaveFirstQuestion + "status: 2 records exported to " + out + "\n" +
                             printLine("Alpha:0 | *Gamma:1", 1, 1, 1, false));
    EXPECT_EQ(readRecords(dir).size(), 2u);
    EXPECT_EQ(dir.read("out.json"), jsonOf(dir));
}

// Adds a file to import, made from a second board with four records, one of them without a name.
// The import can then be checked byte for byte against that board's QUARVEL.PRO.
class ImportInto : public ImportExport {
protected:
    void SetUp() override
    {
        // The override hides the base version, which writes the three records that the import is
        // to replace.
        ImportExport::SetUp();
        // This folder lasts until the end of SetUp; by then its bytes and its JSON have been taken
        // over into the members and into new.json.
        TempDir other;
        imported = writeAreaFile(other, {"Uploads", "", "Games", "Music"});
        dir.write("new.json", jsonOf(other));
    }
    std::string imported;
};

// The question tells what would change, as a dry run does; the status bar
// then tells what was done.
TEST_F(ImportInto, ImportAsksThenReplacesTheFileAndLoadsTheListFromIt)
{
    // An answer is queued ahead of the command that asks. The list has no changes here, so one
    // answer is enough and the save question must not appear in the output.
    const ScriptRun done = run("answer yes\nimport " + dir.file("new.json") + "\nprint\n");
    EXPECT_EQ(done.exitCode, 0) << done.err;
    EXPECT_EQ(done.out, "message - question: QUARVEL.PRO would hold 4 records (3 now): 3 changed (1-3), 1 added (4), "
                        "none removed." +
                            kImportQuestion + "status: 4 records imported from " + dir.file("new.json") + "\n" +
                            printLine("*Uploads:0 | ~:1 | Games:2 | Music:3", 0, -1, -1, false));
    // The file made from the JSON equals the board it came from, so nothing of a record is lost on
    // the way, the nameless one included.
    EXPECT_EQ(dir.read("QUARVEL.PRO"), imported);
    EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
    // The list stands for the new file: Save after it changes nothing.
    EXPECT_EQ(run("answer yes\nimport " + dir.file("new.json") + "\nsave\n").exitCode, 0);
    EXPECT_EQ(dir.read("QUARVEL.PRO"), imported);
}

// No: the file, the list, its unsaved changes and their Undo stay.
TEST_F(ImportInto, ImportAnsweredNoChangesNothing)
{
    // The first "no" declines to save the inserted row, the second declines the import. The undo
    // after them works just if the history outlived both, and it brings the list back to three
    // rows and clean.
    const ScriptRun declined =
        run("click 0\ninsert\nanswer no\nanswer no\nimport " + dir.file("new.json") + "\nundo\nprint\n");
    EXPECT_EQ(declined.exitCode, 0) << declined.err;
    // rfind with position 0 can match at the start alone, so this checks how the output begins:
    // the save question, then at once the import question.
    EXPECT_EQ(declined.out.rfind(kSaveFirstQuestion + "message - question: QUARVEL.PRO would hold 4 records", 0), 0u)
        << declined.out;
    EXPECT_EQ(declined.out.find("status:"), std::string::npos);
    EXPECT_NE(declined.out.find(printLine("*Alpha:0 | Beta:1 | Gamma:2", 0, 0, 0, false)), std::string::npos)
        << declined.out;
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
}

// Cancel at the save question must end the import before its own question; "no" goes on to it. The
// inserted row shows which happened, as it is still there after the first run and gone after the
// second.
TEST_F(ImportInto, UnsavedChangesAreAskedAboutFirst)
{
    const std::string import = "import " + dir.file("new.json") + "\nprint\n";
    const ScriptRun cancelled = run("click 0\ninsert\nanswer cancel\n" + import);
    EXPECT_EQ(cancelled.out, kSaveFirstQuestion + printLine("*~:32000 | Alpha:0 | Beta:1 | Gamma:2", 0, 0, 0, true));
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
    const ScriptRun discarded = run("click 0\ninsert\nanswer no\nanswer yes\n" + import);
    EXPECT_EQ(discarded.out.rfind(kSaveFirstQuestion + "message - question: QUARVEL.PRO would hold 4", 0), 0u)
        << discarded.out;
    EXPECT_NE(
        discarded.out.find(printLine("*Uploads:0 | ~:1 | Games:2 | Music:3", 0, 0, 0, false)), // as Reload leaves them
        std::string::npos);
    EXPECT_EQ(dir.read("QUARVEL.PRO"), imported);
}

TEST_F(ImportInto, ARefusedFileIsToldBeforeAnyQuestionAndChangesNothing)
{
    dir.write("bad.json", "{\"format\": \"quarvel-areas\", \"version\": 1, \"codePage\": \"437\",\n\"areas\": [\n"
                          "{\"name\": \"X\"}]}");
    // The inserted row makes the list dirty, yet no answer is queued: the file has to be read and
    // refused before the save question would come up.
    const ScriptRun refused = run("click 0\ninsert\nimport " + dir.file("bad.json") + "\nprint\n");
    EXPECT_EQ(refused.exitCode, 1); // a command failed on a file
    EXPECT_EQ(
        refused.out.rfind("message - error: " + dir.file("bad.json") +
                              " was not imported, and nothing has been changed:\\nline 3: areas[0]: missing fields",
                          0),
        0u)
        << refused.out;
    EXPECT_NE(refused.out.find(printLine("*~:32000 | Alpha:0 | Beta:1 | Gamma:2", 0, 0, 0, true)), std::string::npos);
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
    // A file that is not there is refused in the same way, with the same exit code.
    const ScriptRun missing = run("import " + dir.file("none.json") + "\n");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.out.find("none.json was not imported"), std::string::npos) << missing.out;
}

TEST_F(ImportInto, ImportIsRefusedWhileAUserIsOnline)
{
    // Another process keeps the file open and denies writing to others, as a board with a user
    // online does. The hold has to be in place before the import runs, hence the check that
    // follows.
    HeldByOtherProcess bbs(dir.file("QUARVEL.PRO"), FileAccess::ReadWrite, FileShare::DenyWrite);
    ASSERT_TRUE(bbs.holding());
    const ScriptRun refused = run("answer yes\nimport " + dir.file("new.json") + "\n");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.out.find("message - error: Unable to import the areas: QUARVEL.PRO could not be opened."),
              std::string::npos)
        << refused.out;
    EXPECT_NE(refused.out.find("You cannot import areas while a user is online."), std::string::npos);
    // Let go before the file is read, so that the comparison does not depend on what the other
    // process shares.
    bbs.release();
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
}

TEST_F(ImportExport, TheVerbsNameTheirFile)
{
    // A malformed line gives exit code 2, where a command that failed on a file gives 1. The first
    // letter of the line tells which of the two usages to expect.
    for (const char* line : {"export\n", "export --csv\n", "export a b\n", "import\n", "import a b\n"}) {
        const ScriptRun r = run(line);
        EXPECT_EQ(r.exitCode, 2) << line;
        EXPECT_NE(r.err.find(std::string("usage: ") + (line[0] == 'e' ? "export FILE [--csv]" : "import FILE")),
                  std::string::npos)
            << r.err;
    }
}

} // namespace
} // namespace quarvel::test
