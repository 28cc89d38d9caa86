// The writes by record position between processes: whatever runs at once,
// no write that reports success is lost.
#include "areas/AreaRecordIo.h"
#include "areas/AreaFile.h"
#include "areas/AreaListIo.h"

#include "support/OtherProcess.h"
#include "support/Recorders.h"
#include "support/TempDir.h"

#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

namespace quarvel::test {
namespace {

constexpr int kAreas = 400;
constexpr int kTries = 4000;

std::uint16_t levelOfFirstArea(const std::string& folder)
{
    auto read = readAreaRecord(folder, 0);
    return read ? read.value().accessLevel() : 0xFFFF;
}

// Each worker adds one to area 0's access level in the folder until rounds
// of its additions reported success, and gives how many did; the level must
// then be the sum of them all. Beside a second writer each addition may be
// refused, however many are tried (a Save that follows a Save holds the file
// nearly all the time), so a worker goes on until the test tells it, by the
// file ALONE, that the other has ended; it gives up only when kTries have
// failed with the file to itself.
using Worker = int (*)(const std::string& folder, int rounds);

class Attempts {
public:
    explicit Attempts(const std::string& folder) : m_alone(fileSystemPath(folder + "/ALONE")) {}
    bool another(int done, int rounds)
    {
        if (done >= rounds)
            return false;
        if (m_triesAlone > 0 || std::filesystem::exists(m_alone))
            ++m_triesAlone;
        return m_triesAlone <= kTries;
    }

private:
    std::filesystem::path m_alone;
    int m_triesAlone = 0;
};

int globalPasses(const std::string& folder, int rounds)
{
    AreaList list;
    for (int i = 0; i < kAreas; ++i)
        list.addRow(AreaListEntry{"Area", static_cast<std::uint32_t>(i)});
    list.setSelected(0, true);
    NullProgress quiet;
    int done = 0;
    for (Attempts attempts(folder); attempts.another(done, rounds);) {
        const auto pass = rewriteSelectedRecords(
            folder, list,
            [](AreaDefinition& record) { record.setAccessLevel(static_cast<std::uint16_t>(record.accessLevel() + 1)); },
            quiet);
        done += pass.ok() ? 1 : 0;
    }
    return done;
}

// An Edit Current: the record read with the stamp of the file, written back
// only while the file is still that version.
int recordWrites(const std::string& folder, int rounds)
{
    int done = 0;
    for (Attempts attempts(folder); attempts.another(done, rounds);) {
        const auto stamp = fileStampAt(areaFilePath(folder));
        if (!stamp)
            continue;
        auto read = readAreaRecord(folder, 0, stamp.value());
        if (!read)
            continue;
        AreaDefinition record = read.value();
        record.setAccessLevel(static_cast<std::uint16_t>(record.accessLevel() + 1));
        done += writeAreaRecord(folder, 0, record, stamp.value()).ok() ? 1 : 0;
    }
    return done;
}

// Saves of the list as loaded: they change no level, and must not undo one.
int saves(const std::string& folder, int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        AreaList list;
        NullProgress quiet;
        const auto stamp = loadAreaList(list, folder, quiet, CodePages::defaults());
        if (stamp)
            (void)saveAreaList(list, folder, quiet, CodePages::defaults(), stamp.value());
    }
    return 0;
}

const std::pair<const char*, Worker> kWorkers[] = {
    {"globalPasses", globalPasses}, {"recordWrites", recordWrites}, {"saves", saves}};

// A worker in another process: its name, the folder, the rounds; its exit
// code is how many of its writes reported success.
int worker(const std::vector<std::string>& args, TestLine&)
{
    for (const auto& [name, work] : kWorkers) {
        if (args.at(0) == name)
            return work(args.at(1), std::stoi(args.at(2)));
    }
    return -1;
}
const RoleRegistration kWorker("worker", &worker);

struct RaceCase {
    const char* name;
    const char* first; // of kWorkers
    const char* second;
};

void PrintTo(const RaceCase& c, std::ostream* out)
{
    *out << c.name;
}

class WritesAtOnce : public ::testing::TestWithParam<RaceCase> {};

TEST_P(WritesAtOnce, loseNoWriteThatReportedSuccess)
{
    TempDir dir;
    std::vector<AreaRecordBytes> records;
    for (int i = 0; i < kAreas; ++i)
        records.push_back(makeRecord("Area " + std::to_string(i), "", static_cast<std::uint8_t>(i)));
    dir.write("QUARVEL.PRO", recordsToBytes(records));
    const std::uint16_t start = levelOfFirstArea(dir.path());
    constexpr int kRounds = 100;

    std::optional<OtherProcess> workers[2];
    const char* names[2] = {GetParam().first, GetParam().second};
    for (int c = 0; c < 2; ++c) {
        workers[c].emplace("worker", std::vector<std::string>{names[c], dir.path(), std::to_string(kRounds)});
        ASSERT_TRUE(workers[c]->started());
    }
    while (workers[0]->running() && workers[1]->running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    dir.write("ALONE", "");
    int total = 0;
    for (auto& w : workers) {
        const ProcessEnd end = w->wait();
        ASSERT_FALSE(end.killed);
        ASSERT_LE(end.code, kRounds);
        total += end.code;
    }
    EXPECT_GT(total, 0);
    EXPECT_EQ(levelOfFirstArea(dir.path()), static_cast<std::uint16_t>(start + total));
    EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
}

INSTANTIATE_TEST_SUITE_P(Cases, WritesAtOnce,
                         ::testing::Values(RaceCase{"twoGlobalPasses", "globalPasses", "globalPasses"},
                                           RaceCase{"aGlobalPassAndAnEdit", "globalPasses", "recordWrites"},
                                           RaceCase{"aSaveAndAnEdit", "saves", "recordWrites"},
                                           RaceCase{"aSaveAndAGlobalPass", "saves", "globalPasses"}),
                         [](const ::testing::TestParamInfo<RaceCase>& p) { return std::string(p.param.name); });

// The uses that read or write QUARVEL.PRO, each tried on the folder given
// with the stamp given (none: the file as it is); true when it reached the
// file, else kind and message say why not.
struct UseResult {
    bool ok = false;
    std::optional<RecordIoFailure> kind;
    std::string message;
};
template <class O> UseResult resultOf(const O& outcome)
{
    return {outcome.ok(), outcome.kind(), outcome.message()};
}

AreaList rowsOf(int count)
{
    AreaList list;
    for (int i = 0; i < count; ++i)
        list.addRow(AreaListEntry{"Area", static_cast<std::uint32_t>(i)});
    return list;
}

struct FileUse {
    const char* name;
    std::function<UseResult(const std::string& folder, const std::optional<FileStamp>& rowsFrom)> run;
};
const FileUse kWritingUses[] = {
    {"a Save",
     [](const std::string& folder, const std::optional<FileStamp>& rowsFrom) {
         AreaList list = rowsOf(3);
         NullProgress quiet;
         const SaveOutcome saved = saveAreaList(list, folder, quiet, CodePages::defaults(), rowsFrom);
         UseResult result{saved.ok(), std::nullopt, saved.message()};
         if (saved.kind() == SaveFailure::CannotOpenOriginal)
             result.kind = RecordIoFailure::CannotOpen;
         else if (saved.kind() == SaveFailure::Changed)
             result.kind = RecordIoFailure::Changed;
         else if (saved.kind())
             result.kind = RecordIoFailure::ReadWrite;
         return result;
     }},
    {"the Global pass",
     [](const std::string& folder, const std::optional<FileStamp>& rowsFrom) {
         AreaList list = rowsOf(3);
         list.selectRange(0, 2);
         NullProgress quiet;
         return resultOf(rewriteSelectedRecords(
             folder, list, [](AreaDefinition& record) { record.setAccessLevel(77); }, quiet, rowsFrom));
     }},
    {"an Edit Current's write",
     [](const std::string& folder, const std::optional<FileStamp>& rowsFrom) {
         return resultOf(writeAreaRecord(folder, 0, AreaDefinition{}, rowsFrom));
     }},
};

// A user online: the BBS holds QUARVEL.PRO open for writing in another
// process. A Load is refused, as a reader is beside a writer, and so is every
// use that writes; each says so as the open of the file does on every
// system, and the file stays byte for byte.
TEST(BesideAUserOnline, everyUseOfTheAreaFileIsRefusedInTheSameWords)
{
    TempDir dir;
    const std::string bytes = writeAreaFile(dir, {"One", "Two", "Three"});
    const std::string path = areaFilePath(dir.path());
    HeldByOtherProcess bbs(path, FileAccess::ReadWrite, FileShare::DenyWrite);
    ASSERT_TRUE(bbs.holding());
    const std::string inUse = fileErrorText("open", path, "the file is in use by another program");

    AreaList loaded;
    NullProgress quiet;
    const auto load = loadAreaList(loaded, dir.path(), quiet, CodePages::defaults());
    EXPECT_FALSE(load.ok());
    EXPECT_EQ(load.message(), inUse);
    for (const FileUse& use : kWritingUses) {
        const UseResult tried = use.run(dir.path(), std::nullopt);
        EXPECT_FALSE(tried.ok) << use.name;
        EXPECT_EQ(tried.kind, RecordIoFailure::CannotOpen) << use.name;
        EXPECT_EQ(tried.message, inUse) << use.name;
        EXPECT_FALSE(dir.exists("QUARVEL.BIN")) << use.name;
    }
    bbs.release();
    EXPECT_EQ(dir.read("QUARVEL.PRO"), bytes);
}

// Another process changes QUARVEL.PRO (args: the folder, how): a record
// rewritten in place, a record appended, or the whole file replaced by
// another editor's Save of its first two areas.
int changeAreas(const std::vector<std::string>& args, TestLine&)
{
    const std::string& folder = args.at(0);
    if (args.at(1) == "in place") {
        auto record = readAreaRecord(folder, 1);
        if (!record)
            return 1;
        AreaDefinition changed = record.value();
        changed.setAccessLevel(static_cast<std::uint16_t>(changed.accessLevel() + 1));
        return writeAreaRecord(folder, 1, changed).ok() ? 0 : 1;
    }
    if (args.at(1) == "appended") {
        auto file = SharedFile::open(areaFilePath(folder), FileAccess::Write, FileShare::Exclusive);
        if (!file || !file->seek(file->lengthAtOpen()))
            return 1;
        const AreaRecordBytes record = makeRecord("Appended");
        return file->write(record.data(), record.size()).ok() ? 0 : 1;
    }
    AreaList list = rowsOf(2);
    NullProgress quiet;
    return saveAreaList(list, folder, quiet, CodePages::defaults()).ok() ? 0 : 1;
}
const RoleRegistration kChangeAreas("change-areas", &changeAreas);

// The stamp of the Load, checked on the file held: whatever another process
// did to QUARVEL.PRO since, no use that works by the rows' positions writes
// over it; each says the file has been changed, and the other process's
// change stays.
TEST(AfterAnotherProcessChangedTheFile, noUseWritesOverItsChange)
{
    TempDir dir;
    const std::string bytes = writeAreaFile(dir, {"One", "Two", "Three"});
    const std::string path = areaFilePath(dir.path());
    for (const char* change : {"in place", "appended", "replaced"}) {
        for (const FileUse& use : kWritingUses) {
            SCOPED_TRACE(std::string(use.name) + " after a record " + change);
            dir.write("QUARVEL.PRO", bytes);
            // Older than any clock's step: a write in place now changes the time.
            const auto file = fileSystemPath(path);
            std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - std::chrono::hours(1));
            AreaList list;
            NullProgress quiet;
            const auto loaded = loadAreaList(list, dir.path(), quiet, CodePages::defaults());
            ASSERT_TRUE(loaded.ok()) << loaded.message();
            OtherProcess other("change-areas", {dir.path(), change});
            ASSERT_EQ(other.wait().code, 0);
            const std::string changed = dir.read("QUARVEL.PRO");
            ASSERT_NE(changed, bytes);

            const UseResult tried = use.run(dir.path(), loaded.value());
            EXPECT_FALSE(tried.ok);
            EXPECT_EQ(tried.kind, RecordIoFailure::Changed) << tried.message;
            EXPECT_NE(tried.message.find("has been changed by another program"), std::string::npos) << tried.message;
            EXPECT_EQ(dir.read("QUARVEL.PRO"), changed);
            EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
        }
    }
}

} // namespace
} // namespace quarvel::test
