#include "index/BoardCheck.h"
#include "index/FileIndex.h"

#include "platform/FileSystem.h"
#include "platform/SharedFile.h"
#include "support/OtherProcess.h"
#include "support/Recorders.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace quarvel {
namespace {

// The code pages of the names: the pair without a setting.
const CodePages kPages = CodePages::defaults();

using test::ProgressRecorder;
using test::TempDir;

struct Area {
    std::string name; // "" gives an empty definition
    std::string listingPath;
};

void writeAreas(const TempDir& dir, const std::vector<Area>& areas)
{
    std::vector<AreaRecordBytes> records;
    std::uint8_t seed = 1;
    for (const Area& a : areas)
        records.push_back(test::makeRecord(a.name, a.listingPath, seed++));
    dir.write("QUARVEL.PRO", test::recordsToBytes(records));
}

std::string entries(const std::vector<FileIndexEntry>& list)
{
    std::string bytes;
    for (const FileIndexEntry& e : list) {
        const auto encoded = e.encode();
        bytes.append(encoded.begin(), encoded.end());
    }
    return bytes;
}

// The entries of a listing held in memory, split plainly: a Ctrl-Z ends it,
// lines end at LF (a CR before it is cut), and a CR inside a line ends the
// name it begins with.
std::string expectedEntries(std::string_view bytes, std::uint16_t area)
{
    bytes = bytes.substr(0, bytes.find('\x1A'));
    std::string out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        line = line.substr(0, line.find('\r'));
        if (const auto name = listingEntryName(line))
            out += entries({{*name, area}});
        pos = end + 1;
    }
    return out;
}

// Every block size puts line ends, CR LF pairs, heads and Ctrl-Z bytes at
// other places against the block edges and the 64-byte scan steps.
TEST(IndexListing, GivesTheEntriesOfAPlainSplitWhateverTheBlockSize)
{
    TempDir dir;
    const std::string pieces[] = {"a.zip ", "LONGNAME.EXE", "abcdefghijklm", " desc", "\t",  ";", "x", "\r\n",
                                  "\n",     "\r",           "\r\r\n",        "\0",    "\x1A"};
    std::mt19937 rng(11);
    for (int round = 0; round < 40; ++round) {
        std::string bytes;
        while (bytes.size() < 3000) {
            const std::size_t pick = rng() % std::size(pieces);
            if (pieces[pick] != "\x1A" || rng() % 8 == 0)
                bytes += pieces[pick];
        }
        dir.write("FILES.BBS", bytes);
        const auto area = static_cast<std::uint16_t>(round + 1);
        for (const std::size_t block : {1u, 2u, 3u, 15u, 16u, 17u, 63u, 64u, 65u, 127u, 1000u, 1u << 16}) {
            for (const ListingScan scan : {ListingScan::Widest, ListingScan::Baseline}) {
                auto file = SharedFile::open(dir.file("FILESIDX.VK"), FileAccess::Write, FileShare::Exclusive,
                                             FileCreation::CreateOrTruncate);
                ASSERT_TRUE(file.ok()) << file.message();
                IndexWriter index(*file);
                ListingReader reader(block, scan);
                ASSERT_TRUE(indexListing(dir.file("FILES.BBS"), area, index, reader));
                ASSERT_TRUE(index.finish());
                ASSERT_TRUE(file->close());
                ASSERT_EQ(dir.read("FILESIDX.VK"), expectedEntries(bytes, area))
                    << "round " << round << " block " << block << " scan " << static_cast<int>(scan);
            }
        }
    }
}

