// The health report (quarvel-cli check) of a generated board of 10,000
// areas on a warm cache: DOS paths through the drive map, every other one
// spelled in lower case while the disk has capitals, so that each name is
// found case-blind, in 100 folders of 100 listings and 100 file folders;
// every hundredth listing is missing.
//
// The board is generated once under $QUARVEL_BENCH_DIR (default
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

} // namespace

int main()
{
    const char* env = std::getenv("QUARVEL_BENCH_DIR");
    const fs::path root = fs::path(env ? env : "/tmp/quarvel-bench-check") / "board";
    makeBoard(root);
    auto drives = DriveMap::parse("C=" + (root / "C").string());
    if (!drives) {
        std::fprintf(stderr, "%s\n", drives.message().c_str());
        return 1;
    }
    double best = 1e9;
    std::size_t findings = 0;
    for (int run = 0; run < 6; ++run) { // the first one warms the cache
        const auto start = std::chrono::steady_clock::now();
        auto report = checkBoard(root.string(), CodePages::defaults(), *drives);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!report) {
            std::fprintf(stderr, "%s\n", report.message().c_str());
            return 1;
        }
        findings = report->size();
        if (run > 0)
            best = std::min(best, seconds);
    }
    std::printf("checkBoard: %d areas, %zu findings, best of 5 on a warm cache: %.3f s (%.1f us an area)\n", kAreas,
                findings, best, best * 1e6 / kAreas);
    return 0;
}
