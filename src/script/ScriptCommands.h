#pragma once
// The commands of the File Areas script language, each run on the controller.
#include "script/ScriptLine.h"
#include "script/ScriptServices.h"

#include <iosfwd>
#include <vector>

namespace quarvel {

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
};

// Runs one non-empty line; fails, with the reason, for a malformed one.
Status runScriptCommand(const std::vector<ScriptWord>& words, ScriptContext& context);

} // namespace quarvel
