// `edit` in scripts: the sheet's line, the values typed into its boxes, the
// values the pages refuse, and the lines a script may not hold.
#include "support/ScriptHarness.h"

#include "areas/AreaFile.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quarvel::test {
namespace {

// Two groups, the second an empty slot.
void writeGroups(const TempDir& dir)
{
    // Two entries make 0 and 1 the valid list positions; the malformed case groupIndex3=2 depends
    // on that length.
    writeGroupFile(dir, {"Games", ""});
}

// Builds a record holding stored values the sheet cannot show as they are: date format 7 appears
// as -1, copy-local 2 as 1 and group 9 as position -1. kOddSheet is the display of exactly this
// record, so the two must change together.
AreaDefinition oddRecord()
{
    // Byte 0x82 is é in DOS code pages 437 and 850; the script and the sheet line use UTF-8, where
    // the same letter is C3 A9.
    AreaDefinition r(makeRecord("Caf\x82 Games", "C:\\BBS\\CAFE.BBS", 3));
    r.setFilesPath("C:\\FILES\\");
    r.setDateFormat(7);
    r.setAccessLevel(100);
    r.setMinAge(21);
    r.setCopyLocal(2);
    r.setFreeDownload(0);
    r.setExcludeFromTops(1);
    // 40000 and 65535 lie above 32767, so a signed 16-bit reading would show them as negative
    // numbers.
    r.setMaxFilesPerDay(40000);
    r.setMaxKbPerDay(65535);
    // A slot holds its list position plus one, or 0 when unused. With two groups, 1 shows as
    // position 0 and 2 as position 1, while 9 shows as a checked slot at position -1 because the
    // list has no such entry.
    for (std::size_t slot = 0; slot < 4; ++slot)
        r.setGroup(slot, std::array<std::uint8_t, 4>{1, 0, 9, 2}[slot]);
    r.setAllGroups(0);
    return r;
}

const std::string kOddSheet =
    "sheet {\"caption\":\"Caf\xC3\xA9 Games\",\"name\":\"Caf\xC3\xA9 Games\",\"listingPath\":\"C:\\\\BBS\\\\CAFE.BBS\","
    "\"filesPath\":\"C:\\\\FILES\\\\\",\"dateFormat\":-1,\"accessLevel\":100,\"minAge\":21,\"copyLocal\":1,"
    "\"freeDownload\":0,\"includeInTops\":0,\"maxFiles\":40000,\"maxKb\":65535,\"allGroups\":0,\"groupUsed1\":1,"
    "\"groupUsed2\":0,\"groupUsed3\":1,\"groupUsed4\":1,\"groupIndex1\":0,\"groupIndex2\":-1,\"groupIndex3\":-1,"
    "\"groupIndex4\":1}\n";

// The odd record sits between two plain ones, so that a write to the wrong offset would also
// damage a neighbour.
class ScriptEdit : public ::testing::Test {
protected:
    // Writes QUARVEL.PRO anew on each call, so a test may call it in a loop and start from the
    // same bytes. Passing false for groups skips writing the group file but does not remove one
    // that an earlier call wrote.
    ScriptRun run(const std::string& script, bool groups = true)
    {
        if (groups)
            writeGroups(dir);
        original = recordsToBytes({makeRecord("First", "", 1), oddRecord().bytes(), makeRecord("Last", "", 2)});
        dir.write("QUARVEL.PRO", original);
        return runScript(dir, {{}, true}, script);
    }
    // Reads the file again on each call, so it sees what the script stored. The pointer goes into
    // a temporary vector that lives until the end of the return expression; the index must be
    // below the record count.
    AreaDefinition record(std::size_t index) const
    {
        return decodeAreaDefinition(reinterpret_cast<const std::uint8_t*>(readRecords(dir)[index].data()));
    }

