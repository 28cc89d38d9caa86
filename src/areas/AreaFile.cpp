/*
 * Gives access to the records of one open area file, by index or as a scan from the start. open()
 * first rolls back a journal, then opens the file in the mode its use calls for. readRecord and
 * nextRecord share one read-ahead window, while nextRecords and nextBlock fill buffers of their
 * own. The three scans share m_scanOffset, and all methods share the file's single position, so a
 * method that seeks must not come between two nextBlock calls.
 */
#include "areas/AreaFile.h"

#include "areas/AreaJournal.h"

#include "platform/FileSystem.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

namespace quarvel {

namespace {

// What SharedFile::open needs for one kind of use.
struct OpenMode {
    FileAccess access;
    FileShare share;
    FileCreation creation;
};

// Only EditWrite may write, and it shuts out every other opener; all other uses read and deny
// writers. No mode creates the file.
OpenMode modeFor(AreaFileUse use)
{
    switch (use) {
    case AreaFileUse::EditWrite:
        return {FileAccess::ReadWrite, FileShare::Exclusive, FileCreation::OpenExisting};
    default:
        return {FileAccess::Read, FileShare::DenyWrite, FileCreation::OpenExisting};
    }
}
} // namespace

std::string areaFilePath(std::string_view systemDir)
{
    return systemFilePath(systemDir, kAreaFileName);
}

AreaFile::AreaFile(SharedFile file, std::uint64_t length) : m_file(std::move(file)), m_length(length) {}

Result<AreaFile> AreaFile::open(const std::string& path, AreaFileUse use)
{
    // A Global pass stopped part way is undone before any use reads a mix
    // of its old and new records.
    if (auto rolledBack = rollBackAreaJournal(path); !rolledBack)
        return rolledBack.status();
    const OpenMode mode = modeFor(use);
    auto file = SharedFile::open(path, mode.access, mode.share, mode.creation);
    if (!file)
        return file.status();
    auto length = file->length();
    if (!length)
        return length.status();
    // The length is taken once here and afterwards changed only by writeRecord, so recordCount()
    // does not ask the file again.
    AreaFile opened(std::move(*file), *length);
    // Edit Current reads one record: no read-ahead beyond it.
    if (use == AreaFileUse::EditRead)
        opened.m_windowRecords = 1;
    return opened;
}

// Moves the window so that it starts at offset. The valid length is zeroed before the seek, so
// after a failure no old bytes pass for the new position.
Status AreaFile::fill(std::uint64_t offset)
{
    m_buffer.resize(m_windowRecords * kAreaRecordSize);
    m_bufferStart = offset;
    m_bufferLength = 0;
    if (Status s = m_file.seek(offset); !s)
        return s;
    auto got = m_file.read(m_buffer.data(), m_buffer.size());
    if (!got)
        return got.status();
    m_bufferLength = *got;
    return Status::success();
}

Status AreaFile::readRecord(std::uint64_t index, AreaRecordBytes& record)
{
    const std::uint64_t offset = index * kAreaRecordSize;
    // The record must lie wholly inside the valid bytes. With 266-byte records, a full window of
    // 256 from 0 covers 68096 bytes, so record 300 at 79800 causes a refill that starts at that
    // record.
    const bool inWindow = offset >= m_bufferStart && offset + kAreaRecordSize <= m_bufferStart + m_bufferLength;
    if (!inWindow) {
        if (Status s = fill(offset); !s)
            return s;
        if (m_bufferLength < kAreaRecordSize)
            return Status::failure(fileErrorText("read", path(), "unexpected end of file"));
    }
    std::memcpy(record.data(), m_buffer.data() + (offset - m_bufferStart), kAreaRecordSize);
    return Status::success();
}

Result<const std::uint8_t*> AreaFile::nextRecord()
{
    // The second test matters when readRecord has moved the shared window past the scan.
    if (m_scanOffset + kAreaRecordSize > m_bufferStart + m_bufferLength || m_scanOffset < m_bufferStart) {
        if (Status s = fill(m_scanOffset); !s)
            return s;
        // The scan offset stays put at the end, so another call tries the same place again.
        if (m_bufferLength < kAreaRecordSize)
            return static_cast<const std::uint8_t*>(nullptr);
    }
    const std::uint8_t* record = m_buffer.data() + (m_scanOffset - m_bufferStart);
    m_scanOffset += kAreaRecordSize;
    return record;
}

Result<std::span<const AreaDefinition>> AreaFile::nextRecords()
{
    // An AreaDefinition is its record's bytes and nothing else, so the file
    // can be read into the objects themselves.
    static_assert(sizeof(AreaDefinition) == kAreaRecordSize && std::is_trivially_copyable_v<AreaDefinition>);
    m_records.resize(m_windowRecords);
    // Seeks every time, so other calls that moved the file's position do not disturb this scan.
    if (Status s = m_file.seek(m_scanOffset); !s)
        return s;
    auto got = m_file.read(m_records.data(), m_records.size() * kAreaRecordSize);
    if (!got)
        return got.status();
    const std::size_t whole = *got / kAreaRecordSize;
    // Moves on by whole records only. With two and a half records left, this call gives two and
    // the next reads the half and gives none.
    m_scanOffset += whole * kAreaRecordSize;
    return std::span<const AreaDefinition>(m_records.data(), whole);
}

Result<std::span<const std::uint8_t>> AreaFile::nextBlock(std::size_t records)
{
    // Seeks only on the first call or when the block size changes; otherwise the read goes on from
    // the file's position.
    if (!m_block || m_blockRecords != records) {
        if (Status s = m_file.seek(m_scanOffset); !s)
            return s;
        m_block = std::make_unique_for_overwrite<std::uint8_t[]>(records * kAreaRecordSize);
        m_blockRecords = records;
    }
    auto got = m_file.read(m_block.get(), records * kAreaRecordSize);
    if (!got)
        return got.status();
    // Dividing and multiplying back rounds the byte count down to whole records.
    const std::size_t whole = *got / kAreaRecordSize * kAreaRecordSize;
    m_scanOffset += whole;
    return std::span<const std::uint8_t>(m_block.get(), whole);
}

// Copies the record out, so unlike nextRecord's pointer it stays valid after later calls.
Result<bool> AreaFile::readNextRecord(AreaRecordBytes& record)
{
    auto next = nextRecord();
    if (!next)
        return next.status();
    if (*next == nullptr)
        return false;
    std::memcpy(record.data(), *next, kAreaRecordSize);
    return true;
}

Status AreaFile::writeRecord(std::uint64_t index, const AreaRecordBytes& record)
{
    m_bufferLength = 0; // the read-ahead window may hold the old bytes
    if (Status s = m_file.seek(index * kAreaRecordSize); !s)
        return s;
    if (Status s = m_file.write(record.data(), record.size()); !s)
        return s;
    // Rewriting a record inside the file leaves the length alone; one written past the end extends
    // it.
    m_length = std::max(m_length, (index + 1) * kAreaRecordSize);
    return Status::success();
}

// Asks the file for its length afresh instead of using m_length.
Result<std::vector<std::uint8_t>> AreaFile::readWhole()
{
    auto length = m_file.length();
    if (!length)
        return length.status();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(*length));
    if (Status s = m_file.seek(0); !s)
        return s;
    if (Status s = m_file.readExactly(bytes.data(), bytes.size()); !s)
        return s;
    return bytes;
}

Status AreaFile::close()
{
    return m_file.close();
}

} // namespace quarvel
