// The select-group, select-level and select-type lines of a script: what they
// select, what they print, and the lines that are malformed.
#include "support/ScriptHarness.h"

#include "areas/GroupDefinitions.h"
#include "script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

namespace quarvel::test {
namespace {

// A: level 10, group 1, CD-ROM. B: level 0, group 2 in its last slot, all
// groups, free, excluded from TOPFILES. C: level 20, group 2. D: level
// 40000, CD-ROM, free, excluded.
void writeFixture(const TempDir& dir, bool withGroups = true)
{
    // The columns after the four group slots are the all-groups, CD-ROM, free and excluded flags.
    // Slots hold group numbers from 1, while select-group takes list positions from 0, so A in
    // group 1 is found by select-group 0.
    writeAreaFields(dir, {
                             {"A", 10, {1, 0, 0, 0}, 0, 1, 0, 0},
                             {"B", 0, {0, 0, 0, 2}, 1, 0, 1, 1},
                             {"C", 20, {0, 2, 0, 0}, 0, 0, 0, 0},
                             {"D", 40000, {0, 0, 0, 0}, 0, 1, 1, 1},
                         });
    // Two names make 0 and 1 the valid positions for select-group. The case without the file is
    // used to provoke the message that the group file could not be opened.
    if (withGroups)
        writeGroupFile(dir, {"Sysop", "Games"});
}

// Runs one script over the four fixture areas in a directory of its own, so neither files nor
// selection carry over from one case to the next. Output and errors go to separate streams,
// because the tests compare each of them exactly.
ScriptRun run(const std::string& script, bool withGroups = true)
{
    // The directory and the streams are declared before the runner, which uses them during the
    // run, so they outlive it.
    TempDir dir;
    writeFixture(dir, withGroups);
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(dir.path(), out, err);
    ScriptRun result;
    result.exitCode = runner.run(in);
    result.out = out.str();
    result.err = err.str();
    return result;
}

// Message lines go to the normal output, not to the error stream. The field after "message" is a
// number for some messages and "-" for others, such as this one.
const std::string kRefused = "message - exclamation: Enter the access level as a whole number from 0 to 65535.\n";
// Printed when neither a group nor the all-groups flag was chosen. The script goes on after it and
// still ends with exit code 0, and the selection stays as it was.
const std::string kNoGroup = "message 131 exclamation: No valid group selected and the global flag is not set. Will "
                             "not perform any updates.\n";

// The script is the full text, and expected is the whole normal output, with any message lines
// ahead of the print line.
struct SelectCase {
    const char* name;
    std::string script;
    std::string expected;
};

// Shown by its name in test listings and failures.
void PrintTo(const SelectCase& c, std::ostream* out)
{
    *out << c.name;
}

class ScriptSelect : public ::testing::TestWithParam<SelectCase> {};

// Silence on the error stream and exit code 0 are required even of the cases that print a message:
// a select line that finds no valid choice is not a failed script.
TEST_P(ScriptSelect, printsExactly)
{
    const SelectCase& c = GetParam();
    const ScriptRun r = run(c.script);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, c.expected);
}

// A star marks a selected row. Of the three numbers, the last is the row when the selection found
// exactly one and -1 when it found several. With "10 ge" the levels 10, 20 and 40000 match, so A,
// C and D are selected and B at 0 is not. Both le and ge include the level itself. The quotes keep
// the blanks around 20 within one word, and the blanks are then ignored. Cancel leaves row A
// selected, as it is at the start.
INSTANTIATE_TEST_SUITE_P(
    Level, ScriptSelect,
    ::testing::Values(
        SelectCase{"atLeast", "select-level 10 ge\nprint\n", printLine("*A:0|B:1|*C:2|*D:3", 0, 0, -1, false)},
        SelectCase{"atMost", "select-level 10 le\nprint\n", printLine("*A:0|*B:1|C:2|D:3", 0, 0, -1, false)},
        SelectCase{"zeroAtMost", "select-level 0 le\nprint\n", printLine("A:0|*B:1|C:2|D:3", 0, 0, 1, false)},
        SelectCase{"aboveTheSpinsReach", "select-level 40000 exact\nprint\n",
                   printLine("A:0|B:1|C:2|*D:3", 0, 0, 3, false)},
        SelectCase{"quotedWithBlanks", "select-level \" 20 \" exact\nprint\n",
                   printLine("A:0|B:1|*C:2|D:3", 0, 0, 2, false)},
        SelectCase{"cancel", "select-level --cancel\nprint\n", printLine("*A:0|B:1|C:2|D:3", 0, 0, 0, false)}),
    CaseName{});

// Position 1 means group number 2, which B holds in its fourth slot and C in its second, so both
// are found. A position and --all-groups widen each other: "0 --all-groups" takes A by its slot
// and B by its flag. The word none and a line without arguments lead to the same message.
INSTANTIATE_TEST_SUITE_P(
    Group, ScriptSelect,
    ::testing::Values(
        SelectCase{"firstGroup", "select-group 0\nprint\n", printLine("*A:0|B:1|C:2|D:3", 0, 0, 0, false)},
        SelectCase{"secondGroupInAnySlot", "select-group 1\nprint\n", printLine("A:0|*B:1|*C:2|D:3", 0, 0, -1, false)},
        SelectCase{"allGroupsAlone", "select-group --all-groups\nprint\n",
                   printLine("A:0|*B:1|C:2|D:3", 0, 0, 1, false)},
        SelectCase{"allGroupsOrAGroup", "select-group 0 --all-groups\nprint\n",
                   printLine("*A:0|*B:1|C:2|D:3", 0, 0, -1, false)},
        SelectCase{"none", "select-group none\nprint\n", kNoGroup + printLine("*A:0|B:1|C:2|D:3", 0, 0, 0, false)},
        SelectCase{"nothing", "select-group\n", kNoGroup},
        SelectCase{"cancel", "select-group --cancel\nprint\n", printLine("*A:0|B:1|C:2|D:3", 0, 0, 0, false)}),
    CaseName{});

// The words are location, area type, listing and how to combine them. For "local free ignore", B
// and C are local while B and D are free: or selects B, C and D, and only B meets both. Ignoring
// all three criteria clears the selection, even that of A, whereas cancel keeps the clicked row.
// In the last case the inserted row makes the list dirty, so a question comes first; answering no
// leaves the new row selected, and the CD-ROM areas A and D stay unselected.
INSTANTIATE_TEST_SUITE_P(
    Type, ScriptSelect,
    ::testing::Values(
        SelectCase{"cdRomOnly", "select-type cdrom ignore ignore or\nprint\n",
                   printLine("*A:0|B:1|C:2|*D:3", 0, 0, -1, false)},
        SelectCase{"localOrFree", "select-type local free ignore or\nprint\n",
                   printLine("A:0|*B:1|*C:2|*D:3", 0, 0, -1, false)},
        SelectCase{"localAndFree", "select-type local free ignore and\nprint\n",
                   printLine("A:0|*B:1|C:2|D:3", 0, 0, 1, false)},
        SelectCase{"restrictedAndInTopFiles", "select-type ignore restricted tops and\nprint\n",
                   printLine("*A:0|B:1|*C:2|D:3", 0, 0, -1, false)},
        SelectCase{"excluded", "select-type ignore ignore excluded or\nprint\n",
                   printLine("A:0|*B:1|C:2|*D:3", 0, 0, -1, false)},
        SelectCase{"allIgnoredSelectsNothing", "select-type ignore ignore ignore and\nprint\n",
                   printLine("A:0|B:1|C:2|D:3", 0, -1, -1, false)},
        SelectCase{"cancel", "click 2\nselect-type --cancel\nprint\n", printLine("A:0|B:1|*C:2|D:3", 2, 2, 2, false)},
        SelectCase{"unsavedChangesAnsweredNo", "key ins\nanswer no\nselect-type cdrom ignore ignore or\nprint\n",
                   "message 129 question: You must save the areas to disk before you can edit newly added areas. "
                   "Would you like to save the data now?\n" +
                       printLine("*~:32000|A:0|B:1|C:2|D:3", 0, -1, -1, true)}),
    CaseName{});

// Unlike a malformed line, the missing file does not stop the script: print still runs and shows
// the old selection, and the failure appears only in the final exit code 1.
TEST(ScriptSelectFailures, aMissingGroupFileIsToldAndEndsWithExitCode1)
{
    const ScriptRun r = run("select-group 0\nprint\n", false);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "message - stop: Could not open the group defintion file.\n" +
                         printLine("*A:0|B:1|C:2|D:3", 0, 0, 0, false));
}

