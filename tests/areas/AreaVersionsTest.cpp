// The versions of QUARVEL.PRO that each write keeps: the order they move
// in, how many stay, what a kill at any step leaves, and a full disk.
#include "areas/AreaVersions.h"

#include "areas/AreaFile.h"
#include "areas/AreaImport.h"
#include "areas/AreaListIo.h"
#include "areas/AreaRecordIo.h"
#include "platform/ReplacingWrite.h"
#include "support/OtherProcess.h"
#include "support/Recorders.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quarvel {
namespace {

using test::killThisProcess;
using test::OtherProcess;
using test::RoleRegistration;
using test::TempDir;
using test::TestLine;

AreaList loadedList(const TempDir& dir)
{
    AreaList list;
    test::ProgressRecorder progress;
    EXPECT_TRUE(loadAreaList(list, dir.path(), progress, CodePages::defaults()).ok());
    return list;
}

AreaDefinition named(const std::string& name)
{
    AreaDefinition record;
    record.setName(name);
    return record;
}

// Every writer keeps the file it writes as QUARVEL.P01 and moves the older
// ones up, whichever wrote them: the versions are the files each write found.
TEST(AreaVersions, everyWriteKeepsTheFileItWritesAndMovesTheOlderOnesUp)
{
    TempDir dir;
    std::vector<std::string> files{test::writeAreaFile(dir, {"A", "B", "C"})};
    test::ProgressRecorder progress;
    const KeptVersions kept{4};
    const std::vector<std::pair<const char*, std::function<bool()>>> writes = {
        {"save",
         [&] {
             AreaList list = loadedList(dir);
             list.removeRow(2);
             return saveAreaList(list, dir.path(), progress, CodePages::defaults(), std::nullopt, kept).ok();
         }},
        {"edit current", [&] { return writeAreaRecord(dir.path(), 0, named("Edited"), std::nullopt, kept).ok(); }},
        {"global pass",
         [&] {
             AreaList list = loadedList(dir);
             list.selectRange(0, 1);
             const auto change = [](AreaDefinition& record) { record.setAccessLevel(20); };
             return rewriteSelectedRecords(dir.path(), list, change, progress, std::nullopt, {}, kept).ok();
         }},
        {"import",
         [&] {
             AreaFileImage image;
             image.records = {named("Imported")};
             return importAreaFile(dir.path(), image, kept).ok();
         }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(write());
        files.insert(files.begin(), dir.read("QUARVEL.PRO"));
        for (std::size_t n = 1; n < files.size(); ++n)
            EXPECT_EQ(dir.read(areaVersionFileName(static_cast<int>(n))), files[n]) << n;
        EXPECT_FALSE(dir.exists("QUARVEL.P00"));
    }
    const auto versions = listAreaVersions(dir.path());
    ASSERT_EQ(versions.size(), 4u);
    EXPECT_EQ(versions.front().number, 1);
    EXPECT_EQ(versions.front().length, files[1].size());

    // Fewer kept now: the oldest beyond the count go with the next write.
    ASSERT_TRUE(writeAreaRecord(dir.path(), 0, named("Two"), std::nullopt, KeptVersions{2}).ok());
    EXPECT_EQ(dir.read("QUARVEL.P01"), files[0]);
    EXPECT_EQ(dir.read("QUARVEL.P02"), files[1]);
    EXPECT_FALSE(dir.exists("QUARVEL.P03"));
    EXPECT_FALSE(dir.exists("QUARVEL.P04"));

    // None kept: nothing made, moved or removed.
    ASSERT_TRUE(writeAreaRecord(dir.path(), 0, named("None"), std::nullopt, KeptVersions{0}).ok());
    EXPECT_EQ(dir.read("QUARVEL.P01"), files[0]);
    EXPECT_EQ(listAreaVersions(dir.path()).size(), 2u);
}

// A write that changes no byte keeps no version (a Global pass that changes
// nothing, a Save of the rows as loaded, an Edit Current that writes the
// record back as it was), and a file the same as the newest version is not
// kept twice.
TEST(AreaVersions, aWriteThatChangesNothingOrAFileKeptAlreadyKeepsNoVersion)
{
    TempDir dir;
    const std::string first = test::writeAreaFile(dir, {"A", "B"});
    test::ProgressRecorder progress;
    AreaList list = loadedList(dir);
    ASSERT_TRUE(rewriteSelectedRecords(
                    dir.path(), list, [](AreaDefinition&) {}, progress)
                    .ok());
    ASSERT_TRUE(saveAreaList(list, dir.path(), progress, CodePages::defaults()).ok());
    const auto record = readAreaRecord(dir.path(), 1);
    ASSERT_TRUE(record.ok());
    ASSERT_TRUE(writeAreaRecord(dir.path(), 1, *record).ok());
    EXPECT_EQ(dir.read("QUARVEL.PRO"), first);
    EXPECT_TRUE(listAreaVersions(dir.path()).empty());

    dir.write("QUARVEL.P01", first);
    ASSERT_TRUE(writeAreaRecord(dir.path(), 1, named("Changed")).ok());
    EXPECT_EQ(dir.read("QUARVEL.P01"), first);
    EXPECT_FALSE(dir.exists("QUARVEL.P02"));
}

// Nothing moves while another writer holds the exclusion of QUARVEL.PRO's
// replacers (its new file): the Save is refused as the file being in use,
// and the versions stay as they were.
TEST(AreaVersions, noVersionMovesWhileAnotherWriterHoldsTheFile)
{
    TempDir dir;
    test::writeAreaFile(dir, {"A"});
    dir.write("QUARVEL.P01", "older");
    ReplacingWrite other(areaFilePath(dir.path()), kAreaTempFileName);
    ASSERT_TRUE(other.holdOriginal(Original::MustExist));
    AreaList list = loadedList(dir);
    list.removeRow(0);
    test::ProgressRecorder progress;
    const SaveOutcome saved = saveAreaList(list, dir.path(), progress, CodePages::defaults());
    EXPECT_EQ(saved.kind(), SaveFailure::CannotOpenOriginal);
    EXPECT_EQ(dir.read("QUARVEL.P01"), "older");
    EXPECT_FALSE(dir.exists("QUARVEL.P02"));
    EXPECT_FALSE(dir.exists("QUARVEL.P00"));
}

#ifndef _WIN32
// A version has the owner, group and permissions of the file it keeps.
TEST(AreaVersions, aVersionKeepsTheModeOfTheFile)
{
    TempDir dir;
    test::writeAreaFile(dir, {"A"});
    ASSERT_EQ(::chmod(dir.file("QUARVEL.PRO").c_str(), 0640), 0);
    ASSERT_TRUE(writeAreaRecord(dir.path(), 0, named("B")).ok());
    struct stat version {};
    struct stat file {};
    ASSERT_EQ(::stat(dir.file("QUARVEL.P01").c_str(), &version), 0);
    ASSERT_EQ(::stat(dir.file("QUARVEL.PRO").c_str(), &file), 0);
    EXPECT_EQ(version.st_mode & 07777, 0640u);
    EXPECT_EQ(version.st_uid, file.st_uid);
    EXPECT_EQ(version.st_gid, file.st_gid);
}
// A disk with room for the copy but not for the new file: the Save fails,
// and no version moves (the oldest kept is not pushed out by a copy of a
// file that stays as it was); the copy is gone. The file size limit plays
// the full disk.
TEST(AreaVersions, aWriteThatFailsAfterTheCopyMovesNoVersion)
{
    TempDir dir;
    std::vector<std::string> names(200, "Area");
    const std::string bytes = test::writeAreaFile(dir, names);
    dir.write("QUARVEL.P01", "newer");
    dir.write("QUARVEL.P02", "oldest");
    AreaList list = loadedList(dir);
    for (int i = 0; i < 100; ++i)
        list.insertRow(0, AreaListEntry{"new", kNewAreaTag});
    auto saveOnFullDisk = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{kAreaRecordSize * 250, kAreaRecordSize * 250}; // the copy fits, the new file not
        setrlimit(RLIMIT_FSIZE, &limit);
        test::ProgressRecorder progress;
        const SaveOutcome saved =
            saveAreaList(list, dir.path(), progress, CodePages::defaults(), std::nullopt, KeptVersions{2});
        _exit(saved.kind() == SaveFailure::Write && saved.message().find("QUARVEL.BIN") != std::string::npos ? 0 : 1);
    };
    EXPECT_EXIT(saveOnFullDisk(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(dir.read("QUARVEL.PRO"), bytes);
    EXPECT_EQ(dir.read("QUARVEL.P01"), "newer");
    EXPECT_EQ(dir.read("QUARVEL.P02"), "oldest");
    EXPECT_FALSE(dir.exists("QUARVEL.P00"));
}
#endif

// The contents of the kill test: the file, then its versions newest first.
const std::vector<std::string> kKillFiles = {"file v4", "kept v3", "kept v2", "kept v1"};

// The other process keeps the file of the folder given (args[0]) with three
// versions kept and is killed at the hook's call number args[1].
int keepAndDie(const std::vector<std::string>& args, TestLine&)
{
    const std::string path = areaFilePath(args.at(0));
    auto original = SharedFile::open(path, FileAccess::Read, FileShare::DenyWrite);
    if (!original)
        return 2;
    const int killAt = std::stoi(args.at(1));
    int calls = 0;
    const std::string& bytes = kKillFiles[0];
    const std::span<const std::uint8_t> span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return keepAreaFileVersion(args.at(0), *original, span, KeptVersions{3},
                               [&](VersionStep, int) {
                                   if (++calls == killAt)
                                       killThisProcess();
                               })
               ? 0
               : 1;
}
const RoleRegistration kKeepAndDie("keep-version-and-die", &keepAndDie);

// A kill after each step (the copy written, flushed, each older version
// moved, the copy put in place) leaves every version there whole, none of
// the two kept lost, and the next write finishes the work.
TEST(AreaVersions, aKillAtAnyStepLeavesEveryVersionWhole)
{
    for (int killAt = 1; killAt <= 5; ++killAt) {
        SCOPED_TRACE(killAt);
        TempDir dir;
        dir.write("QUARVEL.PRO", kKillFiles[0]);
        for (int n = 1; n <= 3; ++n)
            dir.write(areaVersionFileName(n), kKillFiles[static_cast<std::size_t>(n)]);
        OtherProcess keeper("keep-version-and-die", {dir.path(), std::to_string(killAt)});
        ASSERT_TRUE(keeper.started());
        ASSERT_TRUE(keeper.wait().killed);
        std::set<std::string> found;
        for (const AreaVersion& version : listAreaVersions(dir.path())) {
            const std::string bytes = dir.read(areaVersionFileName(version.number));
            EXPECT_NE(std::find(kKillFiles.begin(), kKillFiles.end(), bytes), kKillFiles.end()) << version.number;
            found.insert(bytes);
        }
        EXPECT_TRUE(found.count(kKillFiles[1]) && found.count(kKillFiles[2]));

        auto original = SharedFile::open(dir.file("QUARVEL.PRO"), FileAccess::Read, FileShare::DenyWrite);
        ASSERT_TRUE(original);
        const std::string& bytes = kKillFiles[0];
        ASSERT_TRUE(keepAreaFileVersion(
            dir.path(), *original,
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
            KeptVersions{3}));
        EXPECT_EQ(dir.read("QUARVEL.P01"), kKillFiles[0]);
        EXPECT_FALSE(dir.exists("QUARVEL.P00"));
        EXPECT_LE(listAreaVersions(dir.path()).size(), 3u);
    }
}

TEST(AreaVersions, namesAndCounts)
{
    EXPECT_EQ(areaVersionFileName(1), "QUARVEL.P01");
    EXPECT_EQ(areaVersionFileName(99), "QUARVEL.P99");
    EXPECT_EQ(areaVersionNumberOf("quarvel.p07"), 7);
    for (const char* notOne : {"QUARVEL.P00", "QUARVEL.P1", "QUARVEL.PRO", "QUARVEL.P100", "XQUARVEL.P01"})
        EXPECT_FALSE(areaVersionNumberOf(notOne)) << notOne;
    EXPECT_EQ(parseKeptVersions("0"), 0);
    EXPECT_EQ(parseKeptVersions("99"), 99);
    for (const char* bad : {"", "-1", "100", "5x", " 5"})
        EXPECT_FALSE(parseKeptVersions(bad)) << bad;
}

} // namespace
} // namespace quarvel
