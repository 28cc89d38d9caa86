#include "areas/AreaListIo.h"
#include "areas/AreaDefinition.h"
#include "areas/AreaFile.h"
#include "platform/FileSystem.h"
#include "res/Texts.h"
#include "support/OtherProcess.h"
#include "support/Recorders.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quarvel {
namespace {

// The code pages of the names: the pair without a setting.
const CodePages kPages = CodePages::defaults();

using test::ProgressRecorder;
using test::TempDir;

class AreaListIoTest : public ::testing::Test {
protected:
    AreaList loaded()
    {
        AreaList list;
        ProgressRecorder progress;
        EXPECT_TRUE(loadAreaList(list, dir.path(), progress, kPages).ok());
        return list;
    }
    SaveOutcome save(AreaList& list, KeptVersions kept = {})
    {
        ProgressRecorder progress;
        SaveOutcome saved = saveAreaList(list, dir.path(), progress, kPages, std::nullopt, kept);
        EXPECT_FALSE(progress.alive);
        return saved;
    }
    std::string record(const std::string& bytes, std::size_t index)
    {
        return bytes.substr(index * kAreaRecordSize, kAreaRecordSize);
    }

    TempDir dir;
};

TEST_F(AreaListIoTest, LoadShowsNamesMarkersAndReportsProgress)
{
    test::writeAreaFile(dir, {"Games", "", "Caf\x82"});
    dir.write("QUARVEL.PRO", dir.read("QUARVEL.PRO") + std::string(100, 'z')); // partial record
    AreaList list;
    ProgressRecorder progress;
    ASSERT_TRUE(loadAreaList(list, dir.path(), progress, kPages).ok());
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.text(0), "Games");
    EXPECT_EQ(list.text(1), kEmptyDefinitionText);
    EXPECT_EQ(list.text(2), "Caf\xE9");
    EXPECT_EQ(list.sourceIndex(2), 2u);
    EXPECT_EQ(list.selectedRows(), std::vector<int>{0});
    EXPECT_EQ(progress.calls,
              (std::vector<std::string>{"create", "range 0 3", "step 1", "text Games", "stepIt", "text <empty area>",
                                        "stepIt", "text Caf\xE9", "stepIt", "destroy"}));
}

TEST_F(AreaListIoTest, LoadTakesNamesOfEveryLengthWhole)
{
    // Lengths around the 16-byte scan steps and the texts kept in the row
    // itself (47 bytes) or on the heap, with an accented letter last, so
    // that a name's end and its conversion are both checked.
    std::vector<std::string> names;
    for (std::size_t length : {1, 15, 16, 17, 46, 47, 48, 64, 79})
        names.push_back(std::string(length - 1, 'n') + "\x82");
    names.push_back(std::string(79, 'a')); // gets a 80th byte and no terminator below
    std::string bytes = test::writeAreaFile(dir, names);
    bytes[(names.size() - 1) * kAreaRecordSize + 79] = '\x82';
    dir.write("QUARVEL.PRO", bytes);
    names.back() += "\x82";

    const AreaList list = loaded();
    ASSERT_EQ(list.count(), static_cast<int>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string expected = names[i].substr(0, names[i].size() - 1) + "\xE9";
        EXPECT_EQ(list.text(static_cast<int>(i)), expected) << "a name of " << names[i].size() << " bytes";
    }
}

TEST_F(AreaListIoTest, FailedLoadLeavesTheListAsItWas)
{
    AreaList list;
    ProgressRecorder progress;
    EXPECT_FALSE(loadAreaList(list, dir.path(), progress, kPages).ok());
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(progress.calls.empty());
}

TEST_F(AreaListIoTest, SavingAnUnchangedListWritesTheSameBytes)
{
    const std::string bytes = test::writeAreaFile(dir, {"A", "", "C"});
    dir.write("QUARVEL.PRO", bytes + "tail");
    AreaList list = loaded();
    const SaveOutcome saved = save(list);
    ASSERT_TRUE(saved);
    EXPECT_EQ(dir.read("QUARVEL.PRO"), bytes);
    EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
    EXPECT_TRUE(saved.message().empty());
}

