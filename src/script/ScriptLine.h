#pragma once
// One line of a File Areas script split into words. A word may be written in
// double quotes, with \" and \\ standing for a quote and a backslash; such a
// word may hold blanks. So may the value of a word NAME=VALUE: NAME="A B"
// is the word NAME=A B.
#include "platform/Result.h"

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

struct BoxRule;
class CodePages;

struct ScriptWord {
    std::string text;
    bool quoted = false;
};

// The words of a line; none for a blank line or a comment (first non-blank
// character '#'). Fails for an unterminated quote.
Result<std::vector<ScriptWord>> splitScriptLine(std::string_view line);

// Why a line cannot be script text: "column N: ..." for its first byte that
// is not part of UTF-8, or a NUL (which no box, name or path can hold); nothing
// for a sound line.
std::optional<std::string> scriptTextFault(std::string_view line);

// One FIELD=VALUE word of a line that drives a dialog.
struct FieldEdit {
    std::string field;
    std::string value; // UTF-8, as written
};

// The words after a dialog's verb: `--cancel` first, if at all, then
// FIELD=VALUE words, each FIELD once; fails, naming usage, for a word of
// another shape.
struct DialogLine {
    bool cancel = false;
    std::vector<FieldEdit> edits;
};
Result<DialogLine> parseDialogLine(const std::vector<ScriptWord>& words, std::string_view usage);

// The FIELD of a FIELD=VALUE word among a command's fields (each with a
// `name`), or nullptr.
template <class Fields> auto findField(const Fields& fields, std::string_view name) -> decltype(&*std::begin(fields))
{
    for (const auto& f : fields) {
        if (f.name == name)
            return &f;
    }
    return nullptr;
}

// The fields' names, for the message of a line that names none of them.
template <class Fields> std::string fieldNames(const Fields& fields)
{
    std::string names;
    for (const auto& f : fields) {
        names += names.empty() ? "" : ", ";
        names += f.name;
    }
    return names;
}

// Why the VALUE of a box's field would not reach the box whole as typed (a
// character the box does not let in, characters past its typing limit):
// "FIELD=VALUE: ...", or nothing when it would.
std::optional<std::string> typingFault(const FieldEdit& edit, const BoxRule& rule, const CodePages& pages);

// A whole number written as the VALUE of a choice (a list position, a check
// state), or nothing.
std::optional<int> parseChoice(std::string_view text);

} // namespace quarvel
