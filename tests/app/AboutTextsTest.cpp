// The About box's two measured values, from facts made up for the test.
#include "app/AboutTexts.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

DiskFreeSpace disk(std::uint64_t clusters, std::uint64_t sectors, std::uint64_t bytes, std::string location)
{
    return DiskFreeSpace{clusters, sectors, bytes, std::move(location)};
}

TEST(AboutTexts, MemoryInWholeKilobytes)
{
    EXPECT_EQ(aboutMemoryText(SystemFacts{16u * 1024 * 1024, std::nullopt}), "16384 KB");
    EXPECT_EQ(aboutMemoryText(SystemFacts{16u * 1024 * 1024 + 1023, std::nullopt}), "16384 KB");
    EXPECT_EQ(aboutMemoryText(SystemFacts{64ull << 30, std::nullopt}), "67108864 KB"); // past 4 GB
    EXPECT_EQ(aboutMemoryText(SystemFacts{}), "Unavailable");
}

TEST(AboutTexts, FreeSpaceAndWhereItIs)
{
    const std::pair<DiskFreeSpace, const char*> cases[] = {
        {disk(100, 4, 512, "C:"), "200 KB Free on C:"},
        {disk(3, 1, 1000, "D:"), "2 KB Free on D:"}, // 3,000 bytes, the rest dropped
        {disk(2'000'000, 8, 512, "/home"), "8000000 KB Free on /home"},
        {disk(3'000'000'000ull, 8, 4096, "/srv"), "96000000000 KB Free on /srv"}, // far past 4 GB
        {disk(~0ull, 8, 4096, "/"), "18014398509481983 KB Free on /"},            // no wrap-around
    };
    for (const auto& [space, text] : cases)
        EXPECT_EQ(aboutDiskText(SystemFacts{std::nullopt, space}), text);
    EXPECT_EQ(aboutDiskText(SystemFacts{}), "Unavailable");
}

} // namespace
} // namespace quarvel
