// The Global Area Editor's change of a record and its all-or-nothing pass.
#include "props/GlobalEdit.h"
#include "areas/AreaList.h"
#include "props/PageRules.h"
#include "support/OtherProcess.h"
#include "support/Recorders.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <ostream>
#include <random>
#include <thread>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quarvel::test {
namespace {

// Tests the global edit from the smallest piece to the largest: substituteFirst on one text field,
// applyGlobalChanges on one record, and rewriteSelectedAreas on a whole QUARVEL.PRO in a temporary
// folder. Between them, takeGlobalEditBoxes is tested, which turns the texts of the boxes into
// values or a refusal. Expected results are compared as whole fields, records or files, so that a
// stray change beside the wanted one fails too. Other processes play the program that holds the
// file and the pass that is killed midway.
std::array<std::uint8_t, kAreaTextFieldSize> field(const std::string& text, std::uint8_t behind = 0x5A)
{
    std::array<std::uint8_t, kAreaTextFieldSize> f;
    // The filler stands behind the NUL, so a test can tell a field left alone (0x5A still there)
    // from one written anew (zeros).
    f.fill(behind);
    std::memcpy(f.data(), text.data(), std::min(text.size(), f.size()));
    // A text as long as the field leaves no room for a NUL; the fieldWithoutNul case gets its 80
    // Qs that way.
    if (text.size() < f.size())
        f[text.size()] = 0;
    return f;
}

struct SubstCase {
    const char* name;
    std::string stored;
    std::string replace;
    std::string with;
    std::string expected; // the text up to its NUL; "=" when the field must stay as it was
};

// Shown by its name in test listings and failures.
void PrintTo(const SubstCase& c, std::ostream* out)
{
    *out << c.name;
}

class Substitute : public ::testing::TestWithParam<SubstCase> {};

TEST_P(Substitute, changesOnlyTheFirstOccurrence)
{
    const SubstCase& c = GetParam();
    auto f = field(c.stored);
    const auto before = f;
    substituteFirst(f, c.replace, c.with);
    // Compares the filler behind the NUL as well, so writing the same text back with zeros after
    // it would fail.
    if (c.expected == "=") {
        EXPECT_EQ(f, before);
        return;
    }
    // The new text, then NUL bytes to the end of the field.
    EXPECT_EQ(f, field(c.expected, 0));
}

// In cutTo79 the result would be 70 + 20 = 90 characters; the field takes 79 and a NUL, so 9 of
// the Bs remain. In fieldWithoutNul the search must stop at the field's end, and the last Q gives
// way to the NUL: R and 78 Qs. An empty search text counts as found at the very start, so the new
// text goes in front.
INSTANTIATE_TEST_SUITE_P(
    GlobalEdit, Substitute,
    ::testing::Values(SubstCase{"firstOnly", "C:\\FILES\\A\\C:\\FILES", "C:\\FILES", "D:\\FILES",
                                "D:\\FILES\\A\\C:\\FILES"},
                      SubstCase{"caseMatters", "c:\\files\\a", "C:\\FILES", "D:\\FILES", "="},
                      SubstCase{"noOccurrence", "E:\\CD\\", "C:\\", "D:\\", "="},
                      SubstCase{"emptyReplacePutsWithInFront", "FILES\\A", "", "C:\\", "C:\\FILES\\A"},
                      SubstCase{"emptyWithRemoves", "C:\\OLD\\FILES", "OLD\\", "", "C:\\FILES"},
                      SubstCase{"cutTo79", std::string(70, 'A') + "X", "X", std::string(20, 'B'),
                                std::string(70, 'A') + std::string(9, 'B')},
                      SubstCase{"fieldWithoutNul", std::string(80, 'Q'), "Q", "R", "R" + std::string(78, 'Q')}),
    [](const ::testing::TestParamInfo<SubstCase>& p) { return std::string(p.param.name); });

// Each record gets the same files path, so a substitution of C:\FILES finds its text in every one
// of them, whatever the seed.
AreaDefinition patterned(std::uint8_t seed)
{
    AreaDefinition d(makeRecord("Area", "C:\\LISTS\\A.BBS", seed));
    d.setFilesPath("C:\\FILES\\A\\");
    return d;
}

TEST(GlobalEdit, valuesAsTheDialogStartsThemChangeNoByte)
{
    for (std::uint8_t seed = 1; seed < 40; ++seed) {
        AreaDefinition d = patterned(seed);
        const AreaDefinition before = d;
        applyGlobalChanges(d, GlobalEditValues{});
        // The braces turn the seed into an int, as a std::uint8_t would be printed as a character.
        ASSERT_EQ(d, before) << int{seed};
    }
}

TEST(GlobalEdit, eachCheckedControlChangesItsFieldOnly)
{
    GlobalEditValues v;
    v.substFilesPath = true;
    v.filesReplace = "C:\\FILES";
    v.filesWith = "D:\\ARCHIVE";
    v.setMinAge = true;
    v.minAge = 255;
    v.setMaxFiles = true;
    v.maxFiles = 65535;
    v.setMaxKb = true;
    v.maxKb = 0x12345; // low 16 bits
    v.setAccessLevel = true;
    v.accessLevel = 10;
    v.allGroups = TriState::On;
    v.copyLocal = TriState::Off;
    v.includeInTops = TriState::On;
    v.freeDownload = TriState::Unchanged;
    // Slots 0 and 2 are not used, so their indexes 5 and 7 must not reach the record. A used slot
    // stores its index plus one: 0 becomes 1 in slot 1, and -1 becomes 0 in slot 3.
    v.groupUsed = {false, true, false, true};
    v.groupIndex = {5, 0, 7, -1}; // slot 3 on an empty group list stores 0

    AreaDefinition d = patterned(9);
    AreaDefinition expected = d;
    expected.bytes()[AreaDefinition::Offsets::filesPath] = 0;
    // A substitution leaves only NUL bytes behind the new text, so the field is cleared to its end
    // before the 13 characters go in.
    std::fill_n(expected.bytes().begin() + AreaDefinition::Offsets::filesPath, kAreaTextFieldSize, 0);
    std::memcpy(expected.bytes().data() + AreaDefinition::Offsets::filesPath, "D:\\ARCHIVE\\A\\", 13);
    expected.setMinAge(255);
    expected.setMaxFilesPerDay(65535);
    expected.setMaxKbPerDay(0x2345);
    expected.setAccessLevel(10);
    expected.setAllGroups(1);
    expected.setCopyLocal(0);
    expected.setExcludeFromTops(0);
    expected.setGroup(1, 1);
    expected.setGroup(3, 0);
    applyGlobalChanges(d, v);
    EXPECT_EQ(d, expected);

    // Starts again from values that change nothing. The first call left excludeFromTops at 0, so
    // the 1 expected below can only come from this one.
    v = GlobalEditValues{};
    v.includeInTops = TriState::Off; // the record stores the opposite
    applyGlobalChanges(d, v);
    EXPECT_EQ(d.excludeFromTops(), 1);
}

// Apply holds every box to its rule, enabled or not, in the dialog's order.
TEST(GlobalEdit, applyTakesTheBoxesByTheirRules)
{
    // 65535 and 255 are the highest numbers these boxes take; 65536 and 256 are refused below.
    GlobalEditBoxes boxes{"C:\\OLD", "D:\\NEW", "", "", "65535", "0", "255", "10"};
    GlobalEditValues taken;
    ASSERT_FALSE(takeGlobalEditBoxes(boxes, taken).has_value());
    EXPECT_EQ(taken.listReplace, "C:\\OLD");
    EXPECT_EQ(taken.listWith, "D:\\NEW");
    EXPECT_EQ(taken.maxKb, 65535u);
    EXPECT_EQ(taken.minAge, 255);
    EXPECT_EQ(taken.accessLevel, 10u);

    struct Refused {
        GlobalEditBoxes boxes;
        BoxId box;
        std::string message;
    };
    // The last two rows each hold two bad boxes, and the refusal must name the earlier one: the 80
    // characters before the x in Maximum KBytes, and 65536 before the x that follows it. An empty
    // number box is refused, not read as 0.
    const Refused refused[] = {
        {{"", "", "", "", "0", "0", "256", "0"},
         BoxId::GlobalMinAge,
         "Please enter a whole number from 0 to 255 in the box \"Minimum age\"."},
        {{"", "", "", "", "0", "0", "0", ""},
         BoxId::GlobalAccessLevel,
         "Please enter a whole number from 0 to 65535 in the box \"Access level\"."},
        {{"", "", std::string(80, 'A'), "", "x", "0", "0", "0"},
         BoxId::GlobalFilesReplace,
         "Please enter no more than 79 characters in the box \"File Location: Replace\"."},
        {{"", "", "", "", "65536", "x", "0", "0"},
         BoxId::GlobalMaxKb,
         "Please enter a whole number from 0 to 65535 in the box \"Maximum KBytes\"."},
    };
    for (const Refused& r : refused) {
        GlobalEditValues v;
        const auto refusal = takeGlobalEditBoxes(r.boxes, v);
        ASSERT_TRUE(refusal.has_value()) << r.message;
        EXPECT_EQ(refusal->box, r.box);
        EXPECT_EQ(refusal->message, r.message);
    }
}

// The file holds more than the list shows: six records and a piece of a seventh against five rows.
// Only rows 1 and 3 are selected, so the pass has to carry unselected records, a record without a
// row and the partial end over unchanged.
class GlobalPass : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<AreaRecordBytes> records;
        for (std::uint8_t i = 0; i < 6; ++i)
            records.push_back(patterned(static_cast<std::uint8_t>(i + 1)).bytes());
        original = recordsToBytes(records) + "tail"; // a partial last record
        dir.write("QUARVEL.PRO", original);
        for (int i = 0; i < 5; ++i) // one record more than rows
            list.addRow(AreaListEntry{"Row " + std::to_string(i), static_cast<std::uint32_t>(i)});
        list.setSelected(1, true);
        list.setSelected(3, true);
        values.setAccessLevel = true;
        values.accessLevel = 77;
    }
    std::string record(const std::string& bytes, int i) const
    {
        // Records lie one after another from the first byte, so record i starts at i times the
        // record size.
        return bytes.substr(static_cast<std::size_t>(i) * kAreaRecordSize, kAreaRecordSize);
    }

    TempDir dir;
    std::string original;
    AreaList list;
    GlobalEditValues values;
    ProgressRecorder progress;
};

