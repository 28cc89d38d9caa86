#pragma once
// Edit Current's verb (`edit [--cancel] [FIELD=VALUE ...]`): Edit Current on
// the selection, as the Edit button runs it. The script's sheet prints
// `sheet {JSON}` with the caption and every page value as the sheet opens,
// types each VALUE into its box, and ends with OK (or Cancel, which judges no
// value). A VALUE that would not reach its box whole as typed (a letter in a
// digits-only box, more characters than the box takes) makes the line
// malformed; a value a page refuses shows its message and ends the script as
// a malformed line does (MisfitAnswer).
#include "areas/CodePage.h"
#include "props/AreaPropertySheet.h"
#include "script/ScriptLine.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

class UserPrompt;
struct ScriptContext;

// One FIELD=VALUE of an edit line, checked against the fields that exist.
using SheetFieldEdit = FieldEdit;

// What follows the verb of Edit Current, and its fields for the help.
inline constexpr std::string_view kEditArguments = "[--cancel] [FIELD=VALUE ...]";
inline constexpr std::string_view kEditFieldsHelp =
    "  texts, typed as into the boxes (capitals in the paths; more than 79 is malformed):\n"
    "           name listingPath filesPath\n"
    "  numbers: accessLevel minAge (digits only, or the line is malformed), maxFiles maxKb;\n"
    "           one out of its range ends the script after the sheet's message\n"
    "  0 or 1:  copyLocal freeDownload includeInTops allGroups groupUsed1..groupUsed4\n"
    "  a list position, -1 for none: dateFormat (up to 2), groupIndex1..groupIndex4\n";

class ScriptPropertySheet final : public AreaPropertySheet {
public:
    // pages: the code pages of the names, as the values are typed and printed.
    ScriptPropertySheet(UserPrompt& prompt, std::ostream& out, std::string caption, const CodePages& pages)
        : m_prompt(prompt), m_out(out), m_caption(std::move(caption)), m_pages(pages)
    {
    }

    // What the next sheet gets: the values to type and how it ends. Without
    // it (Enter on the list) the next sheet is confirmed as it opens.
    void setPending(std::vector<SheetFieldEdit> edits, bool cancel, int line);

    std::optional<AreaPageValues> editArea(const AreaSheetRequest& request) override;

private:
    UserPrompt& m_prompt;
    std::ostream& m_out;
    std::string m_caption;
    CodePages m_pages;
    std::vector<SheetFieldEdit> m_edits;
    bool m_cancel = false;
    int m_line = 0;
};

// The sheet's JSON line: {"caption":T,"name":T,...,"groupIndex4":N}, texts in UTF-8.
std::string sheetJson(const AreaSheetRequest& request, const CodePages& pages);

Status runEditCommand(const std::vector<ScriptWord>& words, ScriptContext& context);

} // namespace quarvel
