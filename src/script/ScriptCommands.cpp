#include "script/ScriptCommands.h"

#include "areas/CodePage.h"
#include "script/ScriptEdit.h"
#include "script/ScriptGlobal.h"
#include "script/ScriptOutput.h"
#include "script/ScriptSelectCommands.h"

#include <array>
#include <charconv>
#include <ostream>
#include <utility>

namespace quarvel {

namespace {

using Action = void (*)(AreaEditorController&);

// The commands that take no argument.
const std::array<std::pair<std::string_view, Action>, 17> kPlainCommands = {{
    {"save", [](AreaEditorController& c) { c.save(); }},
    {"reload", [](AreaEditorController& c) { c.reload(); }},
    {"exit", [](AreaEditorController& c) { c.exit(); }},
    {"select-all", [](AreaEditorController& c) { c.selectAll(); }},
    {"unselect-all", [](AreaEditorController& c) { c.unselectAll(); }},
    {"insert", [](AreaEditorController& c) { c.insertEmptyArea(); }},
    {"delete", [](AreaEditorController& c) { c.deleteSelectedAreas(); }},
    {"clear", [](AreaEditorController& c) { c.clearSelectedAreas(); }},
    {"clone", [](AreaEditorController& c) { c.cloneCurrentArea(); }},
    {"pack", [](AreaEditorController& c) { c.packAllAreas(); }},
    {"up", [](AreaEditorController& c) { c.moveAreaUp(); }},
    {"down", [](AreaEditorController& c) { c.moveAreaDown(); }},
    {"swap", [](AreaEditorController& c) { c.swapTwoAreas(); }},
    {"move", [](AreaEditorController& c) { c.moveSelectedAreas(); }},
    {"find-open", [](AreaEditorController& c) { c.openFindWindow(); }},
    {"find-close",
     [](AreaEditorController& c) {
         FindRequest closing;
         closing.terminating = true;
         c.findNextMatch(closing);
     }},
    {"stardate", [](AreaEditorController& c) { c.showStardate(); }},
}};

Status expectWords(const std::vector<ScriptWord>& words, std::size_t count, std::string_view usage)
{
    if (words.size() != count)
        return Status::failure("usage: " + std::string(usage));
    return Status::success();
}

Result<int> parseRow(const ScriptWord& word, const AreaList& list)
{
    int row = -1;
    const char* first = word.text.data();
    const char* last = first + word.text.size();
    const auto [end, error] = std::from_chars(first, last, row);
    if (error != std::errc() || end != last || row < 0)
        return Status::failure("'" + word.text + "' is not a row number");
    if (row >= list.count())
        return Status::failure("row " + word.text + " does not exist (the list has " + std::to_string(list.count()) +
                               " rows)");
    return row;
}

Status runClick(const std::vector<ScriptWord>& words, ScriptContext& context, bool ctrl)
{
    if (Status s = expectWords(words, 2, ctrl ? "ctrl-click ROW" : "click ROW"); !s)
        return s;
    auto row = parseRow(words[1], context.controller.list());
    if (!row)
        return row.status();
    if (ctrl)
        context.controller.ctrlClickRow(*row);
    else
        context.controller.clickRow(*row);
    return Status::success();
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

Status runSort(const std::vector<ScriptWord>& words, ScriptContext& context)
{
    if (Status s = expectWords(words, 2, "sort asc|desc"); !s)
        return s;
    if (words[1].text != "asc" && words[1].text != "desc")
        return Status::failure("usage: sort asc|desc");
    context.controller.sortedMoveSelected(words[1].text == "asc");
    return Status::success();
}

Status runAnswer(const std::vector<ScriptWord>& words, ScriptContext& context)
{
    if (Status s = expectWords(words, 2, "answer yes|no|cancel|ok"); !s)
        return s;
    const std::string& a = words[1].text;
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
    if (words.size() < 2 || words[1].text.empty())
        return Status::failure("usage: find TEXT [--up] [--case]");
    FindRequest request;
    request.text = context.controller.codePages().utf8ToAnsi(words[1].text);
    for (std::size_t i = 2; i < words.size(); ++i) {
        const ScriptWord& flag = words[i];
        if (!flag.quoted && flag.text == "--up" && request.down)
            request.down = false;
        else if (!flag.quoted && flag.text == "--case" && !request.matchCase)
            request.matchCase = true;
        else
            return Status::failure("unexpected '" + flag.text + "' (usage: find TEXT [--up] [--case])");
    }
    if (!context.controller.findDialogOpen())
        context.controller.openFindWindow();
    context.controller.findNextMatch(request);
    return Status::success();
}

} // namespace

Status runScriptCommand(const std::vector<ScriptWord>& words, ScriptContext& context)
{
    const std::string& verb = words.front().text;
    for (const auto& [name, action] : kPlainCommands) {
        if (verb == name) {
            if (words.size() != 1)
                return Status::failure("'" + verb + "' takes no argument");
            action(context.controller);
            return Status::success();
        }
    }
    if (verb == "click" || verb == "ctrl-click")
        return runClick(words, context, verb == "ctrl-click");
    if (verb == "key")
        return runKey(words, context);
    if (verb == "sort")
        return runSort(words, context);
    if (verb == "answer")
        return runAnswer(words, context);
    if (verb == "find")
        return runFind(words, context);
    if (verb == "edit")
        return runEditCommand(words, context);
    if (verb == "global")
        return runGlobalCommand(words, context);
    if (auto selected = runSelectByCommand(words, context))
        return *selected;
    if (verb == "print") {
        if (words.size() != 1)
            return Status::failure("'print' takes no argument");
        context.out << windowStateJson(context.controller) << '\n';
        return Status::success();
    }
    return Status::failure("unknown command '" + verb + "'");
}

} // namespace quarvel
