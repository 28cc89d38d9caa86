// The health report (quarvel-cli check) of a generated board of 10,000
// areas on a warm cache: DOS paths through the drive map, every other one
// spelled in lower case while the disk has capitals, so that each name is
// found case-blind, in 100 folders of 100 listings and 100 file folders;
// every hundredth listing is missing. Then a board of 10,000 areas that all
// share one name and one listing, whose findings must stay a line an area.
//
// The boards are generated once under $QUARVEL_BENCH_DIR (default
// /tmp/quarvel-bench-check) and reused by later runs.
#include "areas/AreaDefinition.h"
#include "areas/AreaFile.h"
#include "areas/GroupDefinitions.h"
#include "index/BoardCheck.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using namespace quarvel;

namespace {

constexpr int kAreas = 10000;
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

void makeBoard(const fs::path& root)
{
    if (fs::exists(root / std::string(kAreaFileName)))
        return;
    std::string records;
    for (int i = 0; i < kAreas; ++i) {
        char folder[16];
        char area[16];
        std::snprintf(folder, sizeof folder, "D%02d", i % kFolders);
        std::snprintf(area, sizeof area, "AREA%05d", i);
        const fs::path onDisk = root / "C" / "VELKARAN" / "FILES" / folder;
        fs::create_directories(onDisk / area);
        if (i % 100 != 99)
            writeFile(onDisk / (std::string(area) + ".BBS"), "FILE.ZIP  1024  01-01-96  A file\r\n");
        std::string listing = std::string("C:\\VELKARAN\\FILES\\") + folder + "\\" + area + ".BBS";
        std::string files = std::string("C:\\VELKARAN\\FILES\\") + folder + "\\" + area + "\\";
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

// The best of five timed checks after one that warms the cache.
bool timeCheck(const char* what, const fs::path& root)
{
    auto drives = DriveMap::parse("C=" + (root / "C").string());
    if (!drives) {
        std::fprintf(stderr, "%s\n", drives.message().c_str());
        return false;
    }
    double best = 1e9;
    std::size_t findings = 0;
    std::size_t textBytes = 0;
    for (int run = 0; run < 6; ++run) {
        const auto start = std::chrono::steady_clock::now();
        auto report = checkBoard(root.string(), CodePages::defaults(), *drives);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!report) {
            std::fprintf(stderr, "%s\n", report.message().c_str());
            return false;
        }
        findings = report->size();
        textBytes = 0;
        for (const Finding& f : *report)
            textBytes += f.text.size();
        if (run > 0)
            best = std::min(best, seconds);
    }
    std::printf("checkBoard, %s: %d areas, %zu findings of %zu bytes, best of 5 on a warm cache: %.3f s (%.1f us an "
                "area)\n",
                what, kAreas, findings, textBytes, best, best * 1e6 / kAreas);
    return true;
}

} // namespace

int main()
{
    const char* env = std::getenv("QUARVEL_BENCH_DIR");
    const fs::path root = fs::path(env ? env : "/tmp/quarvel-bench-check") / "board";
    makeBoard(root);
    const fs::path shared = root.parent_path() / "shared";
    makeSharedBoard(shared);
    if (!timeCheck("100 folders", root) || !timeCheck("one listing and one name", shared))
        return 1;
    return 0;
}
