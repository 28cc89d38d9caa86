#pragma once
// The Global Area Editor's verb (`global [--cancel] [FIELD=VALUE ...]`): the
// dialog on the selected rows, as the Global button runs it. The script's
// dialog starts as the window's does (every flag indeterminate, every check
// box clear, the number boxes at 0, each group list on the first group),
// types each VALUE into its control, and ends with Apply (or Cancel, which
// judges no value). A text longer than its box takes makes the line
// malformed; a value a box's rule refuses at Apply shows its message and
// ends the script as a malformed line does.
#include "areas/CodePage.h"
#include "props/GlobalEdit.h"
#include "script/ScriptLine.h"

#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

class UserPrompt;
struct ScriptContext;

// One FIELD=VALUE of a global line, checked against the fields that exist.
using GlobalFieldEdit = FieldEdit;

// What follows the verb of the Global Area Editor, and its controls for the help.
inline constexpr std::string_view kGlobalArguments = "[--cancel] [FIELD=VALUE ...]";
inline constexpr std::string_view kGlobalControlsHelp =
    "  0 or 1:  substFilesPath substListPath setAccessLevel setMinAge setMaxFiles setMaxKb\n"
    "           groupUsed1..groupUsed4\n"
    "  texts, typed as into the boxes (capitals, OEM characters; more than 79 is malformed):\n"
    "           filesReplace filesWith listReplace listWith\n"
    "  0 unchecked, 1 checked, 2 each area keeps its own:\n"
    "           copyLocal freeDownload includeInTops allGroups\n"
    "  numbers, typed as written (the boxes start at 0; one out of its range ends the script):\n"
    "           accessLevel minAge maxFiles maxKb\n"
    "  a position in the group list (0 the first group):\n"
    "           groupIndex1..groupIndex4\n";

class ScriptGlobalDialog final : public GlobalEditPort {
public:
    ScriptGlobalDialog(UserPrompt& prompt, std::string caption, const CodePages& pages)
        : m_prompt(prompt), m_caption(std::move(caption)), m_pages(pages)
    {
    }

    // What the next dialog gets: the values to set, in order, and how it
    // ends.
    void setPending(std::vector<GlobalFieldEdit> edits, bool cancel, int line);

    // A group position the lists do not hold, or a value a box refuses, ends
    // the script as malformed (MisfitAnswer).
    std::optional<GlobalEditValues> askGlobalEdit(const std::vector<std::string>& groups) override;

private:
    UserPrompt& m_prompt;
    std::string m_caption;
    CodePages m_pages;
    std::vector<GlobalFieldEdit> m_edits;
    bool m_cancel = true;
    int m_line = 0;
};

Status runGlobalCommand(const std::vector<ScriptWord>& words, ScriptContext& context);

} // namespace quarvel
