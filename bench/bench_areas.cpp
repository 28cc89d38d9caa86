// Load and Save of 10,000 area records against plainly reading (and, for
// Save, writing) the same bytes, in the same run: the whole file in one
// read(), and record by record through stdio. Prints medians of 21 runs.
// The directory is $QUARVEL_BENCH_DIR or a fresh one under /tmp.
#include "areas/AreaFile.h"
#include "areas/AreaListIo.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace quarvel;

namespace {

constexpr int kRecords = 10000;
constexpr int kRuns = 21;

template <class F> double medianMs(F&& f)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void writeSystem(const std::string& dir)
{
    std::string bytes;
    for (int i = 0; i < kRecords; ++i) {
        AreaDefinition def;
        setAreaName(def, i % 17 == 0 ? "" : "File area number " + std::to_string(i), CodePages::defaults());
        def.setListingPath("C:\\BBS\\FILES\\AREA" + std::to_string(i) + ".BBS");
        bytes.append(reinterpret_cast<const char*>(def.bytes().data()), kAreaRecordSize);
    }
    std::FILE* f = std::fopen(areaFilePath(dir).c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::vector<char> plainRead(const std::string& path)
{
    std::vector<char> bytes(static_cast<std::size_t>(kRecords) * kAreaRecordSize);
    const int fd = ::open(path.c_str(), O_RDONLY);
    const ssize_t got = ::read(fd, bytes.data(), bytes.size());
    ::close(fd);
    if (got != static_cast<ssize_t>(bytes.size()))
        std::exit(1);
    return bytes;
}

// The plain way to read a record file: one record at a time through stdio.
int plainRecordReads(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    char record[kAreaRecordSize];
    int n = 0;
    while (std::fread(record, 1, sizeof record, f) == sizeof record)
        n += record[0] != 0;
    std::fclose(f);
    return n;
}

void plainWrite(const std::string& path, const std::vector<char>& bytes, bool durable)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::exit(1);
    if (durable)
        ::fsync(fd);
    ::close(fd);
}

} // namespace

int main()
{
    std::string dir;
    if (const char* env = std::getenv("QUARVEL_BENCH_DIR")) {
        dir = env;
    } else {
        char pattern[] = "/tmp/quarvel-bench-areas-XXXXXX";
        dir = mkdtemp(pattern);
    }
    writeSystem(dir);
    const std::string pro = areaFilePath(dir);
    const std::string copy = systemFilePath(dir, "PLAIN.BIN");
    NullProgress progress;
    const double read = medianMs([&] { (void)plainRead(pro); });
    const double recordReads = medianMs([&] {
        if (plainRecordReads(pro) < 0)
            std::exit(1);
    });
    const double load = medianMs([&] {
        AreaList list;
        if (!loadAreaList(list, dir, progress, CodePages::defaults()))
            std::exit(1);
    });
    // Reload empties the list and loads again: the list keeps its storage.
    AreaList list;
    const double reload = medianMs([&] {
        list.reset();
        if (!loadAreaList(list, dir, progress, CodePages::defaults()))
            std::exit(1);
    });
    const double readWrite = medianMs([&] { plainWrite(copy, plainRead(pro), false); });
    const double readWriteDurable = medianMs([&] {
        plainWrite(copy, plainRead(pro), true);
        (void)replaceFile(copy, systemFilePath(dir, "PLAIN.PRO"));
    });
    const double save = medianMs([&] {
        if (const SaveOutcome saved = saveAreaList(list, dir, progress, CodePages::defaults()); !saved) {
            std::fprintf(stderr, "the save failed: %s\n", saved.message().c_str());
            std::exit(1);
        }
    });
    // The cost of the version each Save keeps: Saves that each change the
    // file (the last row moved to the top), so that every one differs from
    // the newest version and is copied, with five versions kept and with none.
    auto changedSaves = [&](KeptVersions kept) {
        return medianMs([&] {
            AreaListEntry last = list.rows().back();
            list.removeRow(list.count() - 1);
            list.insertRow(0, last);
            if (const SaveOutcome saved = saveAreaList(list, dir, progress, CodePages::defaults(), std::nullopt, kept);
                !saved) {
                std::fprintf(stderr, "the save failed: %s\n", saved.message().c_str());
                std::exit(1);
            }
        });
    };
    const double saveKeepingNone = changedSaves(KeptVersions{0});
    const double saveKeepingFive = changedSaves(KeptVersions{5});

    std::printf("records                          %d (%d bytes)\n", kRecords, kRecords * int(kAreaRecordSize));
    std::printf("plain read                       %8.3f ms\n", read);
    std::printf("plain record reads (fread 266)   %8.3f ms\n", recordReads);
    std::printf("loadAreaList, new list           %8.3f ms  (%.2fx plain read, %.2fx record reads)\n", load,
                load / read, load / recordReads);
    std::printf("loadAreaList, emptied list       %8.3f ms  (%.2fx plain read, %.2fx record reads)\n", reload,
                reload / read, reload / recordReads);
    std::printf("plain read + write               %8.3f ms\n", readWrite);
    std::printf("plain read + write + fsync+rename%8.3f ms\n", readWriteDurable);
    std::printf("saveAreaList (flushes, renames)  %8.3f ms  (%.2fx plain durable, %.2fx plain)\n", save,
                save / readWriteDurable, save / readWrite);
    std::printf("changed Save, no version kept    %8.3f ms\n", saveKeepingNone);
    std::printf("changed Save, version kept (of 5)%8.3f ms  (+%.3f ms, %.2fx)\n", saveKeepingFive,
                saveKeepingFive - saveKeepingNone, saveKeepingFive / saveKeepingNone);
    return 0;
}
