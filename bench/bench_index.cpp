// Filebase index build over a large generated system, beside merely reading
// the same listing bytes, the two timed in turns in one child process. Peak
// memory (ru_maxrss) is measured in a child process of its own per figure.
//
// The systems are generated once under $QUARVEL_BENCH_DIR (default
// /tmp/quarvel-bench-index) and reused by later runs.
#include "areas/AreaDefinition.h"
#include "index/FileIndex.h"
#include "index/PageBuffer.h"
#include "platform/SharedFile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace quarvel;

namespace {

constexpr int kAreas = 10000;

struct System {
    std::string dir;
    std::vector<std::string> listings;
    std::uint64_t bytes = 0;
};

std::string listingText(std::mt19937& rng, std::size_t targetSize)
{
    static const char* const words[] = {"utility", "shareware", "game", "for",   "DOS",     "Windows", "the",
                                        "new",     "version",   "of",   "a",     "fast",    "editor",  "with",
                                        "support", "files",     "VGA",  "sound", "archive", "update"};
    std::string text = "\xC4\xC4\xC4\xC4 New uploads \xC4\xC4\xC4\xC4\r\n; generated listing\r\n";
    char line[160];
    while (text.size() < targetSize) {
        const auto n = static_cast<unsigned>(rng());
        std::snprintf(line, sizeof line, "%c%c%05u.%s %8u  %02u-%02u-%02u  ", 'A' + n % 26, 'A' + (n >> 5) % 26,
                      n % 100000, (n & 1) ? "ZIP" : "EXE", n % 3000000, 1 + n % 12, 1 + n % 28, 90 + n % 9);
        text += line;
        for (unsigned w = 0; w < 5 + n % 6; ++w)
            text += std::string(words[rng() % 20]) + ' ';
        text += "\r\n";
        if (n % 3 == 0)
            text += "                               | more of the description\r\n";
    }
    return text;
}

System makeSystem(const std::string& dir, std::size_t listingSize, bool longLine)
{
    System system{dir, {}, 0};
    const bool exists = fs::exists(dir + "/QUARVEL.PRO");
    fs::create_directories(dir + "/LISTS");
    std::mt19937 rng(42);
    std::string records;
    const int areas = longLine ? 1 : kAreas;
    for (int i = 0; i < areas; ++i) {
        const std::string path = dir + "/LISTS/AREA" + std::to_string(i) + ".BBS";
        if (!exists) {
            std::ofstream out(path, std::ios::binary);
            const std::string text = longLine ? "HUGE.ZIP " + std::string(100u << 20, 'x') + "\r\nOK.ZIP\r\n"
                                              : listingText(rng, listingSize);
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
        }
        system.bytes += fs::file_size(path);
        system.listings.push_back(path);
        AreaDefinition def;
        def.setName("Area " + std::to_string(i + 1));
        def.setListingPath(path);
        records.append(reinterpret_cast<const char*>(def.bytes().data()), kAreaRecordSize);
    }
    if (!exists) {
        std::ofstream out(dir + "/QUARVEL.PRO", std::ios::binary);
        out.write(records.data(), static_cast<std::streamsize>(records.size()));
    }
    return system;
}

// A plain open and read of every listing in blocks of the reader's size,
// stopping as the reader does once the bytes the file had at open have come
// (so neither makes a read that only finds the end). The block begins on a
// page boundary as the reader's does: the kernel copies into a block that
// begins part way into a cache line up to twice as slowly, which would
// flatter the build.
void readAll(const System& system)
{
    PageBuffer<char> buffer(kListingBufferSize);
    for (const std::string& path : system.listings) {
        auto file = SharedFile::open(path, FileAccess::Read, FileShare::DenyWrite);
        std::uint64_t total = 0;
        while (file) {
            auto got = file->readOnce(buffer.data(), buffer.size());
            if (!got || *got == 0)
                break;
            total += *got;
            if (*got < buffer.size() && total >= file->lengthAtOpen())
                break;
        }
    }
}

// The same board as a DOS machine's records have it: every listing path on
// drive C (the folder of system), in other case than on disk; the folder
// dir holds the records and the index.
System makeDosSystem(const std::string& dir, const System& system)
{
    fs::create_directories(dir);
    std::string records;
    for (std::size_t i = 0; i < system.listings.size(); ++i) {
        AreaDefinition def;
        def.setName("Area " + std::to_string(i + 1));
        def.setListingPath("C:\\Lists\\area" + std::to_string(i) + ".bbs");
        records.append(reinterpret_cast<const char*>(def.bytes().data()), kAreaRecordSize);
    }
    std::ofstream out(dir + "/QUARVEL.PRO", std::ios::binary);
    out.write(records.data(), static_cast<std::streamsize>(records.size()));
    return System{dir, system.listings, system.bytes};
}

void buildIndex(const System& system, const DriveMap& drives = DriveMap())
{
    NullProgress progress;
    const IndexOutcome outcome = buildFileIndex(system.dir, progress, CodePages::defaults(), drives);
    if (!outcome.ok()) {
        std::fprintf(stderr, "%s\n", outcome.message().c_str());
        std::exit(1);
    }
}

// Runs fn in a child and gives what it wrote to the pipe it is handed.
template <class Result, class Fn> Result inChild(Fn fn)
{
    int fds[2];
    if (pipe(fds) != 0)
        std::exit(1);
    const pid_t child = fork();
    if (child == 0) {
        const Result result = fn();
        (void)!write(fds[1], &result, sizeof result);
        _exit(0);
    }
    Result result{};
    (void)!read(fds[0], &result, sizeof result);
    waitpid(child, nullptr, 0);
    close(fds[0]);
    close(fds[1]);
    return result;
}

template <class Work> double seconds(Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The peak memory (ru_maxrss) of one run of work, in a child of its own.
template <class Work> long peakRssKb(Work work)
{
    return inChild<long>([&] {
        work();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    });
}

struct SideBySide {
    double read;
    double build;
};

// Reading and building taken in turns, five times each, best of each: both
// see the same state of the machine, which swings between two speeds.
template <class Read, class Build> SideBySide sideBySide(Read read, Build build)
{
    return inChild<SideBySide>([&] {
        SideBySide best{1e9, 1e9};
        for (int run = 0; run < 5; ++run) {
            best.read = std::min(best.read, seconds(read));
            best.build = std::min(best.build, seconds(build));
        }
        return best;
    });
}

} // namespace

int main()
{
    const char* env = std::getenv("QUARVEL_BENCH_DIR");
    const std::string root = env ? env : "/tmp/quarvel-bench-index";
    const System large = makeSystem(root + "/large", 32 * 1024, false);
    const System small = makeSystem(root + "/small", 32 * 1024 / 10, false);
    const System huge = makeSystem(root + "/longline", 0, true);
    const System dos = makeDosSystem(root + "/large-dos", large);
    const DriveMap drives = DriveMap::parse("C=" + large.dir).value();
    readAll(large); // warm the cache

    const SideBySide large5 = sideBySide([&] { readAll(large); }, [&] { buildIndex(large); });
    const SideBySide small5 = sideBySide([&] { readAll(small); }, [&] { buildIndex(small); });
    // Native paths against DOS paths in other case through the map, in turns.
    const SideBySide mapped5 = sideBySide([&] { buildIndex(large); }, [&] { buildIndex(dos, drives); });
    if (fs::file_size(dos.dir + "/FILESIDX.VK") != fs::file_size(large.dir + "/FILESIDX.VK")) {
        std::fprintf(stderr, "the index through the drive map differs\n");
        return 1;
    }
    auto buildHugeOnce = [&] { buildIndex(huge); };
    const double buildHuge = inChild<double>([&] { return seconds(buildHugeOnce); });

    const double mb = static_cast<double>(large.bytes) / 1e6;
    std::printf("large system: %d areas, %.1f MB of listings, index %ju bytes\n", kAreas, mb,
                static_cast<std::uintmax_t>(fs::file_size(large.dir + "/FILESIDX.VK")));
    std::printf("  read listings only : %7.3f s  %7.0f MB/s  peak RSS %ld KB\n", large5.read, mb / large5.read,
                peakRssKb([&] { readAll(large); }));
    std::printf("  buildFileIndex     : %7.3f s  %7.0f MB/s  peak RSS %ld KB  (%.2fx of reading)\n", large5.build,
                mb / large5.build, peakRssKb([&] { buildIndex(large); }), large5.build / large5.read);
    std::printf("  the same with DOS paths in other case, through a drive map:\n");
    std::printf("  buildFileIndex     : %7.3f s  against %.3f s native  (%.2fx)\n", mapped5.build, mapped5.read,
                mapped5.build / mapped5.read);
    std::printf("small system: %d areas, %.1f MB of listings\n", kAreas, static_cast<double>(small.bytes) / 1e6);
    std::printf("  read listings only : %7.3f s  peak RSS %ld KB\n", small5.read, peakRssKb([&] { readAll(small); }));
    std::printf("  buildFileIndex     : %7.3f s  peak RSS %ld KB  (%.2fx of reading)\n", small5.build,
                peakRssKb([&] { buildIndex(small); }), small5.build / small5.read);
    std::printf("one listing with a 100 MB line (%.1f MB)\n", static_cast<double>(huge.bytes) / 1e6);
    std::printf("  buildFileIndex     : %7.3f s  peak RSS %ld KB\n", buildHuge, peakRssKb(buildHugeOnce));
    return 0;
}
