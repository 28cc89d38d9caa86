#pragma once
// The verbs of the File Areas script language, each run on the controller.
// The window's commands come from its command table: a row's verb runs the
// row's operation, or, for a command whose dialog a line fills in, its own
// parser (edit, global, the Select by commands, the sort popup, export and
// import). The script
// has a few verbs of its own besides: the clicks, the list's keys, the Find
// window, the queued answers and print.
#include "editor/CommandTable.h"
#include "script/ScriptLine.h"
#include "script/ScriptServices.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

class ScriptFileChooser;
class ScriptGlobalDialog;
class ScriptPropertySheet;
class ScriptSelectDialogs;

struct ScriptContext {
    AreaEditorController& controller;
    ScriptPrompt& prompt;
    std::ostream& out;
    int line;
    ScriptPropertySheet& sheet; // Edit Current's sheet
    ScriptSelectDialogs& selectDialogs;
    ScriptGlobalDialog& globalDialog; // the Global Area Editor
    ScriptFileChooser& fileChooser;   // Export's and Import's files
};

// Runs a line whose first word is the verb.
using ScriptVerbRunner = Status (*)(const std::vector<ScriptWord>& words, ScriptContext& context);

struct ScriptVerb {
    std::string_view name;
    std::string_view alias = {};     // the name scripts used before, still read
    std::string_view arguments = {}; // as the usage shows them; empty for a verb that takes none
    // For the help: what the verb does (for a command, after the menu item it
    // stands for), and lines to show below that.
    std::string_view summary = {};
    std::string_view details = {};
    const CommandRow* command = nullptr; // the window's command; none for the script's own verbs
    ScriptVerbRunner run = nullptr;      // none: the command's operation, with no argument
};

// The window's commands in the table's order, then the script's own verbs.
const std::vector<ScriptVerb>& scriptVerbs();
// The verb named name or with that alias, or nullptr.
const ScriptVerb* findScriptVerb(std::string_view name);

// "usage: VERB ARGUMENTS" for the command's verb, as its parser reports a
// malformed line.
std::string commandUsage(EditorCommand command, std::string_view arguments);

// Runs one non-empty line; fails, with the reason, for a malformed one.
Status runScriptCommand(const std::vector<ScriptWord>& words, ScriptContext& context);

} // namespace quarvel
