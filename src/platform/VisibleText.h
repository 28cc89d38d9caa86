#pragma once
// Text for a terminal: a name that holds control characters (an ESC
// sequence retitles or clears the terminal) is shown with them as visible
// escapes instead.
#include <string>
#include <string_view>

namespace quarvel {

// UTF-8 text with every C0 control, DEL and C1 control written as an escape:
// \t, \n and \r by name, the others as \xNN (C0 and DEL) or \uNNNN (C1),
// and each byte that is not part of UTF-8 as \xNN, so that the result is
// UTF-8 whatever it was given. Everything else, backslashes included, stays
// as it is.
std::string visibleText(std::string_view utf8);

} // namespace quarvel
