// The demo system directory the build writes is a real board: DOS paths on
// drive C, some spelled in other case than on disk, one area on a drive E:
// that is not there. Through the map C=<demo>/C its index is built and its
// check finds what the demo plants, and nothing else.
#include "index/BoardCheck.h"
#include "index/FileIndex.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace quarvel::test {
namespace {

const std::string kDemo = QUARVEL_DEMO_DIR;

// The demo's areas, numbered as list numbers them.
constexpr std::uint16_t kOs2 = 6;       // its paths stored in lower case
constexpr std::uint16_t kArchivers = 7; // its listing in lower case on disk
constexpr std::uint16_t kLinux = 30;    // its paths stored in lower case
constexpr std::uint64_t kSimtel = 34;   // on drive E:
constexpr std::uint64_t kDeleted = 36;  // no name, its paths left behind
constexpr std::uint64_t kMissing = 42;  // its listing is not there

DriveMap demoMap()
{
    auto map = DriveMap::parse("C=" + kDemo + "/C");
    EXPECT_TRUE(map) << map.message();
    return map ? *map : DriveMap();
}

TEST(DemoBoard, itsIndexIsBuiltThroughTheMap)
{
#ifdef _WIN32
    GTEST_SKIP() << "the demo's records hold DOS paths for the drive map, which Windows does not use";
#endif
    TempDir dir; // a copy of the records: the demo stays as the build wrote it
    for (const char* name : {"QUARVEL.PRO", "FGROUPS.VK"})
        std::filesystem::copy_file(kDemo + "/" + name, dir.file(name));
    NullProgress progress;

    const IndexOutcome unmapped = buildFileIndex(dir.path(), progress, CodePages::defaults());
    ASSERT_TRUE(unmapped.ok()) << unmapped.message();
    EXPECT_EQ(unmapped->entries, 0u);
    EXPECT_EQ(unmapped->unresolvedPaths, 40u); // every area with a listing

    const IndexOutcome built = buildFileIndex(dir.path(), progress, CodePages::defaults(), demoMap());
    ASSERT_TRUE(built.ok()) << built.message();
    EXPECT_EQ(built->areas, 42u);
    EXPECT_EQ(built->unresolvedPaths, 1u); // the CD-ROM on E:
    EXPECT_EQ(built->missingListings, 1u);
    const std::string index = dir.read("FILESIDX.VK");
    ASSERT_EQ(index.size(), built->entries * kIndexEntrySize);
    std::set<std::uint16_t> indexed;
    for (std::size_t at = 0; at < index.size(); at += kIndexEntrySize)
        indexed.insert(static_cast<std::uint16_t>(static_cast<unsigned char>(index[at + 13]) |
                                                  static_cast<unsigned char>(index[at + 14]) << 8));
    for (std::uint16_t area : {kOs2, kArchivers, kLinux})
        EXPECT_TRUE(indexed.count(area)) << "area " << area << " not indexed";
    EXPECT_EQ(indexed.size(), 38u); // 40 with a listing, less Simtel and the missing one
}

TEST(DemoBoard, itsCheckFindsWhatTheDemoPlants)
{
#ifdef _WIN32
    GTEST_SKIP() << "the demo's records hold DOS paths for the drive map, which Windows does not use";
#endif
    auto findings = checkBoard(kDemo, CodePages::defaults(), demoMap());
    ASSERT_TRUE(findings) << findings.message();
    std::vector<std::pair<std::uint64_t, CheckCode>> found;
    std::string texts;
    for (const Finding& f : *findings) {
        found.emplace_back(f.area, f.code);
        texts += f.text + "\n";
    }
    EXPECT_EQ(found, (std::vector<std::pair<std::uint64_t, CheckCode>>{{kSimtel, CheckCode::DriveUnmapped},
                                                                       {kSimtel, CheckCode::DriveUnmapped},
                                                                       {kDeleted, CheckCode::NameEmpty},
                                                                       {kMissing, CheckCode::ListingMissing}}))
        << texts;
}

} // namespace
} // namespace quarvel::test