// The Ctrl-Z that ends a listing read whole, at and around the edges of the
// 64-byte scan steps and of a stretch of 64 of them, right behind a line end
// and within a line.
TEST(IndexListing, EndsAtACtrlZWhereverItLies)
{
    TempDir dir;
    for (const std::size_t at : {0u, 1u, 62u, 63u, 64u, 65u, 127u, 128u, 4095u, 4096u, 4097u}) {
        for (const bool afterLineEnd : {true, false}) {
            std::string bytes;
            while (bytes.size() < at)
                bytes += bytes.size() % 11 == 0 ? "\n" : "F";
            if (afterLineEnd && at > 0)
                bytes.back() = '\n';
            bytes += "\x1A"
                     "BEHIND.ZIP\nMORE.ZIP\n" +
                     std::string(200, 'x');
            dir.write("FILES.BBS", bytes);
            for (const ListingScan scan : {ListingScan::Widest, ListingScan::Baseline}) {
                auto file = SharedFile::open(dir.file("FILESIDX.VK"), FileAccess::Write, FileShare::Exclusive,
                                             FileCreation::CreateOrTruncate);
                ASSERT_TRUE(file.ok()) << file.message();
                IndexWriter index(*file);
                ListingReader reader(kListingBufferSize, scan);
                ASSERT_TRUE(indexListing(dir.file("FILES.BBS"), 7, index, reader));
                ASSERT_TRUE(index.finish());
                ASSERT_TRUE(file->close());
                ASSERT_EQ(dir.read("FILESIDX.VK"), expectedEntries(bytes, 7))
                    << "Ctrl-Z at " << at << (afterLineEnd ? " after a line end" : "");
            }
        }
    }
}

TEST(BuildFileIndex, NumbersAreasOverAllRecordsAndStepsForEach)
{
    TempDir dir;
    // A stray CR in a description ends no line: "see" is no file.
    dir.write("A.BBS", "pkzip.exe   Compression utility\rsee also the docs\r\nReadme.txt\tRead me\r\n"
                       "  continued\r\n; comment\r\n\r\npkzip.exe again\r\n");
    dir.write("B.BBS", "never read\n");
    dir.write("C.BBS", "PKZIP.EXE 1\n");
    writeAreas(dir, {{"Alpha", dir.file("A.BBS")}, {"", dir.file("B.BBS")}, {"Gamma", dir.file("C.BBS")}});
    dir.write("FILESIDX.VK", std::string(300, 'o')); // nothing of an old index survives

    ProgressRecorder progress;
    const IndexOutcome outcome = buildFileIndex(dir.path(), progress, kPages);
    ASSERT_TRUE(outcome.ok()) << outcome.message();
    EXPECT_EQ(outcome->areas, 3u);
    EXPECT_EQ(outcome->entries, 4u);
    EXPECT_EQ(dir.read("FILESIDX.VK"),
              entries({{"PKZIP.EXE", 1}, {"README.TXT", 1}, {"PKZIP.EXE", 1}, {"PKZIP.EXE", 3}}));
    const std::vector<std::string> calls{"create", "range 0 3",  "step 1", "text Alpha", "stepIt",
                                         "stepIt", "text Gamma", "stepIt", "destroy"};
    EXPECT_EQ(progress.calls, calls);

    const std::string first = dir.read("FILESIDX.VK");
    ASSERT_TRUE(buildFileIndex(dir.path(), progress, kPages).ok());
    EXPECT_EQ(dir.read("FILESIDX.VK"), first);
}

TEST(BuildFileIndex, EmptyAreaFileGivesEmptyIndex)
{
    TempDir dir;
    dir.write("QUARVEL.PRO", std::string(100, 'x')); // shorter than one record
    dir.write("FILESIDX.VK", "old");
    ProgressRecorder progress;
    EXPECT_TRUE(buildFileIndex(dir.path(), progress, kPages).ok());
    EXPECT_EQ(dir.read("FILESIDX.VK"), "");
    EXPECT_EQ(progress.calls, (std::vector<std::string>{"create", "range 0 0", "step 1", "destroy"}));
}

