// backups, restore and diff, and the number of versions each write keeps.
#include "CliRunner.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <regex>

namespace quarvel::test {
namespace {

CliRun cli(const TempDir& dir, std::vector<std::string> args, const std::map<std::string, std::string>& env = {})
{
    args.insert(args.begin(), {"-d", dir.path()});
    return runQuarvelCli(args, env);
}

// A record of only a name, so that the bytes behind it are zeros.
AreaRecordBytes namedRecord(const std::string& name)
{
    AreaDefinition record;
    record.setName(name);
    return record.bytes();
}

std::string areas(const std::vector<AreaRecordBytes>& records)
{
    return recordsToBytes(records);
}

// A board with two versions: P02 the first file, P01 the second, and
// QUARVEL.PRO the third.
class Versions : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.write("QUARVEL.P02", first);
        dir.write("QUARVEL.P01", second);
        dir.write("QUARVEL.PRO", third);
    }
    TempDir dir;
    const std::string first = areas({namedRecord("Games"), namedRecord("Tools")});
    const std::string second = areas({namedRecord("Games"), namedRecord("Utilities")});
    const std::string third = areas({namedRecord("Games"), namedRecord("Utilities"), namedRecord("New")});
};

TEST_F(Versions, backupsListsEachVersionNewestFirstWithWhatDiffers)
{
    const CliRun run = cli(dir, {"backups"});
    ASSERT_EQ(run.code, 0) << run.err;
    // number, time, records, records differing from QUARVEL.PRO
    const std::regex lines("1\t\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\t2\t1\n"
                           "2\t\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\t2\t2\n");
    EXPECT_TRUE(std::regex_match(run.out, lines)) << run.out;
    const CliRun json = cli(dir, {"backups", "--json"});
    ASSERT_EQ(json.code, 0) << json.err;
    EXPECT_NE(json.out.find("{\"number\": 2, \"file\": \"QUARVEL.P02\", \"time\": "), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"records\": 2, \"differing\": 2}"), std::string::npos) << json.out;
    TempDir none;
    none.write("QUARVEL.PRO", third);
    EXPECT_EQ(cli(none, {"backups", "--json"}).out, "[]\n");
}

