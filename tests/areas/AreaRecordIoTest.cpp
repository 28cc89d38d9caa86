// The writes by record position between processes: whatever runs at once,
// no write that reports success is lost.
#include "areas/AreaRecordIo.h"
#include "areas/AreaFile.h"
#include "areas/AreaListIo.h"

#include "support/Recorders.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace quarvel::test {
namespace {

constexpr int kAreas = 400;
constexpr int kTries = 4000;

std::uint16_t levelOfFirstArea(const TempDir& dir)
{
    auto read = readAreaRecord(dir.path(), 0);
    return read ? read.value().accessLevel() : 0xFFFF;
}

// Each worker adds one to area 0's access level until rounds of its
// additions reported success (or it gave up), and gives how many did; the
// level must then be the sum of them all.
using Worker = int (*)(const TempDir& dir, int rounds);

int globalPasses(const TempDir& dir, int rounds)
{
    AreaList list;
    for (int i = 0; i < kAreas; ++i)
        list.addRow(AreaListEntry{"Area", static_cast<std::uint32_t>(i)});
    list.setSelected(0, true);
    NullProgress quiet;
    int done = 0;
    for (int i = 0; i < kTries && done < rounds; ++i) {
        const auto pass = rewriteSelectedRecords(
            dir.path(), list,
            [](AreaDefinition& record) { record.setAccessLevel(static_cast<std::uint16_t>(record.accessLevel() + 1)); },
            quiet);
        done += pass.ok() ? 1 : 0;
    }
    return done;
}

// An Edit Current: the record read with the stamp of the file, written back
// only while the file is still that version.
int recordWrites(const TempDir& dir, int rounds)
{
    int done = 0;
    for (int i = 0; i < kTries && done < rounds; ++i) {
        const auto stamp = fileStampAt(areaFilePath(dir.path()));
        if (!stamp)
            continue;
        auto read = readAreaRecord(dir.path(), 0, stamp.value());
        if (!read)
            continue;
        AreaDefinition record = read.value();
        record.setAccessLevel(static_cast<std::uint16_t>(record.accessLevel() + 1));
        done += writeAreaRecord(dir.path(), 0, record, stamp.value()).ok() ? 1 : 0;
    }
    return done;
}

// Saves of the list as loaded: they change no level, and must not undo one.
int saves(const TempDir& dir, int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        AreaList list;
        NullProgress quiet;
        const auto stamp = loadAreaList(list, dir.path(), quiet, CodePages::defaults());
        if (stamp)
            (void)saveAreaList(list, dir.path(), quiet, CodePages::defaults(), stamp.value());
    }
    return 0;
}

struct RaceCase {
    const char* name;
    Worker first;
    Worker second;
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
    const std::uint16_t start = levelOfFirstArea(dir);
    constexpr int kRounds = 100;

    int pipes[2][2];
    pid_t children[2];
    const Worker workers[2] = {GetParam().first, GetParam().second};
    for (int c = 0; c < 2; ++c) {
        ASSERT_EQ(::pipe(pipes[c]), 0);
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            const int done = workers[c](dir, kRounds);
            (void)!::write(pipes[c][1], &done, sizeof done);
            _exit(0);
        }
        ::close(pipes[c][1]);
    }
    int total = 0;
    for (int c = 0; c < 2; ++c) {
        int done = 0;
        ASSERT_EQ(::read(pipes[c][0], &done, sizeof done), static_cast<ssize_t>(sizeof done));
        ::close(pipes[c][0]);
        ASSERT_EQ(::waitpid(children[c], nullptr, 0), children[c]);
        total += done;
    }
    EXPECT_GT(total, 0);
    EXPECT_EQ(levelOfFirstArea(dir), static_cast<std::uint16_t>(start + total));
    EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
}

INSTANTIATE_TEST_SUITE_P(Cases, WritesAtOnce,
                         ::testing::Values(RaceCase{"twoGlobalPasses", globalPasses, globalPasses},
                                           RaceCase{"aGlobalPassAndAnEdit", globalPasses, recordWrites},
                                           RaceCase{"aSaveAndAnEdit", saves, recordWrites},
                                           RaceCase{"aSaveAndAGlobalPass", saves, globalPasses}),
                         [](const ::testing::TestParamInfo<RaceCase>& p) { return std::string(p.param.name); });

} // namespace
} // namespace quarvel::test
