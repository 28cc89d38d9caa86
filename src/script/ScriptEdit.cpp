/*
 * Plays the part of Edit Current's sheet for a script line. runEditCommand checks the line's
 * fields and values against one field table, leaves them pending in the sheet object, and has the
 * controller run the command. When the sheet is asked for, editArea prints the opening values,
 * types the pending edits over a copy of them, and puts the result through the page rules. The
 * check has to come first, because editArea looks up fields and parses numbers without testing the
 * outcome. What is pending is cleared when the command returns.
 */
#include "script/ScriptEdit.h"

#include "areas/CodePage.h"
#include "areas/GroupDefinitions.h"
#include "platform/Json.h"
#include "props/PageRules.h"
#include "res/Texts.h"
#include "script/ScriptCommands.h"
#include "script/ScriptOutput.h"
#include "script/ScriptServices.h"

#include <charconv>
#include <ostream>

namespace quarvel {

namespace {

// What the sheet's controls hold: box texts (ANSI), list positions, check states.
struct SheetControls {
    // Box contents stay text here, the numeric ones too, because the page rules judge what was
    // typed and only then turn it into values.
    std::string name;
    std::string listingPath;
    std::string filesPath;
    int dateFormat = kNoChoice;
    std::string accessLevel;
    std::string minAge;
    int copyLocal = 0;
    int freeDownload = 0;
    int includeInTops = 0;
    std::string maxFiles;
    std::string maxKb;
    GroupsValues groups;
};

// Starts from the area's own values, so a field the line leaves out goes back to the page rules as
// it opened: an access level of 50 becomes the text "50".
SheetControls controlsShowing(const AreaPageValues& v)
{
    SheetControls c;
    c.name = v.location.name;
    c.listingPath = v.location.listingPath;
    c.filesPath = v.location.filesPath;
    c.dateFormat = v.location.dateFormat;
    c.accessLevel = std::to_string(v.security.accessLevel);
    c.minAge = std::to_string(v.security.minAge);
    c.copyLocal = v.properties.copyLocal;
    c.freeDownload = v.properties.freeDownload;
    c.includeInTops = v.properties.includeInTops;
    c.maxFiles = std::to_string(v.properties.maxFiles);
    c.maxKb = std::to_string(v.properties.maxKb);
    c.groups = v.groups;
    return c;
}

// The fields of an edit line: an edit box (typed as its rules let in), or a
// check box or list (a number from minimum to maximum; a group list's upper
// end is the number of its entries, known when the sheet opens).
struct SheetField {
    std::string_view name;
    // When set, the value is held to the box's typing rule, and the range below is not looked at.
    std::optional<BoxId> box;
    int minimum = 0;
    // The defaults 0 and 1 make a row with neither a box nor a range a check box.
    int maximum = 1;
    bool groupList = false;
};

// Lets any list position past the check of the line; editArea compares it with the real number of
// entries.
constexpr int kUnbounded = 0x7FFFFFFF;

// A new row needs its counterpart below: a box needs a case in boxText, and a check box or list
// needs a test in choice, which takes a name it does not know for a group list.
const SheetField kSheetFields[] = {
    {"name", BoxId::Name},
    {"listingPath", BoxId::ListingPath},
    {"filesPath", BoxId::FilesPath},
    {"dateFormat", std::nullopt, kNoChoice, 2},
    {"accessLevel", BoxId::AccessLevel},
    {"minAge", BoxId::MinAge},
    {"copyLocal", std::nullopt},
    {"freeDownload", std::nullopt},
    {"includeInTops", std::nullopt},
    {"maxFiles", BoxId::MaxFiles},
    {"maxKb", BoxId::MaxKb},
    {"allGroups", std::nullopt},
    {"groupUsed1", std::nullopt},
    {"groupUsed2", std::nullopt},
    {"groupUsed3", std::nullopt},
    {"groupUsed4", std::nullopt},
    {"groupIndex1", std::nullopt, kNoChoice, kUnbounded, true},
    {"groupIndex2", std::nullopt, kNoChoice, kUnbounded, true},
    {"groupIndex3", std::nullopt, kNoChoice, kUnbounded, true},
    {"groupIndex4", std::nullopt, kNoChoice, kUnbounded, true},
};

// The last character of the name gives the slot, counted from 0: "groupUsed3" gives '3' - '1' = 2.
// Only meaningful for the numbered group fields.
int slotOf(std::string_view field)
{
    return field.back() - '1';
}

// Points into c, so the caller writes the control through it. editArea dereferences the result
// untested, which holds as long as the boxes in kSheetFields have their cases here.
std::string* boxText(SheetControls& c, BoxId box)
{
    switch (box) {
    case BoxId::Name:
        return &c.name;
    case BoxId::ListingPath:
        return &c.listingPath;
    case BoxId::FilesPath:
        return &c.filesPath;
    case BoxId::AccessLevel:
        return &c.accessLevel;
    case BoxId::MinAge:
        return &c.minAge;
    case BoxId::MaxFiles:
        return &c.maxFiles;
    case BoxId::MaxKb:
        return &c.maxKb;
    default: // the Global Area Editor's boxes are no part of the sheet
        break;
    }
    return nullptr;
}

int* choice(SheetControls& c, std::string_view field)
{
    if (field == "dateFormat")
        return &c.dateFormat;
    if (field == "copyLocal")
        return &c.copyLocal;
    if (field == "freeDownload")
        return &c.freeDownload;
    if (field == "includeInTops")
        return &c.includeInTops;
    if (field == "allGroups")
        return &c.groups.allGroups;
    // Must stay below the plain names: "dateFormat" ends in 't', which would give slot 67, far
    // outside the group arrays.
    const auto slot = static_cast<std::size_t>(slotOf(field));
    if (field.starts_with("groupUsed"))
        return &c.groups.groupUsed[slot];
    return &c.groups.groupIndex[slot];
}

// What the line says of a value the sheet refused, after the sheet's message.
std::string refusedValue(const std::vector<SheetFieldEdit>& edits, BoxId box)
{
    for (const SheetFieldEdit& edit : edits) {
        // A check box or list has no box, and an empty optional equals no BoxId, so those edits
        // are passed over.
        if (findField(kSheetFields, edit.field)->box == box)
            return edit.field + "=" + edit.value + ": the sheet refused the value";
    }
    // Reached when no edit typed into the refused box: the area's own value is judged as well, and
    // then only the label can name it.
    return "the sheet refused the value of the box \"" + std::string(boxRule(box).label) + "\"";
}

// Writes its comma first, so the object must already hold a member; sheetJson opens with the
// caption for that.
void appendNumber(std::string& json, std::string_view key, long value)
{
    json += ",\"";
    json += key;
    json += "\":" + std::to_string(value);
}

void appendText(std::string& json, std::string_view key, std::string_view ansi, const CodePages& pages)
{
    json += ",\"";
    json += key;
    json += "\":";
    json += jsonString(pages.ansiToUtf8(ansi));
}

} // namespace

std::string sheetJson(const AreaSheetRequest& request, const CodePages& pages)
{
    const AreaPageValues& v = request.values;
    std::string json = "{\"caption\":";
    json += jsonString(pages.ansiToUtf8(request.caption));
    appendText(json, "name", v.location.name, pages);
    appendText(json, "listingPath", v.location.listingPath, pages);
    appendText(json, "filesPath", v.location.filesPath, pages);
    appendNumber(json, "dateFormat", v.location.dateFormat);
    appendNumber(json, "accessLevel", v.security.accessLevel);
    appendNumber(json, "minAge", v.security.minAge);
    appendNumber(json, "copyLocal", v.properties.copyLocal);
    appendNumber(json, "freeDownload", v.properties.freeDownload);
    appendNumber(json, "includeInTops", v.properties.includeInTops);
    appendNumber(json, "maxFiles", v.properties.maxFiles);
    appendNumber(json, "maxKb", v.properties.maxKb);
    appendNumber(json, "allGroups", v.groups.allGroups);
    // Slots are written from 1, so that the printed keys are the field names an edit line takes.
    for (int slot = 0; slot < kGroupSlots; ++slot)
        appendNumber(json, "groupUsed" + std::to_string(slot + 1), v.groups.groupUsed[static_cast<std::size_t>(slot)]);
    for (int slot = 0; slot < kGroupSlots; ++slot)
        appendNumber(json, "groupIndex" + std::to_string(slot + 1),
                     v.groups.groupIndex[static_cast<std::size_t>(slot)]);
    return json + "}";
}

// Replaces what was pending as a whole; the line number is kept for the MisfitAnswer that editArea
// may throw.
void ScriptPropertySheet::setPending(std::vector<SheetFieldEdit> edits, bool cancel, int line)
{
    m_edits = std::move(edits);
    m_cancel = cancel;
    m_line = line;
}

std::optional<AreaPageValues> ScriptPropertySheet::editArea(const AreaSheetRequest& request)
{
    m_out << "sheet " << sheetJson(request, m_pages) << '\n';
    Message message;
    message.caption = m_caption;
    // Missing group definitions bring up a message but do not stop the sheet. The lists then count
    // 0 entries, so only -1 is still accepted as a group position.
    if (!request.groups) {
        message.text = std::string(texts::kCannotLoadGroups);
        message.icon = MessageIcon::Stop;
        m_prompt.show(message);
    }
    const CodePages& pages = m_pages;
    const int groupEntries = request.groups ? choosableGroupEntries(*request.groups) : 0;
    SheetControls controls = controlsShowing(request.values);
    // Edits are applied in the order of the line, so the last one for a field stands.
    for (const SheetFieldEdit& edit : m_edits) {
        const SheetField& field = *findField(kSheetFields, edit.field);
        if (field.box) {
            *boxText(controls, *field.box) = typeIntoBox(boxRule(*field.box), pages.utf8ToAnsi(edit.value), pages);
            continue;
        }
        const int value = *parseChoice(edit.value);
        // With 3 entries the positions 0 to 2 and -1 pass, and 3 ends the script. This cannot be
        // checked earlier, as the groups arrive with the request.
        if (field.groupList && value >= groupEntries)
            throw MisfitAnswer{m_line, edit.field + "=" + edit.value + ": the group lists hold " +
                                           std::to_string(groupEntries) + " entries"};
        *choice(controls, edit.field) = value;
    }
    // Leaves before the page rules, so a text they would refuse does no harm on a cancelled sheet.
    if (m_cancel)
        return std::nullopt; // Cancel takes nothing from the pages

    const AreaPageValues& given = request.values;
    AreaPageValues taken = given;
    // The pages are judged in turn, each only if the one before refused nothing. With both
    // accessLevel and maxKb out of range, only accessLevel is reported.
    std::optional<BoxRefusal> refused = takeLocationValues(controls.listingPath, controls.filesPath, controls.name,
                                                           controls.dateFormat, given.location, taken.location);
    if (!refused)
        refused = takeSecurityValues(controls.accessLevel, controls.minAge, taken.security);
    if (!refused)
        refused = takePropertiesValues(controls.copyLocal, controls.freeDownload, controls.includeInTops,
                                       controls.maxFiles, controls.maxKb, taken.properties);
    // The groups have no page rule here; their positions were checked while the edits were
    // applied.
    taken.groups = controls.groups;
    if (refused) {
        // The sheet stays open after its message; the script has nothing
        // more to type, and a refused value ends it.
        message.text = refused->message;
        message.icon = MessageIcon::Exclamation;
        m_prompt.show(message);
        throw MisfitAnswer{m_line, refusedValue(m_edits, refused->box)};
    }
    return taken;
}

// Goes through the whole line before anything is pending, so a fault in the last field still
// leaves the sheet unopened.
Status runEditCommand(const std::vector<ScriptWord>& words, ScriptContext& context)
{
    auto line = parseDialogLine(words, commandUsage(EditorCommand::EditCurrent, kEditArguments));
    if (!line)
        return line.status();
    for (const SheetFieldEdit& edit : line->edits) {
        const SheetField* field = findField(kSheetFields, edit.field);
        if (!field)
            return Status::failure("unknown field '" + edit.field + "' (fields: " + fieldNames(kSheetFields) + ")");
        if (field->box) {
            // A Cancel judges no value.
            const auto fault =
                line->cancel ? std::nullopt : typingFault(edit, boxRule(*field->box), context.controller.codePages());
            if (fault)
                return Status::failure(*fault);
        } else {
            // The range is the row's own: copyLocal=2 fails with "the value must be 0 to 1", while
            // dateFormat=2 passes.
            const auto value = parseChoice(edit.value);
            if (!value || *value < field->minimum || *value > field->maximum)
                return Status::failure(
                    edit.field + "=" + edit.value + ": the value must be " +
                    (field->groupList ? std::string("a list position, or -1 for none")
                                      : std::to_string(field->minimum) + " to " + std::to_string(field->maximum)));
        }
    }
    // Has to come before editCurrentArea, since the sheet takes its edits while that call runs.
    context.sheet.setPending(std::move(line->edits), line->cancel, context.line);
    context.controller.editCurrentArea();
    // Edits left over would be typed into the next sheet. Cancel goes back to false, so a sheet
    // opened without an edit line is confirmed as it stands.
    context.sheet.setPending({}, false, context.line); // a sheet the command did not open
    return Status::success();
}

} // namespace quarvel