TEST_F(AreaListIoTest, SaveFollowsRowsNewRowsAndClones)
{
    const std::string old = test::writeAreaFile(dir, {"A", "B", "C", "D", "E", "F"});
    AreaList list = loaded();
    list.removeRow(0); // A goes to the end
    AreaListEntry a;
    a.text = "A";
    a.sourceIndex = 0;
    list.addRow(a);
    AreaListEntry fresh;
    fresh.text = std::string(kEmptyDefinitionText);
    fresh.sourceIndex = kNewAreaTag;
    list.insertRow(1, fresh);                      // B <new> C D E F A
    list.insertRow(3, makeCloneOf(list.entry(3))); // clone of D (source 3) before D
    list.addRow(makeCloneOf(list.entry(7)));       // clone of A: source 0
    list.addRow(makeCloneOf(list.entry(1)));       // clone of the new row
    list.addRow(makeCloneOf(list.entry(8)));       // clone of a clone of A
    ASSERT_TRUE(save(list));
    const std::string now = dir.read("QUARVEL.PRO");
    const std::string zero(kAreaRecordSize, '\0');
    const std::vector<std::string> expected = {record(old, 1), zero,           record(old, 2), record(old, 3),
                                               record(old, 3), record(old, 4), record(old, 5), record(old, 0),
                                               record(old, 0), zero,           record(old, 0)};
    ASSERT_EQ(now.size(), expected.size() * kAreaRecordSize);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(record(now, i), expected[i]) << "record " << i;
    for (int i = 0; i < list.count(); ++i)
        EXPECT_EQ(list.sourceIndex(i), static_cast<std::uint32_t>(i));
}

// Rows made whole and new rows between runs of old records, more of them
// than Save writes at once: the same bytes whether a progress shows the
// names or there is no window at all.
TEST_F(AreaListIoTest, SaveWritesMadeRowsBetweenRunsWithOrWithoutAWindow)
{
    AreaRecordBytes madeBytes{};
    madeBytes[0] = 'M';
    madeBytes[kAreaTextFieldSize] = 7; // a byte past the name
    const AreaDefinition made(madeBytes);
    constexpr int kMadeRows = static_cast<int>(kAreaFileWindowRecords) + 3;
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "no window");
        const std::string old = test::writeAreaFile(dir, {"A", "B", "C", "D"});
        AreaList list = loaded();
        AreaListEntry m;
        m.text = "M";
        m.sourceIndex = kNewAreaTag;
        m.origin = RowOrigin::madeOf(made);
        list.insertRow(2, m); // A B M C D
        AreaListEntry fresh;
        fresh.text = std::string(kEmptyDefinitionText);
        fresh.sourceIndex = kNewAreaTag;
        list.addRow(fresh); // A B M C D <new>
        for (int i = 0; i < kMadeRows; ++i)
            list.addRow(m);
        list.addRow(makeCloneOf(list.entry(0))); // ... A
        ProgressRecorder recorder;
        NullProgress none;
        ProgressSink& progress = shown ? static_cast<ProgressSink&>(recorder) : none;
        ASSERT_TRUE(saveAreaList(list, dir.path(), progress, kPages));
        const std::string zero(kAreaRecordSize, '\0');
        const std::string madeRecord(reinterpret_cast<const char*>(madeBytes.data()), kAreaRecordSize);
        std::string expected = record(old, 0) + record(old, 1) + madeRecord + record(old, 2) + record(old, 3) + zero;
        for (int i = 0; i < kMadeRows; ++i)
            expected += madeRecord;
        expected += record(old, 0);
        EXPECT_EQ(dir.read("QUARVEL.PRO"), expected);
        if (shown) {
            EXPECT_EQ(recorder.steps, list.count());
            const std::vector<std::string> first(recorder.calls.begin() + 3, recorder.calls.begin() + 15);
            const std::string empty = "text " + std::string(texts::kEmptyAreaProgressText);
            EXPECT_EQ(first, (std::vector<std::string>{"text A", "stepIt", "text B", "stepIt", "text M", "stepIt",
                                                       "text C", "stepIt", "text D", "stepIt", empty, "stepIt"}));
        }
    }
}