// restore puts the version back whole, keeps the file it replaces as P01,
// and --dry-run only tells; a version not there, or no number, writes nothing.
TEST_F(Versions, restorePutsTheVersionBackAndKeepsTheFileItReplaces)
{
    const CliRun dry = cli(dir, {"restore", "2", "--dry-run"});
    ASSERT_EQ(dry.code, 0) << dry.err;
    EXPECT_NE(dry.out.find("would hold 2 records (3 now): 1 changed (2), none added, 1 removed (3)"), std::string::npos)
        << dry.out;
    EXPECT_EQ(dir.read("QUARVEL.PRO"), third);

    for (const auto& [args, code] : std::vector<std::pair<std::vector<std::string>, int>>{
             {{"restore", "3"}, 1}, {{"restore", "0"}, 2}, {{"restore", "x"}, 2}, {{"restore"}, 2}}) {
        EXPECT_EQ(cli(dir, args).code, code) << args.back();
        EXPECT_EQ(dir.read("QUARVEL.PRO"), third);
    }

    const CliRun run = cli(dir, {"restore", "2"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(dir.read("QUARVEL.PRO"), first);
    EXPECT_EQ(dir.read("QUARVEL.P01"), third);
    EXPECT_EQ(dir.read("QUARVEL.P02"), second);
    EXPECT_EQ(dir.read("QUARVEL.P03"), first);
}

// The number kept: --backups, else QUARVEL_BACKUPS, else 5; a bad one is a
// usage error that writes nothing.
TEST_F(Versions, theNumberKeptComesFromTheOptionElseTheEnvironment)
{
    EXPECT_EQ(cli(dir, {"--backups", "0", "restore", "2"}, {{"QUARVEL_BACKUPS", "9"}}).code, 0);
    EXPECT_EQ(dir.read("QUARVEL.PRO"), first);
    EXPECT_EQ(dir.read("QUARVEL.P01"), second); // none kept, none moved
    EXPECT_EQ(dir.read("QUARVEL.P02"), first);
    EXPECT_EQ(cli(dir, {"restore", "1"}, {{"QUARVEL_BACKUPS", "1"}}).code, 0);
    EXPECT_EQ(dir.read("QUARVEL.PRO"), second);
    EXPECT_EQ(dir.read("QUARVEL.P01"), first);
    EXPECT_FALSE(dir.exists("QUARVEL.P02")); // beyond the one kept
    for (const auto& [args, env] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--backups", "100", "restore", "1"}, ""}, {{"restore", "1"}, "five"}}) {
        const std::map<std::string, std::string> vars =
            env.empty() ? std::map<std::string, std::string>{}
                        : std::map<std::string, std::string>{{"QUARVEL_BACKUPS", env}};
        const CliRun run = cli(dir, args, vars);
        EXPECT_EQ(run.code, 2) << run.err;
        EXPECT_NE(run.err.find("0 to 99"), std::string::npos) << run.err;
    }
    EXPECT_EQ(dir.read("QUARVEL.PRO"), second);
}

// import and a script's Save keep the number asked as restore does.
TEST_F(Versions, importAndAScriptsSaveKeepTheNumberAsked)
{
    TempDir other;
    other.write("QUARVEL.PRO", areas({namedRecord("Other")}));
    ASSERT_EQ(cli(other, {"export", "--output", other.file("other.json")}).code, 0);
    ASSERT_EQ(cli(dir, {"--backups", "2", "import", other.file("other.json")}).code, 0);
    EXPECT_EQ(dir.read("QUARVEL.P01"), third);
    EXPECT_EQ(dir.read("QUARVEL.P02"), second);
    EXPECT_FALSE(dir.exists("QUARVEL.P03"));
    const std::string imported = dir.read("QUARVEL.PRO");
    const CliRun script =
        runQuarvelCli({"-d", dir.path(), "script"}, {{"QUARVEL_BACKUPS", "1"}}, false, false, "click 0\nclear\nsave\n");
    ASSERT_EQ(script.code, 0) << script.err;
    EXPECT_EQ(dir.read("QUARVEL.P01"), imported);
    EXPECT_FALSE(dir.exists("QUARVEL.P02"));
}

// diff names each field that differs, the records in one file only, and
// the bytes no field shows as hex; exit 0 the same, 3 different, 1 unreadable.
TEST_F(Versions, diffTellsEachFieldThatDiffers)
{
    AreaRecordBytes access = namedRecord("Utilities");
    access[240] = 20;   // the access level
    access[242] = 0xAB; // a byte no field shows
    dir.write("OTHER.PRO", areas({namedRecord("Games"), access}));
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string out;
    };
    const std::vector<Case> cases = {
        {{"diff", "2", "1"}, 3, "2\tname\tTools\tUtilities\n"},
        {{"diff", "1"}, 3, "3\tadded\t\tNew\n"},
        {{"diff"}, 3, "3\tadded\t\tNew\n"},
        {{"diff", dir.file("QUARVEL.PRO"), "2"}, 3, "2\tname\tUtilities\tTools\n3\tremoved\tNew\t\n"},
        {{"diff", "1", dir.file("OTHER.PRO")}, 3, "2\taccessLevel\t0\t20\n2\topaque242\t00000000\tab000000\n"},
        {{"diff", "1", "1"}, 0, ""},
        {{"diff", "4"}, 1, ""},
        {{"diff", dir.file("MISSING.PRO")}, 1, ""},
    };
    for (const Case& c : cases) {
        const CliRun run = cli(dir, c.args);
        EXPECT_EQ(run.code, c.code) << c.args.back() << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.args.back();
    }
    const CliRun json = cli(dir, {"diff", "2", "1", "--json"});
    EXPECT_EQ(json.out, "{\"same\": false, \"differences\": [\n  {\"area\": 2, \"change\": \"changed\", \"field\": "
                        "\"name\", \"old\": \"Tools\", \"new\": \"Utilities\"}\n]}\n");
    EXPECT_EQ(cli(dir, {"diff", "1", "2", "3"}).code, 2);
}

// An export is read as the records it holds: the same areas are no difference.
TEST_F(Versions, diffReadsAnExportAsItsRecords)
{
    const CliRun exported = runQuarvelCli({"-d", dir.path(), "export", "--output", dir.file("areas.json")});
    ASSERT_EQ(exported.code, 0) << exported.err;
    EXPECT_EQ(cli(dir, {"diff", dir.file("areas.json")}).code, 0);
    const CliRun older = cli(dir, {"diff", "2", dir.file("areas.json")});
    EXPECT_EQ(older.code, 3);
    EXPECT_EQ(older.out, "2\tname\tTools\tUtilities\n3\tadded\t\tNew\n");
}

} // namespace
} // namespace quarvel::test
