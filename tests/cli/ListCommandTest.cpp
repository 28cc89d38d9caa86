// list and groups: text and JSON output over a small system directory.
#include "CliRunner.h"
#include "cli/Cli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace quarvel::test {
namespace {

const std::string kEmptyUtf8 = "\xC2\xB7\xC2\xB7\xC2\xB7<empty definition>\xC2\xB7\xC2\xB7\xC2\xB7";

// Three records and a partial fourth: "Café" in OEM, an empty definition with
// leftovers, and a record whose every field is set.
std::string writeSmallSystem(const TempDir& dir)
{
    AreaDefinition full;
    full.setName("Caf\x82 \"Noir\"");
    full.setListingPath("C:\\FILES\\\xE9t\xE9\x01.BBS"); // ANSI bytes and a control byte
    full.setFilesPath("D:\\CD\\");
    full.setAccessLevel(65535);
    full.setCopyLocal(1);
    full.setMaxFilesPerDay(20);
    full.setMaxKbPerDay(4096);
    full.setExcludeFromTops(1);
    full.setFreeDownload(0);
    full.setGroup(0, 3);
    full.setGroup(3, 255);
    full.setAllGroups(1);
    full.setMinAge(18);
    full.setDateFormat(2);
    std::string bytes = recordsToBytes({full.bytes(), makeRecord("", "LEFT.BBS", 2), makeRecord("Plain", "", 3)});
    bytes += std::string(100, 'x');
    dir.write("QUARVEL.PRO", bytes);
    return bytes;
}

TEST(ListCommand, OneLinePerWholeRecordInUtf8)
{
    TempDir dir;
    writeSmallSystem(dir);
    const CliRun run = runQuarvelCli({"-d", dir.path(), "list"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "1\tCaf\xC3\xA9 \"Noir\"\n2\t" + kEmptyUtf8 + "\n3\tPlain\n");
}

// An ESC sequence in a name would retitle or clear the terminal: text output
// shows control characters as escapes (JSON escapes them its own way).
TEST(ListCommand, ControlCharactersOfNamesShowAsEscapes)
{
    TempDir dir;
    dir.write("QUARVEL.PRO", recordsToBytes({makeRecord("\x1b]0;owned\x07"
                                                        "Files\tNew"),
                                             makeRecord("Plain")}));
    const CliRun run = runQuarvelCli({"-d", dir.path(), "list"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "1\t\\x1b]0;owned\\x07Files\\tNew\n2\tPlain\n");
    const CliRun json = runQuarvelCli({"-d", dir.path(), "list", "--json"});
    EXPECT_NE(json.out.find("\"\\u001b]0;owned\\u0007Files\\tNew\""), std::string::npos) << json.out;
}

TEST(ListCommand, JsonCarriesEveryFieldAsValidText)
{
    TempDir dir;
    writeSmallSystem(dir);
    const CliRun run = runQuarvelCli({"-d", dir.path(), "list", "--json"});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string first =
        "{\"number\": 1, \"empty\": false, \"name\": \"Caf\xC3\xA9 \\\"Noir\\\"\", "
        "\"listingPath\": \"C:\\\\FILES\\\\\xC3\xA9t\xC3\xA9\\u0001.BBS\", \"filesPath\": \"D:\\\\CD\\\\\", "
        "\"accessLevel\": 65535, \"copyLocal\": 1, \"maxFilesPerDay\": 20, \"maxKbPerDay\": 4096, "
        "\"excludeFromTops\": 1, \"freeDownload\": 0, \"groups\": [3, 0, 0, 255], \"allGroups\": 1, "
        "\"minAge\": 18, \"dateFormat\": 2}";
    EXPECT_NE(run.out.find(first), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("{\"number\": 2, \"empty\": true, \"name\": \"\", \"listingPath\": \"LEFT.BBS\""),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("{\"number\": 3, \"empty\": false, \"name\": \"Plain\""), std::string::npos);
    EXPECT_EQ(run.out.find("\"number\": 4"), std::string::npos);
    EXPECT_EQ(run.out.front(), '[');
    EXPECT_EQ(run.out.substr(run.out.size() - 2), "]\n");
}

// Keeps what is written and the largest piece handed over at once.
class PieceBuffer : public std::stringbuf {
public:
    std::streamsize largest = 0;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        largest = std::max(largest, n);
        return std::stringbuf::xsputn(s, n);
    }
};

// The JSON list is written record by record as the file is read, never
// gathered whole first: its memory is that of one record at any size.
TEST(ListCommand, JsonIsWrittenAsTheRecordsAreRead)
{
    TempDir dir;
    std::vector<AreaRecordBytes> records(2000, makeRecord("Area", "C:\\BBS\\AREA.BBS"));
    dir.write("QUARVEL.PRO", recordsToBytes(records));
    PieceBuffer buffer;
    std::ostream out(&buffer);
    std::ostringstream err;
    std::istringstream in;
    const int code = cli::runCli({"-d", dir.path(), "list", "--json"}, cli::CliStreams{out, err, in, false},
                                 [](std::string_view) { return std::nullopt; });
    ASSERT_EQ(code, 0) << err.str();
    EXPECT_EQ(buffer.str(), runQuarvelCli({"-d", dir.path(), "list", "--json"}).out);
    EXPECT_LT(buffer.largest, 1000) << "a record is some 500 bytes of JSON; the list is " << buffer.str().size();
}

TEST(ListCommand, EmptyFileGivesNothingAndMissingFileFails)
{
    TempDir dir;
    dir.write("QUARVEL.PRO", "");
    EXPECT_EQ(runQuarvelCli({"-d", dir.path(), "list"}).out, "");
    EXPECT_EQ(runQuarvelCli({"-d", dir.path(), "list", "--json"}).out, "[]\n");

    TempDir bare;
    const CliRun run = runQuarvelCli({"-d", bare.path(), "list"});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("QUARVEL.PRO"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

std::string groupRecord(const std::string& oemName)
{
    std::string record = oemName;
    record.resize(100, '\0');
    return record;
}

TEST(GroupsCommand, OneLinePerWholeRecordWithEmptySlots)
{
    TempDir dir;
    // 250 bytes: two whole records, the last 50 bytes are ignored.
    dir.write("FGROUPS.VK", groupRecord("Jeux et D\x82mos") + groupRecord("") + std::string(50, 'G'));
    const CliRun text = runQuarvelCli({"-d", dir.path(), "groups"});
    EXPECT_EQ(text.code, 0);
    EXPECT_EQ(text.out, "1\tJeux et D\xC3\xA9mos\n2\t" + kEmptyUtf8 + "\n");

    const CliRun json = runQuarvelCli({"-d", dir.path(), "groups", "--json"});
    EXPECT_EQ(json.code, 0);
    EXPECT_EQ(json.out, "[\n  {\"number\": 1, \"name\": \"Jeux et D\xC3\xA9mos\", \"empty\": false},\n"
                        "  {\"number\": 2, \"name\": \"\", \"empty\": true}\n]\n");
}

// Only 255 records have a group number: the rest are counted on stderr.
TEST(GroupsCommand, RecordsBeyondGroup255AreCountedNotListed)
{
    TempDir dir;
    std::string records;
    for (int n = 1; n <= 257; ++n)
        records += groupRecord("G" + std::to_string(n));
    dir.write("FGROUPS.VK", records);
    const CliRun run = runQuarvelCli({"-d", dir.path(), "groups"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 255);
    EXPECT_TRUE(run.out.ends_with("255\tG255\n"));
    EXPECT_EQ(run.err,
              "quarvel-cli groups: (2 more records in FGROUPS.VK cannot be chosen: group numbers end at 255)\n");
}

TEST(GroupsCommand, MissingFileFailsNamingIt)
{
    TempDir dir;
    const CliRun run = runQuarvelCli({"-d", dir.path(), "groups"});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("FGROUPS.VK"), std::string::npos) << run.err;
}

} // namespace
} // namespace quarvel::test
