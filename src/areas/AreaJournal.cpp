/*
 * Rewrites changed area records inside an existing file and can undo that from a journal of their
 * old bytes. writeChangedRecordsInPlace checks the file against its stamp, writes and flushes the
 * journal, overwrites the records and removes the journal last. rollBackAreaJournal decodes a
 * journal left behind and puts it back with writeBack, which a failed write uses too. The order
 * carries the guarantee: the journal is flushed before the first record write, and the records are
 * flushed before the journal goes. Both hold the area file with DenyWrite before they make or open
 * the journal.
 */
#include "areas/AreaJournal.h"

#include "platform/FileSystem.h"

#include <array>
#include <cstring>

namespace quarvel {

namespace {

constexpr std::array<std::uint8_t, 8> kMagic = {'Q', 'V', 'J', 'N', 'L', 0x1A, 0x01, 0x00};
// The fixed part is 40 bytes, so the number of kept records sits at 36. With 266-byte records an
// entry takes 270 bytes, and a journal of one record is 40 + 270 + 4 = 314 bytes.
constexpr std::size_t kHeaderSize = 8 + 8 + 4 + 8 + 8 + 4;
constexpr std::size_t kCountAt = kHeaderSize - 4;
constexpr std::size_t kEntrySize = 4 + kAreaRecordSize;
constexpr std::size_t kChecksumSize = 4;

// CRC-32 worked bit by bit, lowest bit first, with no table. Encoder and decoder must both use
// this one, or every journal would read as torn.
std::uint32_t crc32(std::span<const std::uint8_t> bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Lowest byte first whatever the machine's own order: 0x0123 in 4 bytes goes out as 23 01 00 00.
// Bits above the given width are dropped.
void putLittle(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Undoes putLittle by starting at the highest byte: 23 01 00 00 builds up 0x01, then 0x0123. The
// caller checks beforehand that the bytes are there.
std::uint64_t little(const std::uint8_t* at, int bytes)
{
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

std::string journalPathOf(const std::string& areaPath)
{
    return siblingPath(areaPath, kAreaJournalFileName);
}

// The journal's records written back into file, then flushed.
Status writeBack(SharedFile& file, const AreaJournal& journal)
{
    for (const JournalRecord& record : journal.records) {
        // The index is widened before the multiplication, as a 32-bit product would wrap for large
        // files.
        if (Status s = file.seek(std::uint64_t{record.index} * kAreaRecordSize); !s)
            return s;
        if (Status s = file.write(record.oldBytes.data(), kAreaRecordSize); !s)
            return s;
    }
    // Success means the old bytes have been flushed too; callers that go on to remove the journal
    // rely on that.
    return file.flush();
}

} // namespace

std::vector<std::uint8_t> encodeAreaJournal(const AreaJournal& journal)
{
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    out.reserve(kHeaderSize + journal.records.size() * kEntrySize + kChecksumSize);
    putLittle(out, journal.fileLength, 8);
    putLittle(out, journal.recordCount, 4);
    putLittle(out, journal.volume, 8);
    putLittle(out, journal.file, 8);
    putLittle(out, journal.records.size(), 4);
    for (const JournalRecord& record : journal.records) {
        putLittle(out, record.index, 4);
        out.insert(out.end(), record.oldBytes.begin(), record.oldBytes.end());
    }
    // The checksum is computed before putLittle appends it, so it covers the bytes up to here and
    // not itself.
    putLittle(out, crc32(out), 4);
    return out;
}

std::optional<AreaJournal> decodeAreaJournal(std::span<const std::uint8_t> bytes)
{
    // The length comes first, so that neither the comparison nor the read of the count runs past a
    // short input.
    if (bytes.size() < kHeaderSize + kChecksumSize || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()))
        return std::nullopt;
    const std::uint64_t count = little(bytes.data() + kCountAt, 4);
    // The length has to match exactly: a count of 1 needs 314 bytes, no more and no less. This
    // also bounds the resize below by bytes that are really there, whatever count a damaged header
    // gives.
    if (bytes.size() != kHeaderSize + count * kEntrySize + kChecksumSize)
        return std::nullopt;
    const std::size_t body = bytes.size() - kChecksumSize;
    if (crc32(bytes.first(body)) != little(bytes.data() + body, 4))
        return std::nullopt;
    AreaJournal journal;
    journal.fileLength = little(bytes.data() + 8, 8);
    journal.recordCount = static_cast<std::uint32_t>(little(bytes.data() + 16, 4));
    journal.volume = little(bytes.data() + 20, 8);
    journal.file = little(bytes.data() + 28, 8);
    journal.records.resize(static_cast<std::size_t>(count));
    const std::uint8_t* at = bytes.data() + kHeaderSize;
    for (JournalRecord& record : journal.records) {
        record.index = static_cast<std::uint32_t>(little(at, 4));
        std::memcpy(record.oldBytes.data(), at + 4, kAreaRecordSize);
        at += kEntrySize;
    }
    return journal;
}

// Compares before and after record by record, journals the old bytes of those that differ, then
// writes the new ones. Both spans must cover each whole record of expected.length, since their
// sizes are not checked here.
InPlaceOutcome writeChangedRecordsInPlace(const std::string& areaPath, const FileStamp& expected,
                                          std::span<const std::uint8_t> before, std::span<const std::uint8_t> after,
                                          const InPlaceStepHook& atStep)
{
    auto step = [&atStep](InPlaceStep at, std::size_t count) {
        if (atStep)
            atStep(at, count);
    };
    auto fail = [](InPlaceFailure kind, const std::string& message) { return InPlaceOutcome::failure(kind, message); };
    // Held against writers and replacers, open to readers (the BBS).
    auto file = SharedFile::open(areaPath, FileAccess::ReadWrite, FileShare::DenyWrite);
    if (!file)
        return fail(InPlaceFailure::Held, file.message());
    // Checked only once the file is held: a stamp taken earlier could be out of date by the first
    // write.
    if (auto now = file->stamp(); !now || *now != expected)
        return fail(InPlaceFailure::Changed, areaPath + " has been changed by another program");

    AreaJournal journal;
    journal.fileLength = expected.length;
    // Rounds down, so a partial record at the end is neither compared nor written: 1000 bytes give
    // 3 records and leave the last 202 bytes alone.
    journal.recordCount = static_cast<std::uint32_t>(expected.length / kAreaRecordSize);
    journal.volume = expected.volume;
    journal.file = expected.file;
    std::vector<std::uint32_t> changed;
    for (std::uint32_t index = 0; index < journal.recordCount; ++index) {
        const std::size_t offset = std::size_t{index} * kAreaRecordSize;
        if (std::memcmp(before.data() + offset, after.data() + offset, kAreaRecordSize) == 0)
            continue;
        JournalRecord& record = journal.records.emplace_back();
        record.index = index;
        std::memcpy(record.oldBytes.data(), before.data() + offset, kAreaRecordSize);
        changed.push_back(index);
    }
    // With nothing to change the pass succeeds without making a journal or calling the hook.
    if (changed.empty())
        return {};

    const std::string journalPath = journalPathOf(areaPath);
    auto made = SharedFile::createNew(journalPath);
    if (!made)
        return fail(InPlaceFailure::Write, made.message());
    SharedFile& journalFile = *made;
    step(InPlaceStep::JournalMade, 0);
    const std::vector<std::uint8_t> encoded = encodeAreaJournal(journal);
    Status kept = journalFile.useNewFileMode();
    // Each step runs only while the ones before it succeeded, so kept ends up with the first
    // failure.
    if (kept)
        kept = journalFile.write(encoded.data(), encoded.size());
    if (kept)
        kept = journalFile.flush();
    // No record has been touched yet, so taking the journal away is all the undoing needed.
    if (!kept) {
        (void)journalFile.remove();
        return fail(InPlaceFailure::Write, kept.message());
    }
    // The journal's folder entry has to last as well: a power cut could otherwise leave new
    // records with no journal to undo them.
    syncFolderOf(journalPath);
    step(InPlaceStep::JournalFlushed, 0);

    // From the first write on, a failure puts the old records back.
    Status written = Status::success();
    for (std::size_t k = 0; k < changed.size() && written; ++k) {
        const std::uint64_t offset = std::uint64_t{changed[k]} * kAreaRecordSize;
        written = file->seek(offset);
        if (written)
            written = file->write(after.data() + offset, kAreaRecordSize);
        if (written)
            step(InPlaceStep::RecordWritten, k + 1);
    }
    // Must come before the journal is removed, or a power cut could leave records half on the disk
    // and nothing to restore them from.
    if (written)
        written = file->flush();
    if (!written) {
        // The journal goes only if the old records are back and flushed; otherwise it stays for
        // rollBackAreaJournal to try again. Records not yet reached simply get the bytes they
        // already have. The caller is told of the write that failed, not of the undo.
        if (Status undone = writeBack(*file, journal); undone)
            (void)journalFile.remove();
        return fail(InPlaceFailure::Write, written.message());
    }
    step(InPlaceStep::FileFlushed, changed.size());
    if (Status removed = journalFile.remove(); !removed) {
        // The records are written; a journal left would undo them at the
        // next open, so the pass is taken back now, as the user is told.
        (void)writeBack(*file, journal);
        return fail(InPlaceFailure::Write, removed.message());
    }
    // Writing in place keeps the length, volume and file number, so a journal that reappeared
    // would still fit the file and undo this finished pass.
    syncFolderOf(journalPath);
    step(InPlaceStep::JournalRemoved, changed.size());
    if (Status closed = file->close(); !closed)
        return fail(InPlaceFailure::Write, closed.message());
    return {};
}

// Holds the area file, reads and decodes the journal, checks that it belongs to this file, and
// only then writes. A failure before the removal leaves the journal where it is, so the next call
// can start over.
Result<std::string> rollBackAreaJournal(const std::string& areaPath)
{
    const std::string journalPath = journalPathOf(areaPath);
    if (fileMissing(journalPath))
        return std::string();
    // The file first: a pass that is still writing holds it, and its journal
    // is not read while it may grow.
    auto file = SharedFile::open(areaPath, FileAccess::ReadWrite, FileShare::DenyWrite);
    if (!file) {
        if (fileMissing(areaPath))
            return std::string();
        return Status::failure(file.message() + " (" + journalPath +
                               " holds the records of a stopped Global pass, to be put back once it can be written)");
    }
    auto held = SharedFile::open(journalPath, FileAccess::Read, FileShare::DenyWrite);
    if (!held)
        return held.status();
    std::vector<std::uint8_t> bytes;
    if (auto length = held->length(); length) {
        bytes.resize(static_cast<std::size_t>(*length));
        if (Status read = held->readExactly(bytes.data(), bytes.size()); !read)
            return read;
    } else {
        return length.status();
    }
    const auto journal = decodeAreaJournal(bytes);
    auto now = file->stamp();
    if (!now)
        return now.status();
    std::string note;
    bool fits =
        journal && journal->fileLength == now->length && journal->volume == now->volume && journal->file == now->file;
    // Each index must lie within the journal's own count and end within the file as it is now, or
    // writeBack could write past the end and lengthen it. For 1000 bytes, index 2 ends at 798 and
    // passes; index 3 would end at 1064 and fails even if the count allowed it.
    for (std::size_t k = 0; fits && k < journal->records.size(); ++k)
        fits = journal->records[k].index < journal->recordCount &&
               (std::uint64_t{journal->records[k].index} + 1) * kAreaRecordSize <= now->length;
    if (!journal) {
        note = journalPath + " was left by a Global pass that stopped before it wrote any area: it has been "
                             "removed, and every area is as it was";
    } else if (!fits) {
        note = journalPath + " does not fit " + areaPath +
               " as it is now (another program has written it since): it has been removed, and nothing was put "
               "back";
    } else {
        // Returning here keeps the journal. Putting the same old bytes back a second time does no
        // harm, so a later call can repeat the whole rollback.
        if (Status undone = writeBack(*file, *journal); !undone)
            return undone;
        const std::size_t n = journal->records.size();
        note = "A Global pass that stopped part way has been rolled back from " + journalPath + ": " +
               (n == 1 ? std::string("the area it was changing is as it was")
                       : "the " + std::to_string(n) + " areas it was changing are as they were") +
               " before it";
    }
    // By its name: no other journal can be made there while the file is
    // held for writing here.
    (void)held->close();
    if (Status removed = removeFile(journalPath); !removed)
        return removed;
    // Durable before the file is let go: a journal that came back after a
    // later pass would undo that pass.
    syncFolderOf(journalPath);
    if (Status closed = file->close(); !closed)
        return closed;
    return note;
}

} // namespace quarvel
