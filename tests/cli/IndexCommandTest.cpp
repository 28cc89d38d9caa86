// index: the bytes it writes, its exit codes and what it prints.
#include "CliRunner.h"
#include "areas/GroupDefinitions.h"
#include "index/FileIndexEntry.h"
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
    EXPECT_EQ(run.err, ""); // stderr is no terminal: no progress bar
    EXPECT_TRUE(std::regex_match(run.out, std::regex("areas\t3\nentries\t3\nseconds\t[0-9]+\\.[0-9]{3}\n"))) << run.out;
    EXPECT_EQ(dir.read("FILESIDX.VK"),
              entryBytes("PKZIP.EXE", 1) + entryBytes("README.TXT", 1) + entryBytes("GAME.ZIP", 3));

    const CliRun plain = runQuarvelCli({"-d", dir.path(), "index"});
    EXPECT_EQ(plain.code, 0);
    EXPECT_EQ(plain.out, "");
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
        {"index", "--stats"}, {"list"}, {"list", "--json"}, {"groups"}, {"groups", "--json"}};
    for (const auto& verb : verbs) {
        std::vector<std::string> args = {"-d", dir.path()};
        args.insert(args.end(), verb.begin(), verb.end());
        const CliRun run = runQuarvelCli(args, {}, false, true);
        EXPECT_EQ(run.code, 1) << verb[0];
        EXPECT_EQ(run.err, "quarvel-cli: cannot write the output\n") << verb[0];
    }
}

} // namespace
} // namespace quarvel::test
