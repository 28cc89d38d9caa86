#include "areas/GroupDefinitions.h"
#include "areas/AreaDefinition.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

// The code pages of the names: the pair without a setting.
const CodePages kPages = CodePages::defaults();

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
    dir.write("FGROUPS.VK", groupRecord("Games") + groupRecord("") + groupRecord("Caf\x82") + std::string(50, 'x'));
    auto names = readGroupNames(dir.path(), kPages);
    ASSERT_TRUE(names.ok());
    EXPECT_EQ(*names, (std::vector<std::string>{"Games", std::string(kEmptyDefinitionText), "Caf\xE9"}));
}

TEST(GroupDefinitionsTest, OddSizesAndUnterminatedNames)
{
    test::TempDir dir;
    dir.write("FGROUPS.VK", "");
    EXPECT_TRUE(readGroupNames(dir.path(), kPages)->empty());
    dir.write("FGROUPS.VK", std::string(250, 'G'));
    auto names = readGroupNames(dir.path(), kPages);
    ASSERT_EQ(names->size(), 2u);
    EXPECT_EQ((*names)[0], std::string(100, 'G'));
    dir.write("FGROUPS.VK", std::string(99, 'G'));
    EXPECT_TRUE(readGroupNames(dir.path(), kPages)->empty());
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
    EXPECT_EQ(groupNumberFromPosition(0), 1);
    EXPECT_EQ(groupNumberFromPosition(254), 255);
    EXPECT_EQ(groupNumberFromPosition(255), 0); // no number fits a byte
    EXPECT_EQ(groupChooserEntries(std::vector<std::string>(300, "g")).size(), 255u);
}

} // namespace
} // namespace quarvel
