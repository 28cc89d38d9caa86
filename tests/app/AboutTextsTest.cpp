// The About box's two measured values, from facts made up for the test and
// of this machine.
#include "app/AboutTexts.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <filesystem>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <psapi.h> // after windows.h, which it needs
#else
#include <unistd.h>
#endif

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

// The About box's figures of this machine, against the answers of the
// standard library (the free space of the current directory, where the
// system keeps the drive letter) and of the system (its physical memory).
TEST(AboutTexts, ThisMachinesFigures)
{
    const SystemFacts facts = systemFacts();
    ASSERT_TRUE(facts.totalPhysicalMemory.has_value());
#ifdef _WIN32
    // The system's performance counters, apart from the memory status that
    // the figure comes from: physical pages times their size.
    PERFORMANCE_INFORMATION performance{};
    ASSERT_TRUE(GetPerformanceInfo(&performance, sizeof performance));
    const std::uint64_t total =
        static_cast<std::uint64_t>(performance.PhysicalTotal) * static_cast<std::uint64_t>(performance.PageSize);
#else
    const std::uint64_t total =
        static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES)) * static_cast<std::uint64_t>(sysconf(_SC_PAGE_SIZE));
#endif
    EXPECT_EQ(aboutMemoryText(facts), std::to_string(total / 1024) + " KB");

    ASSERT_TRUE(facts.diskFree.has_value());
    const std::filesystem::path here = std::filesystem::current_path();
    const std::uint64_t available = std::filesystem::space(here).available;
    // Other programs write meanwhile: the two agree within 64 MB.
    const std::uint64_t told = facts.diskFree->freeBytes();
    EXPECT_LT(told > available ? told - available : available - told, 64ull << 20) << told << " " << available;
#ifdef _WIN32
    // The drive letter of the current directory, in capitals, and its colon.
    const std::wstring cwd = here.native();
    ASSERT_TRUE(cwd.size() >= 2 && cwd[1] == L':') << "the tests run on a drive";
    EXPECT_EQ(facts.diskFree->location, std::string(1, static_cast<char>(std::towupper(cwd[0]))) + ":");
#endif
    const std::string text = aboutDiskText(facts);
    EXPECT_EQ(text, std::to_string(told / 1024) + " KB Free on " + facts.diskFree->location);
}

} // namespace
} // namespace quarvel
