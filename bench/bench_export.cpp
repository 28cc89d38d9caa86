// quarvel-cli export --json --output on 65,535 areas (the most the BBS
// takes) against a durable copy of QUARVEL.PRO (read whole, write, flush,
// rename), the two in turns round by round; beside the same text built
// whole in memory first and then written, as the export did. Peak memory
// (VmHWM) of each in a child process of its own, against a child that
// does nothing. Then the growth at 1x, 2x, 4x and 8x of 8,192 areas.
// Then quarvel-cli import of an export over a board whose records all
// differ from it, against a durable copy of the import file, with its
// memory against the file's length, at 1x, 2x, 4x and 8x of 1,250 areas (8x:
// 10,000, the most an import takes).
// The directory is $QUARVEL_BENCH_DIR (made when missing) or a fresh one
// under /tmp.
#include "Paired.h"
#include "areas/AreaExport.h"
#include "areas/AreaFile.h"
#include "areas/AreaFileImage.h"
#include "areas/AreaImport.h"
#include "platform/FileSystem.h"
#include "platform/SharedFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace quarvel;
using namespace quarvel::bench;

namespace {

constexpr int kRounds = 9;

void writeSystem(const std::string& dir, int records)
{
    std::mt19937 random(5);
    auto file =
        SharedFile::open(areaFilePath(dir), FileAccess::Write, FileShare::Exclusive, FileCreation::CreateOrTruncate);
    for (int i = 0; i < records; ++i) {
        AreaDefinition d;
        if (i % 13 != 0) {
            d.setName("File area number " + std::to_string(i));
            d.setListingPath("C:\\BBS\\LISTS\\AREA" + std::to_string(i) + ".BBS");
            d.setFilesPath("C:\\FILES\\AREA" + std::to_string(i) + "\\");
            d.setAccessLevel(static_cast<std::uint16_t>(random() % 65536));
            d.setGroup(0, static_cast<std::uint8_t>(1 + random() % 20));
        }
        if (!file || !file->write(d.bytes().data(), kAreaRecordSize))
            std::exit(1);
    }
}

void durableCopy(const std::string& dir, const std::string& from = "QUARVEL.PRO")
{
    auto in = SharedFile::open(systemFilePath(dir, from), FileAccess::Read, FileShare::DenyWrite);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(*in->length()));
    (void)in->read(bytes.data(), bytes.size());
    const std::string temp = systemFilePath(dir, "COPY.TMP");
    auto out = SharedFile::open(temp, FileAccess::Write, FileShare::Exclusive, FileCreation::CreateOrTruncate);
    (void)out->write(bytes.data(), bytes.size());
    (void)out->flush();
    (void)out->replace(systemFilePath(dir, "COPY.PRO"));
}

const OemUnicodeMap& oem()
{
    static const auto map = OemUnicodeMap::forPage(437);
    return *map;
}

void streamed(const std::string& dir)
{
    if (!writeAreasJsonFile(areaFilePath(dir), systemFilePath(dir, "areas.json"), oem()))
        std::exit(1);
}

void builtWhole(const std::string& dir)
{
    auto image = readAreaFileImage(areaFilePath(dir));
    if (!image || !writeExportFile(systemFilePath(dir, "areas-whole.json"), areasJson(*image, oem())))
        std::exit(1);
}

// A figure of /proc/self/status in KB: VmHWM, the peak resident memory
// since the last reset, or VmRSS, what is resident now.
long statusKb(const char* format)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    char line[256];
    long kb = -1;
    while (status && std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, format, &kb) == 1)
            break;
    }
    if (status)
        std::fclose(status);
    return kb;
}

// The peak memory one run of work adds to what its process holds, in a
// child of its own whose peak starts from what it holds at the fork (a
// child inherits its parent's peak and heap, which the other figures here
// have raised).
template <class Work> long peakRssKb(Work work)
{
    int fds[2];
    if (pipe(fds) != 0)
        std::exit(1);
    const pid_t child = fork();
    if (child == 0) {
        malloc_trim(0); // the heap the parent freed goes back, so that the work's own pages count
        if (std::FILE* clear = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", clear);
            std::fclose(clear);
        }
        const long before = statusKb("VmRSS: %ld");
        work();
        const long kb = statusKb("VmHWM: %ld") - before;
        (void)!write(fds[1], &kb, sizeof kb);
        _exit(0);
    }
    long kb = 0;
    (void)!read(fds[0], &kb, sizeof kb);
    waitpid(child, nullptr, 0);
    close(fds[0]);
    close(fds[1]);
    return kb;
}

} // namespace