    TempDir dir;
    std::string original;
};

// Both edit and Enter open the sheet and accept it, hence two sheet lines. Storing the shown -1, 1
// and -1 in place of 7, 2 and 9 would break the byte comparison.
TEST_F(ScriptEdit, okWithoutChangesShowsTheSheetAndKeepsEveryByte)
{
    const ScriptRun r = run("click 1\nedit\nkey enter\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, kOddSheet + kOddSheet);
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
}

TEST_F(ScriptEdit, valuesAreTypedIntoTheirBoxesAndStored)
{
    const ScriptRun r = run("click 1\n"
                            "edit name=\"Caf\xC3\xA9 \\\"Two\\\"\" listingPath=d:\\new.bbs accessLevel=12 dateFormat=2 "
                            "maxFiles=65535 includeInTops=1 groupUsed2=1 groupIndex2=0 groupUsed3=0 filesPath=\n"
                            "print\n");
    ASSERT_EQ(r.err, "");
    EXPECT_NE(r.out.find("\"text\":\"Caf\xC3\xA9 \\\"Two\\\"\",\"sourceIndex\":1,\"selected\":true"),
              std::string::npos);
    const AreaDefinition after = record(1);
    // Starting from the old record makes the comparison cover the fields the line does not name:
    // copy-local must still be 2 and the fourth group slot 2.
    AreaDefinition expected = oddRecord();
    expected.setName("Caf\x82 \"Two\"");
    expected.setListingPath("D:\\NEW.BBS"); // capitals, as typed into the box
    expected.setFilesPath("");
    expected.setAccessLevel(12);
    expected.setDateFormat(2);
    expected.setMaxFilesPerDay(65535);
    expected.setExcludeFromTops(0);
    // groupIndex2=0 is stored as 1, because 0 in the record marks an unused slot; groupUsed3=0
    // therefore turns the stored 9 into 0.
    expected.setGroup(1, 1);
    expected.setGroup(2, 0);
    EXPECT_EQ(after.bytes(), expected.bytes());
    EXPECT_EQ(readRecords(dir)[0], original.substr(0, 266));
}

// A value the sheet refuses is told, then ends the script as a malformed
// line does; a Cancel judges no value at all.
TEST_F(ScriptEdit, aRefusedValueEndsTheScriptAfterItsMessageAndWritesNothing)
{
    const std::string kMaxKbRefused = "message - exclamation: Please enter a whole number from 0 to 65535 in the box "
                                      "\"Maximum Kilobytes (user/day)\".\n";
    const struct {
        std::string line;
        std::string err;
    } cases[] = {
        {"edit name=X maxKb=65536", "line 2: maxKb=65536: the sheet refused the value\n"},
        {"edit maxKb=", "line 2: maxKb=: the sheet refused the value\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The two lines after the refused one must not run: the output holds one sheet, one
        // message and no print line. The unchanged file also shows that the valid name=X of the
        // first case was not stored on its own.
        const ScriptRun r = run("click 1\n" + c.line + "\nedit name=Y\nprint\n");
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, kOddSheet + kMaxKbRefused);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
    }

    // With OK, each of these values would be refused: 10.5 holds a point, 65536 is one above the
    // maximum and 90 characters exceed the limit of 79. The sheet line is still printed, since the
    // sheet does open before it is cancelled.
    const ScriptRun r = run("click 1\nedit --cancel accessLevel=10.5 maxKb=65536 name=" + std::string(90, 'n') + "\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, kOddSheet);
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
}

TEST_F(ScriptEdit, withoutTheGroupFileTheListsAreEmpty)
{
    const ScriptRun r = run("click 1\nedit allGroups=1\n", false);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::string sheet = kOddSheet;
    // The 15 characters are the quoted key, the colon and one digit. Slots 2 and 3 need no
    // replacement because they show -1 already.
    sheet.replace(sheet.find("\"groupIndex1\":0"), 15, "\"groupIndex1\":-1");
    sheet.replace(sheet.find("\"groupIndex4\":1"), 15, "\"groupIndex4\":-1");
    EXPECT_EQ(r.out, sheet + "message - stop: Cannot load group definitions.\n");
    AreaDefinition expected = oddRecord();
    expected.setAllGroups(1); // the stored groups stay
    EXPECT_EQ(record(1).bytes(), expected.bytes());
}

TEST_F(ScriptEdit, aNewRowIsSavedFirstThenEdited)
{
    // The answer is given before the line that raises the question. Saving first gives the new row
    // a record of its own at index 2, which moves the old third record to index 3.
    const ScriptRun r = run("click 2\ninsert\nanswer yes\nedit name=Fresh\nprint\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("{\"text\":\"Fresh\",\"sourceIndex\":2,\"selected\":true}"), std::string::npos);
    ASSERT_EQ(readRecords(dir).size(), 4u);
    EXPECT_EQ(record(2).name(), "Fresh");
    EXPECT_EQ(readRecords(dir)[3], original.substr(2 * 266));
}

TEST_F(ScriptEdit, aUserOnlineGives121AndNothingChanges)
{
    writeGroups(dir);
    original = recordsToBytes({makeRecord("Only", "", 1)});
    dir.write("QUARVEL.PRO", original);
    // The file stays open for writing while the script runs, so the script cannot get at it. It is
    // closed before the bytes are read back.
    auto held = AreaFile::open(areaFilePath(dir.path()), AreaFileUse::EditWrite); // the BBS writing
    ASSERT_TRUE(held);
    const ScriptRun r = runScript(dir, {{}, true}, "edit name=X\n");
    (void)held->close();
    // Code 1 means that an operation failed; a line the script may not hold gives 2.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out.substr(0, 12), "message 121 ");
    EXPECT_EQ(r.out.find("sheet"), std::string::npos);
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
}

struct MalformedCase {
    const char* name;
    std::string line;
    std::string err;
};

// Shown by its name in test listings and failures.
void PrintTo(const MalformedCase& c, std::ostream* out)
{
    *out << c.name;
}

class ScriptEditMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(ScriptEditMalformed, endsTheScriptWithNothingWritten)
{
    const MalformedCase& c = GetParam();
    TempDir dir;
    writeGroups(dir);
    const ScriptRun r = runScript(dir, {{"A", "B"}, false}, "click 1\n" + c.line + "\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "line 2: " + c.err + "\n");
    // A second directory gets a file built from the same names, and its bytes serve as the
    // untouched original.
    TempDir fresh;
    EXPECT_EQ(dir.read("QUARVEL.PRO"), writeAreaFile(fresh, {"A", "B"}));
}

// Cases that begin with a valid name=Z show that one bad field rejects the whole line. Digits that
// are merely too large, such as maxKb=65536, are not in this list: they reach the sheet, which
// answers with its own message. The 80-character name is the shortest one past the limit of 79.
INSTANTIATE_TEST_SUITE_P(
    Edit, ScriptEditMalformed,
    ::testing::Values(
        MalformedCase{"unknownField", "edit title=X",
                      "unknown field 'title' (fields: name, listingPath, filesPath, dateFormat, accessLevel, minAge, "
                      "copyLocal, freeDownload, includeInTops, maxFiles, maxKb, allGroups, groupUsed1, groupUsed2, "
                      "groupUsed3, groupUsed4, groupIndex1, groupIndex2, groupIndex3, groupIndex4)"},
        MalformedCase{"notFieldEqualsValue", "edit name",
                      "'name' is not FIELD=VALUE (usage: edit [--cancel] [FIELD=VALUE ...])"},
        MalformedCase{"dateFormatTheListLacks", "edit dateFormat=3", "dateFormat=3: the value must be -1 to 2"},
        MalformedCase{"checkStateNotZeroOrOne", "edit groupUsed1=2", "groupUsed1=2: the value must be 0 to 1"},
        MalformedCase{"groupPositionBeyondTheList", "edit name=Z groupIndex3=2",
                      "groupIndex3=2: the group lists hold 2 entries"},
        // The digits-only boxes would drop what the value holds besides digits.
        MalformedCase{"decimalPoint", "edit accessLevel=10.5",
                      "accessLevel=10.5: the box takes only the digits 0 to 9"},
        MalformedCase{"exponent", "edit accessLevel=1e3", "accessLevel=1e3: the box takes only the digits 0 to 9"},
        MalformedCase{"sign", "edit minAge=-5", "minAge=-5: the box takes only the digits 0 to 9"},
        MalformedCase{"hexadecimal", "edit accessLevel=0x10", "accessLevel=0x10: the box takes only the digits 0 to 9"},
        MalformedCase{"blank", "edit minAge=\" 5\"", "minAge= 5: the box takes only the digits 0 to 9"},
        MalformedCase{"pastTheTypingLimit", "edit name=" + std::string(80, 'n'),
                      "name=" + std::string(80, 'n') + ": the box takes at most 79 characters"},
        MalformedCase{"fieldTwice", "edit name=Z accessLevel=1 name=Y", "field 'name' is given twice"},
        MalformedCase{"cancelAfterAField", "edit name=Z --cancel",
                      "'--cancel' is not FIELD=VALUE (usage: edit [--cancel] [FIELD=VALUE ...])"}),
    CaseName{});

} // namespace
} // namespace quarvel::test