TEST_F(GlobalPass, changesTheSelectedRecordsAndStepsForEveryRow)
{
#ifndef _WIN32
    ASSERT_EQ(::chmod(dir.file("QUARVEL.PRO").c_str(), 0640), 0); // the BBS relies on its permissions
#endif
    const GlobalPassOutcome outcome = rewriteSelectedAreas(dir.path(), list, values, progress);
    ASSERT_TRUE(outcome.ok()) << outcome.message();
    const std::string after = dir.read("QUARVEL.PRO");
    ASSERT_EQ(after.size(), original.size());
    // Goes on to record 5, which has no row and so must come through as it was.
    for (int i = 0; i < 6; ++i) {
        AreaRecordBytes bytes;
        std::memcpy(bytes.data(), after.data() + i * kAreaRecordSize, kAreaRecordSize);
        const bool changed = i == 1 || i == 3;
        EXPECT_EQ(AreaDefinition(bytes).accessLevel(),
                  changed ? 77 : patterned(static_cast<std::uint8_t>(i + 1)).accessLevel());
        if (!changed) {
            EXPECT_EQ(record(after, i), record(original, i)) << i;
        }
    }
    EXPECT_EQ(after.substr(6 * kAreaRecordSize), "tail");
    // The range is the number of rows, not of selected ones: each of the five rows shows its text
    // and then steps, changed or not.
    std::vector<std::string> expected = {"create", "range 0 5", "step 1"};
    for (int i = 0; i < 5; ++i) {
        expected.push_back("text Row " + std::to_string(i));
        expected.emplace_back("stepIt");
    }
    expected.emplace_back("destroy");
    EXPECT_EQ(progress.calls, expected);
    // The pass must not leave its work file behind once it has succeeded.
    EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
#ifndef _WIN32 // a Windows file's attributes: ReplacingWrite.replacesTheFileWholeWithItsModeOwnerAndGroup
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("QUARVEL.PRO").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
#endif
}

