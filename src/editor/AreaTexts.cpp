/*
 * Compares and upper-cases texts byte by byte, changing only ASCII letters, so the result does not
 * depend on the locale.
 */
#include "editor/AreaTexts.h"

#include "areas/AreaDefinition.h"

#include <algorithm>

namespace quarvel {

namespace {

unsigned char lowerAscii(char c)
{
    // Unsigned, so bytes from 0x80 up sort after ASCII even where char is signed.
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'A' && b <= 'Z') ? static_cast<unsigned char>(b + ('a' - 'A')) : b;
}

} // namespace

int compareAreaTexts(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = lowerAscii(a[i]);
        const unsigned char y = lowerAscii(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // One text begins the other: "Ab" sorts before "abc".
    return a.size() < b.size() ? -1 : 1;
}

bool isMarkerText(std::string_view text)
{
    return compareAreaTexts(text, kEmptyDefinitionText) == 0;
}

std::string upperAsciiLetters(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - ('a' - 'A'));
    }
    return upper;
}

} // namespace quarvel