TEST(BuildFileIndex, ListingsThatCannotBeReadAddNothing)
{
    TempDir dir;
    dir.write("GOOD.BBS", "good.zip\n");
    dir.write("LOCKED.BBS", "locked.zip\n");
    std::filesystem::create_directory(dir.file("ADIR.BBS"));
    writeAreas(dir, {{"Missing", dir.file("NOSUCH.BBS")},
                     {"No path", ""},
                     {"Directory", dir.file("ADIR.BBS")},
                     {"Locked", dir.file("LOCKED.BBS")},
                     {"Good", dir.file("GOOD.BBS")}});
    // Another program writing the listing holds it against readers that deny writes.
    auto writer = SharedFile::open(dir.file("LOCKED.BBS"), FileAccess::Write, FileShare::DenyWrite);
    ASSERT_TRUE(writer.ok()) << writer.message();

    NullProgress progress;
    const IndexOutcome outcome = buildFileIndex(dir.path(), progress, kPages);
    ASSERT_TRUE(outcome.ok()) << outcome.message();
    EXPECT_EQ(dir.read("FILESIDX.VK"), entries({{"GOOD.ZIP", 5}}));
}

TEST(BuildFileIndex, ListingPathsAsStoredRelativeToTheCurrentDirectory)
{
    TempDir dir;
    std::filesystem::create_directory(dir.file("LISTS"));
    dir.write("LISTS/FILES.BBS", "rel.zip\n");
    writeAreas(dir, {{"Relative", "LISTS\\FILES.BBS"}});
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    NullProgress progress;
    const IndexOutcome outcome = buildFileIndex(dir.path(), progress, kPages);
    std::filesystem::current_path(cwd);
    ASSERT_TRUE(outcome.ok()) << outcome.message();
    EXPECT_EQ(dir.read("FILESIDX.VK"), entries({{"REL.ZIP", 1}}));
}

// A listing path of OEM bytes, as the BBS stores it, in a system directory
// whose name is not ASCII either: the build opens the file the BBS names. On
// POSIX that name is the bytes; on Windows, which names files in Unicode,
// the characters they stand for in the board's OEM code page.
TEST(BuildFileIndex, ListingPathsAndSystemDirectoryBeyondAscii)
{
    TempDir dir;
    const std::string systemName = "Syst\xC3\xA8me"; // "Système", a folder name in UTF-8
    ASSERT_TRUE(dir.makeFolder(systemName));
    const std::string stored = dir.file("\x9A"
                                        "BER.BBS"); // "ÜBER.BBS" in 437
#ifdef _WIN32
    const std::string onDisk = dir.file("\xC3\x9C"
                                        "BER.BBS");
#else
    const std::string onDisk = stored;
#endif
    std::ofstream(fileSystemPath(onDisk), std::ios::binary) << "umlaut.zip An archive\r\n";
    dir.write(systemName + "/QUARVEL.PRO", test::recordsToBytes({test::makeRecord("Umlauts", stored)}));
    NullProgress progress;
    const IndexOutcome outcome = buildFileIndex(dir.file(systemName), progress, kPages);
    ASSERT_TRUE(outcome.ok()) << outcome.message();
    EXPECT_EQ(outcome->missingListings, 0u);
    EXPECT_EQ(dir.read(systemName + "/FILESIDX.VK"), entries({{"UMLAUT.ZIP", 1}}));
}