TEST_F(GlobalPass, aSelectedRowBeyondTheFileWritesNothing)
{
    // Records 0 to 2 remain. Row 1 still has its record but row 3 does not, and the pass must then
    // refuse as a whole, leaving record 1 unchanged too.
    dir.write("QUARVEL.PRO", original.substr(0, 3 * kAreaRecordSize)); // shortened by another program
    const GlobalPassOutcome outcome = rewriteSelectedAreas(dir.path(), list, values, progress);
    EXPECT_EQ(outcome.kind(), GlobalPassFailure::BeyondEnd);
    EXPECT_NE(outcome.message().find("QUARVEL.PRO"), std::string::npos) << outcome.message();
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original.substr(0, 3 * kAreaRecordSize));
    // The refusal comes before the progress display is created, so there is nothing to destroy.
    EXPECT_TRUE(progress.calls.empty());
}

TEST_F(GlobalPass, aUserOnlineHoldingTheFileLeavesItAlone)
{
    // A hold with this access and sharing lets no second open in, not even a reader, so the pass
    // fails at opening.
    HeldByOtherProcess bbs(dir.file("QUARVEL.PRO"), FileAccess::ReadWrite, FileShare::DenyWrite);
    ASSERT_TRUE(bbs.holding());
    const GlobalPassOutcome outcome = rewriteSelectedAreas(dir.path(), list, values, progress);
    EXPECT_EQ(outcome.kind(), GlobalPassFailure::CannotOpen);
    bbs.release();
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
}

