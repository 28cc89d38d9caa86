#pragma once
// `global [--cancel] [FIELD=VALUE ...]`: the Global Area Editor on the
// selected rows, as the Global button runs it. The script's dialog starts as
// the window's does (every flag indeterminate, every check box clear, the
// number boxes at 0, each group list on the first group), types each VALUE
// into its control as the box's rules let it in, and ends with Apply (or
// Cancel). A value a box's rule refuses shows its message, and the dialog
// ends as by Cancel.
#include "areas/CodePage.h"
#include "props/GlobalEdit.h"
#include "script/ScriptLine.h"

#include <string>
#include <vector>

namespace quarvel {

class UserPrompt;
struct ScriptContext;

// One FIELD=VALUE of a global line, checked against the fields that exist.
using GlobalFieldEdit = FieldEdit;

class ScriptGlobalDialog final : public GlobalEditPort {
public:
    ScriptGlobalDialog(UserPrompt& prompt, std::string caption, const CodePages& pages)
        : m_prompt(prompt), m_caption(std::move(caption)), m_pages(pages)
    {
    }

    // What the next dialog gets: the values to set, in order, and how it
    // ends.
    void setPending(std::vector<GlobalFieldEdit> edits, bool cancel, int line);

    // A group position the lists do not hold ends the script as malformed
    // (MisfitAnswer).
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