// A listing path's byte beyond ASCII stands for the character of the board's
// OEM code page, whatever the system's own is: 0x82 is "é" in 437 and
// "В" in 866. The index build and the board check both open the file of
// that name (on POSIX, which names files in bytes, the file of the bytes).
TEST(BuildFileIndex, TheBuildAndTheCheckOpenAListingNamedInTheBoardsOemCodePage)
{
    struct PageCase {
        int oem, ansi;
        const char* onDisk; // the name in UTF-8
    };
    for (const PageCase c : {PageCase{437, 1252, "CAF\xC3\xA9.BBS"}, PageCase{866, 1251, "CAF\xD0\x92.BBS"}}) {
        SCOPED_TRACE(c.oem);
        const CodePages pages = CodePages::make(c.oem, c.ansi);
        ASSERT_TRUE(pages.valid());
        TempDir dir;
        const std::string stored = dir.file("CAF\x82.BBS");
#ifdef _WIN32
        const std::string onDisk = dir.file(c.onDisk);
#else
        const std::string onDisk = stored;
#endif
        std::ofstream(fileSystemPath(onDisk), std::ios::binary) << "cafe.zip A file\r\n";
        writeAreas(dir, {{"Cafe", stored}});
        NullProgress progress;
        const IndexOutcome outcome = buildFileIndex(dir.path(), progress, pages);
        ASSERT_TRUE(outcome.ok()) << outcome.message();
        EXPECT_EQ(outcome->missingListings, 0u);
        EXPECT_EQ(dir.read("FILESIDX.VK"), entries({{"CAFE.ZIP", 1}}));
        auto findings = checkBoard(dir.path(), pages, DriveMap());
        ASSERT_TRUE(findings) << findings.message();
        for (const Finding& f : *findings) // the other fields of the record are patterns
            EXPECT_NE(f.code, CheckCode::ListingMissing) << f.text;
    }
}

// The old index is overwritten, not cut first: whatever it held, the new
// one ends with its own last entry.
TEST(BuildFileIndex, ReplacesALongerOrShorterOldIndexWhole)
{
    TempDir dir;
    dir.write("A.BBS", "a.zip\nb.zip\n");
    writeAreas(dir, {{"Alpha", dir.file("A.BBS")}});
    NullProgress progress;
    for (const std::size_t old : {0u, 7u, 30u, 100000u}) {
        dir.write("FILESIDX.VK", std::string(old, 'o'));
        ASSERT_TRUE(buildFileIndex(dir.path(), progress, kPages).ok());
        EXPECT_EQ(dir.read("FILESIDX.VK"), entries({{"A.ZIP", 1}, {"B.ZIP", 1}})) << old;
    }
}

TEST(BuildFileIndex, FailuresBeforeTheBuildLeaveTheOldIndex)
{
    TempDir dir;
    dir.write("FILESIDX.VK", "old index");
    ProgressRecorder progress;

    IndexOutcome outcome = buildFileIndex(dir.path(), progress, kPages); // no QUARVEL.PRO
    EXPECT_EQ(outcome.kind(), IndexFailure::AreaFileOpen);
    EXPECT_NE(outcome.message().find("QUARVEL.PRO"), std::string::npos) << outcome.message();

    // Another build or writer holds the index (a reader does not stop the
    // build: it keeps reading the old index, which is replaced, not written).
    writeAreas(dir, {{"Alpha", ""}});
    auto holder = SharedFile::open(dir.file("FILESIDX.VK"), FileAccess::Write, FileShare::DenyWrite);
    ASSERT_TRUE(holder.ok());
    outcome = buildFileIndex(dir.path(), progress, kPages);
    EXPECT_EQ(outcome.kind(), IndexFailure::IndexCreate);
    EXPECT_NE(outcome.message().find("FILESIDX.VK"), std::string::npos) << outcome.message();
    (void)holder->close();

    EXPECT_EQ(dir.read("FILESIDX.VK"), "old index");
    EXPECT_TRUE(progress.calls.empty());
}