// The new QUARVEL.PRO keeps what the BBS or the sysop set on the old one:
// its mode on POSIX; on Windows its hidden, system and archive attributes.
TEST_F(AreaListIoTest, SaveKeepsTheOriginalsPermissions)
{
    test::writeAreaFile(dir, {"A"});
#ifdef _WIN32
    const std::wstring file = widePath(dir.file("QUARVEL.PRO"));
    constexpr DWORD kSet = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), kSet));
#else
    ASSERT_EQ(::chmod(dir.file("QUARVEL.PRO").c_str(), 0640), 0);
#endif
    AreaList list = loaded();
    ASSERT_TRUE(save(list));
    EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
#ifdef _WIN32
    EXPECT_EQ(GetFileAttributesW(file.c_str()) & (kSet | FILE_ATTRIBUTE_READONLY), kSet);
#else
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("QUARVEL.PRO").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
#endif
}

// A system directory whose name is not ASCII: Load and Save find and
// replace QUARVEL.PRO in it (on Windows through the wide API).
TEST_F(AreaListIoTest, LoadAndSaveInASystemDirectoryBeyondAscii)
{
    const std::string system = "Caf\xC3\xA9 \xE2\x82\xAC"; // "Café €" in UTF-8
    ASSERT_TRUE(dir.makeFolder(system));
    const std::string old = test::recordsToBytes({test::makeRecord("A"), test::makeRecord("B")});
    dir.write(system + "/QUARVEL.PRO", old);
    const std::string systemDir = dir.file(system);
    AreaList list;
    ProgressRecorder progress;
    const auto stamp = loadAreaList(list, systemDir, progress, kPages);
    ASSERT_TRUE(stamp.ok()) << stamp.message();
    ASSERT_EQ(list.count(), 2);
    list.removeRow(0);
    const SaveOutcome saved = saveAreaList(list, systemDir, progress, kPages, stamp.value());
    ASSERT_TRUE(saved) << saved.message();
    EXPECT_EQ(dir.read(system + "/QUARVEL.PRO"), record(old, 1));
    EXPECT_FALSE(dir.exists(system + "/QUARVEL.BIN"));
}

TEST_F(AreaListIoTest, DeletingEveryRowSavesAnEmptyFile)
{
    test::writeAreaFile(dir, {"A", "B"});
    AreaList list = loaded();
    list.reset();
    ASSERT_TRUE(save(list));
    EXPECT_EQ(dir.read("QUARVEL.PRO"), "");
    AreaList again = loaded();
    EXPECT_TRUE(again.empty());
    ASSERT_TRUE(save(again));
    EXPECT_EQ(dir.read("QUARVEL.PRO"), "");
}

// Which file could not be opened decides the message (123 or 124) the
// window shows; the controller's tests look at the messages.
TEST_F(AreaListIoTest, OpenFailuresTellWhichFileAndChangeNothing)
{
    AreaList list;
    list.addRow(AreaListEntry{"x", kNewAreaTag});
    const SaveOutcome noOriginal = save(list);
    EXPECT_EQ(noOriginal.kind(), SaveFailure::CannotOpenOriginal);
    EXPECT_NE(noOriginal.message().find("QUARVEL.PRO"), std::string::npos) << noOriginal.message();
    EXPECT_FALSE(dir.exists("QUARVEL.BIN"));

    const std::string bytes = test::writeAreaFile(dir, {"A"});
    dir.write("QUARVEL.BIN", "");
    ASSERT_TRUE(std::filesystem::remove(fileSystemPath(dir.file("QUARVEL.BIN"))));
    ASSERT_TRUE(dir.makeFolder("QUARVEL.BIN")); // cannot be created
    const SaveOutcome noNew = save(list);
    EXPECT_EQ(noNew.kind(), SaveFailure::CannotCreateNew);
    EXPECT_NE(noNew.message().find("QUARVEL.BIN"), std::string::npos) << noNew.message();
    EXPECT_EQ(dir.read("QUARVEL.PRO"), bytes);
    EXPECT_EQ(list.sourceIndex(0), kNewAreaTag);
}

