// The health report (quarvel-cli check) of a generated board of 10,000
// areas on a warm cache: DOS paths through the drive map, every other one
// spelled in lower case while the disk has capitals, so that each name is
// found case-blind, in 100 folders of listings and file folders; every
// hundredth listing is missing. Each check takes turns with its floor, a
// stat of every listing and files path as the disk spells it. Then boards
// of 8,000 to 64,000 areas for the growth, and a board of 10,000 areas that
// all share one name and one listing, whose findings must stay a line an
// area.
//
// The boards are generated once under $QUARVEL_BENCH_DIR (default
// /tmp/quarvel-bench-check) and reused by later runs.
#include "Paired.h"
#include "areas/AreaDefinition.h"
#include "areas/AreaFile.h"
#include "areas/GroupDefinitions.h"
#include "index/BoardCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;
using namespace quarvel;
using namespace quarvel::bench;

namespace {

constexpr int kAreas = 10000;
constexpr int kMostAreas = 64000; // 8x of 8,000 for the growth
constexpr int kRounds = 7;
constexpr int kFolders = 100;
constexpr int kGroups = 20;

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

std::string folderOf(int i)
{
    char folder[16];
    std::snprintf(folder, sizeof folder, "D%02d", i % kFolders);
    return folder;
}

std::string areaOf(int i)
{
    char area[16];
    std::snprintf(area, sizeof area, "AREA%05d", i);
    return area;
}

std::string listingOnDisk(int i)
{
    return "VELKARAN/FILES/" + folderOf(i) + "/" + areaOf(i) + ".BBS";
}

std::string filesOnDisk(int i)
{
    return "VELKARAN/FILES/" + folderOf(i) + "/" + areaOf(i);
}

// The listings and file folders of the most areas any board here has.
void makeTree(const fs::path& tree, int areas)
{
    if (fs::exists(tree / "complete"))
        return;
    for (int i = 0; i < areas; ++i) {
        fs::create_directories(tree / filesOnDisk(i));
        if (i % 100 != 99)
            writeFile(tree / listingOnDisk(i), "FILE.ZIP  1024  01-01-96  A file\r\n");
    }
    writeFile(tree / "complete", "");
}

void makeBoard(const fs::path& root, int areas)
{
    if (fs::exists(root / std::string(kAreaFileName)))
        return;
    fs::create_directories(root);
    std::string records;
    for (int i = 0; i < areas; ++i) {
        std::string listing = "C:\\VELKARAN\\FILES\\" + folderOf(i) + "\\" + areaOf(i) + ".BBS";
        std::string files = "C:\\VELKARAN\\FILES\\" + folderOf(i) + "\\" + areaOf(i) + "\\";
        if (i % 2 == 1) {
            listing = lowered(listing);
            files = lowered(files);
        }
        AreaDefinition def;
        def.setName("Area " + std::to_string(i + 1));
        def.setListingPath(listing);
        def.setFilesPath(files);
        def.setGroup(0, static_cast<std::uint8_t>(1 + i % kGroups));
        records.append(reinterpret_cast<const char*>(def.bytes().data()), kAreaRecordSize);
    }
    std::string groups;
    for (int g = 0; g < kGroups; ++g) {
        std::string record = "Group " + std::to_string(g + 1);
        record.resize(kGroupRecordSize, '\0');
        groups += record;
    }
    writeFile(root / std::string(kGroupFileName), groups);
    writeFile(root / std::string(kAreaFileName), records);
}

// 10,000 areas of one name on one listing.
void makeSharedBoard(const fs::path& root)
{
    if (fs::exists(root / std::string(kAreaFileName)))
        return;
    fs::create_directories(root / "C" / "FILES");
    writeFile(root / "C" / "FILES" / "ALL.BBS", "FILE.ZIP  1024  01-01-96  A file\r\n");
    AreaDefinition def;
    def.setName("Uploads");
    def.setListingPath("C:\\FILES\\ALL.BBS");
    std::string records;
    for (int i = 0; i < kAreas; ++i)
        records.append(reinterpret_cast<const char*>(def.bytes().data()), kAreaRecordSize);
    writeFile(root / std::string(kAreaFileName), records);
}

// A stat of every listing and files path as it lies on the disk: the least
// a check of the paths can do.
std::size_t statAll(const std::vector<std::string>& paths)
{
    std::size_t found = 0;
    struct stat st {};
    for (const std::string& path : paths)
        found += ::stat(path.c_str(), &st) == 0;
    return found;
}

std::optional<std::vector<Finding>> check(const fs::path& root, const DriveMap& drives)
{
    auto report = checkBoard(root.string(), CodePages::defaults(), drives);
    if (!report) {
        std::fprintf(stderr, "%s\n", report.message().c_str());
        return std::nullopt;
    }
    return std::move(*report);
}

// The check against its floor, in turns round by round after one of each
// that warms the cache.
bool timeCheck(const char* what, const fs::path& root, const std::string& tree, int areas,
               const std::vector<std::string>& floorPaths)
{
    auto drives = DriveMap::parse("C=" + tree);
    if (!drives) {
        std::fprintf(stderr, "%s\n", drives.message().c_str());
        return false;
    }
    const auto first = check(root, *drives);
    if (!first)
        return false;
    std::size_t textBytes = 0;
    for (const Finding& f : *first)
        textBytes += f.text.size();
    (void)statAll(floorPaths);
    bool failed = false;
    const PairedTimes t = paired(
        kRounds, [&] { failed = failed || !check(root, *drives); }, [&] { (void)statAll(floorPaths); });
    if (failed)
        return false;
    std::printf("checkBoard, %s: %d areas, %zu findings of %zu bytes\n", what, areas, first->size(), textBytes);
    std::printf("  check %8.2f ms (%5.1f us an area)   %zu stats %8.2f ms   ratio %5.2fx\n", t.operation,
                t.operation * 1000 / areas, floorPaths.size(), t.floor, t.ratio());
    return true;
}

} // namespace

int main()
{
    const char* env = std::getenv("QUARVEL_BENCH_DIR");
    const fs::path base = env ? env : "/tmp/quarvel-bench-check";
    const fs::path tree = base / "C";
    makeTree(tree, kMostAreas);
    std::printf("medians of %d rounds, the check and the stats in turn\n", kRounds);
    for (int areas : {kAreas, 8000, 16000, 32000, 64000}) {
        const fs::path root = base / ("board-" + std::to_string(areas));
        makeBoard(root, areas);
        std::vector<std::string> floorPaths;
        for (int i = 0; i < areas; ++i) {
            floorPaths.push_back((tree / listingOnDisk(i)).string());
            floorPaths.push_back((tree / filesOnDisk(i)).string());
        }
        const std::string what = areas == kAreas ? "100 folders" : "growth, " + std::to_string(areas / 8000) + "x";
        if (!timeCheck(what.c_str(), root, tree.string(), areas, floorPaths))
            return 1;
    }
    const fs::path shared = base / "shared";
    makeSharedBoard(shared);
    std::vector<std::string> sharedPaths(kAreas, (shared / "C" / "FILES" / "ALL.BBS").string());
    if (!timeCheck("one listing and one name", shared, (shared / "C").string(), kAreas, sharedPaths))
        return 1;
    return 0;
}
