/*
 * Pins down how a line of a file listing becomes a fixed-size index entry. A table of lines first
 * fixes what listingEntryName accepts and returns. The encoder that works straight on a line's
 * bytes is then compared with the two-step way, listingEntryName followed by
 * FileIndexEntry::encode, so the table's rules carry over to it. The last test fixes the byte
 * layout itself, which a mere comparison of the two ways would not show.
 */
#include "index/FileIndexEntry.h"
#include "index/ListingEntryEncoder.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>

namespace quarvel {
namespace {

using namespace std::string_literals;

// A name of nullopt means that the line yields no entry at all.
struct NameCase {
    std::string line;
    std::optional<std::string> name;
};

TEST(ListingEntryName, TakesTheUpperCasedFirstRunOfFileLinesOnly)
{
    // A byte above 0x7F rules a line out in first place, as in the 0xC4 run, but stays as it is
    // further in, as 0xFC does. Literals such as "\x7F" "del.zip" are split because a hex escape
    // would swallow the d and e that follow. The s suffix keeps the bytes behind a NUL, where a
    // plain literal would end the string.
    const NameCase cases[] = {
        {"pkzip.exe   Compression utility", "PKZIP.EXE"},
        {"Readme.txt\tThe description", "README.TXT"},
        {"file.zip", "FILE.ZIP"}, // no delimiter: the whole line
        {" continued description", std::nullopt},
        {"\tcontinued description", std::nullopt},
        {"", std::nullopt},
        {";comment", std::nullopt},
        {"!header", std::nullopt},
        {"+marker line", std::nullopt},
        {"\xC4\xC4\xC4\xC4 New uploads", std::nullopt},
        {"\x01"
         "ctrl.zip",
         std::nullopt},
        {"\x7F"
         "del.zip",
         std::nullopt},
        {"----- New files -----", "-----"},
        {"|bar.zip| boxed", "|BAR.ZIP|"},
        {"abcdefgh.zip 1234 01-02-95", "ABCDEFGH.ZIP"}, // 12 characters fit
        {"abcdefghi.zip 1234", std::nullopt},           // 13 do not: skipped, never cut
        {"=================================", std::nullopt},
        {"m\xFCll.zip bytes above 0x7F stay", "M\xFCLL.ZIP"},
        {"ab\0cd.zip after a NUL"s, "AB"}, // a NUL ends the name
        {"\0abc.zip"s, std::nullopt},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(listingEntryName(c.line), c.name) << "line: " << c.line;
}

// The entry encodeListingEntry writes, as listingEntryName and
// FileIndexEntry::encode make it, or nothing.
std::optional<std::string> encodedEntry(const std::string& line, std::uint16_t area)
{
    std::array<char, kEntryEncoderWidth> head{};
    // A longer line is cut here, while expectedEntry gets it whole, so the tests also show that
    // the head alone decides the result.
    const std::size_t length = std::min(line.size(), kEntryEncoderWidth);
    // The filler is a letter that could belong to a name: an encoder reading past length would
    // turn "a" into a longer name and fail the comparison.
    std::fill(head.begin(), head.end(), 'q'); // bytes behind the line are no part of it
    std::copy_n(line.begin(), length, head.begin());
    std::array<std::uint8_t, kEntryEncoderWidth> out{};
    if (!encodeListingEntry(head.data(), length, area, out.data()))
        return std::nullopt;
    // The output buffer has the encoder's full width, but the entry is just its first
    // kIndexEntrySize bytes; what lies behind them is not compared.
    return std::string(out.begin(), out.begin() + kIndexEntrySize);
}

std::optional<std::string> expectedEntry(const std::string& line, std::uint16_t area)
{
    const auto name = listingEntryName(line);
    if (!name)
        return std::nullopt;
    const auto bytes = FileIndexEntry{*name, area}.encode();
    return std::string(bytes.begin(), bytes.end());
}

TEST(EncodeListingEntry, AgreesWithListingEntryName)
{
    // In "az{`@[.zip" the characters next to a, z, A and Z in ASCII check that upper-casing stops
    // exactly at the ends of the alphabet.
    const std::string fixed[] = {"pkzip.exe   Compression utility",
                                 "Readme.txt\tThe description",
                                 "file.zip",
                                 "abcdefgh.zip",
                                 "abcdefgh.zip 1",
                                 "abcdefghi.zip",
                                 "abcdefghijklmnopq",
                                 "a",
                                 "",
                                 " x",
                                 ";c",
                                 "!h",
                                 "+m",
                                 "\x7F"
                                 "del",
                                 "m\xFCll.zip",
                                 "ab\0cd.zip"s,
                                 "\0abc"s,
                                 "az{`@[.zip"};
    for (const std::string& line : fixed)
        EXPECT_EQ(encodedEntry(line, 0xBEEF), expectedEntry(line, 0xBEEF)) << "line: " << line;

    // Lines of every length up to a head and beyond, from a small alphabet
    // that holds every kind of byte the rule tells apart.
    const std::string alphabet = "aZz.{` \t\0;!+\x7F\x80\xFF\x1F"s;
    // The fixed seed gives the same lines on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int i = 0; i < 200000; ++i) {
        std::string line(rng() % 20, ' ');
        for (char& c : line)
            c = alphabet[rng() % alphabet.size()];
        // Half of the alphabet's bytes or more rule a line out in first place; the forced 'A' gets
        // enough lines as far as the length and delimiter rules.
        if (!line.empty() && rng() % 2)
            line[0] = 'A';
        const auto area = static_cast<std::uint16_t>(rng());
        ASSERT_EQ(encodedEntry(line, area), expectedEntry(line, area)) << "line: " << line;
    }
}

TEST(FileIndexEntry, EncodesNameTerminatorZeroFillAndLittleEndianArea)
{
    // Twelve characters fill the name and still leave room for the terminator: 12 + 1 + 2 area
    // bytes make 15.
    const FileIndexEntry full{"ABCDEFGH.ZIP", 0x1234};
    const std::array<std::uint8_t, kIndexEntrySize> fullBytes{'A', 'B', 'C', 'D', 'E', 'F',  'G', 'H',
                                                              '.', 'Z', 'I', 'P', 0,   0x34, 0x12};
    EXPECT_EQ(full.encode(), fullBytes);

    const FileIndexEntry shortName{"A.B", 3};
    // Three characters and ten zeros fill the 13 name bytes, so the area stays at the same offset
    // whatever the name's length.
    const std::array<std::uint8_t, kIndexEntrySize> shortBytes{'A', '.', 'B', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0};
    EXPECT_EQ(shortName.encode(), shortBytes);
}

} // namespace
} // namespace quarvel