// A full disk while QUARVEL.BIN is written, or the version kept before it
// (the copy QUARVEL.P00): the original stays byte for byte, the versions as
// they were, the file written is removed, the list is unchanged, and the
// user is told which file failed and why. The file size limit plays the
// full disk.
TEST_F(AreaListIoTest, FullDiskDuringSaveKeepsTheOriginal)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no file size limit to play a full disk with";
#else
    std::vector<std::string> names;
    for (int i = 0; i < 2000; ++i)
        names.push_back("Area " + std::to_string(i));
    const std::string bytes = test::writeAreaFile(dir, names);
    dir.write("QUARVEL.P01", "older");
    AreaList list = loaded();
    list.removeRow(0);
    list.insertRow(5, AreaListEntry{"new", kNewAreaTag});
    const auto before = list.rows();
    struct Case {
        int kept;
        const char* failing; // the file named in the message
    };
    for (const Case c : {Case{0, "QUARVEL.BIN"}, Case{5, "QUARVEL.P00"}}) {
        SCOPED_TRACE(c.failing);
        auto saveOnFullDisk = [&]() {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{kAreaRecordSize * 300, kAreaRecordSize * 300};
            setrlimit(RLIMIT_FSIZE, &limit);
            const SaveOutcome saved = save(list, KeptVersions{c.kept});
            const bool messageOk = saved.kind() == SaveFailure::Write &&
                                   saved.message().find(c.failing) != std::string::npos &&
                                   saved.message().find("too large") != std::string::npos;
            bool listOk = list.count() == static_cast<int>(before.size());
            for (int i = 0; listOk && i < list.count(); ++i)
                listOk = list.sourceIndex(i) == before[static_cast<std::size_t>(i)].sourceIndex;
            _exit(!saved && messageOk && listOk ? 0 : 1);
        };
        EXPECT_EXIT(saveOnFullDisk(), ::testing::ExitedWithCode(0), "");
        EXPECT_EQ(dir.read("QUARVEL.PRO"), bytes);
        EXPECT_EQ(dir.read("QUARVEL.P01"), "older");
        EXPECT_FALSE(dir.exists("QUARVEL.P02"));
        EXPECT_FALSE(dir.exists("QUARVEL.P00"));
        EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
    }
#endif
}