// A level the dialog refuses is told, and then ends the script as a
// malformed line does: the Global pass that counted on the selection never
// runs over the areas selected before.
TEST(ScriptSelectFailures, aRefusedLevelEndsTheScriptAfterItsMessage)
{
    // One value past the range, one empty, and two that are not plain digits. The script puts each
    // in quotes, so the empty one still counts as an argument and does not turn the line into a
    // usage error.
    for (const char* level : {"70000", "", "ten", "1e3"}) {
        SCOPED_TRACE(level);
        TempDir dir;
        writeFixture(dir);
        // Read before the script runs, so that the comparison at the end shows whether anything
        // was written to the file.
        const std::string original = dir.read("QUARVEL.PRO");
        // The select-all gives the Global line rows to work on, so it would have something to
        // change if the script got that far.
        const ScriptRun r = runScript(dir, {{}, true},
                                      "select-all\nselect-level \"" + std::string(level) +
                                          "\" ge\nglobal setAccessLevel=1 accessLevel=0\nprint\n");
        EXPECT_EQ(r.exitCode, 2);
        // An exact match also proves that print on the last line was never reached, since it would
        // have added a line here.
        EXPECT_EQ(r.out, kRefused);
        EXPECT_EQ(r.err, "line 2: LEVEL '" + std::string(level) + "': the dialog refused the value\n");
        EXPECT_EQ(dir.read("QUARVEL.PRO"), original);
    }
}

