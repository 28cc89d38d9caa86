// index: the bytes it writes, its exit codes and what it prints.
#include "CliRunner.h"
#include "areas/GroupDefinitions.h"
#include "index/FileIndexEntry.h"
#include "support/OtherProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace quarvel::test {
namespace {

std::string entryBytes(const std::string& name, std::uint16_t area)
{
    const auto bytes = FileIndexEntry{name, area}.encode();
    return std::string(bytes.begin(), bytes.end());
}

// Areas 1 and 3 list files; area 2 is an empty definition.
void writeIndexedSystem(const TempDir& dir)
{
    dir.write("ONE.BBS", "pkzip.exe   Compression utility\r\n  continued\r\n; comment\r\nReadme.txt\tRead me\r\n");
    dir.write("THREE.BBS", "\xC4\xC4\xC4 header\nGAME.ZIP 100 A game");
    dir.write("QUARVEL.PRO",
              recordsToBytes({makeRecord("One", dir.file("ONE.BBS"), 1), makeRecord("", dir.file("ONE.BBS"), 2),
                              makeRecord("Three", dir.file("THREE.BBS"), 3)}));
}

TEST(IndexCommand, WritesTheIndexAndPrintsStats)
{
    TempDir dir;
    writeIndexedSystem(dir);
    dir.write("FILESIDX.VK", "stale entries of an earlier run");
    const CliRun run = runQuarvelCli({"-d", dir.path(), "index", "--stats"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "Index built: 3 files in 3 areas\n"); // stderr is no terminal: no progress bar
    EXPECT_TRUE(std::regex_match(run.out, std::regex("areas\t3\nentries\t3\nseconds\t[0-9]+\\.[0-9]{3}\n"
                                                     "missingListings\t0\nunresolvedPaths\t0\nareasWithoutListing\t0\n"
                                                     "unreadableListings\t0\n")))
        << run.out;
    EXPECT_EQ(dir.read("FILESIDX.VK"),
              entryBytes("PKZIP.EXE", 1) + entryBytes("README.TXT", 1) + entryBytes("GAME.ZIP", 3));

    const CliRun plain = runQuarvelCli({"-d", dir.path(), "index"});
    EXPECT_EQ(plain.code, 0);
    EXPECT_EQ(plain.out, "");
    EXPECT_EQ(plain.err, ""); // on a pipe, without --stats: nothing
}

// A board copied from DOS: its records name listings on drive C, in other
// case than on disk, one on a drive that is not mapped, one area without a
// listing. Through the map the index holds what the same board with host
// paths gives; the summary and --stats count each kind apart, and --strict
// makes the missing listings exit 3.
TEST(IndexCommand, ListingsOnDosDrivesThroughTheDriveMap)
{
#ifdef _WIN32
    GTEST_SKIP() << "on Windows stored paths open as they are: their drive letters are Windows's own, no map";
#endif
    TempDir dir;
    std::filesystem::create_directories(dir.file("C/BBS/Lists"));
    dir.write("C/BBS/Lists/one.bbs", "pkzip.exe   Compression utility\r\nReadme.txt\tRead me\r\n");
    dir.write("C/BBS/Lists/THREE.BBS", "GAME.ZIP 100 A game\r\n");
    dir.write("QUARVEL.PRO",
              recordsToBytes({makeRecord("One", "C:\\BBS\\LISTS\\ONE.BBS", 1), makeRecord("CD-ROM", "E:\\FILES.BBS", 2),
                              makeRecord("Three", "c:\\bbs\\lists\\three.bbs", 3),
                              makeRecord("Gone", "C:\\BBS\\LISTS\\GONE.BBS", 4), makeRecord("None", "", 5)}));
    const std::string map = "C=" + dir.file("C");
    const CliRun run = runQuarvelCli({"-d", dir.path(), "--drives", map, "index", "--stats"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(dir.read("FILESIDX.VK"),
              entryBytes("PKZIP.EXE", 1) + entryBytes("README.TXT", 1) + entryBytes("GAME.ZIP", 3));
    EXPECT_EQ(run.err, "Index built: 3 files in 5 areas; 2 listings not found (quarvel-cli check lists them); 1 area "
                       "without a listing\n");
    EXPECT_NE(run.out.find("missingListings\t1\nunresolvedPaths\t1\nareasWithoutListing\t1\n"), std::string::npos)
        << run.out;

    const CliRun strict = runQuarvelCli({"-d", dir.path(), "index", "--strict"}, {{"QUARVEL_DRIVES", map}});
    EXPECT_EQ(strict.code, 3) << strict.err;
    EXPECT_EQ(dir.read("FILESIDX.VK"),
              entryBytes("PKZIP.EXE", 1) + entryBytes("README.TXT", 1) + entryBytes("GAME.ZIP", 3));
}

// A listing that another program holds open for writing (a user uploading
// to the area) adds nothing to the index, which counts it apart from those
// not found, and check lists it: both name it as not opened.
TEST(IndexCommand, AListingHeldOpenForWritingIsCountedAndCheckListsIt)
{
    TempDir dir;
    writeIndexedSystem(dir);
    HeldByOtherProcess upload(dir.file("THREE.BBS"), FileAccess::ReadWrite, FileShare::DenyWrite);
    ASSERT_TRUE(upload.holding());
    const CliRun run = runQuarvelCli({"-d", dir.path(), "index", "--stats", "--strict"});
    EXPECT_EQ(run.code, 3) << run.err;
    EXPECT_EQ(run.err, "Index built: 2 files in 3 areas; 1 listing not opened (quarvel-cli check lists them)\n");
    EXPECT_NE(run.out.find("missingListings\t0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("unreadableListings\t1\n"), std::string::npos) << run.out;
    EXPECT_EQ(dir.read("FILESIDX.VK"), entryBytes("PKZIP.EXE", 1) + entryBytes("README.TXT", 1));

    const CliRun check = runQuarvelCli({"-d", dir.path(), "check"});
    EXPECT_EQ(check.code, 3) << check.err;
    EXPECT_NE(check.out.find("3\terror\tlisting-unreadable\tlisting " + dir.file("THREE.BBS") +
                             " is not opened by the index build: "),
              std::string::npos)
        << check.out;
    upload.release();
    EXPECT_EQ(runQuarvelCli({"-d", dir.path(), "check"}).out.find("listing-unreadable"), std::string::npos);
}

// Off Windows, where the map is used.
TEST(IndexCommand, ABadDriveMapIsAUsageErrorNamingThePair)
{
    TempDir dir;
    writeIndexedSystem(dir);
    const cli::CliSystem offWindows; // Windows sets every map aside
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-d", dir.path(), "--drives", "C=/x;D", "index"},
          std::vector<std::string>{"-d", dir.path(), "--drives=C=relative", "index"}}) {
        const CliRun run = runQuarvelCliOn(offWindows, args);
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find("bad drive map pair"), std::string::npos) << run.err;
    }
    const CliRun env = runQuarvelCliOn(offWindows, {"-d", dir.path(), "index"}, {{"QUARVEL_DRIVES", "Q"}});
    EXPECT_EQ(env.code, 2);
    EXPECT_NE(env.err.find("\"Q\""), std::string::npos) << env.err;
    EXPECT_FALSE(dir.exists("FILESIDX.VK"));
}

TEST(IndexCommand, ProgressBarOnlyOnATerminalAndNotWhenQuiet)
{
    TempDir dir;
    writeIndexedSystem(dir);
    const CliRun terminal = runQuarvelCli({"-d", dir.path(), "index"}, {}, true);
    EXPECT_EQ(terminal.code, 0);
    EXPECT_NE(terminal.err.find("\r["), std::string::npos) << terminal.err;
    EXPECT_NE(terminal.err.find("100% Three"), std::string::npos) << terminal.err;
    EXPECT_EQ(terminal.err.back(), '\n');
    // The summary line follows the progress line.
    EXPECT_NE(terminal.err.find("Three\nIndex built: 3 files in 3 areas\n"), std::string::npos) << terminal.err;

    const CliRun quiet = runQuarvelCli({"-d", dir.path(), "index", "--quiet"}, {}, true);
    EXPECT_EQ(quiet.code, 0);
    EXPECT_EQ(quiet.err, "");
}

TEST(IndexCommand, MissingAreaFileFailsAndKeepsTheOldIndex)
{
    TempDir dir;
    dir.write("FILESIDX.VK", "old index bytes");
    const CliRun run = runQuarvelCli({"-d", dir.path(), "index", "--stats"});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("QUARVEL.PRO"), std::string::npos) << run.err;
    EXPECT_EQ(dir.read("FILESIDX.VK"), "old index bytes");
}

TEST(IndexCommand, IndexThatCannotBeCreatedFails)
{
    TempDir dir;
    writeIndexedSystem(dir);
    std::filesystem::create_directory(dir.file("FILESIDX.VK")); // refuses creation, even to root
    const CliRun run = runQuarvelCli({"-d", dir.path(), "index"});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("FILESIDX.VK"), std::string::npos) << run.err;
}

// What a verb prints is its result: an output that cannot be written is a
// failure, never a silent success.
TEST(VerbOutput, AnOutputThatCannotBeWrittenFails)
{
    TempDir dir;
    writeIndexedSystem(dir);
    dir.write("FGROUPS.VK", std::string(kGroupRecordSize, 'G'));
    const std::vector<std::vector<std::string>> verbs = {
        {"index", "--stats"}, {"list"}, {"list", "--json"}, {"groups"}, {"groups", "--json"}, {"script"}};
    for (const auto& verb : verbs) {
        std::vector<std::string> args = {"-d", dir.path()};
        args.insert(args.end(), verb.begin(), verb.end());
        const CliRun run = runQuarvelCli(args, {}, false, true, "print\n");
        EXPECT_EQ(run.code, 1) << verb[0];
        const std::string summary = verb[0] == "index" ? "Index built: 3 files in 3 areas\n" : "";
        EXPECT_EQ(run.err, summary + "quarvel-cli: cannot write the output\n") << verb[0];
    }
}

} // namespace
} // namespace quarvel::test
