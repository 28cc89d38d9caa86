// `global` in scripts: the values set in the Global Area Editor's controls,
// what the pass then writes (and leaves byte for byte), the values its boxes
// refuse, and the lines a script may not hold.
#include "support/ScriptHarness.h"

#include "script/ScriptGlobal.h"
#include "script/ScriptRunner.h"
#include "script/ScriptServices.h"
#include "support/OtherProcess.h"
#include "support/Recorders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <sys/stat.h>

namespace quarvel::test {
namespace {

// count may be 0 to 2; a larger one would run past the end of names.
void writeGroups(const TempDir& dir, int count = 2)
{
    const std::vector<std::string> names = {"Games", "Utils"};
    writeGroupFile(dir, {names.begin(), names.begin() + count});
}

// Four areas whose paths all hold C:\FILES twice, and whose flags and group
// bytes differ; every other byte is a pattern of its own.
AreaDefinition fixtureRecord(std::size_t i)
{
    // i must be below 4, the length of this array.
    const char* names[] = {"First", "Second", "Third", "Fourth"};
    AreaDefinition r(
        makeRecord(names[i], "C:\\LISTS\\" + std::string(names[i]) + ".BBS", static_cast<std::uint8_t>(i + 1)));
    // Record 2 has its path in lower case, to show that the search for the Replace text respects
    // case.
    r.setFilesPath(i == 2 ? "c:\\files\\t\\c:\\files" : "C:\\FILES\\A\\C:\\FILES");
    const auto flag = static_cast<std::uint8_t>(i % 3); // 0, 1, 2, 0: a stored 2 is kept too
    r.setCopyLocal(flag);
    // Gives 1, 0, 1, 0, the opposite of the all-groups flag set below, so that mixing up the two
    // bytes would show.
    r.setFreeDownload(static_cast<std::uint8_t>(1 - i % 2));
    r.setExcludeFromTops(flag);
    r.setAllGroups(static_cast<std::uint8_t>(i % 2));
    // Record 0 gets 3 to 6, record 1 gets 13 to 16, and so on. All of them are above 2, the
    // highest value a list of two groups can store, so a kept slot cannot be mistaken for a
    // written one.
    for (std::size_t slot = 0; slot < kAreaGroupSlots; ++slot)
        r.setGroup(slot, static_cast<std::uint8_t>(10 * i + slot + 3));
    return r;
}

// A text field as the pass stores it: the text, then NUL bytes to its end.
void storeField(AreaDefinition& r, std::size_t offset, const std::string& text)
{
    // Clearing the whole field first matters because the comparison includes the bytes behind the
    // text. The text must not be longer than kAreaTextFieldSize.
    std::memset(r.bytes().data() + offset, 0, kAreaTextFieldSize);
    std::memcpy(r.bytes().data() + offset, text.data(), text.size());
}

// Which file is at path (its inode, its file index on Windows).
std::uint64_t inodeOf(const std::string& path)
{
    // Yields 0 when no stamp can be had, so a file that has vanished also counts as changed.
    auto stamp = fileStampAt(path);
    return stamp ? stamp->file : 0;
}

// Tests compare both the bytes and the identity of the file. The second tells a pass that wrote
// the same bytes back from a pass that did not run.
class ScriptGlobal : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeGroups(dir);
        std::vector<AreaRecordBytes> records;
        for (std::size_t i = 0; i < 4; ++i)
            records.push_back(fixtureRecord(i).bytes());
        original = recordsToBytes(records);
        dir.write("QUARVEL.PRO", original);
        // Taken after the write, so that it belongs to the file the script will find.
        originalInode = inodeOf(dir.file("QUARVEL.PRO"));
    }
    // Does not restore the file: a second call in the same test works on what the first one left.
    ScriptRun run(const std::string& script) { return runScript(dir, {{}, true}, script); }
    // Decodes from the file as it is now; an index past the last record throws from at().
    AreaDefinition record(std::size_t index) const
    {
        return decodeAreaDefinition(reinterpret_cast<const std::uint8_t*>(readRecords(dir).at(index).data()));
    }
    // Relies on the pass putting a new file in place of the old one. Writing into the existing
    // file would go unnoticed here.
    bool rewritten() const { return inodeOf(dir.file("QUARVEL.PRO")) != originalInode; }

    TempDir dir;
    std::string original;
    std::uint64_t originalInode = 0;
};