// A build while the BBS searches the old index, as this program's reader
// does (on Windows sharing its deletion) or as a program of its own kind
// (without): where the system renames over the file it holds, the new index
// is put in place and the BBS reads on in the old one; where it does not,
// the build waits a moment, then fails saying the index is in use and has
// not been changed. FILESIDX.BIN goes either way.
TEST(BuildFileIndex, besideTheBbsReadingTheOldIndex)
{
    for (const bool deleteShared : {true, false}) {
        SCOPED_TRACE(deleteShared ? "a reader sharing delete" : "a reader of its own kind");
        TempDir dir;
        dir.write("A.BBS", "a.zip\n");
        writeAreas(dir, {{"Alpha", dir.file("A.BBS")}});
        dir.write("FILESIDX.VK", "old index");
        std::optional<test::HeldByOtherProcess> bbs;
        if (deleteShared)
            bbs.emplace(dir.file("FILESIDX.VK"), FileAccess::Read, FileShare::DenyWrite);
        else
            bbs.emplace(dir.file("FILESIDX.VK"), test::HeldByOtherProcess::AsForeignReader{});
        ASSERT_TRUE(bbs->holding());
        NullProgress progress;
        const IndexOutcome outcome = buildFileIndex(dir.path(), progress, kPages);
        if (test::renamesOverAFileHeldOpen(deleteShared)) {
            ASSERT_TRUE(outcome.ok()) << outcome.message();
            EXPECT_EQ(dir.read("FILESIDX.VK"), entries({{"A.ZIP", 1}}));
        } else {
            EXPECT_EQ(outcome.kind(), IndexFailure::ReadWrite);
            EXPECT_NE(outcome.message().find("the file is in use by another program"), std::string::npos)
                << outcome.message();
            EXPECT_NE(outcome.message().find("FILESIDX.VK has not been changed"), std::string::npos)
                << outcome.message();
            EXPECT_EQ(dir.read("FILESIDX.VK"), "old index");
        }
        EXPECT_FALSE(dir.exists("FILESIDX.BIN"));
    }
}

// The new index keeps what the sysop set on the old one (POSIX: its mode;
// Windows: its hidden, system and archive attributes), and an index this
// user may not write (Windows: read-only) is never replaced, though the
// folder would let a new one be put in its place.
TEST(BuildFileIndex, KeepsTheIndexsAttributesAndNeverReplacesOneTheUserMayNotWrite)
{
    TempDir dir;
    dir.write("A.BBS", "a.zip\n");
    writeAreas(dir, {{"Alpha", dir.file("A.BBS")}});
    dir.write("FILESIDX.VK", "old index");
    NullProgress progress;
    const std::string index = dir.file("FILESIDX.VK");
#ifdef _WIN32
    const std::wstring file = widePath(index);
    constexpr DWORD kSet = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), kSet));
    const IndexOutcome built = buildFileIndex(dir.path(), progress, kPages);
    ASSERT_TRUE(built.ok()) << built.message();
    EXPECT_EQ(GetFileAttributesW(file.c_str()) & (kSet | FILE_ATTRIBUTE_READONLY), kSet);

    dir.write("FILESIDX.VK", "old index");
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), kSet | FILE_ATTRIBUTE_READONLY));
    const IndexOutcome refused = buildFileIndex(dir.path(), progress, kPages);
    EXPECT_EQ(refused.kind(), IndexFailure::IndexCreate);
    EXPECT_EQ(refused.message(), fileErrorText("open", index, "Permission denied"));
    EXPECT_EQ(GetFileAttributesW(file.c_str()), kSet | FILE_ATTRIBUTE_READONLY);
