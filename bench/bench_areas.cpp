// Load and Save of 10,000 area records against plainly reading (and, for
// Save, writing) the same bytes, the two taken in turns round by round:
// the whole file in one read() into a buffer made once, with and without
// the lock that denies writers, as Load takes it. Then Load at 1x, 2x, 4x
// and 8x of 8,000 records, each against its own plain read. Prints medians
// of 21 rounds. The directory is $QUARVEL_BENCH_DIR (made when missing) or
// a fresh one under /tmp.
#include "Paired.h"
#include "areas/AreaFile.h"
#include "areas/AreaListIo.h"
#include "platform/FileSystem.h"
#include "platform/SharedFile.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace quarvel;
using namespace quarvel::bench;

namespace {

constexpr int kRecords = 10000;
constexpr int kRounds = 21;

void writeSystem(const std::string& dir, int records)
{
    std::string bytes;
    for (int i = 0; i < records; ++i) {
        AreaDefinition def;
        setAreaName(def, i % 17 == 0 ? "" : "File area number " + std::to_string(i), CodePages::defaults());
        def.setListingPath("C:\\BBS\\FILES\\AREA" + std::to_string(i) + ".BBS");
        bytes.append(reinterpret_cast<const char*>(def.bytes().data()), kAreaRecordSize);
    }
    std::FILE* f = std::fopen(areaFilePath(dir).c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "cannot write %s\n", areaFilePath(dir).c_str());
        std::exit(1);
    }
}

// The whole file in one read into buffer, which was made (and its pages
// touched) before: a floor that allocated would time the allocator.
void plainRead(const std::string& path, std::vector<char>& buffer)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    ::close(fd);
    if (got < 0)
        std::exit(1);
    buffer.resize(static_cast<std::size_t>(got));
}

// The same read with the file held as Load holds it: others may read it,
// nobody may write it.
void lockedRead(const std::string& path, std::vector<char>& buffer)
{
    auto file = SharedFile::open(path, FileAccess::Read, FileShare::DenyWrite);
    if (!file || !file->readOnce(buffer.data(), buffer.size()))
        std::exit(1);
}

void plainWrite(const std::string& path, const std::vector<char>& bytes, bool durable)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::exit(1);
    // The flush comes before the close because it needs the open descriptor, and it falls within
    // the timed call.
    if (durable)
        ::fsync(fd);
    ::close(fd);
}

void load(AreaList& list, const std::string& dir)
{
    NullProgress progress;
    if (!loadAreaList(list, dir, progress, CodePages::defaults()))
        std::exit(1);
}

} // namespace

int main()
{
    std::string dir;
    if (const char* env = std::getenv("QUARVEL_BENCH_DIR")) {
        dir = env;
        std::error_code made;
        std::filesystem::create_directories(dir, made);
        if (made) {
            std::fprintf(stderr, "cannot make %s: %s\n", dir.c_str(), made.message().c_str());
            return 1;
        }
    } else {
        char pattern[] = "/tmp/quarvel-bench-areas-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) {
            std::perror("mkdtemp");
            return 1;
        }
        dir = made;
    }
    writeSystem(dir, kRecords);
    const std::string pro = areaFilePath(dir);
    const std::string copy = systemFilePath(dir, "PLAIN.BIN");
    const std::size_t fileSize = static_cast<std::size_t>(kRecords) * kAreaRecordSize;
    std::vector<char> buffer(fileSize + 1);
    const auto read = [&] {
        buffer.resize(fileSize + 1);
        plainRead(pro, buffer);
    };

    std::printf("records %d (%zu bytes), medians of %d rounds, each side in turn\n", kRecords, fileSize, kRounds);
    printPaired("loadAreaList, new list", "plain read",
                paired(
                    kRounds,
                    [&] {
                        AreaList list;
                        load(list, dir);
                    },
                    read));
    printPaired("loadAreaList, new list", "read, writers denied",
                paired(
                    kRounds,
                    [&] {
                        AreaList list;
                        load(list, dir);
                    },
                    [&] { lockedRead(pro, buffer); }));
    // Reload empties the list and loads again: the list keeps its storage.
    AreaList list;
    printPaired("loadAreaList, emptied list", "plain read",
                paired(
                    kRounds,
                    [&] {
                        list.reset();
                        load(list, dir);
                    },
                    read));
    NullProgress progress;
    const auto save = [&] {
        if (const SaveOutcome saved = saveAreaList(list, dir, progress, CodePages::defaults()); !saved) {
            std::fprintf(stderr, "the save failed: %s\n", saved.message().c_str());
            std::exit(1);
        }
    };
    printPaired("saveAreaList (flushes, renames)", "read+write+fsync+rename", paired(kRounds, save, [&] {
                    read();
                    plainWrite(copy, buffer, true);
                    (void)replaceFile(copy, systemFilePath(dir, "PLAIN.PRO"));
                }));
    printPaired("saveAreaList (flushes, renames)", "read + write", paired(kRounds, save, [&] {
                    read();
                    plainWrite(copy, buffer, false);
                }));

    // The cost of the version each Save keeps: Saves that each change the
    // file (the last row moved to the top), so that every one differs from
    // the newest version and is copied, with five versions kept and with none.
    const auto changedSave = [&](KeptVersions kept) {
        return [&list, &dir, &progress, kept] {
            AreaListEntry last = list.rows().back();
            list.removeRow(list.count() - 1);
            list.insertRow(0, last);
            if (const SaveOutcome saved = saveAreaList(list, dir, progress, CodePages::defaults(), std::nullopt, kept);
                !saved) {
                std::fprintf(stderr, "the save failed: %s\n", saved.message().c_str());
                std::exit(1);
            }
        };
    };
    printPaired("changed Save, a version kept (of 5)", "changed Save, none kept",
                paired(kRounds, changedSave(KeptVersions{5}), changedSave(KeptVersions{0})));

    std::printf("growth of Load (new list) against the plain read\n");
    for (int times : {1, 2, 4, 8}) {
        const int records = 8000 * times;
        writeSystem(dir, records);
        std::vector<char> big(static_cast<std::size_t>(records) * kAreaRecordSize + 1);
        const PairedTimes t = paired(
            kRounds,
            [&] {
                AreaList grown;
                load(grown, dir);
            },
            [&] {
                big.resize(static_cast<std::size_t>(records) * kAreaRecordSize + 1);
                plainRead(pro, big);
            });
        std::printf("  %dx %6d records: load %8.3f ms (%6.1f us a 1,000)   read %7.3f ms   ratio %5.2fx\n", times,
                    records, t.operation, t.operation * 1000 / (records / 1000.0), t.floor, t.ratio());
    }
    for (const char* name : {"PLAIN.BIN", "PLAIN.PRO"})
        std::remove(systemFilePath(dir, name).c_str());
    if (!std::getenv("QUARVEL_BENCH_DIR"))
        std::filesystem::remove_all(dir); // the fresh folder this run made
    return 0;
}
