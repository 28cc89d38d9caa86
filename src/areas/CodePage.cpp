/*
 * Finds conversions in the static page and pair tables and applies them one character at a time.
 * make() copies table pointers into a small object that owns none of them, and the conversions
 * index or search those tables without a null check, so valid() must hold before one is called.
 * parseCodePageSetting() runs its numbers through ansiPartnerOf() and make(), and so accepts just
 * the pairs the tables hold.
 */
#include "areas/CodePage.h"

#include "platform/Utf8.h"

#include "areas/CodePageTables.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace quarvel {

namespace t = codepage_tables;

namespace {

const char16_t* unicodeTable(int id)
{
    for (std::size_t i = 0; i < t::kPageCount; ++i) {
        if (t::kPages[i].id == id)
            return t::kPages[i].unicode;
    }
    return nullptr;
}

std::vector<int> pagesOf(bool oem)
{
    std::vector<int> ids;
    for (std::size_t i = 0; i < t::kPageCount; ++i) {
        if (t::kPages[i].oem == oem)
            ids.push_back(t::kPages[i].id);
    }
    return ids;
}

std::string mapBytes(std::string_view in, const unsigned char* table)
{
    std::string out(in.size(), '\0');
    // The cast to unsigned char comes first because char may be signed: byte 0x80 would otherwise
    // index the table at -128.
    for (std::size_t i = 0; i < in.size(); ++i)
        out[i] = static_cast<char>(table[static_cast<unsigned char>(in[i])]);
    return out;
}

} // namespace

// A pair that matches no entry leaves the members at their defaults, and the null m_oemToAnsi is
// what makes valid() false.
CodePages CodePages::make(int oem, int ansi)
{
    CodePages pages;
    for (std::size_t i = 0; i < t::kPairCount; ++i) {
        if (t::kPairs[i].oem == oem && t::kPairs[i].ansi == ansi) {
            pages.m_oem = oem;
            pages.m_ansi = ansi;
            pages.m_oemToAnsi = t::kPairs[i].oemToAnsi;
            pages.m_ansiToOem = t::kPairs[i].ansiToOem;
            pages.m_ansiUnicode = unicodeTable(ansi);
            pages.m_oemUnicode = unicodeTable(oem);
        }
    }
    return pages;
}

const std::vector<int>& CodePages::knownOemPages()
{
    static const std::vector<int> ids = pagesOf(true);
    return ids;
}

const std::vector<int>& CodePages::knownAnsiPages()
{
    static const std::vector<int> ids = pagesOf(false);
    return ids;
}

int CodePages::ansiPartnerOf(int oem)
{
    for (std::size_t i = 0; i < t::kPageCount; ++i) {
        if (t::kPages[i].oem && t::kPages[i].id == oem)
            return t::kPages[i].ansiPartner;
    }
    return 0;
}

std::string CodePages::oemToAnsi(std::string_view oem) const
{
    return mapBytes(oem, m_oemToAnsi);
}

void CodePages::oemToAnsi(const char* oem, std::size_t length, char* ansi) const
{
    const unsigned char* table = m_oemToAnsi; // a local, so writes to ansi cannot alias it
    for (std::size_t i = 0; i < length; ++i)
        ansi[i] = static_cast<char>(table[static_cast<unsigned char>(oem[i])]);
}

std::string CodePages::ansiToOem(std::string_view ansi) const
{
    return mapBytes(ansi, m_ansiToOem);
}

std::string CodePages::ansiToUtf8(std::string_view ansi) const
{
    std::string out;
    // Only an estimate: a character from U+0800 up, such as the euro sign, takes three bytes, and
    // the string then grows.
    out.reserve(ansi.size() * 2);
    for (char ch : ansi)
        appendUtf8(out, m_ansiUnicode[static_cast<unsigned char>(ch)]);
    return out;
}

std::string CodePages::utf8ToAnsi(std::string_view utf8) const
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, i);
        char byte = '?';
        // Searches the page's table backwards, from character to byte; the lowest matching byte
        // wins. U+FFFD is kept from matching, so it comes out as '?' even if the table uses it as
        // a filler.
        for (int b = 0; b < 256; ++b) {
            if (m_ansiUnicode[b] == c && c != 0xFFFD) {
                byte = static_cast<char>(b);
                break;
            }
        }
        out += byte;
    }
    return out;
}

bool parseCodePageSetting(std::string_view text, int& oem, int& ansi)
{
    auto parse = [](std::string_view s, int& v) {
        const auto* end = s.data() + s.size();
        auto [p, ec] = std::from_chars(s.data(), end, v);
        // The whole piece must be digits: "866x" stops before the end and fails, and so does the
        // empty piece after the comma in "866,".
        return ec == std::errc() && p == end;
    };
    const auto comma = text.find(',');
    int o = 0;
    if (!parse(text.substr(0, comma), o))
        return false;
    // For "866" the partner 1251 stands; in "866,1251" the second number overwrites it.
    int a = CodePages::ansiPartnerOf(o);
    if (comma != std::string_view::npos && !parse(text.substr(comma + 1), a))
        return false;
    if (!CodePages::make(o, a).valid())
        return false;
    // Written only once every check has passed, so a refused setting leaves the caller's values as
    // they were.
    oem = o;
    ansi = a;
    return true;
}

} // namespace quarvel
