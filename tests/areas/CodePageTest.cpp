#include "areas/CodePage.h"

#include <gtest/gtest.h>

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
        EXPECT_EQ(static_cast<unsigned char>(pages.oemToAnsi(in)[0]), c.ansiByte)
            << c.oem << " byte " << int(c.oemByte);
    }
}

TEST(CodePageTest, EveryConversionKeepsTheLength)
{
    std::string all;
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
            pages.oemToAnsi(mixed.data(), mixed.size(), mixed.data());
            EXPECT_EQ(mixed, expected);
        }
    }
}

TEST(CodePageTest, AnsiAndUtf8)
{
    const auto pages = CodePages::make(437, 1252);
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
    EXPECT_TRUE(parseCodePageSetting("850", oem, ansi));
    EXPECT_EQ(oem, 850);
    EXPECT_EQ(ansi, 1252);
    EXPECT_TRUE(parseCodePageSetting("852,1250", oem, ansi));
    EXPECT_EQ(ansi, 1250);
    EXPECT_FALSE(parseCodePageSetting("999", oem, ansi));
    EXPECT_FALSE(parseCodePageSetting("437,", oem, ansi));
    EXPECT_FALSE(parseCodePageSetting("abc", oem, ansi));
    EXPECT_EQ(oem, 852);
}

} // namespace
} // namespace quarvel
