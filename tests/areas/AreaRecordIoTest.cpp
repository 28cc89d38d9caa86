// The writes by record position between processes: whatever runs at once,
// no write that reports success is lost.
#include "areas/AreaRecordIo.h"
#include "areas/AreaFile.h"
#include "areas/AreaListIo.h"

#include "support/OtherProcess.h"
#include "support/Recorders.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>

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
// of its additions reported success (or it gave up), and gives how many did;
// the level must then be the sum of them all.
using Worker = int (*)(const std::string& folder, int rounds);

int globalPasses(const std::string& folder, int rounds)
{
    AreaList list;
    for (int i = 0; i < kAreas; ++i)
        list.addRow(AreaListEntry{"Area", static_cast<std::uint32_t>(i)});
    list.setSelected(0, true);
    NullProgress quiet;
    int done = 0;
    for (int i = 0; i < kTries && done < rounds; ++i) {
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
    for (int i = 0; i < kTries && done < rounds; ++i) {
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

} // namespace
} // namespace quarvel::test
