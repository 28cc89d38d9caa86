/*
 * Checks how group names are read from FGROUPS.VK and offered in a chooser. Each test writes the
 * file into its own temporary folder, reads it with readGroupNames() and, where it matters, passes
 * the result to groupChooserEntries(). An entry's place in the list decides its group number, so
 * empty records must keep their slot.
 */
#include "areas/GroupDefinitions.h"
#include "areas/AreaDefinition.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quarvel {
namespace {

// The code pages of the names: the pair without a setting.
const CodePages kPages = CodePages::defaults();

// Builds one record: the name, a terminating zero, then the fill byte, which would show up in the
// result if a reader went past the zero. A name of exactly kGroupRecordSize gets no terminator; a
// longer one would make the record too long and shift those after it.
std::string groupRecord(const std::string& name, char fill = '\x55')
{
    std::string r(kGroupRecordSize, fill);
    r.replace(0, name.size(), name);
    if (name.size() < kGroupRecordSize)
        r[name.size()] = '\0';
    return r;
}

TEST(GroupDefinitionsTest, ReadsOneEntryPerWholeRecordInFileOrder)
{
    test::TempDir dir;
    // Three whole records and a tail of 50 bytes, which is too short for a record and gives no
    // entry.
    dir.write("FGROUPS.VK", groupRecord("Games") + groupRecord("") + groupRecord("Caf\x82") + std::string(50, 'x'));
    auto names = readGroupNames(dir.path(), kPages);
    ASSERT_TRUE(names.ok());
    EXPECT_EQ(names->names, (std::vector<std::string>{"Games", std::string(kEmptyDefinitionText), "Caf\xE9"}));
    EXPECT_EQ(names->recordCount, 3u);
    EXPECT_EQ(groupChooserEntries(*names), names->names);
}

TEST(GroupDefinitionsTest, OddSizesAndUnterminatedNames)
{
    test::TempDir dir;
    dir.write("FGROUPS.VK", "");
    EXPECT_TRUE(readGroupNames(dir.path(), kPages)->names.empty());
    // Records are 100 bytes, so 250 bytes hold two and a remainder. With no zero anywhere, a name
    // has to end at its record's edge instead of running into the next.
    dir.write("FGROUPS.VK", std::string(250, 'G'));
    auto names = readGroupNames(dir.path(), kPages);
    ASSERT_EQ(names->names.size(), 2u);
    EXPECT_EQ(names->names[0], std::string(100, 'G'));
    dir.write("FGROUPS.VK", std::string(99, 'G'));
    EXPECT_TRUE(readGroupNames(dir.path(), kPages)->names.empty());
}

TEST(GroupDefinitionsTest, MissingFileIsAFailureNamingIt)
{
    test::TempDir dir;
    auto names = readGroupNames(dir.path(), kPages);
    ASSERT_FALSE(names.ok());
    EXPECT_NE(names.message().find("FGROUPS.VK"), std::string::npos);
}

TEST(GroupDefinitionsTest, PositionAndGroupNumber)
{
    EXPECT_EQ(positionFromGroupNumber(3), 2);
    EXPECT_EQ(positionFromGroupNumber(0), std::nullopt);
    // Positions count from 0 and group numbers from 1, so position 254 is group 255, the last that
    // fits a byte.
    EXPECT_EQ(groupNumberFromPosition(0), 1);
    EXPECT_EQ(groupNumberFromPosition(254), 255);
    EXPECT_EQ(groupNumberFromPosition(255), 0); // no number fits a byte
}

// Only 255 records have a group number: a file of 1 GB (sparse here: empty
// slots after the names) is read no further, and the choosers end with a
// note that counts the rest.
TEST(GroupDefinitionsTest, RecordsBeyondGroup255AreCountedNotRead)
{
    test::TempDir dir;
    std::string records;
    // Record 256 gets a name too, so reading one record too many would show in the list.
    for (int n = 1; n <= 256; ++n)
        records += groupRecord("Group " + std::to_string(n));
    dir.write("FGROUPS.VK", records);
    std::filesystem::resize_file(dir.file("FGROUPS.VK"), std::uint64_t{1} << 30);
    auto groups = readGroupNames(dir.path(), kPages);
    ASSERT_TRUE(groups.ok()) << groups.message();
    ASSERT_EQ(groups->names.size(), 255u);
    EXPECT_EQ(groups->names.back(), "Group 255");
    EXPECT_EQ(groups->recordCount, (std::uint64_t{1} << 30) / kGroupRecordSize);
    const std::vector<std::string> entries = groupChooserEntries(*groups);
    ASSERT_EQ(entries.size(), 256u);
    // 2^30 / 100 gives 10,737,418 whole records; less the 255 listed, 10,737,163 remain.
    EXPECT_EQ(entries.back(), "(10,737,163 more records in FGROUPS.VK cannot be chosen: group numbers end at 255)");
    EXPECT_EQ(choosableGroupEntries(entries), 255);
    EXPECT_EQ(groupNumberFromPosition(255), 0); // the note has no group number

    dir.write("FGROUPS.VK", records.substr(0, 255 * kGroupRecordSize)); // exactly 255: no note
    EXPECT_EQ(groupChooserEntries(*readGroupNames(dir.path(), kPages)).size(), 255u);
}

} // namespace
} // namespace quarvel