int main()
{
    std::string dir;
    if (const char* env = std::getenv("QUARVEL_BENCH_DIR")) {
        dir = env;
        std::error_code made;
        std::filesystem::create_directories(dir, made);
    } else {
        char pattern[] = "/tmp/quarvel-bench-export-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made)
            return 1;
        dir = made;
    }
    (void)oem();
    const long idle = peakRssKb([] {});
    writeSystem(dir, 65535);
    streamed(dir);
    builtWhole(dir);
    if (std::filesystem::file_size(systemFilePath(dir, "areas.json")) !=
        std::filesystem::file_size(systemFilePath(dir, "areas-whole.json"))) {
        std::fprintf(stderr, "the two exports differ\n");
        return 1;
    }
    std::printf("65535 areas, %ju bytes of JSON, medians of %d rounds, each side in turn\n",
                static_cast<std::uintmax_t>(std::filesystem::file_size(systemFilePath(dir, "areas.json"))), kRounds);
    const auto copy = [&] { durableCopy(dir); };
    printPaired("export, streamed", "durable copy",
                paired(
                    kRounds, [&] { streamed(dir); }, copy));
    printPaired("export, built whole first", "durable copy",
                paired(
                    kRounds, [&] { builtWhole(dir); }, copy));
    std::printf("  peak memory added: streamed %ld KB, built whole %ld KB, durable copy %ld KB, nothing %ld KB\n",
                peakRssKb([&] { streamed(dir); }), peakRssKb([&] { builtWhole(dir); }), peakRssKb(copy), idle);
    std::printf("growth of the streamed export against the durable copy\n");
    for (int times : {1, 2, 4, 8}) {
        const int records = 8192 * times - (times == 8 ? 1 : 0);
        writeSystem(dir, records);
        const PairedTimes t = paired(
            kRounds, [&] { streamed(dir); }, copy);
        std::printf(
            "  %dx %6d areas: export %8.2f ms (%5.1f us an area)   copy %7.2f ms   ratio %5.2fx   added peak %ld "
            "KB\n",
            times, records, t.operation, t.operation * 1000 / records, t.floor, t.ratio(),
            peakRssKb([&] { streamed(dir); }));
    }

    std::printf("import of an export over a board whose records all differ from it, against a durable copy of the "
                "export\n");
    for (int times : {1, 2, 4, 8}) {
        const int records = 1250 * times; // 8x: 10,000, the most an import takes
        writeSystem(dir, records);
        streamed(dir);
        const std::string json = systemFilePath(dir, "areas.json");
        const auto length = std::filesystem::file_size(json);
        // Every record other than the file's: a name each that the export has not.
        const auto differ = [&] {
            auto file = SharedFile::open(areaFilePath(dir), FileAccess::Write, FileShare::Exclusive,
                                         FileCreation::CreateOrTruncate);
            for (int i = 0; i < records; ++i) {
                AreaDefinition d;
                d.setName("Other area " + std::to_string(i));
                (void)file->write(d.bytes().data(), kAreaRecordSize);
            }
        };
        const auto import = [&] {
            auto text = readImportText(json);
            auto areas = text ? parseAreasJson(*text) : Result<ImportedAreas>(text.status());
            if (!areas || !importAreaFile(dir, areas->image)) {
                std::fprintf(stderr, "the import failed\n");
                std::exit(1);
            }
        };
        const PairedTimes t = paired(
            kRounds, import, [&] { durableCopy(dir, "areas.json"); }, differ, [] {});
        differ();
        const long kb = peakRssKb(import);
        std::printf("  %dx %6d areas, %8ju bytes: import %8.2f ms (%5.1f us an area)   copy %7.2f ms   ratio %5.2fx   "
                    "added peak %ld KB (%.2fx the file)\n",
                    times, records, static_cast<std::uintmax_t>(length), t.operation, t.operation * 1000 / records,
                    t.floor, t.ratio(), kb, static_cast<double>(kb) * 1024.0 / static_cast<double>(length));
    }
    for (const char* name : {"COPY.PRO", "areas.json", "areas-whole.json"})
        std::remove(systemFilePath(dir, name).c_str());
    if (!std::getenv("QUARVEL_BENCH_DIR"))
        std::filesystem::remove_all(dir); // the fresh folder this run made
    return 0;
}
