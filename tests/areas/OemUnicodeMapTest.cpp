// The one-to-one map of an OEM page's bytes to Unicode that export and import
// write texts through.
#include "areas/OemUnicodeMap.h"
#include "areas/CodePage.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace quarvel {
namespace {

std::string allBytes()
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

// Inserting into the set fails on a character already seen, which catches two bytes sharing one.
// The round trip then shows that fromUtf8() finds the way back from each character to its own
// byte, zero included.
void expectOneToOne(const OemUnicodeMap& map)
{
    std::set<char32_t> seen;
    for (int b = 0; b < 256; ++b)
        EXPECT_TRUE(seen.insert(map.character(static_cast<std::uint8_t>(b))).second) << map.page() << ": " << b;
    const OemUnicodeMap::Encoded back = map.fromUtf8(map.toUtf8(allBytes()));
    EXPECT_FALSE(back.missing.has_value()) << map.page();
    EXPECT_EQ(back.bytes, allBytes()) << map.page();
}

// Only the bytes a page leaves without a character take fallbacks: no page
// gives two bytes one character.
TEST(OemUnicodeMap, EveryKnownOemPageMapsItsBytesOneToOne)
{
    const std::map<int, std::vector<std::uint8_t>> open = {
        {857, {0xD5, 0xE7, 0xF2}},
        {864, {0x9B, 0x9C, 0x9F, 0xA6, 0xA7, 0xFF}},
        {869, {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x87, 0x93, 0x94}},
    };
    ASSERT_FALSE(CodePages::knownOemPages().empty());
    for (int page : CodePages::knownOemPages()) {
        const auto map = OemUnicodeMap::forPage(page);
        ASSERT_TRUE(map.has_value()) << page;
        expectOneToOne(*map);
        const auto it = open.find(page);
        EXPECT_EQ(map->fallbackBytes(), it == open.end() ? std::vector<std::uint8_t>{} : it->second) << page;
    }
    EXPECT_EQ(OemUnicodeMap::forPage(437)->toUtf8("Caf\x82"), "Caf\xC3\xA9");
    EXPECT_EQ(OemUnicodeMap::forPage(866)->toUtf8("\x80"), "\xD0\x90"); // CYRILLIC CAPITAL A
    EXPECT_FALSE(OemUnicodeMap::forPage(1252).has_value());             // an ANSI page
    EXPECT_FALSE(OemUnicodeMap::forPage(4711).has_value());
}

TEST(OemUnicodeMap, BytesATableLeavesOpenOrSharesTakePrivateUseCharacters)
{
    // Starts with each byte standing for its own number, so only the three entries changed below
    // can need a fallback.
    std::u16string table(256, u'\0');
    for (int b = 0; b < 256; ++b)
        table[static_cast<std::size_t>(b)] = static_cast<char16_t>(b);
    table[0x81] = 0xFFFD; // no character
    table[0x90] = u'A';   // the character of 0x41 too
    table[0x91] = 0xF741; // what 0x41's fallback would be
    const OemUnicodeMap map = OemUnicodeMap::fromTable(9999, table.data());
    expectOneToOne(map);
    // 0x91 is listed although no other entry has its character: 0xF741 lies where the fallbacks
    // go, so keeping it could clash with them.
    EXPECT_EQ(map.fallbackBytes(), (std::vector<std::uint8_t>{0x81, 0x90, 0x91}));
    // A fallback is the base plus the byte. As 0x41 would get 0xF741, the base is 0xF700 and 0x81
    // becomes 0xF781.
    EXPECT_EQ(map.character(0x81), kOemFallbackBase + 0x81);
    // Of two bytes with the same character the lower one keeps it; 0x90 is the one that falls
    // back.
    EXPECT_EQ(map.character(0x41), U'A');
}

TEST(OemUnicodeMap, ACharacterThePageLacksIsNamed)
{
    const auto map = OemUnicodeMap::forPage(437);
    const OemUnicodeMap::Encoded euro = map->fromUtf8("1 \xE2\x82\xAC");
    ASSERT_TRUE(euro.missing.has_value());
    EXPECT_EQ(*euro.missing, U'\u20AC');
    EXPECT_EQ(characterName(*euro.missing), "\"\xE2\x82\xAC\" (U+20AC)");
    // A control character is named by its number alone, padded to four hex digits; 0x1F600 below
    // takes five.
    EXPECT_EQ(characterName(0x07), "U+0007");
    EXPECT_EQ(characterName(0x1F600), "\"\xF0\x9F\x98\x80\" (U+1F600)");
}

} // namespace
} // namespace quarvel
