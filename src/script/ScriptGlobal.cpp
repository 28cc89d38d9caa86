/*
 * Plays the part of the Global Area Editor for a script line. runGlobalCommand checks names and
 * values against one field table and leaves them pending; the command it then runs has
 * askGlobalEdit set them on freshly opened controls and apply them or cancel. The table's member
 * pointers tell where each value goes, so most fields need no code of their own. askGlobalEdit
 * relies on the earlier check and tests neither the lookup nor the parsed number.
 */
#include "script/ScriptGlobal.h"

#include "areas/CodePage.h"
#include "areas/GroupDefinitions.h"
#include "props/PageRules.h"
#include "res/ResourceIds.h"
#include "script/ScriptCommands.h"
#include "script/ScriptServices.h"

#include <charconv>

namespace quarvel {

namespace {

// The controls of a global line: an edit box (typed as its rule lets in), a
// check box (0 or 1), a three-state check box (0 unchecked, 1 checked, 2
// indeterminate) or a group list (a position the lists hold, known when the
// dialog opens).
enum class GlobalControl { Box, Check, ThreeState, GroupUsed, GroupList };

// The control decides which of the other members count: Box uses box and text, Check uses check,
// ThreeState uses flag, and the two group controls use slot.
struct GlobalField {
    std::string_view name;
    GlobalControl control;
    // Rows without a box carry this default too, so the control must be tested before box is
    // compared.
    BoxId box = BoxId::GlobalAccessLevel;
    std::string GlobalEditBoxes::*text = nullptr;
    bool GlobalEditValues::*check = nullptr;
    TriState GlobalEditValues::*flag = nullptr;
    std::size_t slot = 0;
};

using C = GlobalControl;
using B = GlobalEditBoxes;
using V = GlobalEditValues;

// A row must set the pointer its control calls for, because askGlobalEdit follows it without a
// null test. Slots count from 0, so groupUsed1 has slot 0.
const GlobalField kGlobalFields[] = {
    {.name = "substFilesPath", .control = C::Check, .check = &V::substFilesPath},
    {.name = "substListPath", .control = C::Check, .check = &V::substListPath},
    {.name = "setAccessLevel", .control = C::Check, .check = &V::setAccessLevel},
    {.name = "setMinAge", .control = C::Check, .check = &V::setMinAge},
    {.name = "setMaxFiles", .control = C::Check, .check = &V::setMaxFiles},
    {.name = "setMaxKb", .control = C::Check, .check = &V::setMaxKb},
    {.name = "filesReplace", .control = C::Box, .box = BoxId::GlobalFilesReplace, .text = &B::filesReplace},
    {.name = "filesWith", .control = C::Box, .box = BoxId::GlobalFilesWith, .text = &B::filesWith},
    {.name = "listReplace", .control = C::Box, .box = BoxId::GlobalListReplace, .text = &B::listReplace},
    {.name = "listWith", .control = C::Box, .box = BoxId::GlobalListWith, .text = &B::listWith},
    {.name = "copyLocal", .control = C::ThreeState, .flag = &V::copyLocal},
    {.name = "freeDownload", .control = C::ThreeState, .flag = &V::freeDownload},
    {.name = "includeInTops", .control = C::ThreeState, .flag = &V::includeInTops},
    {.name = "allGroups", .control = C::ThreeState, .flag = &V::allGroups},
    {.name = "accessLevel", .control = C::Box, .box = BoxId::GlobalAccessLevel, .text = &B::accessLevel},
    {.name = "minAge", .control = C::Box, .box = BoxId::GlobalMinAge, .text = &B::minAge},
    {.name = "maxFiles", .control = C::Box, .box = BoxId::GlobalMaxFiles, .text = &B::maxFiles},
    {.name = "maxKb", .control = C::Box, .box = BoxId::GlobalMaxKb, .text = &B::maxKb},
    {.name = "groupUsed1", .control = C::GroupUsed, .slot = 0},
    {.name = "groupUsed2", .control = C::GroupUsed, .slot = 1},
    {.name = "groupUsed3", .control = C::GroupUsed, .slot = 2},
    {.name = "groupUsed4", .control = C::GroupUsed, .slot = 3},
    {.name = "groupIndex1", .control = C::GroupList, .slot = 0},
    {.name = "groupIndex2", .control = C::GroupList, .slot = 1},
    {.name = "groupIndex3", .control = C::GroupList, .slot = 2},
    {.name = "groupIndex4", .control = C::GroupList, .slot = 3},
};

// What a value of a control other than a box must be, or nothing when it is one.
std::optional<std::string> choiceFault(const GlobalField& field, std::string_view text)
{
    const std::optional<int> value = parseChoice(text);
    switch (field.control) {
    case C::Box:
        // Box texts are judged by typingFault in runGlobalCommand instead.
        return std::nullopt;
    case C::Check:
    case C::GroupUsed:
        if (value && *value >= 0 && *value <= 1)
            return std::nullopt;
        return "0 or 1";
    case C::ThreeState:
        if (value && *value >= 0 && *value <= 2)
            return std::nullopt;
        return "0 (unchecked), 1 (checked) or 2 (indeterminate)";
    case C::GroupList:
        // Only the lower end can be checked here; askGlobalEdit knows the number of groups. Unlike
        // an edit line, -1 for no group is not taken.
        if (value && *value >= 0)
            return std::nullopt;
        return "a list position (0 for the first group)";
    }
    return std::nullopt;
}

// What the line says of a value the dialog refused, after the dialog's message.
std::string refusedValue(const std::vector<GlobalFieldEdit>& edits, BoxId box)
{
    for (const GlobalFieldEdit& edit : edits) {
        const GlobalField& field = *findField(kGlobalFields, edit.field);
        // Without the test of the control, a check box edit would match a refused access level
        // through the default box.
        if (field.control == C::Box && field.box == box)
            return edit.field + "=" + edit.value + ": the dialog refused the value";
    }
    // Reached when the refused box had no edit of its own, since Apply judges the untouched boxes
    // as well.
    return "the dialog refused the value of the box \"" + std::string(boxRule(box).label) + "\"";
}

} // namespace

void ScriptGlobalDialog::setPending(std::vector<GlobalFieldEdit> edits, bool cancel, int line)
{
    m_edits = std::move(edits);
    m_cancel = cancel;
    m_line = line;
}

std::optional<GlobalEditValues> ScriptGlobalDialog::askGlobalEdit(const std::vector<std::string>& groups)
{
    // The controls as the dialog opens them.
    GlobalEditValues controls;
    // The order is that of the members of GlobalEditBoxes: four texts, empty, then four numbers at
    // 0.
    GlobalEditBoxes boxes{"", "", "", "", "0", "0", "0", "0"};
    const int groupEntries = choosableGroupEntries(groups);
    // The lists open on their first group, or on -1 when there is none to choose.
    controls.groupIndex.fill(groups.empty() ? -1 : 0);

    const CodePages& pages = m_pages;
    // Applied in the order of the line, so a later edit of the same field replaces the earlier
    // one.
    for (const GlobalFieldEdit& edit : m_edits) {
        const GlobalField& field = *findField(kGlobalFields, edit.field);
        if (field.control == C::Box) {
            boxes.*field.text = typeIntoBox(boxRule(field.box), pages.utf8ToAnsi(edit.value), pages);
            continue;
        }
        const int value = *parseChoice(edit.value);
        switch (field.control) {
        case C::Check:
            controls.*field.check = value != 0;
            break;
        case C::ThreeState:
            // The cast needs TriState to number its states as the script does, 0 unchecked, 1
            // checked, 2 indeterminate; choiceFault has already kept the value within 0 to 2.
            controls.*field.flag = static_cast<TriState>(value);
            break;
        case C::GroupUsed:
            controls.groupUsed[field.slot] = value != 0;
            break;
        case C::GroupList:
            // Positions count from 0, so with 5 entries 4 is the last one taken and 5 ends the
            // script.
            if (value >= groupEntries)
                throw MisfitAnswer{m_line, edit.field + "=" + edit.value + ": the group lists hold " +
                                               std::to_string(groupEntries) + " entries"};
            controls.groupIndex[field.slot] = value;
            break;
        // Not reached, as boxes were dealt with above; it keeps the switch complete.
        case C::Box:
            break;
        }
    }
    // Comes before the boxes are held to their rules, so a cancelled dialog shows no refusal.
    if (m_cancel)
        return std::nullopt; // Cancel takes nothing from the boxes

    // Apply holds every box to its rule, enabled or not.
    if (const std::optional<BoxRefusal> refused = takeGlobalEditBoxes(boxes, controls)) {
        Message message;
        message.text = refused->message;
        message.caption = m_caption;
        message.icon = MessageIcon::Exclamation;
        // The message has to be shown before the throw, which leaves the dialog for good.
        m_prompt.show(message);
        // The dialog stays open after its message; the script has nothing
        // more to type, and a refused value ends it.
        throw MisfitAnswer{m_line, refusedValue(m_edits, refused->box)};
    }
    // Only controls goes back to the caller; the box texts themselves stay behind.
    return controls;
}

Status runGlobalCommand(const std::vector<ScriptWord>& words, ScriptContext& context)
{
    auto line = parseDialogLine(words, commandUsage(EditorCommand::Global, kGlobalArguments));
    if (!line)
        return line.status();
    // The first fault ends the loop with nothing pending and the dialog unopened.
    for (const GlobalFieldEdit& edit : line->edits) {
        const GlobalField* field = findField(kGlobalFields, edit.field);
        if (!field)
            return Status::failure("unknown field '" + edit.field + "' (fields: " + fieldNames(kGlobalFields) + ")");
        // Gives no fault for a box, so one loop can serve both kinds of field.
        if (const auto fault = choiceFault(*field, edit.value))
            return Status::failure(edit.field + "=" + edit.value + ": the value must be " + *fault);
        if (field->control == C::Box && !line->cancel) { // a Cancel judges no value
            if (const auto fault = typingFault(edit, boxRule(field->box), context.controller.codePages()))
                return Status::failure(*fault);
        }
    }
    // Set before runCommand, because the dialog asks for its values during that call.
    context.globalDialog.setPending(std::move(line->edits), line->cancel, context.line);
    context.controller.runCommand(ids::kButtonGlobal);
    // Back to Cancel rather than Apply: a dialog that opens later without a global line gives no
    // values and so cannot change rows unasked. Edit Current's sheet is reset the other way, to be
    // confirmed.
    context.globalDialog.setPending({}, true, context.line); // a dialog the command did not open
    return Status::success();
}

} // namespace quarvel
