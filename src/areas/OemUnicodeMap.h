#pragma once
// The 256 byte values of an OEM code page as 256 distinct Unicode characters,
// so that a text stored in the page can be written as Unicode and read back
// to the same bytes, whatever it holds. (The screen's conversion through the
// ANSI page is not like that: it gives a look-alike or '?' for what the ANSI
// page lacks.) The map comes from the page's table; a byte the table leaves
// without a character, or gives a character an earlier byte has already,
// takes U+F700 + the byte, from the Private Use Area, which no table uses.
// Of the OEM pages known, only 857, 864 and 869 leave bytes without a
// character; no page gives two bytes one character.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarvel {

inline constexpr char32_t kOemFallbackBase = 0xF700;

class OemUnicodeMap {
public:
    // The map of a known OEM page, or nothing.
    static std::optional<OemUnicodeMap> forPage(int oemPage);
    // The map of a table of 256 code points (0xFFFD where the page has no
    // character), fallbacks added as above.
    static OemUnicodeMap fromTable(int page, const char16_t* unicode);

    int page() const { return m_page; }
    char32_t character(std::uint8_t byte) const { return m_characters[byte]; }
    // The bytes that took a fallback character.
    const std::vector<std::uint8_t>& fallbackBytes() const { return m_fallbacks; }

    // Each byte as its character, in UTF-8.
    std::string toUtf8(std::string_view oem) const;
    // The byte of each character of utf8 (valid UTF-8), or the first
    // character the page does not hold.
    struct Encoded {
        std::string bytes;
        std::optional<char32_t> missing; // set: bytes is not complete
    };
    Encoded fromUtf8(std::string_view utf8) const;

private:
    OemUnicodeMap() = default;
    std::optional<std::uint8_t> byteOf(char32_t c) const;

    int m_page = 0;
    std::array<char32_t, 256> m_characters{};
    // (character, byte), sorted by character, for the way back.
    std::array<std::pair<char32_t, std::uint8_t>, 256> m_sorted{};
    // The byte of each character below U+0080, or -1: most text is ASCII,
    // found here without the search.
    std::array<std::int16_t, 128> m_asciiBytes{};
    std::vector<std::uint8_t> m_fallbacks;
};

// A character as a message names it: "\"€\" (U+20AC)", or "U+0007" alone
// for one that does not show.
std::string characterName(char32_t c);

} // namespace quarvel
