#include "index/FileIndexEntry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quarvel {
namespace {

using namespace std::string_literals;

struct NameCase {
    std::string line;
    std::optional<std::string> name;
};

TEST(ListingEntryName, TakesTheUpperCasedFirstRunOfFileLinesOnly)
{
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

TEST(FileIndexEntry, EncodesNameTerminatorZeroFillAndLittleEndianArea)
{
    const FileIndexEntry full{"ABCDEFGH.ZIP", 0x1234};
    const std::array<std::uint8_t, kIndexEntrySize> fullBytes{'A', 'B', 'C', 'D', 'E', 'F',  'G', 'H',
                                                              '.', 'Z', 'I', 'P', 0,   0x34, 0x12};
    EXPECT_EQ(full.encode(), fullBytes);

    const FileIndexEntry shortName{"A.B", 3};
    const std::array<std::uint8_t, kIndexEntrySize> shortBytes{'A', '.', 'B', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0};
    EXPECT_EQ(shortName.encode(), shortBytes);
}

} // namespace
} // namespace quarvel