// A full disk (the file size limit plays it) fails the pass with the file
// named and changes nothing.
TEST_F(GlobalPass, aWriteErrorChangesNothing)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no file size limit to play a full disk with";
#else
    // Runs in the child process that EXPECT_EXIT starts, so the ignored signal and the size limit,
    // which could not be raised again without privileges, never reach the other tests.
    auto passOnFullDisk = [&] {
        // By default SIGXFSZ ends the process at the limit; ignored, it lets the write fail with
        // an error that the pass can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // Room for two records, while the new file needs six and the tail, so writing breaks off
        // partway.
        const rlimit limit{kAreaRecordSize * 2, kAreaRecordSize * 2};
        setrlimit(RLIMIT_FSIZE, &limit);
        const GlobalPassOutcome outcome =
            rewriteSelectedAreas(dir.path(), list, values, progress, std::nullopt, KeptVersions{0});
        const bool told = outcome.kind() == GlobalPassFailure::ReadWrite &&
                          outcome.message().find("QUARVEL.BIN") != std::string::npos &&
                          outcome.message().find("has not been changed") != std::string::npos;
        // The parent sees only the exit code, so the verdict travels in it. The progress display
        // must be gone after a failure as well.
        _exit(told && !progress.alive ? 0 : 1);
    };
    EXPECT_EXIT(passOnFullDisk(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
    EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
#endif
}

// The pass of the kill test: a substitution over 3000 selected areas.
AreaList killedPassRows()
{
    AreaList list;
    for (int i = 0; i < 3000; ++i)
        list.addRow(AreaListEntry{"Area", static_cast<std::uint32_t>(i)});
    // The range includes both ends: rows 0 to 2999.
    list.selectRange(0, list.count() - 1);
    return list;
}

GlobalEditValues killedPassValues()
{
    GlobalEditValues values;
    values.substFilesPath = true;
    values.filesReplace = "C:\\FILES";
    values.filesWith = "C:\\FILES\\OLD";
    return values;
}

// The other process runs the pass in the folder given; it tells 's' as it
// starts.
int passToBeKilled(const std::vector<std::string>& args, TestLine& test)
{
    const AreaList list = killedPassRows();
    NullProgress none;
    // Told only once the list is built, so that the parent's delay runs over the pass and not over
    // the start of the process.
    test.tell('s');
    return rewriteSelectedAreas(args.at(0), list, killedPassValues(), none).ok() ? 0 : 1;
}
// The name must be the one the test gives to OtherProcess.
const RoleRegistration kPassToBeKilled("global-pass", &passToBeKilled);

// kill -9 at random moments: QUARVEL.PRO is always wholly old or wholly new,
// so a second run never applies a substitution twice.
TEST(GlobalPassKilled, leavesTheFileWhollyOldOrWhollyNew)
{
    TempDir dir;
    std::vector<AreaRecordBytes> records;
    // The seeds run from 1 to 250 and start over, so they fit the byte: record 249 has 250 and
    // record 250 has 1 again.
    for (int i = 0; i < 3000; ++i)
        records.push_back(patterned(static_cast<std::uint8_t>(i % 250 + 1)).bytes());
    const AreaList list = killedPassRows();
    const std::string old = recordsToBytes(records);
    dir.write("QUARVEL.PRO", old);
    NullProgress quiet;
    // Times one undisturbed pass and takes half as much again as the longest delay: 4000
    // microseconds give a span of 6000. Kills can so fall early, late or after the end. The
    // minimum of 1 keeps the remainder below from dividing by zero.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(rewriteSelectedAreas(dir.path(), list, killedPassValues(), quiet).ok());
    const auto span = std::max<long long>(
        1, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count() * 3 /
               2);
    const std::string fresh = dir.read("QUARVEL.PRO");
    // Were both versions the same, the check in each round would prove nothing.
    ASSERT_NE(fresh, old);

    // The fixed seed gives the same row of random numbers in each run; the delays still vary with
    // the measured span.
    std::mt19937 rng(3);
    for (int round = 0; round < 20; ++round) {
        // The round before may have finished its pass, so each one starts from the old bytes
        // again.
        dir.write("QUARVEL.PRO", old);
        OtherProcess pass("global-pass", {dir.path()});
        ASSERT_EQ(pass.hear(), 's');
        // the moment of the kill
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % static_cast<unsigned long long>(span)));
        (void)pass.kill();
        const std::string now = dir.read("QUARVEL.PRO");
        // A mixture of old and new records, a shortened file or a doubled substitution equals
        // neither version and fails here.
        ASSERT_TRUE(now == old || now == fresh) << "round " << round;
    }
}

} // namespace
} // namespace quarvel::test
