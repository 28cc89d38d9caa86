// Undo and Redo through the script, so that every command runs as the
// window runs it: each command that changed rows, then undo, shows the state
// before it (rows, selection, caret, anchor, find position, dirty flag), and
// redo the state after it, also with clicks made in between; a command that
// changed no row is no step; Save, Reload and Edit Current's write forget
// every step.
#include "res/Texts.h"
#include "script/ScriptOutput.h"
#include "support/ScriptHarness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

namespace quarvel::test {
namespace {

const std::vector<std::string> kAtoF = {"A", "B", "C", "D", "E", "F"};
const std::vector<std::string> kHoles = {"A", "", "C", "", "E", "F"};
const std::vector<std::string> kSortRows = {"Zulu", "delta", "Alpha", "x-ray", "bravo", "Echo"};

// The print lines of the output, without the messages.
std::vector<std::string> printed(const std::string& out)
{
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("{\"rows\":", 0) == 0)
            lines.push_back(line);
    }
    return lines;
}

struct StepCase {
    const char* name;
    std::vector<std::string> areas;
    std::string setUp;   // selection, anchor, find position, queued answers
    std::string command; // one line
};

void PrintTo(const StepCase& c, std::ostream* out)
{
    *out << c.name;
}

class EachCommandIsAStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(EachCommandIsAStep, undoGivesTheStateBeforeAndRedoTheStateAfter)
{
    const StepCase& c = GetParam();
    TempDir dir;
    // Clicks between the steps change the selection, the caret, the anchor
    // and the find position, which undo and redo put back as they were.
    const ScriptRun run = runScript(dir, {c.areas, false},
                                    c.setUp + "print\n" + c.command + "\nprint\nclick 0\nundo\nprint\n" +
                                        "click 1\nctrl-click 2\nredo\nprint\nundo\nprint\nredo\nredo\nprint\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
    const std::vector<std::string> p = printed(run.out);
    ASSERT_EQ(p.size(), 6u) << run.out;
    EXPECT_NE(p[1], p[0]) << "the command changed nothing";
    EXPECT_EQ(p[2], p[0]) << "undo";
    EXPECT_EQ(p[3], p[1]) << "redo";
    EXPECT_EQ(p[4], p[0]) << "undo again";
    EXPECT_EQ(p[5], p[1]) << "a second redo without a step to redo";
}

INSTANTIATE_TEST_SUITE_P(
    Commands, EachCommandIsAStep,
    ::testing::Values(
        StepCase{"insert", kAtoF, "click 2\nctrl-click 4\n", "insert"},
        StepCase{"insertKey", kAtoF, "click 5\n", "key ins"}, StepCase{"deleteOne", kAtoF, "click 3\n", "delete"},
        StepCase{"deleteTheLastRow", kAtoF, "click 5\n", "key del"},
        StepCase{"deleteSeveral", kAtoF, "click 1\nctrl-click 3\nctrl-click 4\nanswer yes\n", "delete"},
        StepCase{"clear", kAtoF, "click 1\nctrl-click 4\n", "clear"},
        StepCase{"clearKey", kAtoF, "click 0\n", "key back"}, StepCase{"clone", kAtoF, "click 2\n", "clone"},
        StepCase{"cloneOfAClone", kAtoF, "click 2\nclone\n", "clone"},
        StepCase{"pack", kHoles, "click 4\nctrl-click 1\nanswer ok\n", "pack"},
        StepCase{"moveUp", kAtoF, "click 3\n", "move-up"}, StepCase{"moveDown", kAtoF, "click 0\n", "move-down"},
        StepCase{"swap", kAtoF, "click 0\nctrl-click 5\n", "swap"},
        StepCase{"moveSelected", kAtoF, "click 1\nctrl-click 3\nctrl-click 4\n", "move"},
        StepCase{"moveSelectedAfterAFind", kAtoF, "click 4\nctrl-click 1\nfind C\nfind-close\n", "move"},
        StepCase{"sortAscending", kSortRows, "click 1\nctrl-click 2\nctrl-click 4\nctrl-click 5\n", "sort-ascending"},
        StepCase{"sortPopupDescending", kSortRows, "select-all\n", "sort desc"}),
    CaseName{});

// A command that changed no row adds no step: the undo that follows takes
// back the step before it, an insertion at row 2 (or a clone of row 2).
struct NoStepCase {
    const char* name;
    std::string setUp; // after the step before, whose new row 2 or 3 is selected
    std::string command;
    std::string stepBefore = "insert\n";
};

void PrintTo(const NoStepCase& c, std::ostream* out)
{
    *out << c.name;
}

class NoRowChanged : public ::testing::TestWithParam<NoStepCase> {};

TEST_P(NoRowChanged, addsNoStep)
{
    const NoStepCase& c = GetParam();
    TempDir dir;
    const ScriptRun run = runScript(
        dir, {kAtoF, false}, "click 2\nprint\n" + c.stepBefore + c.setUp + c.command + "\nundo\nprint\nundo\nprint\n");
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> p = printed(run.out);
    ASSERT_EQ(p.size(), 3u) << run.out;
    EXPECT_EQ(p[1], p[0]) << "the undo took back the insertion";
    EXPECT_EQ(p[2], p[0]) << "nothing more to undo";
}

INSTANTIATE_TEST_SUITE_P(
    Commands, NoRowChanged,
    ::testing::Values(NoStepCase{"moveUpOnTheFirstRow", "click 0\n", "move-up"},
                      NoStepCase{"moveDownOnTheLastRow", "click 6\n", "move-down"},
                      NoStepCase{"clearOfAnEmptyDefinition", "", "clear"},
                      NoStepCase{"deleteWithNothingSelected", "unselect-all\n", "delete"},
                      NoStepCase{"packWithoutAnEmptyDefinition", "click 3\nctrl-click 4\n", "pack", "clone\n"},
                      NoStepCase{"moveOfABlockAlreadyInPlace", "click 3\nctrl-click 4\n", "move"},
                      NoStepCase{"selectionAndFind", "select-all\nfind B\nfind-close\n", "unselect-all"},
                      NoStepCase{"editCancelled", "click 1\n", "edit --cancel"}),
    CaseName{});

TEST(UndoHistory, undoAndRedoWithoutAStepChangeNothing)
{
    TempDir dir;
    const ScriptRun run = runScript(dir, {kAtoF, false}, "click 3\nundo\nredo\nprint\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, printLine("A:0|B:1|C:2|*D:3|E:4|F:5", 3, 3, 3, false));
}

TEST(UndoHistory, anInsertionIntoAnEmptyListAndBack)
{
    TempDir dir;
    const ScriptRun run = runScript(dir, {{}, true}, "insert\nundo\nprint\nredo\nprint\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "message - information: " + escapeMessageText(texts::areaFileMissing(dir.path())) + "\n" +
                           printLine("", -1, -1, -1, false) + printLine("*~:32000", 0, -1, -1, true));
}

TEST(UndoHistory, stepsUndoneInTurnAndANewStepDropsTheRedoSteps)
{
    TempDir dir;
    const ScriptRun run = runScript(dir, {kAtoF, false},
                                    "click 1\nmove-down\nmove-down\nclone\nundo\nundo\nprint\nclick "
                                    "0\nmove-down\nredo\nprint\nundo\nundo\nprint\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, printLine("A:0|C:2|*B:1|D:3|E:4|F:5", 2, 1, 1, true) +
                           printLine("C:2|*A:0|B:1|D:3|E:4|F:5", 1, 0, 0, true) +
                           printLine("A:0|*B:1|C:2|D:3|E:4|F:5", 1, 1, 1, false));
}

// The rows' sourceIndex values refer to the file as it was: after a Save,
// a Reload or a write of Edit Current no step from before remains.
TEST(UndoHistory, saveReloadAndEditCurrentsWriteForgetEveryStep)
{
    struct Case {
        const char* name;
        std::string forget;
        std::string expected;
    };
    const Case cases[] = {
        {"save", "save\n", printLine("A:0|B:1|*~:2|C:3|D:4|E:5|F:6", 2, 2, 2, false)},
        {"reload", "answer no\nreload\n", printLine("*A:0|B:1|C:2|D:3|E:4|F:5", 0, 2, 2, false)},
        {"editsWrite", "click 0\nedit name=Z\n", printLine("*Z:0|B:1|~:32000|C:2|D:3|E:4|F:5", 0, 0, 0, true)},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const ScriptRun run = runScript(dir, {kAtoF, false}, "click 2\ninsert\n" + c.forget + "undo\nundo\nprint\n");
        EXPECT_EQ(run.exitCode, 0) << c.name << run.err;
        const std::vector<std::string> p = printed(run.out);
        ASSERT_FALSE(p.empty()) << c.name << run.out;
        EXPECT_EQ(p.back() + "\n", c.expected) << c.name;
    }
}

TEST(UndoHistory, anUndoneCloneIsNotSavedAndARedoneOneCopiesItsRecord)
{
    TempDir dir;
    const ScriptRun run = runScript(dir, {{"A", "B"}, false}, "click 0\nclone\nundo\nredo\nclick 2\nsave\n");
    EXPECT_EQ(run.err, "");
    std::vector<std::string> names;
    for (const std::string& record : readRecords(dir))
        names.push_back(record.substr(0, record.find('\0')));
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A", "B"}));
}

} // namespace
} // namespace quarvel::test