// Here err is the whole error stream, including the line number and the final newline.
struct MalformedCase {
    const char* name;
    std::string script;
    std::string err;
};

// Shown by its name in test listings and failures.
void PrintTo(const MalformedCase& c, std::ostream* out)
{
    *out << c.name;
}

class ScriptSelectMalformed : public ::testing::TestWithParam<MalformedCase> {};

// The normal output is not compared, because lines ahead of the malformed one do run:
// positionNotInTheList prints once before it fails.
TEST_P(ScriptSelectMalformed, endTheScriptWithExitCode2)
{
    const MalformedCase& c = GetParam();
    const ScriptRun r = run(c.script);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, c.err);
}

// The usage text stands alone when the count, order or choice of words is wrong, and follows in
// parentheses when a single word cannot be read as a group position.
const std::string kGroupUsage = "usage: select-group [POSITION|none] [--all-groups] | select-group --cancel";
const std::string kLevelUsage = "usage: select-level LEVEL exact|le|ge | select-level --cancel";
const std::string kTypeUsage = "usage: select-type cdrom|local|ignore free|restricted|ignore tops|excluded|ignore "
                               "or|and | select-type --cancel";

INSTANTIATE_TEST_SUITE_P(
    Script, ScriptSelectMalformed,
    ::testing::Values(
        MalformedCase{"positionNotInTheList", "print\nselect-group 2\n",
                      "line 2: group position 2 is not in the group list (it has 2 entries)\n"},
        MalformedCase{"positionNotANumber", "select-group two\n",
                      "line 1: 'two' is not a group position (" + kGroupUsage + ")\n"},
        MalformedCase{"negativePosition", "select-group -1\n",
                      "line 1: '-1' is not a group position (" + kGroupUsage + ")\n"},
        MalformedCase{"twoPositions", "select-group 0 1\n", "line 1: " + kGroupUsage + "\n"},
        MalformedCase{"flagBeforePosition", "select-group --all-groups 0\n", "line 1: " + kGroupUsage + "\n"},
        MalformedCase{"cancelWithMore", "select-group --cancel 0\n",
                      "line 1: '--cancel' is not a group position (" + kGroupUsage + ")\n"},
        MalformedCase{"levelWithoutMode", "select-level 5\n", "line 1: " + kLevelUsage + "\n"},
        MalformedCase{"levelWithAnUnknownMode", "select-level 5 gt\n", "line 1: " + kLevelUsage + "\n"},
        MalformedCase{"typeWithThreeWords", "select-type cdrom free tops\n", "line 1: " + kTypeUsage + "\n"},
        MalformedCase{"typeWithAnUnknownWord", "select-type cd free tops or\n", "line 1: " + kTypeUsage + "\n"}),
    CaseName{});

} // namespace
} // namespace quarvel::test
