// The facts of this machine that the About box shows.
#include "platform/SystemFacts.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quarvel {
namespace {

TEST(SystemFacts, FreeBytesSaturateRatherThanWrap)
{
    EXPECT_EQ((DiskFreeSpace{100, 4, 512, "C:"}).freeBytes(), 204800u);
    EXPECT_EQ((DiskFreeSpace{3'000'000'000ull, 8, 4096, "/"}).freeBytes(), 98'304'000'000'000ull);
    EXPECT_EQ((DiskFreeSpace{~0ull >> 2, 8, 1, "/"}).freeBytes(), ~0ull);
    EXPECT_EQ((DiskFreeSpace{0, 8, 512, "/"}).freeBytes(), 0u);
}

TEST(SystemFacts, ThisMachine)
{
    const SystemFacts facts = systemFacts();
    ASSERT_TRUE(facts.totalPhysicalMemory.has_value());
    EXPECT_GT(*facts.totalPhysicalMemory, 16u * 1024 * 1024);
    ASSERT_TRUE(facts.diskFree.has_value());
#ifdef _WIN32
    EXPECT_EQ(facts.diskFree->location.size(), 2u);
    EXPECT_EQ(facts.diskFree->location[1], ':');
#else
    // The mount point lies on the way up from the current directory.
    const std::string cwd = std::filesystem::canonical(std::filesystem::current_path()).string();
    const std::string& mount = facts.diskFree->location;
    EXPECT_EQ(cwd.compare(0, mount.size(), mount), 0) << mount << " " << cwd;
    EXPECT_GT(facts.diskFree->bytesPerSector, 0u);
#endif
}

} // namespace
} // namespace quarvel
