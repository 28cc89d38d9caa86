// The window's behaviour through scripts: each case is a QUARVEL.PRO, a
// script and the exact output.
#include "support/ScriptHarness.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quarvel::test {
namespace {

// Text and source number agree at the start, so a moved row is easy to trace. A move puts the
// block in at the anchor less the number of selected rows above it. With rows 1, 3 and 4 selected
// and the anchor on 4, that is 4 - 2 = 2: B, D and E follow A and C. A second Ctrl+click on 4
// deselects E but leaves the anchor there, and the order comes out the same.
const std::vector<std::string> kAtoF = {"A", "B", "C", "D", "E", "F"};
const std::vector<std::string> kSortRows = {"Zulu", "delta", "Alpha", "x-ray", "bravo", "Echo"};
const std::vector<std::string> kFindRows = {"Games", "Utilities", "Game Demos"};
// In anchorPastTheLastRow the selected rows are R2 and R7. The anchor 9 less these two gives 7,
// but only six rows remain outside the block, so it goes in at 6, the end.
const std::vector<std::string> kTen = {"R0", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9"};

// A line break inside a message is printed as a backslash and n, and a tab as a backslash and t,
// so each message stays on one output line. Only the last \n of the literal is a real line end.
const std::string kNoAnchor =
    "message 117 exclamation: You have not selected the anchor position.  To do this, hold the "
    "control key and click on the position. The selected items will bo moved there.\\n\\t\n";
const std::string kDeleteSeveral =
    "message 125 question: You have more than one area selected.\\nAre you sure you want "
    "to delete them all?\n";
const std::string kNotSaved =
    "message 119 question: You have not saved your changes.\\nWould you like to update the file now?\n";
const std::string kSaveBeforeReload = "message 120 question: You have made some changes to the area configuration. "
                                      "Would you like to save your changes first?\n";
const std::string kCannotOpen = "message 123 error: Unable to open the original file. Check file permissions and make "
                                "sure there is no user currently online.\n";
const std::string kLimit = "message 126 exclamation: You have reached the limit of 10,000 areas supported by Velkaran. "
                           "You will not be able to add more areas.\n";
const std::string kNotFoundGame = "message - exclamation: Could not find the string 'game'.\n";

struct ScriptCase {
    const char* name;
    // Starting rows from top to bottom; the position is the source number printed after the colon.
    // An empty text gives an empty-definition row, printed as ~.
    std::vector<std::string> areas;
    // One command a line. An answer line has to come before the command that asks the question.
    std::string script;
    // The whole output, messages included. In printLine a * marks a selected row, and the second
    // of the three numbers is the anchor. Click 2 and Ctrl+click 4 give 4, 4, 2: Ctrl+click moves
    // the anchor but leaves the third number at the plain click. A find hit does the reverse. The
    // last argument tells whether there are unsaved changes.
    std::string expected;
};

// Shown by its name in test listings and failures.
void PrintTo(const ScriptCase& c, std::ostream* out)
{
    *out << c.name;
}

class ScriptCases : public ::testing::TestWithParam<ScriptCase> {};

// Each case gets a folder of its own, so a file saved by one cannot reach the next. EXPECT goes on
// after a failure, so a script error on err is reported together with the output it spoiled.
TEST_P(ScriptCases, printsExactly)
{
    const ScriptCase& c = GetParam();
    TempDir dir;
    const ScriptRun run = runScript(dir, {c.areas, false}, c.script);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, c.expected);
}

// Anchor protocol: select, then Ctrl+click the target row.
INSTANTIATE_TEST_SUITE_P(
    MoveSelected, ScriptCases,
    ::testing::Values(
        ScriptCase{"ctrlClickAddsTheTarget", kAtoF, "click 1\nctrl-click 3\nctrl-click 4\nmove\nprint\n",
                   printLine("A:0|C:2|*B:1|D:3|E:4|F:5", 2, 2, 2, true)},
        ScriptCase{"secondCtrlClickLeavesTheTargetOut", kAtoF,
                   "click 1\nctrl-click 3\nctrl-click 4\nctrl-click 4\nmove\nprint\n",
                   printLine("A:0|C:2|*B:1|D:3|E:4|F:5", 2, 2, 2, true)},
        ScriptCase{"anchorOnAnUnselectedRow", kAtoF, "click 1\nctrl-click 4\nctrl-click 2\nctrl-click 2\nmove\nprint\n",
                   printLine("A:0|*B:1|E:4|C:2|D:3|F:5", 1, 1, 1, true)},
        ScriptCase{"anchorOnASelectedRow", kAtoF, "click 3\nctrl-click 1\nmove\nprint\n",
                   printLine("A:0|*B:1|D:3|C:2|E:4|F:5", 1, 1, 1, true)},
        ScriptCase{"noAnchorAfterOpening", kAtoF, "move\nsort asc\nprint\n",
                   kNoAnchor + kNoAnchor + printLine("*A:0|B:1|C:2|D:3|E:4|F:5", 0, -1, -1, false)},
        // Delete leaves the anchor at row 9 of 8 rows; a find hit selects R2
        // without the rule: the block goes to the end and no row is lost.
        ScriptCase{"anchorPastTheLastRow", kTen, "click 8\nctrl-click 9\nanswer yes\ndelete\nfind R2\nmove\nprint\n",
                   kDeleteSeveral + printLine("R0:0|R1:1|R3:3|R4:4|R5:5|R6:6|*R2:2|R7:7", 6, 6, 6, true)}),
    CaseName{});

// The sorted block goes in by the same count as a move: rows 1, 2, 4 and 5 with the anchor on 5
// land at 5 - 3 = 2. Equal texts come out reversed in both directions, so neither a stable sort
// nor turning the ascending result round would do. Letters compare as lower case, which puts _
// before alpha; as upper case it would follow. Empty definitions come after the letters.
INSTANTIATE_TEST_SUITE_P(
    Sorting, ScriptCases,
    ::testing::Values(ScriptCase{"ascending", kSortRows,
                                 "click 1\nctrl-click 2\nctrl-click 4\nctrl-click 5\nsort asc\nprint\n",
                                 printLine("Zulu:0|x-ray:3|*Alpha:2|bravo:4|delta:1|Echo:5", 2, 2, 2, true)},
                      ScriptCase{"descending", kSortRows,
                                 "click 1\nctrl-click 2\nctrl-click 4\nctrl-click 5\nsort desc\nprint\n",
                                 printLine("Zulu:0|x-ray:3|*Echo:5|delta:1|bravo:4|Alpha:2", 2, 2, 2, true)},
                      ScriptCase{"equalTextsAscendingReverseTheirOrder",
                                 {"alpha", "ALPHA"},
                                 "select-all\nsort asc\nprint\n",
                                 printLine("*ALPHA:1|alpha:0", 0, 0, 0, true)},
                      ScriptCase{"equalTextsDescendingReverseTheirOrder",
                                 {"alpha", "ALPHA"},
                                 "select-all\nsort desc\nprint\n",
                                 printLine("*ALPHA:1|alpha:0", 0, 0, 0, true)},
                      ScriptCase{"markerRowsSortAfterLetters",
                                 {"Beta", "", "_under", "alpha", "9"},
                                 "select-all\nsort asc\nprint\n",
                                 printLine("*9:4|_under:2|alpha:3|Beta:0|~:1", 0, 0, 0, true)},
                      ScriptCase{"anchorOnTheSelectedLastRowPutsTheBlockAtTheBottom",
                                 {"c", "a", "x", "b"},
                                 "click 0\nctrl-click 1\nctrl-click 3\nsort asc\nprint\n",
                                 printLine("x:2|*a:1|b:3|c:0", 1, 1, 1, true)}),
    CaseName{});

// A hit inverts its row instead of selecting it. Row 0 is selected after opening, so most cases
// begin with unselect-all; otherwise the first hit on Games would deselect it. In the first case
// the hits are rows 0 and 2, the next two searches fail without wrapping, and the search upward
// returns to row 0 and deselects it. The same text goes on from the last hit or click, while a new
// text searched upward starts at the last row.
INSTANTIATE_TEST_SUITE_P(
    Finding, ScriptCases,
    ::testing::Values(
        ScriptCase{"hitsInvertTheRowAndNeverWrap", kFindRows,
                   "unselect-all\nfind game\nprint\nfind game\nprint\nfind game\nfind game\nfind game --up\nprint\n",
                   printLine("*Games:0|Utilities:1|Game Demos:2", 0, -1, 0, false) +
                       printLine("*Games:0|Utilities:1|*Game Demos:2", 2, -1, 2, false) + kNotFoundGame +
                       kNotFoundGame + printLine("Games:0|Utilities:1|*Game Demos:2", 0, -1, 0, false)},
        ScriptCase{"matchCaseFindsNothing", kFindRows, "find game --case\n", kNotFoundGame},
        ScriptCase{"aNewTextStartsAtTheTop", kFindRows, "unselect-all\nfind game\nfind Util\nprint\n",
                   printLine("*Games:0|*Utilities:1|Game Demos:2", 1, -1, 1, false)},
        ScriptCase{"aClickedRowIsWhereTheSearchGoesOn", kFindRows,
                   "unselect-all\nfind game\nclick 1\nfind game\nprint\n",
                   printLine("Games:0|*Utilities:1|*Game Demos:2", 2, 1, 2, false)},
        ScriptCase{"upWithANewTextStartsAtTheLastRow", kFindRows, "unselect-all\nfind \"GAME\" --up\nprint\n",
                   printLine("Games:0|Utilities:1|*Game Demos:2", 2, -1, 2, false)},
        ScriptCase{"quotedTextWithBlanks", kFindRows, "find \"e D\" --case\nprint\n",
                   printLine("*Games:0|Utilities:1|*Game Demos:2", 2, -1, 2, false)},
        ScriptCase{"emptyListReportsAtOnce",
                   {},
                   "find x\nfind x --up\n",
                   "message - exclamation: Could not find the string 'x'.\n"
                   "message - exclamation: Could not find the string 'x'.\n"},
        ScriptCase{"findWhileOpenOnlyBeeps", kFindRows, "find-open\nfind-open\nfind-close\nfind-open\nfind-close\n",
                   "beep\n"}),
    CaseName{});

// Inserted and cleared rows show source 32000, and the clone of row 3 shows 32003, so new rows
// stand apart from those read from the file. Insert takes over the selection of the first selected
// row: R3 loses it, while R5 and R7 keep theirs one row lower. Delete asks only for more than one
// row and does not correct the anchor, hence 9 in a list of 8. Pack keeps the source numbers, so
// A, B and C remain as 0, 3 and 5.
INSTANTIATE_TEST_SUITE_P(
    ListEditing, ScriptCases,
    ::testing::Values(
        ScriptCase{"insertAtTheFirstSelectedRow", kTen, "click 3\nctrl-click 5\nctrl-click 7\ninsert\nprint\n",
                   printLine("R0:0|R1:1|R2:2|*~:32000|R3:3|R4:4|*R5:5|R6:6|*R7:7|R8:8|R9:9", 7, 7, 3, true)},
        ScriptCase{"insertIntoAnEmptyList", {}, "insert\nprint\n", printLine("*~:32000", 0, -1, -1, true)},
        ScriptCase{"deleteTheLastTwoSelectsTheNewLastRow", kTen, "click 8\nctrl-click 9\nanswer yes\ndelete\nprint\n",
                   kDeleteSeveral + printLine("R0:0|R1:1|R2:2|R3:3|R4:4|R5:5|R6:6|*R7:7", 7, 9, 8, true)},
        ScriptCase{"deleteAnsweredNoChangesNothing",
                   {"A", "B"},
                   "select-all\nanswer no\ndelete\nprint\n",
                   kDeleteSeveral + printLine("*A:0|*B:1", 0, 0, -1, false)},
        ScriptCase{"deleteOneRowAsksNothing",
                   {"A", "B", "C"},
                   "click 1\nkey del\nprint\n",
                   printLine("A:0|*C:2", 1, 1, 1, true)},
        ScriptCase{"deleteAndClearWithNothingSelectedOnlySetTheFlag",
                   {"A", "B"},
                   "unselect-all\ndelete\nkey back\nprint\n",
                   printLine("A:0|B:1", 0, -1, -1, true)},
        ScriptCase{"deleteEveryRow",
                   {"A", "B"},
                   "select-all\nanswer yes\ndelete\nprint\n",
                   kDeleteSeveral + printLine("", -1, 0, -1, true)},
        ScriptCase{"clearKeepsTheSlots",
                   {"A", "B", "C", "D", "E"},
                   "click 2\nctrl-click 4\nclear\nprint\n",
                   printLine("A:0|B:1|*~:32000|D:3|~:32000", 4, 4, 2, true)},
        ScriptCase{"cloneGoesBelowItsSource",
                   {"A", "B", "C", "D", "E"},
                   "click 3\nclone\nprint\n",
                   printLine("A:0|B:1|C:2|D:3|*D:32003|E:4", 4, 3, 3, true)},
        ScriptCase{"cloneNeedsExactlyOneRow",
                   {"A", "B"},
                   "select-all\nclone\nunselect-all\nclone\n",
                   "message 127 stop: You must have at least one area selected for the CLONE feature to work. "
                   "You cannot clone more than one area at a time.\n"
                   "message 127 stop: You must have at least one area selected for the CLONE feature to work. "
                   "You cannot clone more than one area at a time.\n"},
        ScriptCase{"packRemovesMarkersWhateverTheirCase",
                   {"A", "", "", "B", "\xFA\xFA\xFA<EMPTY Definition>\xFA\xFA\xFA", "C"},
                   "click 5\npack\nprint\n",
                   "message - information: Removed 3 areas from the list.\n" +
                       printLine("*A:0|B:3|C:5", 0, -1, 5, true)},
        ScriptCase{"packOneMarkerKeepsThePlural",
                   {"A", ""},
                   "pack\n",
                   "message - information: Removed 1 areas from the list.\n"},
        ScriptCase{"packWithoutMarkers",
                   {"A", "B"},
                   "select-all\npack\nprint\n",
                   "message - information: No areas were removed from the list.\n" +
                       printLine("*A:0|B:1", 0, -1, -1, false)}),
    CaseName{});

// A row moves with its text, source number and selection, but the anchor stays: R5 goes up to row
// 4 while the anchor remains 5. A command that cannot act must leave the change flag false. Swap
// needs exactly two rows, so it refuses both the single row selected after opening and all three.
INSTANTIATE_TEST_SUITE_P(
    Arranging, ScriptCases,
    ::testing::Values(
        ScriptCase{"upCarriesTextAndSource", kTen, "click 5\nup\nprint\n",
                   printLine("R0:0|R1:1|R2:2|R3:3|*R5:5|R4:4|R6:6|R7:7|R8:8|R9:9", 4, 5, 5, true)},
        ScriptCase{"downCarriesTextAndSource",
                   {"A", "B", "C"},
                   "click 0\ndown\nprint\n",
                   printLine("B:1|*A:0|C:2", 1, 0, 0, true)},
        ScriptCase{"upAndDownAtTheEndsOrWithTwoRowsDoNothing",
                   {"A", "B", "C"},
                   "click 0\nup\nclick 2\ndown\nselect-all\nup\ndown\nprint\n",
                   printLine("*A:0|*B:1|*C:2", 2, 2, 2, false)},
        ScriptCase{"swapExchangesTwoRows", kTen, "click 2\nctrl-click 7\nswap\nprint\n",
                   printLine("R0:0|R1:1|*R7:7|R3:3|R4:4|R5:5|R6:6|*R2:2|R8:8|R9:9", 7, 7, 2, true)},
        ScriptCase{"swapNeedsTwoRows",
                   {"A", "B", "C"},
                   "swap\nselect-all\nswap\n",
                   "message 122 information: You must select two areas in the list for the SWAP feature to work.\n"
                   "message 122 information: You must select two areas in the list for the SWAP feature to work.\n"}),
    CaseName{});

// Cancel keeps the window and its changes, No drops them, and without changes nothing is asked.
// Saving gives the clone its place in the file as source number, 2, and clears the flag, but keeps
// the selection. The last two cases are about reading the script: comments, blank lines, CRLF
// ends, a byte order mark and a last line without a line end.
INSTANTIATE_TEST_SUITE_P(
    FileCommands, ScriptCases,
    ::testing::Values(ScriptCase{"exitCancelledKeepsTheWindow",
                                 {"A"},
                                 "insert\nanswer cancel\nexit\nprint\n",
                                 kNotSaved + printLine("*~:32000|A:0", 0, -1, -1, true)},
                      ScriptCase{"reloadWithoutChangesAsksNothing",
                                 {"A", "B", "C"},
                                 "click 2\nreload\nprint\n",
                                 printLine("*A:0|B:1|C:2", 0, 2, 2, false)},
                      ScriptCase{"reloadAnsweredNoDropsTheChanges",
                                 {"A", "B"},
                                 "click 1\nkey ins\nanswer no\nreload\nprint\n",
                                 kSaveBeforeReload + printLine("*A:0|B:1", 0, 1, 1, false)},
                      ScriptCase{"reloadCancelled",
                                 {"A"},
                                 "key ins\nanswer cancel\nreload\nprint\n",
                                 kSaveBeforeReload + printLine("*~:32000|A:0", 0, -1, -1, true)},
                      ScriptCase{"saveRenumbersAndKeepsTheSelection",
                                 {"A", "B"},
                                 "click 1\nclone\nsave\nprint\n",
                                 printLine("A:0|B:1|*B:2", 2, 1, 1, false)},
                      ScriptCase{"selectAllOnAnEmptyListChangesNothing",
                                 {},
                                 "select-all\nprint\nunselect-all\nprint\n",
                                 printLine("", -1, -1, -1, false) + printLine("", -1, -1, -1, false)},
                      ScriptCase{
                          "unselectAllOfOneRow", {"A"}, "unselect-all\nprint\n", printLine("A:0", 0, -1, -1, false)},
                      ScriptCase{"commentsAndBlankLines",
                                 {"A"},
                                 "# a comment\n\n   \n  # another\r\nprint\r\n",
                                 printLine("*A:0", 0, -1, -1, false)},
                      ScriptCase{"aByteOrderMarkBeforeTheFirstLine",
                                 {"A"},
                                 "\xEF\xBB\xBF# saved by Notepad\r\nprint",
                                 printLine("*A:0", 0, -1, -1, false)}),
    CaseName{});

} // namespace
} // namespace quarvel::test
