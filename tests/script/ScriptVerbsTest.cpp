// The script's verbs against the window's command table: every command a
// script can use has a verb that runs it, no two verbs share a name, and the
// names scripts used before still run the same commands.
#include "editor/CommandTable.h"
#include "script/ScriptCommands.h"
#include "script/ScriptHelp.h"
#include "support/ScriptHarness.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace quarvel::test {
namespace {

TEST(ScriptVerbs, everyCommandOfTheWindowHasAVerbThatRunsIt)
{
    // The About box and the tip of the day are the window's own windows and
    // change nothing a script could see or use, so they have no verb. (The
    // sort popup, also the window's own, has one: `sort asc|desc` chooses
    // its item.)
    const std::set<EditorCommand> withoutVerb = {EditorCommand::About, EditorCommand::TipOfTheDay};
    for (const CommandRow& row : commandRows()) {
        if (withoutVerb.count(row.command) != 0) {
            EXPECT_TRUE(row.verb.empty()) << row.name;
            continue;
        }
        ASSERT_FALSE(row.verb.empty()) << row.name << " has no script verb";
        const ScriptVerb* verb = findScriptVerb(row.verb);
        ASSERT_NE(verb, nullptr) << row.verb;
        EXPECT_EQ(verb->command, &row) << row.verb;
        // A verb without a parser of its own runs the row's operation, which
        // the window's own dialogs do not have.
        EXPECT_TRUE(verb->run != nullptr || !isWindowsOwn(row)) << row.verb;
        if (!row.verbAlias.empty()) {
            EXPECT_EQ(findScriptVerb(row.verbAlias), verb) << row.verbAlias;
        }
    }
}

TEST(ScriptVerbs, noTwoVerbsShareANameAndTheHelpListsEach)
{
    std::set<std::string_view> names;
    const std::string help = scriptVerbsHelp();
    for (const ScriptVerb& verb : scriptVerbs()) {
        EXPECT_TRUE(names.insert(verb.name).second) << verb.name;
        if (!verb.alias.empty()) {
            EXPECT_TRUE(names.insert(verb.alias).second) << verb.alias;
        }
        EXPECT_NE(help.find("\n  " + std::string(verb.name) + ' '), std::string::npos) << verb.name;
    }
    EXPECT_NE(help.find("\n  move-up (or up)             Arrange > Move Area Up\n"), std::string::npos) << help;
}

TEST(ScriptVerbs, theNamesScriptsUsedBeforeRunTheSameCommands)
{
    const std::vector<std::string> rows = {"Zulu", "delta", "Alpha", "x-ray", "bravo", "Echo"};
    struct Names {
        const char* now;
        const char* before;
    };
    const Names cases[] = {
        {"click 4\nmove-up\nprint\n", "click 4\nup\nprint\n"},
        {"click 1\nmove-down\nprint\n", "click 1\ndown\nprint\n"},
        {"click 1\nctrl-click 2\nctrl-click 4\nsort-ascending\nprint\n",
         "click 1\nctrl-click 2\nctrl-click 4\nsort asc\nprint\n"},
        {"click 1\nctrl-click 2\nctrl-click 4\nsort-descending\nprint\n",
         "click 1\nctrl-click 2\nctrl-click 4\nsort desc\nprint\n"},
    };
    for (const Names& c : cases) {
        TempDir nowDir;
        TempDir beforeDir;
        const ScriptRun now = runScript(nowDir, {rows, false}, c.now);
        const ScriptRun before = runScript(beforeDir, {rows, false}, c.before);
        EXPECT_EQ(now.err, "") << c.now;
        EXPECT_EQ(now.exitCode, 0) << c.now;
        EXPECT_NE(now.out.find("\"dirty\":1"), std::string::npos) << c.now; // the rows moved
        EXPECT_EQ(now.out, before.out) << c.now;
    }
}

} // namespace
} // namespace quarvel::test
