// check: its lines, its JSON and its exit codes. What each finding is, is
// tested on the core (tests/index/BoardCheckTest.cpp).
#include "CliRunner.h"
#include "support/OtherProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quarvel::test {
namespace {

// Paths as the host spells them: the map is not needed to reach them.
class CheckCommand : public ::testing::Test {
protected:
    // QUARVEL.PRO is left out on purpose: each test writes its own through writeAreas, and the
    // last one needs it absent for its first run.
    void SetUp() override
    {
        dir.write("GAMES.BBS", "DOOM.ZIP Doom\r\n");
        writeGroupFile(dir, {"General"});
    }
    // tail goes in raw behind the records, so a few bytes there leave the file ending in a partial
    // record.
    void writeAreas(const std::vector<AreaRecordBytes>& records, const std::string& tail = "")
    {
        dir.write("QUARVEL.PRO", recordsToBytes(records) + tail);
    }
    AreaRecordBytes area(const std::string& oemName, const std::string& listing) const
    {
        AreaDefinition record;
        record.setName(oemName);
        record.setListingPath(listing);
        return record.bytes();
    }
    // args follow the verb, so they are parsed as arguments of check and not as global options.
    // The empty environment keeps the host's variables, a drive map among them, out of the run.
    CliRun check(const std::vector<std::string>& args = {}, bool outFails = false)
    {
        std::vector<std::string> all = {"-d", dir.path(), "check"};
        all.insert(all.end(), args.begin(), args.end());
        return runQuarvelCli(all, {}, false, outFails);
    }

    TempDir dir;
};

TEST_F(CheckCommand, aCleanBoardPrintsNothingAndExitsZero)
{
    // The second record is a default AreaDefinition with neither name nor listing set; it must
    // give no finding.
    writeAreas({area("Games", dir.file("GAMES.BBS")), AreaDefinition().bytes()});
    const CliRun run = check();
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    // With nothing found the plain form is empty, but the JSON form is still a whole document, an
    // empty array.
    const CliRun json = check({"--json"});
    EXPECT_EQ(json.code, 0);
    EXPECT_EQ(json.out, "[]\n");
}

TEST_F(CheckCommand, oneLineAFindingAndExitThree)
{
#ifdef _WIN32
    GTEST_SKIP() << "the board check resolves DOS paths through the drive map, which Windows does not use";
#endif
    // A name with a tab in it shows the tab as an escape, so the line keeps
    // its four fields.
    writeAreas({area("Tab\tGames", dir.file("GAMES.BBS")), area("TAB\tGAMES", "E:\\GAMES.BBS"),
                area("Gone", dir.file("GONE.BBS"))},
               "xyz");
    const CliRun run = check();
    EXPECT_EQ(run.code, 3) << run.err;
    EXPECT_EQ(run.err, "");
    // Area 0 stands for the file itself; the records count from 1. Names match without regard to
    // case, so areas 1 and 2 each get a warning naming the other, and area 2's error comes before
    // its warning.
    EXPECT_EQ(run.out, "0\terror\tpartial-record\t" + dir.file("QUARVEL.PRO") +
                           " ends in a partial record of 3 bytes after 3 whole records; it is not read\n"
                           "1\twarning\tname-duplicate\tthe name \"Tab\\tGames\" is also the name of area 2\n"
                           "2\terror\tdrive-unmapped\tlisting path E:\\GAMES.BBS: drive E: is not mapped\n"
                           "2\twarning\tname-duplicate\tthe name \"TAB\\tGAMES\" is also the name of area 1\n"
                           "3\terror\tlisting-missing\tlisting " +
                           dir.file("GONE.BBS") + " does not exist\n");
}

// A listing found under the bytes of a DOS disk (no UTF-8 name of its
// characters there) is named with those bytes as escapes: the lines are
// UTF-8 whatever the disk's names are.
TEST_F(CheckCommand, printsOnlyUtf8)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows names files in Unicode";
#endif
    // The literal is split because a hex escape takes every hex digit after it: unsplit, the B and
    // E of BER would join \x9A.
    const std::string raw = dir.file("\x9A"
                                     "BER.BBS");
    dir.write("\x9A"
              "BER.BBS",
              "DOOM.ZIP Doom\r\n");
    // Sharing one listing gives the run a finding to print, and so a line with the path in it.
    writeAreas({area("One", raw), area("Two", raw)});
    const CliRun run = check();
    EXPECT_EQ(run.code, 3) << run.err;
    // The doubled backslash makes this the four characters \x9a, not the byte; the raw byte must
    // appear nowhere in the output.
    const std::string shown = dir.path() + "/\\x9aBER.BBS";
    EXPECT_NE(run.out.find(shown), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('\x9A'), std::string::npos) << run.out;
}

TEST_F(CheckCommand, jsonIsAnArrayOfTheFindings)
{
#ifdef _WIN32
    GTEST_SKIP() << "the board check resolves DOS paths through the drive map, which Windows does not use";
#endif
    writeAreas({area("Tab\tGames", "E:\\GAMES.BBS"), area("Plain", dir.file("GAMES.BBS"))});
    // SetUp wrote one group, so one more byte gives "1 byte after 1 whole record", both in the
    // singular.
    dir.write("FGROUPS.VK", dir.read("FGROUPS.VK") + "x");
    const CliRun run = check({"--json"});
    EXPECT_EQ(run.code, 3) << run.err;
    // Four backslashes in this literal are two in the output, which JSON reads as the single one
    // in E:\GAMES.BBS.
    EXPECT_EQ(run.out, "[\n"
                       "  {\"area\": 0, \"level\": \"error\", \"code\": \"partial-record\", \"text\": \"" +
                           dir.file("FGROUPS.VK") +
                           " ends in a partial record of 1 byte after 1 whole record; it is not read\"},\n"
                           "  {\"area\": 1, \"level\": \"error\", \"code\": \"drive-unmapped\", \"text\": "
                           "\"listing path E:\\\\GAMES.BBS: drive E: is not mapped\"}\n"
                           "]\n");
}

TEST_F(CheckCommand, aCheckThatCannotRunExitsOneAndAWrongArgumentTwo)
{
    // No QUARVEL.PRO exists yet.
    const CliRun missing = check();
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("QUARVEL.PRO"), std::string::npos) << missing.err;

    // The missing listing is a finding, so a check that ran and could print would exit 3; the 1s
    // below come from the failures alone.
    writeAreas({area("Gone", dir.file("GONE.BBS"))});
    {
        HeldByOtherProcess bbs(dir.file("QUARVEL.PRO"), FileAccess::ReadWrite, FileShare::DenyWrite);
        ASSERT_TRUE(bbs.holding());
        const CliRun held = check();
        EXPECT_EQ(held.code, 1);
        EXPECT_EQ(held.out, "");
        EXPECT_NE(held.err.find("QUARVEL.PRO"), std::string::npos) << held.err;
    }
    EXPECT_EQ(check({}, true).code, 1); // findings that cannot be written

    const CliRun wrong = check({"--fix"});
    EXPECT_EQ(wrong.code, 2);
    EXPECT_NE(wrong.err.find("unknown argument '--fix'"), std::string::npos) << wrong.err;
    EXPECT_EQ(wrong.out, "");
}

} // namespace
} // namespace quarvel::test
