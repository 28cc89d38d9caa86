#pragma once
// How the list compares row texts: byte by byte, each byte unsigned, with
// only the letters A to Z taken equal to a to z. Sorting and Pack All use it;
// Find folds the other way (to capitals) but also touches only ASCII letters.
#include <string>
#include <string_view>

namespace quarvel {

// Negative, zero or positive as a sorts before, with or after b.
int compareAreaTexts(std::string_view a, std::string_view b);

// The empty-definition marker, whatever the case of its letters.
bool isMarkerText(std::string_view text);

// The text with a to z turned into A to Z; every other byte as it is.
std::string upperAsciiLetters(std::string_view text);

} // namespace quarvel