TEST_F(ScriptGlobal, substitutesTheFirstOccurrenceOnTheSelectedRowsOnly)
{
    // Typed in lower case, the Replace text reaches the record in capitals,
    // so the stored lower-case path of row 2 does not match; an empty
    // Replace puts the With text in front.
    const ScriptRun r = run("click 1\nctrl-click 2\n"
                            "global substFilesPath=1 filesReplace=c:\\files filesWith=d:\\new "
                            "substListPath=1 listReplace= listWith=\"x:\\\\\"\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const std::vector<std::string> after = readRecords(dir);
    ASSERT_EQ(after.size(), 4u);
    // A record is 266 bytes long, so this is the first record and the next line the fourth,
    // neither of them selected.
    EXPECT_EQ(after[0], original.substr(0, 266));
    EXPECT_EQ(after[3], original.substr(3 * 266));

    AreaDefinition second = fixtureRecord(1);
    // Typed as c:\files and d:\new, both texts act in capitals. The first C:\FILES is replaced and
    // the second one stays.
    storeField(second, AreaDefinition::Offsets::filesPath, "D:\\NEW\\A\\C:\\FILES");
    storeField(second, AreaDefinition::Offsets::listingPath, "X:\\C:\\LISTS\\Second.BBS");
    EXPECT_EQ(record(1).bytes(), second.bytes());
    // Its files path is left as fixtureRecord made it, while the listing path changes as in the
    // other selected record.
    AreaDefinition third = fixtureRecord(2);
    storeField(third, AreaDefinition::Offsets::listingPath, "X:\\C:\\LISTS\\Third.BBS");
    EXPECT_EQ(record(2).bytes(), third.bytes());
}

TEST_F(ScriptGlobal, everyControlAsItStartsWritesEveryRecordBackByteForByte)
{
    // The second line sets every control to the value it opens with.
    for (const char* line : {"global\n", "global substFilesPath=0 substListPath=0 setAccessLevel=0 setMinAge=0 "
                                         "setMaxFiles=0 setMaxKb=0 filesReplace= filesWith= listReplace= listWith= "
                                         "copyLocal=2 freeDownload=2 includeInTops=2 allGroups=2 accessLevel=0 "
                                         "minAge=0 maxFiles=0 maxKb=0 groupUsed1=0 groupUsed2=0 groupUsed3=0 "
                                         "groupUsed4=0 groupIndex1=0 groupIndex2=0 groupIndex3=0 groupIndex4=0\n"}) {
        SCOPED_TRACE(line);
        // Read again for each line, since the pass of the previous round has already replaced the
        // file.
        const std::uint64_t before = inodeOf(dir.file("QUARVEL.PRO"));
        const ScriptRun r = run(std::string("select-all\n") + line);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(inodeOf(dir.file("QUARVEL.PRO")), before); // the pass ran and replaced the file
        // The stored flags include a 2 and the group bytes exceed the list, so normalising any of
        // them on the way would show here.
        EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
    }
}

// The values are those of a three-state box: 0 clears the flag, 1 sets it and 2 leaves the stored
// byte as it is.
struct FlagCase {
    const char* name;
    int copyLocal;
    int freeDownload;
    int includeInTops;
    int allGroups;
};

// Shown by its name in test listings and failures.
void PrintTo(const FlagCase& c, std::ostream* out)
{
    *out << c.name;
}

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one of ScriptGlobal.
class ScriptGlobalFlags : public ScriptGlobal, public ::testing::WithParamInterface<FlagCase> {};

// The three selected rows store 0, 1 and 2 in copy-local and exclude-from-tops, so each setting
// meets each stored value.
TEST_P(ScriptGlobalFlags, setEachSelectedRecordOrLeaveItsByte)
{
    const FlagCase& c = GetParam();
    const ScriptRun r =
        run("click 0\nctrl-click 1\nctrl-click 2\nglobal copyLocal=" + std::to_string(c.copyLocal) +
            " freeDownload=" + std::to_string(c.freeDownload) + " includeInTops=" + std::to_string(c.includeInTops) +
            " allGroups=" + std::to_string(c.allGroups) + "\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (std::size_t i = 0; i < 3; ++i) {
        AreaDefinition expected = fixtureRecord(i);
        if (c.copyLocal != 2)
            expected.setCopyLocal(static_cast<std::uint8_t>(c.copyLocal));
        if (c.freeDownload != 2)
            expected.setFreeDownload(static_cast<std::uint8_t>(c.freeDownload));
        if (c.includeInTops != 2) // the record stores the opposite
            expected.setExcludeFromTops(c.includeInTops == 0 ? 1 : 0);
        if (c.allGroups != 2)
            expected.setAllGroups(static_cast<std::uint8_t>(c.allGroups));
        EXPECT_EQ(record(i).bytes(), expected.bytes()) << "record " << i;
    }
    // The fourth row is not selected and must keep its bytes in all cases.
    EXPECT_EQ(readRecords(dir)[3], original.substr(3 * 266));
}

// The mixed case sets two flags and keeps two, which would reveal a control wired to the wrong
// byte.
INSTANTIATE_TEST_SUITE_P(Global, ScriptGlobalFlags,
                         ::testing::Values(FlagCase{"checkedSetsOne", 1, 1, 1, 1},
                                           FlagCase{"uncheckedSetsZero", 0, 0, 0, 0},
                                           FlagCase{"indeterminateKeepsEachByte", 2, 2, 2, 2},
                                           FlagCase{"mixed", 1, 2, 0, 2}),
                         CaseName{});

TEST_F(ScriptGlobal, aGroupSlotStoresItsListPositionPlusOneAndTheOthersKeepTheirs)
{
    // Slot 2 is checked without a position and takes the one its list starts on. Slot 3 gets a
    // position but is not checked, so its stored value stays.
    const ScriptRun r = run("click 1\nctrl-click 3\nglobal groupUsed2=1 groupUsed4=1 groupIndex4=1 groupIndex3=1\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (std::size_t i : {1u, 3u}) {
        AreaDefinition expected = fixtureRecord(i);
        expected.setGroup(1, 1); // the list starts on the first group
        // Position 1 plus one.
        expected.setGroup(3, 2);
        EXPECT_EQ(record(i).bytes(), expected.bytes()) << "record " << i;
    }
    EXPECT_EQ(readRecords(dir)[0], original.substr(0, 266));
}

TEST_F(ScriptGlobal, withAnEmptyGroupFileACheckedSlotStoresZero)
{
    // Replaces the two groups from SetUp. An empty file still loads, unlike a missing one, and
    // gives lists without entries.
    dir.write("FGROUPS.VK", "");
    ScriptRun r = run("click 1\nglobal groupUsed1=1\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    AreaDefinition expected = fixtureRecord(1);
    // The first slot of this record held 13; checking it with nothing to choose from overwrites
    // that with 0.
    expected.setGroup(0, 0);
    EXPECT_EQ(record(1).bytes(), expected.bytes());

    // Naming position 0 outright is a different matter: there is no such entry, so the line itself
    // is rejected with code 2.
    r = run("click 1\nglobal groupUsed1=1 groupIndex1=0\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "line 2: groupIndex1=0: the group lists hold 0 entries\n");
}

// A case is the fields to set and the parts of the two texts that must follow: the message on
// standard output and the error on stderr.
struct RefusalCase {
    const char* name;
    std::string fields;
    std::string box; // as the message names it
    int maximum;
    std::string refused; // FIELD=VALUE, as the line gave it
};

// Shown by its name in test listings and failures.
void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.name;
}

class ScriptGlobalRefusal : public ScriptGlobal, public ::testing::WithParamInterface<RefusalCase> {};

// The message, then the end of the script as for a malformed line: the print
// after it never runs.
TEST_P(ScriptGlobalRefusal, showsTheMessageEndsTheScriptAndWritesNothing)
{
    const RefusalCase& c = GetParam();
    // The valid setMaxFiles=1 maxFiles=7 shares the line with the refused value, so the unchanged
    // file proves that one refusal holds back the other changes as well.
    const ScriptRun r = run("select-all\nglobal setMaxFiles=1 maxFiles=7 " + c.fields + "\nprint\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "message - exclamation: Please enter a whole number from 0 to " + std::to_string(c.maximum) +
                         " in the box \"" + c.box + "\".\n");
    EXPECT_EQ(r.err, "line 2: " + c.refused + ": the dialog refused the value\n");
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
    EXPECT_FALSE(rewritten());
}

// The checkbox beside a number does not decide whether the number is checked: minAge=256 is
// refused without setMinAge, and an emptied access level with its box off. These boxes also
// receive text such as 12ab and judge it themselves, whereas the edit command rejects such text as
// malformed before its sheet does.
INSTANTIATE_TEST_SUITE_P(
    Global, ScriptGlobalRefusal,
    ::testing::Values(RefusalCase{"minAge256", "setMinAge=1 minAge=256", "Minimum age", 255, "minAge=256"},
                      RefusalCase{"aDisabledBoxIsHeldToItsRuleToo", "minAge=256", "Minimum age", 255, "minAge=256"},
                      RefusalCase{"accessLevelEmptiedThenDisabled", "accessLevel= setAccessLevel=0", "Access level",
                                  65535, "accessLevel="},
                      RefusalCase{"maxKbNotAWholeNumber", "setMaxKb=1 maxKb=12ab", "Maximum KBytes", 65535,
                                  "maxKb=12ab"}),
    CaseName{});

TEST_F(ScriptGlobal, minAge255IsAccepted)
{
    // 255 is the largest value one byte can hold. The access level passes with blanks around it,
    // but is not stored because setAccessLevel is off.
    const ScriptRun r = run("click 2\nglobal setMinAge=1 minAge=255 accessLevel=\" 65535 \"\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    AreaDefinition expected = fixtureRecord(2);
    expected.setMinAge(255);
    EXPECT_EQ(record(2).bytes(), expected.bytes());
}

TEST(ScriptGlobalDialog, aRefusalIsShownWithTheEditorsCaption)
{
    // Calls the dialog directly, since the message line a script prints does not include the
    // caption.
    ScriptedPrompt prompt;
    ScriptGlobalDialog dialog(prompt, "Quarvel/95", CodePages::defaults());
    dialog.setPending({{"minAge", "256"}}, false, 1);
    // The message must already have been shown when the exception leaves the call, which the next
    // checks confirm.
    EXPECT_THROW(dialog.askGlobalEdit({"Games"}), MisfitAnswer);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].caption, "Quarvel/95");
    EXPECT_EQ(prompt.shown[0].icon, MessageIcon::Exclamation);
}

TEST_F(ScriptGlobal, cancelAfterSettingEverythingLeavesTheFileAlone)
{
    // Cancel takes nothing from the boxes, so a value their rules refuse
    // shows no message either.
    const ScriptRun r =
        run("select-all\nglobal --cancel substFilesPath=1 substListPath=1 setAccessLevel=1 setMinAge=1 setMaxFiles=1 "
            "setMaxKb=1 filesReplace=C: filesWith=D: listReplace=C: listWith=E: copyLocal=1 freeDownload=0 "
            "includeInTops=0 allGroups=1 accessLevel=9 minAge=999 maxFiles=1 maxKb=2 groupUsed1=1 groupUsed2=1 "
            "groupUsed3=1 groupUsed4=1 groupIndex1=1 groupIndex2=1 groupIndex3=0 groupIndex4=1\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    // The bytes alone would not be enough: the identity check below shows that no pass ran at all.
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
    EXPECT_FALSE(rewritten());
}

// The dialog cannot open without its group lists: the pass does not run,
// and the script says so by its exit code, as select-group does.
TEST_F(ScriptGlobal, anUnreadableGroupFileEndsWithExitCode1)
{
    // Removes the file SetUp wrote. Having no file is an error, while an empty one is not.
    std::filesystem::remove(dir.file("FGROUPS.VK"));
    const ScriptRun r = run("select-all\nglobal setMinAge=1 minAge=3\nprint\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "");
    // Finding the text at position 0 makes this a test of how the output begins. The print line
    // right after the message shows that the script went on, although its exit code is 1.
    EXPECT_EQ(r.out.rfind("message - stop: Unable to load group definitions.\n{\"rows\":", 0), 0u) << r.out;
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
    EXPECT_FALSE(rewritten());
}

TEST_F(ScriptGlobal, aDirtyListIsSavedFirstOrNoDialogOpens)
{
    // Insert Empty at row 1; then rows 1 and 2 selected.
    const std::string prefix = "click 1\ninsert\nclick 1\nctrl-click 2\n";
    // No: the dialog would refuse 256 with a message; none comes.
    ScriptRun r = run(prefix + "answer no\nglobal setMinAge=1 minAge=256\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("message 129 question: ", 0), 0u) << r.out;
    // The first line end is also the last character, so the question is the whole output.
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);

    // The file is still the original here, because the answer no kept the first script from
    // saving. The prefix selects the new row and the old second record, which are now rows 1 and
    // 2.
    r = run(prefix + "answer yes\nglobal setMinAge=1 minAge=33\nprint\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\"dirty\":0"), std::string::npos) << r.out;
    const std::vector<std::string> after = readRecords(dir);
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(after[0], original.substr(0, 266));
    // The new row was saved as zeros and then got its age, so nothing else in it may differ from
    // zero.
    AreaDefinition fresh(AreaRecordBytes{});
    fresh.setMinAge(33);
    EXPECT_EQ(record(1).bytes(), fresh.bytes()); // the saved new row, then changed
    AreaDefinition second = fixtureRecord(1);
    second.setMinAge(33);
    EXPECT_EQ(record(2).bytes(), second.bytes());
    // The insert moved the later records down by one: old record 2 is now at index 3 and old
    // record 3 at index 4.
    EXPECT_EQ(after[3], original.substr(2 * 266, 266));
    EXPECT_EQ(after[4], original.substr(3 * 266));
}

TEST_F(ScriptGlobal, theBbsHoldingTheFileForWritingGives121AndNothingChanges)
{
    // Declared outside the action so that the hold lasts after the script has ended and can be
    // released by hand.
    std::unique_ptr<HeldByOtherProcess> bbs;
    // The hold has to begin in the middle of the script: after the list has been loaded and
    // selected, but before global opens the file. Held from the start, the file could already fail
    // to load.
    StagedScript script(
        "select-all\n",
        [&] {
            bbs = std::make_unique<HeldByOtherProcess>(dir.file("QUARVEL.PRO"), FileAccess::ReadWrite,
                                                       FileShare::DenyWrite);
        },
        "global setMinAge=1 minAge=21 copyLocal=1\nprint\n");
    std::istream in(&script);
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = ScriptRunner(dir.path(), out, err).run(in);
    // Without this check the test could pass or fail for another reason than the hold.
    ASSERT_TRUE(bbs && bbs->holding());
    // Released before the file is read back for the comparison.
    bbs->release();
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str().rfind("message 121 stop: Unable to load data.", 0), 0u) << out.str();
    EXPECT_NE(out.str().find("\"dirty\":0"), std::string::npos); // the script went on
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
    // The failed pass must not leave a QUARVEL.BIN in the directory either.
    EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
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

class ScriptGlobalMalformed : public ScriptGlobal, public ::testing::WithParamInterface<MalformedCase> {};

// The bad line is the second, after select-all. Empty output means that no dialog message came and
// that the print after it did not run.
TEST_P(ScriptGlobalMalformed, endsTheScriptWithNothingWritten)
{
    const MalformedCase& c = GetParam();
    const ScriptRun r = run("select-all\n" + c.line + "\nprint\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "line 2: " + c.err + "\n");
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
    EXPECT_FALSE(rewritten());
}

// Several cases put a valid setMinAge=1 in front of the error, so applying fields one by one would
// change the file. A position is checked against the two loaded groups, so 2 is one too many.
// Unlike edit, global does not accept -1 as a position.
INSTANTIATE_TEST_SUITE_P(
    Global, ScriptGlobalMalformed,
    ::testing::Values(
        MalformedCase{"unknownField", "global setMinAge=1 age=3",
                      "unknown field 'age' (fields: substFilesPath, substListPath, setAccessLevel, setMinAge, "
                      "setMaxFiles, setMaxKb, filesReplace, filesWith, listReplace, listWith, copyLocal, freeDownload, "
                      "includeInTops, allGroups, accessLevel, minAge, maxFiles, maxKb, groupUsed1, groupUsed2, "
                      "groupUsed3, groupUsed4, groupIndex1, groupIndex2, groupIndex3, groupIndex4)"},
        MalformedCase{"positionBeyondTheList", "global setMinAge=1 groupUsed3=1 groupIndex3=2",
                      "groupIndex3=2: the group lists hold 2 entries"},
        MalformedCase{"noPosition", "global groupIndex1=-1",
                      "groupIndex1=-1: the value must be a list position (0 for the first group)"},
        MalformedCase{"threeStateOutOfRange", "global includeInTops=3",
                      "includeInTops=3: the value must be 0 (unchecked), 1 (checked) or 2 (indeterminate)"},
        MalformedCase{"checkStateNotZeroOrOne", "global setMaxKb=on", "setMaxKb=on: the value must be 0 or 1"},
        MalformedCase{"notFieldEqualsValue", "global minAge",
                      "'minAge' is not FIELD=VALUE (usage: global [--cancel] [FIELD=VALUE ...])"},
        MalformedCase{"fieldTwice", "global setMinAge=1 minAge=3 setMinAge=0", "field 'setMinAge' is given twice"},
        MalformedCase{"textPastTheTypingLimit", "global substFilesPath=1 filesWith=" + std::string(80, 'D'),
                      "filesWith=" + std::string(80, 'D') + ": the box takes at most 79 characters"},
        MalformedCase{"cancelAfterAField", "global minAge=1 --cancel",
                      "'--cancel' is not FIELD=VALUE (usage: global [--cancel] [FIELD=VALUE ...])"}),
    CaseName{});

} // namespace
} // namespace quarvel::test
