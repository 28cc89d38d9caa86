/*
 * Builds a reversible map between an OEM page's bytes and Unicode, and converts text through it
 * both ways. fromTable() gives each byte a character of its own, then derives a sorted copy and an
 * ASCII index from the same assignment, so the three must stay in step. toUtf8() indexes by byte,
 * while fromUtf8() asks byteOf() for each character and stops at the first one without a byte.
 */
#include "areas/OemUnicodeMap.h"

#include "platform/Utf8.h"

#include "areas/CodePageTables.h"
#include "platform/Json.h"

#include <algorithm>

namespace quarvel {

namespace t = codepage_tables;

namespace {

bool isFallback(char32_t c)
{
    return c >= kOemFallbackBase && c < kOemFallbackBase + 256;
}

} // namespace

std::optional<OemUnicodeMap> OemUnicodeMap::forPage(int oemPage)
{
    for (std::size_t i = 0; i < t::kPageCount; ++i) {
        if (t::kPages[i].oem && t::kPages[i].id == oemPage)
            return fromTable(oemPage, t::kPages[i].unicode);
    }
    return std::nullopt;
}

OemUnicodeMap OemUnicodeMap::fromTable(int page, const char16_t* unicode)
{
    OemUnicodeMap map;
    map.m_page = page;
    std::vector<char32_t> taken;
    for (int b = 0; b < 256; ++b) {
        char32_t c = unicode[b];
        const bool twice = std::find(taken.begin(), taken.end(), c) != taken.end();
        // Byte 0xD5 would become U+F7D5. A table character already inside the fallback range is
        // replaced as well, as it could otherwise equal the fallback of another byte and break the
        // way back.
        if (c == 0xFFFD || twice || isFallback(c)) {
            c = kOemFallbackBase + static_cast<char32_t>(b);
            map.m_fallbacks.push_back(static_cast<std::uint8_t>(b));
        } else {
            taken.push_back(c);
        }
        map.m_characters[static_cast<std::size_t>(b)] = c;
        map.m_sorted[static_cast<std::size_t>(b)] = {c, static_cast<std::uint8_t>(b)};
    }
    std::sort(map.m_sorted.begin(), map.m_sorted.end());
    // The -1 stays for an ASCII character that no byte of the page stands for.
    map.m_asciiBytes.fill(-1);
    for (const auto& [c, b] : map.m_sorted) {
        if (c < map.m_asciiBytes.size())
            map.m_asciiBytes[c] = b;
    }
    return map;
}

std::string OemUnicodeMap::toUtf8(std::string_view oem) const
{
    std::string out;
    out.reserve(oem.size() * 2);
    for (char byte : oem)
        appendUtf8(out, m_characters[static_cast<unsigned char>(byte)]);
    return out;
}

std::optional<std::uint8_t> OemUnicodeMap::byteOf(char32_t c) const
{
    if (c < m_asciiBytes.size()) {
        const std::int16_t b = m_asciiBytes[c];
        return b < 0 ? std::nullopt : std::optional<std::uint8_t>(static_cast<std::uint8_t>(b));
    }
    // Characters are distinct in m_sorted, so the first entry not below c is the only one that can
    // match.
    const auto it =
        std::lower_bound(m_sorted.begin(), m_sorted.end(), c,
                         [](const std::pair<char32_t, std::uint8_t>& e, char32_t v) { return e.first < v; });
    if (it == m_sorted.end() || it->first != c)
        return std::nullopt;
    return it->second;
}

OemUnicodeMap::Encoded OemUnicodeMap::fromUtf8(std::string_view utf8) const
{
    Encoded encoded;
    encoded.bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, i);
        const auto byte = byteOf(c);
        if (!byte) {
            // The bytes gathered so far, those before the missing character, are returned with it.
            encoded.missing = c;
            return encoded;
        }
        encoded.bytes += static_cast<char>(*byte);
    }
    return encoded;
}

std::string characterName(char32_t c)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string digits;
    // Takes hex digits from the low end and pads to four: 7 gives "0007", while 0x1F600 keeps its
    // five.
    for (char32_t v = c; v != 0 || digits.size() < 4; v >>= 4)
        digits.insert(digits.begin(), hex[v & 0xF]);
    const std::string code = "U+" + digits;
    // Control characters would not show, and surrogates and values above U+10FFFF have no valid
    // UTF-8 form, so these get the code alone.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xFFFD || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF)
        return code;
    std::string utf8;
    appendUtf8(utf8, c);
    return jsonString(utf8) + " (" + code + ")";
}

} // namespace quarvel
