#pragma once
// One line of a File Areas script split into words. A word may be written in
// double quotes, with \" and \\ standing for a quote and a backslash; such a
// word may hold blanks. So may the value of a word NAME=VALUE: NAME="A B"
// is the word NAME=A B.
#include "platform/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

struct ScriptWord {
    std::string text;
    bool quoted = false;
};

// The words of a line; none for a blank line or a comment (first non-blank
// character '#'). Fails for an unterminated quote.
Result<std::vector<ScriptWord>> splitScriptLine(std::string_view line);

} // namespace quarvel
