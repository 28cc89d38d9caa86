#pragma once
// The little JSON the command line and a script's print write: quoted strings
// with every control byte escaped. Input is UTF-8; bytes that are not valid UTF-8 become U+FFFD so
// the output is always valid JSON text.
#include <string>
#include <string_view>

namespace quarvel {

// utf8 as a JSON string literal, quotes included.
std::string jsonString(std::string_view utf8);

} // namespace quarvel
