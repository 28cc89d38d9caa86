#include "areas/CodePage.h"

#include "areas/CodePageTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#if defined(__GLIBC__)
#include <iconv.h>
#endif

namespace quarvel {
namespace {

struct MapCase {
    int oem;
    unsigned char oemByte;
    unsigned char ansiByte;
};

TEST(CodePageTest, OemToAnsiMapsKnownCharacters)
{
    const MapCase cases[] = {
        {437, 0x82, 0xE9},                    // e-acute
        {437, 0x81, 0xFC},                    // u-diaeresis
        {437, 0x9A, 0xDC},                    // U-diaeresis
        {437, 0xA4, 0xF1},                    // n-tilde
        {437, 0xC4, '-'},                     // box drawing horizontal: best fit
        {437, 0xB3, '|'},                     // box drawing vertical
        {437, 'A', 'A'},   {850, 0xB7, 0xC0}, // A-grave, only in 850
        {850, 0xD0, 0xF0},                    // eth
    };
    for (const auto& c : cases) {
        const auto pages = CodePages::make(c.oem, 1252);
        ASSERT_TRUE(pages.valid());
        const std::string in(1, static_cast<char>(c.oemByte));
        // A plain char may be signed, so the cast keeps 0xE9 from being compared as a negative
        // number.
        EXPECT_EQ(static_cast<unsigned char>(pages.oemToAnsi(in)[0]), c.ansiByte)
            << c.oem << " byte " << int(c.oemByte);
    }
}

TEST(CodePageTest, EveryConversionKeepsTheLength)
{
    std::string all;
    // Zero is left out, so the first 127 bytes are 0x01 to 0x7F, the ASCII part compared below.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    for (int oem : CodePages::knownOemPages()) {
        for (int ansi : CodePages::knownAnsiPages()) {
            const auto pages = CodePages::make(oem, ansi);
            ASSERT_TRUE(pages.valid()) << oem << "," << ansi;
            EXPECT_EQ(pages.oemToAnsi(all).size(), all.size());
            EXPECT_EQ(pages.ansiToOem(all).size(), all.size());
            // ASCII passes unchanged, which lets Load copy an ASCII name as it is.
            EXPECT_EQ(pages.oemToAnsi(all.substr(0, 127)), all.substr(0, 127));
            std::string mixed = "Caf\x82 au lait et cr\x8Ame";
            const std::string expected = pages.oemToAnsi(mixed);
            // Source and destination are the same buffer, which works only because each byte
            // becomes exactly one byte. The expected text is taken first, as this call overwrites
            // its input.
            pages.oemToAnsi(mixed.data(), mixed.size(), mixed.data());
            EXPECT_EQ(mixed, expected);
        }
    }
}

TEST(CodePageTest, AnsiAndUtf8)
{
    const auto pages = CodePages::make(437, 1252);
    // One ANSI byte can grow in UTF-8: 0xB7 gives two bytes and 0x80, the euro sign, gives three.
    EXPECT_EQ(pages.ansiToUtf8("\xB7<x>\x80"), "\xC2\xB7<x>\xE2\x82\xAC");
    EXPECT_EQ(pages.utf8ToAnsi("Caf\xC3\xA9 \xE2\x82\xAC"), "Caf\xE9 \x80");
    EXPECT_EQ(pages.utf8ToAnsi("\xE4\xB8\xAD"), "?"); // not in the page
    EXPECT_EQ(pages.utf8ToAnsi("a\xFFz"), "a?z");     // malformed input
}

// The screen shows ANSI text in Unicode and takes it back: no byte may be
// lost on the way, not even one the page leaves without a character.
TEST(CodePageTest, EveryAnsiByteGoesToUtf8AndBack)
{
    for (int ansi : CodePages::knownAnsiPages()) {
        const auto pages = CodePages::make(CodePages::kDefaultOem, ansi);
        for (int b = 0; b < 256; ++b) {
            const std::string byte(1, static_cast<char>(b));
            EXPECT_EQ(pages.utf8ToAnsi(pages.ansiToUtf8(byte)), byte) << ansi << " byte " << b;
        }
    }
    // The bytes 1252 leaves undefined are the control characters of the same
    // number, as Windows converts them.
    const auto pages = CodePages::make(437, 1252);
    EXPECT_EQ(pages.ansiToUtf8("\x81\x8D\x8F\x90\x9D"), "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");
}

TEST(CodePageTest, SettingParsesAndRefusesUnknownPages)
{
    int oem = 0;
    int ansi = 1252;
    EXPECT_TRUE(parseCodePageSetting("852,1250", oem, ansi));
    EXPECT_EQ(oem, 852);
    EXPECT_EQ(ansi, 1250);
    EXPECT_TRUE(parseCodePageSetting("737,1252", oem, ansi)); // any pair, not only a language's own
    EXPECT_EQ(ansi, 1252);
    EXPECT_FALSE(parseCodePageSetting("999", oem, ansi));
    EXPECT_FALSE(parseCodePageSetting("1252", oem, ansi)); // an ANSI page of no system's OEM page
    EXPECT_FALSE(parseCodePageSetting("866,437", oem, ansi));
    EXPECT_FALSE(parseCodePageSetting("437,", oem, ansi));
    EXPECT_FALSE(parseCodePageSetting("abc", oem, ansi));
    EXPECT_EQ(oem, 737);
    EXPECT_EQ(ansi, 1252);
}

// An OEM page alone comes with the ANSI page of its language, as Windows
// pairs them; Thai Windows has 874 for both, Vietnamese 1258.
TEST(CodePageTest, OemPageAloneTakesItsLanguagesAnsiPage)
{
    const std::pair<const char*, int> cases[] = {
        {"437", 1252}, {"720", 1256}, {"737", 1253}, {"775", 1257}, {"850", 1252},  {"852", 1250}, {"855", 1251},
        {"857", 1254}, {"858", 1252}, {"860", 1252}, {"861", 1252}, {"862", 1255},  {"863", 1252}, {"864", 1256},
        {"865", 1252}, {"866", 1251}, {"869", 1253}, {"874", 874},  {"1258", 1258},
    };
    ASSERT_EQ(CodePages::knownOemPages().size(), std::size(cases));
    for (const auto& [setting, partner] : cases) {
        int oem = 0;
        int ansi = 0;
        ASSERT_TRUE(parseCodePageSetting(setting, oem, ansi)) << setting;
        EXPECT_EQ(ansi, partner) << setting;
        EXPECT_TRUE(CodePages::make(oem, ansi).valid()) << setting;
    }
}

// Characters of the newer pages, each across to its partner and back.
TEST(CodePageTest, LettersOfEachLanguageCrossToItsAnsiPage)
{
    const struct {
        int oem, ansi;
        unsigned char oemByte, ansiByte;
    } cases[] = {
        {737, 1253, 0x80, 0xC1}, // Greek capital alpha
        {857, 1254, 0x98, 0xDD}, // Turkish capital I with dot
        {862, 1255, 0x80, 0xE0}, // Hebrew alef
        {864, 1256, 0xA8, 0xC7}, // Arabic alef, from the shape of a final one
        {775, 1257, 0x87, 0xE3}, // c-acute (Baltic)
        {865, 1252, 0x9B, 0xF8}, // Nordic o-slash
        {858, 1252, 0xD5, 0x80}, // euro sign
        {874, 874, 0xA1, 0xA1},  // Thai ko kai
        {437, 1258, 0x82, 0xE9}, // e-acute in Vietnamese Windows
    };
    for (const auto& c : cases) {
        const auto pages = CodePages::make(c.oem, c.ansi);
        ASSERT_TRUE(pages.valid()) << c.oem << "," << c.ansi;
        const std::string oem(1, static_cast<char>(c.oemByte));
        const std::string ansi(1, static_cast<char>(c.ansiByte));
        EXPECT_EQ(pages.oemToAnsi(oem), ansi) << c.oem << "," << c.ansi;
        EXPECT_EQ(pages.ansiToOem(ansi), oem) << c.oem << "," << c.ansi;
    }
}

#if defined(__GLIBC__)
// Every byte of every page against glibc's own tables. Where a page leaves a
// byte undefined (iconv refuses it), an ANSI page here gives it the control
// character of its number, as Windows converts it, and an OEM page U+FFFD.
TEST(CodePageTest, EveryPageMatchesIconv)
{
    namespace t = codepage_tables;
    const std::vector<int>& ansiPages = CodePages::knownAnsiPages();
    for (std::size_t i = 0; i < t::kPageCount; ++i) {
        const t::PageTable& page = t::kPages[i];
        if (page.id == 720) // glibc has no Arabic DOS page: Python's codecs alone give that table
            continue;
        const iconv_t cd = iconv_open("UTF-32LE", ("CP" + std::to_string(page.id)).c_str());
        ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)) << "iconv lacks CP" << page.id;
        for (int b = 0; b < 256; ++b) {
            char in = static_cast<char>(b);
            char32_t out[2] = {};
            char* inp = &in;
            auto* outp = reinterpret_cast<char*>(out);
            std::size_t inLeft = 1;
            std::size_t outLeft = sizeof(out);
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // glibc's 1255 and 1258 hold a letter back for the accent that may
            // follow it: the second call gives it out.
            const bool defined = iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<std::size_t>(-1) &&
                                 iconv(cd, nullptr, nullptr, &outp, &outLeft) != static_cast<std::size_t>(-1);
            const bool ansi = std::ranges::find(ansiPages, page.id) != ansiPages.end();
            const char32_t expected = defined ? out[0] : (ansi ? static_cast<char32_t>(b) : 0xFFFD);
            if (defined) {
                EXPECT_EQ(outLeft, sizeof(char32_t)) << page.id << " byte " << b; // one character a byte
            }
            EXPECT_EQ(static_cast<char32_t>(page.unicode[b]), expected) << page.id << " byte " << b;
        }
        iconv_close(cd);
    }
}
#endif

} // namespace
} // namespace quarvel
