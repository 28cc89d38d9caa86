#pragma once
// Byte-for-byte conversions between the OEM (DOS) code page that the BBS stores
// names in and the ANSI (Windows) code page the list shows and compares them in,
// and between ANSI and UTF-8 for the screen and the command line. Each face
// makes the pair its setting names and hands it to the code that converts.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

class CodePages {
public:
    static constexpr int kDefaultOem = 437;
    static constexpr int kDefaultAnsi = 1252;

    // Gives nullptr-free pages; an unknown pair yields an invalid object (valid() false).
    static CodePages make(int oem, int ansi);
    // The pair without a setting: 437 and 1252.
    static CodePages defaults() { return make(kDefaultOem, kDefaultAnsi); }
    static const std::vector<int>& knownOemPages();
    static const std::vector<int>& knownAnsiPages();
    // The ANSI page of the OEM page's language (866 gives 1251), 0 for a page
    // not known here.
    static int ansiPartnerOf(int oem);

    bool valid() const { return m_oemToAnsi != nullptr; }
    int oemPage() const { return m_oem; }
    int ansiPage() const { return m_ansi; }

    // Both keep the length of the text; a character the other page lacks
    // becomes a look-alike or '?'.
    std::string oemToAnsi(std::string_view oem) const;
    // Converts length bytes from oem into ansi (the two may be the same),
    // for callers that hold the bytes already.
    void oemToAnsi(const char* oem, std::size_t length, char* ansi) const;
    std::string ansiToOem(std::string_view ansi) const;

    std::string ansiToUtf8(std::string_view ansi) const;
    // The character of each OEM byte (U+FFFD where the page has none): what
    // a stored path's bytes name where file names are Unicode (Windows).
    const char16_t* oemCharacters() const { return m_oemUnicode; }
    // One ANSI byte per code point; characters outside the page become '?'.
    std::string utf8ToAnsi(std::string_view utf8) const;

private:
    int m_oem = 0;
    int m_ansi = 0;
    const unsigned char* m_oemToAnsi = nullptr;
    const unsigned char* m_ansiToOem = nullptr;
    const char16_t* m_ansiUnicode = nullptr;
    const char16_t* m_oemUnicode = nullptr;
};

// Parses a setting "OEM" or "OEM,ANSI" (for example "866" or "866,1251");
// an OEM page alone comes with the ANSI page of its language.
bool parseCodePageSetting(std::string_view text, int& oem, int& ansi);

} // namespace quarvel