// Through a symbolic link, Save replaces the file the link points to and
// keeps the link, so the BBS that opens either path sees the new areas.
TEST_F(AreaListIoTest, SaveThroughALinkReplacesItsTargetAndKeepsTheLink)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows makes symbolic links only with a privilege; a Save there replaces the link itself";
#else
    ASSERT_EQ(::mkdir(dir.file("real").c_str(), 0755), 0);
    dir.write("real/AREAS.PRO", test::recordsToBytes({test::makeRecord("A"), test::makeRecord("B")}));
    ASSERT_EQ(::symlink("real/AREAS.PRO", dir.file("QUARVEL.PRO").c_str()), 0);
    AreaList list = loaded();
    list.removeRow(0);
    const SaveOutcome saved = save(list);
    ASSERT_TRUE(saved) << saved.message();
    struct stat st {};
    ASSERT_EQ(::lstat(dir.file("QUARVEL.PRO").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(dir.read("real/AREAS.PRO"), test::recordsToBytes({test::makeRecord("B")}));
    EXPECT_FALSE(dir.exists("real/QUARVEL.BIN"));
    EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
#endif
}

// A Save while the BBS reads QUARVEL.PRO, as this program's reader does (on
// Windows sharing its deletion) or as a program of its own kind (without):
// where the system renames over the file it holds, the areas are saved and
// the BBS reads on in the old file; where it does not, the Save waits a
// moment, then fails saying the file is in use: QUARVEL.PRO stays as it was,
// the list keeps its changes. QUARVEL.BIN goes either way.
TEST_F(AreaListIoTest, SaveBesideTheBbsReadingTheFile)
{
    for (const bool deleteShared : {true, false}) {
        SCOPED_TRACE(deleteShared ? "a reader sharing delete" : "a reader of its own kind");
        const std::string old = test::writeAreaFile(dir, {"A", "B"});
        AreaList list = loaded();
        list.removeRow(0);
        const std::string path = dir.file("QUARVEL.PRO");
        std::optional<test::HeldByOtherProcess> bbs;
        if (deleteShared)
            bbs.emplace(path, FileAccess::Read, FileShare::DenyWrite);
        else
            bbs.emplace(path, test::HeldByOtherProcess::AsForeignReader{});
        ASSERT_TRUE(bbs->holding());
        const SaveOutcome saved = save(list);
        if (test::renamesOverAFileHeldOpen(deleteShared)) {
            ASSERT_TRUE(saved) << saved.message();
            EXPECT_EQ(dir.read("QUARVEL.PRO"), record(old, 1));
        } else {
            EXPECT_EQ(saved.kind(), SaveFailure::Write);
            EXPECT_NE(saved.message().find("the file is in use by another program"), std::string::npos)
                << saved.message();
            if (!deleteShared) { // a holder that keeps every rename out, on Windows and under Wine
                EXPECT_NE(saved.message().find("once that program lets go of the file"), std::string::npos)
                    << saved.message();
            }
            EXPECT_EQ(dir.read("QUARVEL.PRO"), old);
            EXPECT_EQ(list.count(), 1);
        }
        EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
    }
}

// One of the editors of the next test: loads the areas of the folder given,
// tells 'r', waits until the test lets it go, then saves them kSaves times;
// exit 2 when a Save's message does not tell its outcome.
constexpr int kSaves = 400;
int saver(const std::vector<std::string>& args, test::TestLine& test)
{
    AreaList list;
    NullProgress quiet;
    if (!loadAreaList(list, args.at(0), quiet, kPages))
        return 3;
    test.tell('r');
    test.waitForRelease();
    for (int i = 0; i < kSaves; ++i) {
        const SaveOutcome saved = saveAreaList(list, args.at(0), quiet, kPages);
        const bool told = saved.kind().has_value() && !saved.message().empty();
        if (saved.ok() == told)
            return 2; // a message that does not tell the outcome
    }
    return 0;
}
const test::RoleRegistration kSaver("saver", &saver);

// Two editors saving the same areas at the same moment, and the BBS reading
// all the while: it sees the old file or the whole new one, never an empty
// or a torn one; each Save that fails says so, one that succeeds says nothing.
TEST_F(AreaListIoTest, TwoSavesAtOnceNeverExposeAPartFile)
{
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i)
        names.push_back("Area " + std::to_string(i));
    const std::string bytes = test::writeAreaFile(dir, names);
    std::optional<test::OtherProcess> editors[2];
    for (auto& editor : editors)
        editor.emplace("saver", std::vector<std::string>{dir.path()});
    // Both have loaded before either saves: a Load beside a Save may be
    // refused on Windows, and this test is of the Saves.
    for (auto& editor : editors)
        ASSERT_EQ(editor->hear(), 'r');
    for (auto& editor : editors)
        editor->release();
    int bad = 0;
    std::vector<std::uintmax_t> sizes;
    const auto path = fileSystemPath(dir.file("QUARVEL.PRO"));
    while (editors[0]->running() || editors[1]->running()) {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        if (!ec && size != bytes.size()) {
            ++bad;
            sizes.push_back(size);
        }
    }
    for (auto& editor : editors)
        EXPECT_EQ(editor->wait().code, 0) << "a Save's message did not tell its outcome";
    EXPECT_EQ(bad, 0) << "first size seen: " << (sizes.empty() ? 0 : sizes.front());
    EXPECT_EQ(dir.read("QUARVEL.PRO"), bytes);
    EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
}

} // namespace
} // namespace quarvel