#else
    ASSERT_EQ(::chmod(index.c_str(), 0640), 0);
    const IndexOutcome built = buildFileIndex(dir.path(), progress, kPages);
    ASSERT_TRUE(built.ok()) << built.message();
    struct stat st {};
    ASSERT_EQ(::stat(index.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    dir.write("FILESIDX.VK", "old index");
    // One that grants writing to nobody is refused to root too (as CI runs).
    ASSERT_EQ(::chmod(index.c_str(), 0444), 0);
    const IndexOutcome asThisUser = buildFileIndex(dir.path(), progress, kPages);
    EXPECT_EQ(asThisUser.kind(), IndexFailure::IndexCreate);
    EXPECT_EQ(asThisUser.message(), fileErrorText("open", index, "Permission denied"));
    ASSERT_EQ(::stat(index.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    const int refused = test::runAsUserNotRoot(
        [&](uid_t uid, gid_t gid) {
            ASSERT_EQ(::chown(dir.path().c_str(), uid, gid), 0);
            ASSERT_EQ(::chown(index.c_str(), uid, gid), 0);
        },
        [&] {
            const IndexOutcome outcome = buildFileIndex(dir.path(), progress, kPages);
            return outcome.kind() == IndexFailure::IndexCreate &&
                           outcome.message() == fileErrorText("open", index, "Permission denied")
                       ? 0
                       : 1;
        });
    if (refused < 0)
        GTEST_SKIP() << "no user who is not root to run as";
    EXPECT_EQ(refused, 0);
#endif
    EXPECT_EQ(dir.read("FILESIDX.VK"), "old index");
    EXPECT_FALSE(dir.exists("FILESIDX.BIN"));
}

// Area numbers are 16 bits: 65,535 records are numbered to the last, one
// more is refused before anything is written.
TEST(BuildFileIndex, RefusesAreaFilesWhoseNumbersWouldWrap)
{
    TempDir dir;
    dir.write("LAST.BBS", "last.zip\n");
    dir.write("FILESIDX.VK", "old index");
    const auto last = test::makeRecord("Last", dir.file("LAST.BBS"));
    const std::string lastBytes(last.begin(), last.end());
    const std::string empties((kMaxIndexAreas - 1) * kAreaRecordSize, '\0');
    NullProgress progress;

    dir.write("QUARVEL.PRO", empties + std::string(kAreaRecordSize, '\0') + lastBytes);
    const IndexOutcome refused = buildFileIndex(dir.path(), progress, kPages);
    EXPECT_EQ(refused.kind(), IndexFailure::TooManyAreas);
    EXPECT_NE(refused.message().find("65536"), std::string::npos) << refused.message();
    EXPECT_EQ(dir.read("FILESIDX.VK"), "old index");

    dir.write("QUARVEL.PRO", empties + lastBytes);
    ASSERT_TRUE(buildFileIndex(dir.path(), progress, kPages).ok());
    EXPECT_EQ(dir.read("FILESIDX.VK"), entries({{"LAST.ZIP", 65535}}));
}

TEST(BuildFileIndex, ReadErrorOfAListingEndsTheBuildKeepingTheOldIndex)
{
    TempDir dir;
    dir.write("FILESIDX.VK", "old index");
    dir.write("A.BBS", "a.zip\n");
    dir.write("C.BBS", "c.zip\n");
    const test::UnreadableFile broken(dir.file("BROKEN.BBS"));
    writeAreas(dir, {{"Alpha", dir.file("A.BBS")}, {"Broken", broken.path()}, {"Gamma", dir.file("C.BBS")}});
    ProgressRecorder progress;
    const IndexOutcome outcome = buildFileIndex(dir.path(), progress, kPages);
    EXPECT_EQ(outcome.kind(), IndexFailure::ReadWrite);
    EXPECT_NE(outcome.message().find(broken.path()), std::string::npos) << outcome.message();
    EXPECT_NE(outcome.message().find("FILESIDX.VK has not been changed"), std::string::npos) << outcome.message();
    EXPECT_EQ(dir.read("FILESIDX.VK"), "old index");
    EXPECT_FALSE(dir.exists("FILESIDX.BIN"));
    EXPECT_EQ(progress.calls.back(), "destroy");
}

// A real write error: the file size limit makes write() fail with EFBIG part
// way through a block. Run in a child so the limit binds nothing else. The
// old index stays as it was (or none is made), and the new one goes.
TEST(BuildFileIndex, WriteErrorLeavesTheOldIndexWhole)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no file size limit to play a full disk with";
#else
    struct LimitCase {
        int lines;
        rlim_t limit;
        std::size_t oldIndex; // bytes of an index from an earlier build
    };
    for (const LimitCase c : {LimitCase{200, 1000, 0}, LimitCase{10000, 100000, 0}, LimitCase{10000, 100000, 200000}}) {
        TempDir dir;
        if (c.oldIndex != 0)
            dir.write("FILESIDX.VK", std::string(c.oldIndex, 'o'));
        std::string listing;
        for (int i = 0; i < c.lines; ++i)
            listing += "F" + std::to_string(i) + ".ZIP 1234 A file\r\n";
        dir.write("FILES.BBS", listing);
        writeAreas(dir, {{"Many", dir.file("FILES.BBS")}});

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{c.limit, c.limit};
            setrlimit(RLIMIT_FSIZE, &limit);
            ProgressRecorder progress;
            const IndexOutcome outcome = buildFileIndex(dir.path(), progress, kPages);
            const bool reported = outcome.kind() == IndexFailure::ReadWrite &&
                                  outcome.message().find("FILESIDX.VK") != std::string::npos &&
                                  outcome.message().find("too large") != std::string::npos;
            if (!reported)
                std::fprintf(stderr, "%s\n", outcome.message().c_str());
            _exit(reported && !progress.alive ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "limit " << c.limit << " old " << c.oldIndex;

        EXPECT_FALSE(dir.exists("FILESIDX.BIN"));
        if (c.oldIndex == 0)
            EXPECT_FALSE(dir.exists("FILESIDX.VK"));
        else
            EXPECT_EQ(dir.read("FILESIDX.VK"), std::string(c.oldIndex, 'o'));
    }
#endif
}

// The other process builds the index of the folder given; it tells 's' as
// it starts.
int buildToBeKilled(const std::vector<std::string>& args, test::TestLine& test)
{
    NullProgress quiet;
    test.tell('s');
    return buildFileIndex(args.at(0), quiet, kPages).ok() ? 0 : 1;
}
const test::RoleRegistration kBuildToBeKilled("build-index", &buildToBeKilled);

// kill -9 at random moments of a build over a longer old index: the index
// is always the whole old one or the whole new one, never a mix.
TEST(BuildFileIndex, AKilledBuildLeavesTheOldIndexWhole)
{
    TempDir dir;
    std::vector<Area> areas;
    for (int a = 0; a < 20; ++a) {
        std::string listing;
        for (int i = 0; i < 1000; ++i)
            listing += "A" + std::to_string(a) + "F" + std::to_string(i) + ".ZIP 1234 A file\r\n";
        const std::string name = "L" + std::to_string(a) + ".BBS";
        dir.write(name, listing);
        areas.push_back({"Area " + std::to_string(a), dir.file(name)});
    }
    writeAreas(dir, areas);
    NullProgress progress;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(buildFileIndex(dir.path(), progress, kPages).ok());
    const auto buildTime = std::chrono::steady_clock::now() - start;
    const std::string fresh = dir.read("FILESIDX.VK");
    const std::string old(fresh.size() * 2, 'o');

    std::mt19937 rng(5);
    const auto span =
        std::max<long long>(1, std::chrono::duration_cast<std::chrono::microseconds>(buildTime).count() * 3 / 2);
    int sawOld = 0;
    int sawNew = 0;
    for (int round = 0; round < 30; ++round) {
        dir.write("FILESIDX.VK", old);
        test::OtherProcess build("build-index", {dir.path()});
        ASSERT_EQ(build.hear(), 's');
        // the moment of the kill
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % static_cast<unsigned long long>(span)));
        (void)build.kill();
        const std::string index = dir.read("FILESIDX.VK");
        ASSERT_TRUE(index == old || index == fresh) << "round " << round << ": " << index.size() << " bytes";
        (index == old ? sawOld : sawNew) += 1;
    }
    // A build after the kills is not stopped by what they left behind.
    ASSERT_TRUE(buildFileIndex(dir.path(), progress, kPages).ok());
    EXPECT_EQ(dir.read("FILESIDX.VK"), fresh);
    EXPECT_FALSE(dir.exists("FILESIDX.BIN"));
    RecordProperty("killedBeforeTheEnd", sawOld);
    RecordProperty("killedAfterTheEnd", sawNew);
}

} // namespace
} // namespace quarvel
