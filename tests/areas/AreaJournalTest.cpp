// The Global pass written in place under QUARVEL.JNL: a torn journal is
// told from a whole one, and a pass killed at any step leaves, once the file
// is next opened, the old records or the new ones, never a mix. On Windows
// the pass runs beside a second process that holds the file as a BBS does
// (without sharing delete), which is what sends it to the write in place.
#include "areas/AreaJournal.h"
#include "areas/AreaFile.h"
#include "areas/AreaListIo.h"
#include "areas/AreaRecordIo.h"

#include "support/OtherProcess.h"
#include "support/TempDir.h"

#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <optional>

namespace quarvel::test {
namespace {

constexpr std::uint16_t kNewLevel = 4321;
constexpr int kRecords = 5;

AreaList passRows()
{
    AreaList list;
    for (int i = 0; i < kRecords; ++i)
        list.addRow(AreaListEntry{"Area", static_cast<std::uint32_t>(i)});
    list.setSelected(1, true);
    list.setSelected(3, true);
    return list;
}

std::string oldFile()
{
    std::vector<AreaRecordBytes> records;
    for (int i = 0; i < kRecords; ++i)
        records.push_back(makeRecord("AREA" + std::to_string(i), "C:\\FILES.BBS", static_cast<std::uint8_t>(i + 1)));
    return recordsToBytes(records);
}

std::string newFile()
{
    std::string bytes = oldFile();
    for (const int index : {1, 3}) {
        AreaDefinition record;
        std::memcpy(record.bytes().data(), bytes.data() + index * kAreaRecordSize, kAreaRecordSize);
        record.setAccessLevel(kNewLevel);
        std::memcpy(bytes.data() + index * kAreaRecordSize, record.bytes().data(), kAreaRecordSize);
    }
    return bytes;
}

[[maybe_unused]] std::span<const std::uint8_t> bytesOf(const std::string& s)
{
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(AreaJournal, aTornOrAlteredJournalIsToldFromAWholeOne)
{
    AreaJournal journal;
    journal.fileLength = 5 * kAreaRecordSize + 7;
    journal.recordCount = 5;
    journal.volume = 0x1122334455667788u;
    journal.file = 42;
    journal.records = {{1, makeRecord("ONE")}, {4, makeRecord("FOUR", "", 9)}};
    const std::vector<std::uint8_t> bytes = encodeAreaJournal(journal);
    EXPECT_EQ(bytes.size(), 40u + 2 * (4 + kAreaRecordSize) + 4);

    const auto decoded = decodeAreaJournal(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->fileLength, journal.fileLength);
    EXPECT_EQ(decoded->recordCount, 5u);
    EXPECT_EQ(decoded->volume, journal.volume);
    EXPECT_EQ(decoded->file, 42u);
    ASSERT_EQ(decoded->records.size(), 2u);
    EXPECT_EQ(decoded->records[1].index, 4u);
    EXPECT_EQ(decoded->records[1].oldBytes, journal.records[1].oldBytes);

    // Cut anywhere (a kill while it was written), one byte more, or any
    // byte changed: torn.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(decodeAreaJournal(std::span(bytes).first(length))) << "cut to " << length;
    std::vector<std::uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(decodeAreaJournal(longer));
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::vector<std::uint8_t> changed = bytes;
        changed[at] ^= 0x10;
        EXPECT_FALSE(decodeAreaJournal(changed)) << "byte " << at << " changed";
    }
}

struct KillPoint {
    InPlaceStep step;
    std::size_t count;
    const char* what;
};
const KillPoint kKillPoints[] = {
    {InPlaceStep::JournalMade, 0, "journal made, empty"},
    {InPlaceStep::JournalFlushed, 0, "journal whole, no record written"},
    {InPlaceStep::RecordWritten, 1, "one record of two written"},
    {InPlaceStep::RecordWritten, 2, "both records written, not flushed"},
    {InPlaceStep::FileFlushed, 2, "file flushed, journal still there"},
    {InPlaceStep::JournalRemoved, 2, "journal removed"},
};

// The other process runs the pass over the folder given and is killed at
// kill point args[1]. On Windows it is the whole Global pass, beside the
// holder the test started; elsewhere, where nothing keeps a rename out, the
// write in place itself.
int passKilledAt(const std::vector<std::string>& args, TestLine&)
{
    const KillPoint& point = kKillPoints[std::stoi(args.at(1))];
    const InPlaceStepHook killAt = [&point](InPlaceStep step, std::size_t count) {
        if (step == point.step && count == point.count)
            killThisProcess();
    };
    const std::string path = areaFilePath(args.at(0));
#ifdef _WIN32
    NullProgress none;
    const auto change = [](AreaDefinition& record) { record.setAccessLevel(kNewLevel); };
    return rewriteSelectedRecords(args.at(0), passRows(), change, none, std::nullopt, killAt).ok() ? 0 : 1;
#else
    auto stamp = fileStampAt(path);
    if (!stamp)
        return 2;
    const std::string before = oldFile();
    const std::string after = newFile();
    return writeChangedRecordsInPlace(path, *stamp, bytesOf(before), bytesOf(after), killAt).ok() ? 0 : 1;
#endif
}
const RoleRegistration kPassKilledAt("pass-killed-at", &passKilledAt);

// The BBS of the test: on Windows it holds the file as a DOS BBS does,
// without sharing delete, while the pass runs, is killed, and the file is
// rolled back.
void startBbsReading(std::optional<HeldByOtherProcess>& bbs, const std::string& path)
{
#ifdef _WIN32
    bbs.emplace(path, HeldByOtherProcess::AsDosBbs{});
#else
    (void)bbs;
    (void)path;
#endif
}

TEST(AreaJournal, aPassKilledAtAnyStepIsUndoneOrWholeAtTheNextOpen)
{
    for (int point = 0; point < static_cast<int>(std::size(kKillPoints)); ++point) {
        const KillPoint& kill = kKillPoints[point];
        SCOPED_TRACE(kill.what);
        TempDir dir;
        dir.write("QUARVEL.PRO", oldFile());
        std::optional<HeldByOtherProcess> bbs;
        startBbsReading(bbs, dir.file("QUARVEL.PRO"));
        ASSERT_TRUE(!bbs || bbs->holding());
        OtherProcess pass("pass-killed-at", {dir.path(), std::to_string(point)});
        ASSERT_TRUE(pass.started());
        ASSERT_TRUE(pass.wait().killed);
        const bool done = kill.step == InPlaceStep::JournalRemoved;
        EXPECT_EQ(dir.exists("QUARVEL.JNL"), !done);
        EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
#ifdef _WIN32
        // The pass kept the file as it was before its first write in place.
        EXPECT_EQ(dir.read("QUARVEL.P01"), oldFile());
#endif

        // The next open, beside the BBS still reading.
        auto note = rollBackAreaJournal(dir.file("QUARVEL.PRO"));
        ASSERT_TRUE(note) << note.message();
        if (done)
            EXPECT_EQ(*note, "");
        else if (kill.step == InPlaceStep::JournalMade)
            EXPECT_NE(note->find("stopped before it wrote any area"), std::string::npos) << *note;
        else
            EXPECT_NE(note->find("has been rolled back from"), std::string::npos) << *note;
        EXPECT_EQ(dir.read("QUARVEL.PRO"), done ? newFile() : oldFile());
        EXPECT_FALSE(dir.exists("QUARVEL.JNL"));
    }
}

// Every use of the file rolls a journal back before it reads, and a journal
// that is not of the file as it is now (a Save has put another file in its
// place) is removed without a write.
TEST(AreaJournal, everyOpenRollsBackFirstAndAJournalOfAnotherFileWritesNothing)
{
    TempDir dir;
    dir.write("QUARVEL.PRO", oldFile());
    const std::string path = dir.file("QUARVEL.PRO");
    auto stamp = fileStampAt(path);
    ASSERT_TRUE(stamp);
    AreaJournal journal;
    journal.fileLength = stamp->length;
    journal.recordCount = kRecords;
    journal.volume = stamp->volume;
    journal.file = stamp->file;
    AreaDefinition old;
    std::memcpy(old.bytes().data(), oldFile().data() + 3 * kAreaRecordSize, kAreaRecordSize);
    journal.records = {{3, old.bytes()}};
    const std::vector<std::uint8_t> encoded = encodeAreaJournal(journal);
    const std::string journalBytes(encoded.begin(), encoded.end());

    // The file as a kill left it: record 3 new, its old bytes in the journal.
    std::string mixed = oldFile();
    std::memcpy(mixed.data() + 3 * kAreaRecordSize, newFile().data() + 3 * kAreaRecordSize, kAreaRecordSize);
    auto leaveKilledPass = [&] {
        auto file = SharedFile::open(path, FileAccess::Write, FileShare::Exclusive);
        ASSERT_TRUE(file);
        ASSERT_TRUE(file->seek(0));
        ASSERT_TRUE(file->write(mixed.data(), mixed.size()));
        ASSERT_TRUE(file->close());
        dir.write("QUARVEL.JNL", journalBytes);
    };
    leaveKilledPass();
    auto read = readAreaRecord(dir.path(), 3);
    ASSERT_TRUE(read) << read.message();
    EXPECT_NE(read.value().accessLevel(), kNewLevel);
    EXPECT_EQ(dir.read("QUARVEL.PRO"), oldFile());
    EXPECT_FALSE(dir.exists("QUARVEL.JNL"));

    leaveKilledPass();
    AreaList list;
    NullProgress none;
    const SaveOutcome saved = saveAreaList(list, dir.path(), none, CodePages::defaults());
    ASSERT_TRUE(saved) << saved.message();
    EXPECT_FALSE(dir.exists("QUARVEL.JNL"));

    // Another file of the same length in its place: the journal is not its.
    dir.write("QUARVEL.PRO", mixed);
    dir.write("QUARVEL.JNL", journalBytes);
    auto note = rollBackAreaJournal(path);
    ASSERT_TRUE(note) << note.message();
    EXPECT_NE(note->find("does not fit"), std::string::npos) << *note;
    EXPECT_EQ(dir.read("QUARVEL.PRO"), mixed);
    EXPECT_FALSE(dir.exists("QUARVEL.JNL"));
}

// A journal found while another program holds the file against writers
// stays for the next open, and the use that found it fails, naming it: it
// must not read the records half put back.
TEST(AreaJournal, aJournalBesideAWriterWaitsForTheNextOpen)
{
    TempDir dir;
    dir.write("QUARVEL.PRO", oldFile());
    const std::string path = dir.file("QUARVEL.PRO");
    auto stamp = fileStampAt(path);
    ASSERT_TRUE(stamp);
    const AreaJournal journal{stamp->length, kRecords, stamp->volume, stamp->file, {{1, makeRecord("BEFORE")}}};
    const std::vector<std::uint8_t> encoded = encodeAreaJournal(journal);
    dir.write("QUARVEL.JNL", std::string(encoded.begin(), encoded.end()));
    HeldByOtherProcess editor(path, FileAccess::Write, FileShare::Exclusive);
    ASSERT_TRUE(editor.holding());
    auto refused = rollBackAreaJournal(path);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.message().find("QUARVEL.JNL"), std::string::npos) << refused.message();
    EXPECT_FALSE(readAreaRecord(dir.path(), 1));
    EXPECT_TRUE(dir.exists("QUARVEL.JNL"));
    editor.release();
    auto read = readAreaRecord(dir.path(), 1);
    ASSERT_TRUE(read) << read.message();
    EXPECT_EQ(read.value().bytes(), makeRecord("BEFORE"));
    EXPECT_FALSE(dir.exists("QUARVEL.JNL"));
}

// Beside a DOS BBS that holds the file open (sharing writes, not delete): on
// Windows the Global pass works, in place, and leaves neither journal nor
// new file.
TEST(AreaJournal, theGlobalPassBesideTheBbsWritesTheRecordsInPlace)
{
    TempDir dir;
    dir.write("QUARVEL.PRO", oldFile());
    HeldByOtherProcess bbs(dir.file("QUARVEL.PRO"), HeldByOtherProcess::AsDosBbs{});
    ASSERT_TRUE(bbs.holding());
    NullProgress none;
    const auto change = [](AreaDefinition& record) { record.setAccessLevel(kNewLevel); };
    auto passed = rewriteSelectedRecords(dir.path(), passRows(), change, none);
    ASSERT_TRUE(passed) << passed.message();
    EXPECT_EQ(passed.value(), *fileStampAt(dir.file("QUARVEL.PRO")));
    EXPECT_EQ(dir.read("QUARVEL.PRO"), newFile());
    EXPECT_FALSE(dir.exists("QUARVEL.JNL"));
    EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
    bbs.release();
}

} // namespace
} // namespace quarvel::test
