// Add Areas from Folders, driven through the script's add-areas line: the
// records Save writes, the one step Undo takes back, and the refusals.
#include "areas/AreaDefinition.h"
#include "script/ScriptRunner.h"
#include "support/ScriptHarness.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quarvel::test {
namespace {

// The board's drive C is the folder C of dir: on Windows paths are stored as
// the system names them, and the map is not used.
ScriptRun runWithDriveC(const TempDir& dir, const std::string& script)
{
    // A map that does not parse gives way to a default DriveMap, so nothing is dereferenced when
    // parse comes back empty; the script still runs, and the failure shows in what the calling
    // test expects of its output.
    auto map = DriveMap::parse("C=" + dir.file("C"));
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(dir.path(), out, err, CodePages::defaults(), map ? *map : DriveMap());
    ScriptRun run;
    // The streams are read after run returns, so out and err hold the whole script's output even
    // when it stopped early.
    run.exitCode = runner.run(in);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The path the BBS reads for a path under C, written with backslashes.
std::string stored(const TempDir& dir, const std::string& underC)
{
#ifdef _WIN32
    // The real folder is kept with its case, and the slashes are turned: "CD/alpha" gives the path
    // of C in the temporary folder, then \CD\alpha.
    std::string path = dir.file("C") + "\\" + underC;
    for (char& c : path)
        c = c == '/' ? '\\' : c;
    return path;
#else
    (void)dir;
    // Here the path goes through the drive map and is raised: "CD/alpha/files.bbs" gives
    // C:\CD\ALPHA\FILES.BBS. Just a to z are raised, so a byte of 0x80 or more would stay as it
    // is.
    std::string path = "C:\\" + underC;
    for (char& c : path)
        c = c == '/' ? '\\' : (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return path;
#endif
}

// Reads the area file back from the disk and wraps its records as AreaDefinition, so that a test
// checks fields as Save wrote them and not as the list holds them.
std::vector<AreaDefinition> savedRecords(const TempDir& dir)
{
    std::vector<AreaDefinition> records;
    for (const std::string& bytes : readRecords(dir)) {
        // The array starts as zeros, and std::copy knows no bound of the target: a string from
        // readRecords must not be longer than one record.
        AreaRecordBytes record{};
        std::copy(bytes.begin(), bytes.end(), record.begin());
        records.emplace_back(record);
    }
    return records;
}

// A CD of four folders, two of them without a listing; names of each case,
// so that an order by bytes (Beta before alpha) or breadth first (Beta
// before alpha/deep) shows.
void makeCd(const TempDir& dir)
{
    // Parents stand before their children, so a folder's parent is there when it is made.
    // ASSERT_TRUE leaves by a bare return, which is why this helper returns void; it ends the
    // helper, not the test that called it.
    for (const char* folder :
         {"C", "C/CD", "C/CD/alpha", "C/CD/alpha/deep", "C/CD/alpha/none", "C/CD/Beta", "C/CD/empty", "C/OTHER"})
        ASSERT_TRUE(dir.makeFolder(folder));
    // The default listing is spelled in three ways, so finding them needs a match without case.
    // CD, alpha, deep and Beta have one; none and empty do not, which gives the 4 added and 2 left
    // out that the first test expects. OTHER lies beside CD and must not be counted.
    dir.write("C/CD/FILES.BBS", "TOP.ZIP  The top\r\n");
    dir.write("C/CD/alpha/files.bbs", "");
    dir.write("C/CD/alpha/deep/Files.Bbs", "");
    dir.write("C/CD/Beta/FILES.BBS", "");
    // A folder that holds some other file counts as one without a listing, just as the bare folder
    // none does.
    dir.write("C/CD/empty/readme.txt", "");
    // The one file of this name in the tree, for the test that passes --listing.
    dir.write("C/CD/Beta/AREA.LST", "");
}

// The caret is put on R1, and the new rows are expected before it. R0 to R2 must come through the
// save byte for byte, which is why their records are read before the script runs.
TEST(AddAreasFromFolders, insertsAnAreaPerListedFolderAtTheCaretInFolderOrder)
{
    TempDir dir;
    writeAreaFile(dir, {"R0", "R1", "R2"});
    const std::vector<std::string> before = readRecords(dir);
    makeCd(dir);
    // After the addition CD is row 1 and alpha row 2, so "click 2" and "clone" duplicate alpha.
    // The print comes before that, so it shows the addition alone.
    const ScriptRun run =
        runWithDriveC(dir, "click 1\nadd-areas " + dir.file("C/CD") + " --cdrom\nprint\nclick 2\nclone\nsave\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("4 areas added from "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("2 folders without FILES.BBS left out."), std::string::npos) << run.out;
    // The new rows come out selected, the caret on the first, the list dirty.
    EXPECT_NE(run.out.find(printLine("R0:0 | *CD:32000 | *alpha:32000 | *deep:32000 | *Beta:32000 | R1:1 | R2:2", 1, 1,
                                     1, true)),
              std::string::npos)
        << run.out;

    const std::vector<AreaDefinition> saved = savedRecords(dir);
    // Three old records, four added and one clone make eight.
    ASSERT_EQ(saved.size(), 8u);
    struct Expected {
        const char* name;
        const char* folder;
        const char* listing;
    };
    // The listings keep the spelling they have on the disk; stored then turns them into what the
    // platform's record should hold.
    const Expected areas[] = {{"CD", "CD", "CD/FILES.BBS"},
                              {"alpha", "CD/alpha", "CD/alpha/files.bbs"},
                              {"alpha", "CD/alpha", "CD/alpha/files.bbs"}, // the clone
                              {"deep", "CD/alpha/deep", "CD/alpha/deep/Files.Bbs"},
                              {"Beta", "CD/Beta", "CD/Beta/FILES.BBS"}};
    // The first record is R0, so the five expected areas are compared with saved[1] to saved[5].
    for (std::size_t i = 0; i < std::size(areas); ++i) {
        const AreaDefinition& area = saved[1 + i];
        SCOPED_TRACE(areas[i].folder);
        EXPECT_EQ(area.name(), areas[i].name);
        EXPECT_EQ(area.listingPath(), stored(dir, areas[i].listing));
        // The files path ends in a backslash, the folder's own path with one added; the listing
        // path above has none.
        EXPECT_EQ(area.filesPath(), stored(dir, areas[i].folder) + "\\");
        // This is what --cdrom sets; the test that adds without the option expects 0.
        EXPECT_EQ(area.copyLocal(), 1);
        EXPECT_EQ(area.accessLevel(), 0);
    }
    // The old records are compared as raw bytes. Five rows went in before R1, so R1 moves from 1
    // to 6 and R2 from 2 to 7.
    EXPECT_EQ(readRecords(dir)[0], before[0]);
    EXPECT_EQ(readRecords(dir)[6], before[1]);
    EXPECT_EQ(readRecords(dir)[7], before[2]);
}

// Undo and redo are compared through print lines, which carry the whole state of the list, so a
// step that forgot the caret or the dirty flag would fail as well as one that left a row.
TEST(AddAreasFromFolders, oneUndoTakesTheWholeAdditionBack)
{
    TempDir dir;
    writeAreaFile(dir, {"R0", "R1"});
    makeCd(dir);
    // The three prints stand before the addition, after its undo and after its redo. A second undo
    // precedes the save, so the file should end with its two old records.
    const ScriptRun run = runWithDriveC(dir, "click 1\nprint\nadd-areas " + dir.file("C/CD") +
                                                 "\nundo\nprint\nredo\nprint\nundo\nsave\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<std::string> prints;
    for (std::string line; std::getline(lines, line);) {
        // The output also holds the messages of add-areas; just the lines that print wrote are
        // kept.
        if (line.starts_with("{\"rows\""))
            prints.push_back(line);
    }
    ASSERT_EQ(prints.size(), 3u) << run.out;
    EXPECT_EQ(prints[1], prints[0]); // rows, selection, caret, dirty flag
    EXPECT_NE(prints[2].find("\"CD\""), std::string::npos);
    EXPECT_EQ(readRecords(dir).size(), 2u);
}

TEST(AddAreasFromFolders, anotherListingNameIsFoundWhateverItsCase)
{
    TempDir dir;
    writeAreaFile(dir, {"R0"});
    makeCd(dir);
    // The name is typed in lower case while the disk has AREA.LST. No row is clicked first, and
    // the new area is expected ahead of R0, as saved[0].
    const ScriptRun run = runWithDriveC(dir, "add-areas " + dir.file("C/CD") + " --listing area.lst\nsave\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("1 area added"), std::string::npos) << run.out;
    // Six folders are searched and Beta alone has the file, so five are left out. The message
    // repeats the name as it was typed.
    EXPECT_NE(run.out.find("5 folders without area.lst left out."), std::string::npos) << run.out;
    const std::vector<AreaDefinition> saved = savedRecords(dir);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].listingPath(), stored(dir, "CD/Beta/AREA.LST"));
    EXPECT_EQ(saved[0].copyLocal(), 0);
}

// Names in the OEM page, a look-alike where it lacks a character; a path
// the BBS could not be given (too long, a character the page lacks) is left
// out and counted, not cut.
TEST(AddAreasFromFolders, namesTheAreasInTheOemPageAndLeavesOutPathsItCannotHold)
{
    TempDir dir;
    writeAreaFile(dir, {});
    // With 70 letters the folder is still short enough: "C:\T\" is 5 characters, so with the
    // closing backslash it has 76. Adding FILES.BBS makes the listing path 85, past the limit of
    // 79.
    const std::string longName(70, 'L');
    // The names are UTF-8: the first ends in an e with acute accent, which the OEM page has as
    // byte 0x82, and the last is the euro sign, which it lacks.
    for (const std::string& folder :
         std::vector<std::string>{"C", "C/T", "C/T/Caf\xC3\xA9", "C/T/" + longName, "C/T/\xE2\x82\xAC"}) {
        ASSERT_TRUE(dir.makeFolder(folder));
        // Skips "C" and "C/T", which are 1 and 3 characters long, so that the three folders inside
        // T are the ones with a listing.
        if (folder.size() > 3)
            dir.write(folder + "/FILES.BBS", "");
    }
#ifdef _WIN32
    // GTEST_SKIP returns from the test, so on Windows the lines below are compiled but not run.
    GTEST_SKIP() << "paths are stored as Windows names them: the long one's length depends on the temporary folder";
#endif
    const ScriptRun run = runWithDriveC(dir, "add-areas " + dir.file("C/T") + "\nsave\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("1 area added"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("2 folders left out: a path longer than 79 characters, or a character the OEM code "
                           "page lacks."),
              std::string::npos)
        << run.out;
    const std::vector<AreaDefinition> saved = savedRecords(dir);
    ASSERT_EQ(saved.size(), 1u);
    // The name keeps its case while the path is raised. The accented letter stays 0x82 in both,
    // since raising touches a to z alone.
    EXPECT_EQ(saved[0].name(), "Caf\x82");
    EXPECT_EQ(saved[0].filesPath(), "C:\\T\\CAF\x82\\");
}

TEST(AddAreasFromFolders, refusesAFolderOutsideTheDriveMapAndAnAdditionPastTheLimit)
{
    TempDir dir;
    makeCd(dir);
    // Leaves room for three more areas, one fewer than the four that makeCd offers.
    std::vector<std::string> names(static_cast<std::size_t>(kMaxAreas) - 3, "A");
    writeAreaFile(dir, names);
#ifndef _WIN32
    {
        // A second temporary folder is not under the C that the map names, so no drive letter
        // leads to it. The refusal is a message, not a script error: the exit code is 0 and the
        // print after it still runs.
        TempDir outside;
        ASSERT_TRUE(outside.makeFolder("X"));
        outside.write("X/FILES.BBS", "");
        const ScriptRun run = runWithDriveC(dir, "add-areas " + outside.file("X") + "\nprint\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("The BBS cannot reach " + outside.file("X") + ": "), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("\"dirty\":0"), std::string::npos) << run.out;
    }
#endif
    // Four areas where three fit: none is added.
    const ScriptRun run = runWithDriveC(dir, "add-areas " + dir.file("C/CD") + "\nprint\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("message 126 "), std::string::npos) << run.out;
    // CD would be the first of the four, so its absence shows that the addition was not cut to the
    // three that fit.
    EXPECT_EQ(run.out.find("\"CD\""), std::string::npos);
    EXPECT_NE(run.out.find("\"dirty\":0"), std::string::npos);
}

TEST(AddAreasFromFolders, malformedLinesEndTheScript)
{
    TempDir dir;
    writeAreaFile(dir, {"R0"});
    makeCd(dir);
    const std::string cd = dir.file("C/CD");
    // In order: no folder, an option where the folder belongs, an unknown option, --listing
    // without its name, a name with a folder in it, and an option given twice.
    for (const std::string& line : std::vector<std::string>{
             "add-areas", "add-areas --cdrom", "add-areas " + cd + " --bogus", "add-areas " + cd + " --listing",
             "add-areas " + cd + " --listing a/b.bbs", "add-areas " + cd + " --cdrom --cdrom"}) {
        // Each line gets a run of its own, because a malformed line ends the script and would hide
        // those after it.
        const ScriptRun run = runWithDriveC(dir, line + "\n");
        EXPECT_EQ(run.exitCode, kScriptMalformed) << line;
        EXPECT_NE(run.err.find("add-areas FOLDER [--cdrom] [--listing NAME]"), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace quarvel::test
