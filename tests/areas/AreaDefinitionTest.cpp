/*
 * Checks the fixed-size area record from the byte side: each value set must land at a known
 * offset, and bytes that no setter owns must keep what they held. patternBytes() supplies a record
 * of varied bytes, so a lost, moved or rewritten byte shows up; the tests that start from a
 * default definition count on zeros instead. Texts are tried at the edges of their fields, with
 * and without a terminator. Names are held in the OEM page and cross to ANSI only through
 * setAreaName() and areaDisplayName().
 */
#include "areas/AreaDefinition.h"
#include "areas/CodePage.h"

#include <gtest/gtest.h>

#include <numeric>

namespace quarvel {
namespace {

// The code pages of the names: the pair without a setting.
const CodePages kPages = CodePages::defaults();

AreaRecordBytes patternBytes()
{
    AreaRecordBytes bytes;
    // 13 is odd, so 256 different values (7, 20, 33 and so on) pass before one repeats. Byte 0 is
    // 7, so the record does not count as empty.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 13 + 7);
    return bytes;
}

TEST(AreaDefinitionTest, DecodeThenEncodeGivesTheSameBytes)
{
    const AreaRecordBytes raw = patternBytes();
    EXPECT_EQ(encodeAreaDefinition(decodeAreaDefinition(raw.data())), raw);
}

TEST(AreaDefinitionTest, FieldsSitAtTheirOffsetsLittleEndian)
{
    AreaDefinition def;
    def.setAccessLevel(0x1234);
    def.setCopyLocal(1);
    def.setMaxFilesPerDay(0xABCD);
    def.setMaxKbPerDay(0x0102);
    def.setExcludeFromTops(1);
    def.setFreeDownload(1);
    for (std::size_t slot = 0; slot < kAreaGroupSlots; ++slot)
        def.setGroup(slot, static_cast<std::uint8_t>(10 + slot));
    def.setAllGroups(1);
    def.setMinAge(18);
    def.setDateFormat(2);
    const auto& b = def.bytes();
    const std::vector<std::pair<std::size_t, std::uint8_t>> expected = {
        {240, 0x34}, {241, 0x12}, {246, 1},  {247, 0xCD}, {248, 0xAB}, {249, 0x02}, {250, 0x01}, {251, 1},
        {252, 1},    {253, 10},   {254, 11}, {255, 12},   {256, 13},   {257, 1},    {258, 18},   {263, 2}};
    for (auto [offset, value] : expected)
        EXPECT_EQ(b[offset], value) << "offset " << offset;
    // The definition started zeroed, so a nonzero byte here means a setter wrote outside its own
    // field.
    for (std::size_t opaque : {242u, 243u, 244u, 245u, 259u, 260u, 261u, 262u, 264u, 265u})
        EXPECT_EQ(b[opaque], 0) << "opaque byte " << opaque << " was written";
}

TEST(AreaDefinitionTest, TextsKeepTheBytesBehindTheirTerminator)
{
    AreaDefinition def(patternBytes());
    const AreaRecordBytes before = def.bytes();
    def.setListingPath("C:\\FILES\\GAMES.BBS");
    EXPECT_EQ(def.listingPath(), "C:\\FILES\\GAMES.BBS");
    // The path has 18 characters: they take bytes 0 to 17 of the field and the NUL goes to byte
    // 18.
    const std::size_t end = AreaDefinition::Offsets::listingPath + 18;
    EXPECT_EQ(def.bytes()[end], 0);
    for (std::size_t i = end + 1; i < kAreaRecordSize; ++i)
        ASSERT_EQ(def.bytes()[i], before[i]) << i;
}

TEST(AreaDefinitionTest, NameOfSeventyNineCharactersIsShownWhole)
{
    AreaDefinition def;
    const std::string name(79, 'N');
    def.setName(name);
    EXPECT_EQ(def.bytes()[79], 0);
    EXPECT_EQ(areaDisplayName(def, kPages), name);
    def.setName(std::string(100, 'X')); // never past the field
    EXPECT_EQ(def.name().size(), 79u);
    EXPECT_EQ(def.bytes()[80], 0);
    // The explicit length keeps the inner NUL in the string. Bytes 0 to 2 become a, b and NUL,
    // while byte 3 still holds an X from the call before.
    def.setName(std::string("ab\0cd", 5)); // nothing written behind the first NUL
    EXPECT_EQ(def.name(), "ab");
    EXPECT_EQ(def.bytes()[3], 'X');
}

TEST(AreaDefinitionTest, NameWithoutTerminatorStopsAtTheFieldEnd)
{
    AreaRecordBytes raw{};
    // The run goes on past the 80-byte field, so a search for a NUL without a bound would return
    // 200 characters.
    std::fill(raw.begin(), raw.begin() + 200, std::uint8_t{'A'});
    EXPECT_EQ(decodeAreaDefinition(raw.data()).name(), std::string(80, 'A'));
}

TEST(AreaDefinitionTest, EmptyDefinitionIsAnyRecordWithAZeroFirstByte)
{
    AreaRecordBytes raw = patternBytes();
    raw[0] = 0;
    EXPECT_TRUE(isEmptyDefinition(AreaDefinition(raw)));
    raw[0] = 'x';
    EXPECT_FALSE(isEmptyDefinition(AreaDefinition(raw)));
}

TEST(AreaDefinitionTest, OnlyTheNameChangesCodePage)
{
    AreaDefinition def;
    setAreaName(def, "Jeux et D\xE9mos", kPages);               // ANSI e-acute
    EXPECT_EQ(static_cast<unsigned char>(def.name()[9]), 0x82); // OEM 437 e-acute
    EXPECT_EQ(areaDisplayName(def, kPages), "Jeux et D\xE9mos");
    def.setFilesPath("D:\\T\xE9L\xE9");
    EXPECT_EQ(def.filesPath(), "D:\\T\xE9L\xE9");
}

} // namespace
} // namespace quarvel
