/*
 * Turns the words of one script line into calls on the controller. The verbs are joined once from
 * the window's command table, kArgumentVerbs and kOwnVerbs; runScriptCommand looks up the first
 * word there and calls the verb's runner, or runs the window's command directly when the verb has
 * no runner. A runner here that takes arguments checks them before it acts, so a malformed line
 * fails with the controller untouched. Answers are queued on the prompt ahead of time, so an
 * answer line has to come before the line that raises the question.
 */
#include "script/ScriptCommands.h"

#include "areas/AreaFile.h"
#include "areas/CodePage.h"
#include "platform/FileSystem.h"
#include "script/ScriptEdit.h"
#include "script/ScriptFiles.h"
#include "script/ScriptGlobal.h"
#include "script/ScriptOutput.h"
#include "script/ScriptSelectCommands.h"

#include <charconv>
#include <iterator>
#include <ostream>

namespace quarvel {

namespace {

// count includes the verb, so a verb with one argument passes 2.
Status expectWords(const std::vector<ScriptWord>& words, std::size_t count, std::string_view usage)
{
    if (words.size() != count)
        return Status::failure("usage: " + std::string(usage));
    return Status::success();
}

// parseRow writes this text into its message and runClicks searches for it to tell a row past the
// end from a word that is no number. Both must go on using this constant, or a failed Load would
// turn such clicks into script errors.
constexpr std::string_view kNoSuchRow = " does not exist (the list has ";

// Rows count from 0: with 3 rows in the list, "2" is accepted and "3" fails with "row 3 does not
// exist (the list has 3 rows)".
Result<int> parseRow(const ScriptWord& word, const AreaList& list)
{
    int row = -1;
    const char* first = word.text.data();
    const char* last = first + word.text.size();
    // from_chars stops at the first character that is not part of the number, so the end != last
    // test is what refuses "2x". An empty word, or a number too large for int, sets error and is
    // reported as not a row number; "-1" parses and is refused by the row < 0 test.
    const auto [end, error] = std::from_chars(first, last, row);
    if (error != std::errc() || end != last || row < 0)
        return Status::failure("'" + word.text + "' is not a row number");
    if (row >= list.count())
        return Status::failure("row " + word.text + std::string(kNoSuchRow) + std::to_string(list.count()) + " rows)");
    return row;
}

// Whether the rows stand for no records because QUARVEL.PRO is there but
// its Load failed (a user online, say): the script's rows are in the file,
// and a line naming one is no fault of the script's.
bool loadFailed(const AreaEditorController& controller)
{
    // Both tests are needed: with no file on disk, a row beyond the list stays the script's own
    // mistake and fails the line.
    return !controller.rowsFromFile() && !fileMissing(areaFilePath(controller.systemDir()));
}

Status runClicks(const std::vector<ScriptWord>& words, ScriptContext& context, bool ctrl)
{
    if (Status s = expectWords(words, 2, ctrl ? "ctrl-click ROW" : "click ROW"); !s)
        return s;
    auto row = parseRow(words[1], context.controller.list());
    // Just the row past the end is forgiven here; "click abc" still fails after a failed Load. The
    // disk is looked at last, when the row is already known to be missing.
    if (!row && row.message().find(kNoSuchRow) != std::string::npos && loadFailed(context.controller)) {
        // The Load has said so and fails the run (exit code 1); the lines
        // after it work on the list as it is.
        context.out << row.message() << ", as QUARVEL.PRO was not loaded: nothing is clicked\n";
        // Success lets the script go on to its next line; a failure would report this one as
        // malformed.
        return Status::success();
    }
    if (!row)
        return row.status();
    if (ctrl)
        context.controller.ctrlClickRow(*row);
    else
        context.controller.clickRow(*row);
    return Status::success();
}

Status runClick(const std::vector<ScriptWord>& words, ScriptContext& context)
{
    return runClicks(words, context, false);
}

Status runCtrlClick(const std::vector<ScriptWord>& words, ScriptContext& context)
{
    return runClicks(words, context, true);
}

Status runKey(const std::vector<ScriptWord>& words, ScriptContext& context)
{
    if (Status s = expectWords(words, 2, "key ins|del|back|enter"); !s)
        return s;
    const std::string& key = words[1].text;
    int vk = 0;
    if (key == "ins")
        vk = kVkInsert;
    else if (key == "del")
        vk = kVkDelete;
    else if (key == "back")
        vk = kVkBack;
    else if (key == "enter")
        vk = kVkReturn; // Edit Current; its sheet is confirmed as it opens
    else
        return Status::failure("unknown key '" + key + "' (ins, del, back or enter)");
    context.controller.handleListKey(vk);
    return Status::success();
}

constexpr std::string_view kSortArguments = "asc|desc";

// The Sort button's popup, with the item to choose.
Status runSort(const std::vector<ScriptWord>& words, ScriptContext& context)
{
    // After this test the word is one of the two, so comparing with "asc" alone below settles the
    // direction.
    if (words.size() != 2 || (words[1].text != "asc" && words[1].text != "desc"))
        return Status::failure(commandUsage(EditorCommand::SortPopup, kSortArguments));
    context.controller.sortedMoveSelected(words[1].text == "asc");
    return Status::success();
}

Status runAnswer(const std::vector<ScriptWord>& words, ScriptContext& context)
{
    if (Status s = expectWords(words, 2, "answer yes|no|cancel|ok"); !s)
        return s;
    const std::string& a = words[1].text;
    // Ok is the starting value, so "ok" passes through the chain unchanged and the last branch has
    // just unknown words to refuse.
    MessageAnswer answer = MessageAnswer::Ok;
    if (a == "yes")
        answer = MessageAnswer::Yes;
    else if (a == "no")
        answer = MessageAnswer::No;
    else if (a == "cancel")
        answer = MessageAnswer::Cancel;
    else if (a != "ok")
        return Status::failure("usage: answer yes|no|cancel|ok");
    context.prompt.queueAnswer(answer, context.line);
    return Status::success();
}

Status runFind(const std::vector<ScriptWord>& words, ScriptContext& context)
{
    // Only a minimum is tested, because flags may follow; the loop below judges each further word.
    if (words.size() < 2 || words[1].text.empty())
        return Status::failure("usage: find TEXT [--up] [--case]");
    FindRequest request;
    // Script text is UTF-8, while the search is given text in the ANSI code page.
    request.text = context.controller.codePages().utf8ToAnsi(words[1].text);
    for (std::size_t i = 2; i < words.size(); ++i) {
        const ScriptWord& flag = words[i];
        // Testing the current setting as well makes a repeated flag fall through to the failure. A
        // quoted "--up" is refused too, since quoting marks a word as plain text.
        if (!flag.quoted && flag.text == "--up" && request.down)
            request.down = false;
        else if (!flag.quoted && flag.text == "--case" && !request.matchCase)
            request.matchCase = true;
        else
            return Status::failure("unexpected '" + flag.text + "' (usage: find TEXT [--up] [--case])");
    }
    // The window is opened after the whole line has been checked, so a malformed find does not
    // leave it open.
    if (!context.controller.findDialogOpen())
        context.controller.openFindWindow();
    context.controller.findNextMatch(request);
    return Status::success();
}

Status runFindClose(const std::vector<ScriptWord>&, ScriptContext& context)
{
    FindRequest closing;
    // Closing goes through findNextMatch as well: a request marked terminating ends the search
    // window and needs no text.
    closing.terminating = true;
    context.controller.findNextMatch(closing);
    return Status::success();
}

// The words can be ignored because runScriptCommand has already refused extra ones for a verb
// whose arguments are empty.
Status runPrint(const std::vector<ScriptWord>&, ScriptContext& context)
{
    context.out << windowStateJson(context.controller) << '\n';
    return Status::success();
}

// The commands of the table whose dialogs a line fills in, or whose popup it chooses from.
struct ArgumentVerb {
    // The key that makeScriptVerbs matches with the command table. The verb's name and alias come
    // from the table's row, so an entry whose command has no row with a verb has no effect.
    EditorCommand command;
    std::string_view arguments;
    std::string_view summary;
    ScriptVerbRunner run;
    std::string_view details = {};
};

// The order here does not matter, as the finished list follows the command table.
const ArgumentVerb kArgumentVerbs[] = {
    {EditorCommand::SelectByGroup, kSelectGroupArguments, "(or --cancel alone)", runSelectGroupCommand},
    {EditorCommand::SelectByLevel, kSelectLevelArguments, "(or --cancel alone)", runSelectLevelCommand},
    {EditorCommand::SelectByType, kSelectTypeArguments, "(or --cancel alone)", runSelectTypeCommand},
    {EditorCommand::EditCurrent, kEditArguments,
     "on the selected row: prints 'sheet {JSON}' with its fields, sets them, then OK (or Cancel); the fields:",
     runEditCommand, kEditFieldsHelp},
    {EditorCommand::Global, kGlobalArguments,
     "on the selected rows: sets its controls, then Apply (or Cancel); the controls:", runGlobalCommand,
     kGlobalControlsHelp},
    {EditorCommand::SortPopup, kSortArguments, "the Sort button's popup: Ascending or Descending", runSort},
    {EditorCommand::Export, kExportArguments, "to FILE: JSON that import reads back, or CSV", runExportCommand},
    {EditorCommand::Import, kImportArguments, "from FILE, written by export", runImportCommand},
    {EditorCommand::AddFolderAreas, kAddAreasArguments,
     "at the caret, an area for each folder of FOLDER's tree that holds FILES.BBS (or NAME), whatever its case",
     runAddAreasCommand},
    {EditorCommand::RestoreVersion, kRestoreVersionArguments, "version N, 1 for QUARVEL.P01, as backups lists them",
     runRestoreVersionCommand},
};

// The script's own verbs.
const ScriptVerb kOwnVerbs[] = {
    {.name = "click", .arguments = "ROW", .summary = "select only the row; the caret goes to it", .run = runClick},
    {.name = "ctrl-click",
     .arguments = "ROW",
     .summary = "select or unselect the row; the caret goes to it",
     .run = runCtrlClick},
    {.name = "key", .arguments = "ins|del|back|enter", .summary = "the key on the list", .run = runKey},
    {.name = "find",
     .arguments = "TEXT [--up] [--case]",
     .summary = "Find Next in the Find window, opened first if need be",
     .run = runFind},
    {.name = "find-close", .summary = "close the Find window", .run = runFindClose},
    {.name = "answer",
     .arguments = "yes|no|cancel|ok",
     .summary = "queue the answer to the next question",
     .run = runAnswer},
    {.name = "print", .summary = "the rows, caret and dirty flag as JSON", .run = runPrint},
};

std::vector<ScriptVerb> makeScriptVerbs()
{
    std::vector<ScriptVerb> verbs;
    for (const CommandRow& row : commandRows()) {
        // A row without a verb cannot be reached from a script.
        if (row.verb.empty())
            continue;
        // The verb keeps a pointer to the row, so the table must outlive this list. With no match
        // in the loop below, arguments stay empty and run stays null, which runScriptCommand takes
        // as a command without arguments that the controller runs itself.
        ScriptVerb verb{.name = row.verb, .alias = row.verbAlias, .command = &row};
        for (const ArgumentVerb& own : kArgumentVerbs) {
            if (own.command == row.command) {
                verb.arguments = own.arguments;
                verb.summary = own.summary;
                verb.details = own.details;
                verb.run = own.run;
            }
        }
        verbs.push_back(verb);
    }
    // These come last, so if a name were in both sets findScriptVerb would return the window's
    // command.
    verbs.insert(verbs.end(), std::begin(kOwnVerbs), std::end(kOwnVerbs));
    return verbs;
}

} // namespace

const std::vector<ScriptVerb>& scriptVerbs()
{
    // Built on the first call and not changed afterwards, which keeps the pointers that
    // findScriptVerb returns valid.
    static const std::vector<ScriptVerb> verbs = makeScriptVerbs();
    return verbs;
}

const ScriptVerb* findScriptVerb(std::string_view name)
{
    for (const ScriptVerb& verb : scriptVerbs()) {
        // The test for an empty alias matters: a line that starts with "" has an empty first word,
        // which would otherwise match the first verb without an alias.
        if (verb.name == name || (!verb.alias.empty() && verb.alias == name))
            return &verb;
    }
    return nullptr;
}

std::string commandUsage(EditorCommand command, std::string_view arguments)
{
    return "usage: " + std::string(commandRow(command).verb) + " " + std::string(arguments);
}

// words must hold at least the verb, since front() on an empty vector is undefined.
// splitScriptLine gives no words for blank and comment lines, so the caller has to skip those.
Status runScriptCommand(const std::vector<ScriptWord>& words, ScriptContext& context)
{
    const std::string& name = words.front().text;
    const ScriptVerb* verb = findScriptVerb(name);
    if (!verb)
        return Status::failure("unknown command '" + name + "'");
    // Verbs that do take arguments are left to check the number of words in their own runners.
    if (verb->arguments.empty() && words.size() != 1)
        return Status::failure("'" + name + "' takes no argument");
    if (verb->run)
        return verb->run(words, context);
    // Each entry of kOwnVerbs has a runner, so a verb that gets here came from the command table
    // and its command pointer is set.
    context.controller.runCommand(verb->command->command);
    return Status::success();
}

} // namespace quarvel
