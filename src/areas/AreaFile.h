#pragma once
// One open use of QUARVEL.PRO. Each use opens with the sharing mode the
// running BBS expects of it. (Save and the Global pass replace the file
// whole through a ReplacingWrite.)
#include "areas/AreaDefinition.h"
#include "platform/Result.h"
#include "platform/SharedFile.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

inline constexpr std::string_view kAreaFileName = "QUARVEL.PRO";
inline constexpr std::string_view kAreaTempFileName = "QUARVEL.BIN";
inline constexpr std::size_t kAreaFileWindowRecords = 256; // read ahead, and written at once by Save

enum class AreaFileUse {
    Load,      // sequential read, deny writers
    EditRead,  // one record by index, deny writers
    EditWrite, // one record in place, not truncated, exclusive
    Select,    // sequential read, deny writers
    Index,     // sequential read, deny writers
};

std::string areaFilePath(std::string_view systemDir);

class AreaFile {
public:
    static Result<AreaFile> open(const std::string& path, AreaFileUse use);

    const std::string& path() const { return m_file.path(); }
    std::uint64_t recordCount() const { return m_length / kAreaRecordSize; }
    Result<FileStamp> stamp() const { return m_file.stamp(); }

    // Random access; a record that lies (partly) beyond the end is a failure.
    Status readRecord(std::uint64_t index, AreaRecordBytes& record);
    Status writeRecord(std::uint64_t index, const AreaRecordBytes& record);
    // Sequential scan from record 0: gives false at the first short read.
    Result<bool> readNextRecord(AreaRecordBytes& record);
    // The same scan without a copy: the next record's bytes, valid until the
    // next call, or nullptr at the first short read.
    Result<const std::uint8_t*> nextRecord();
    // The same scan a window at a time, read straight into the records: the
    // whole records of the next window, valid until the next call, or none at
    // the end. A partial record at the end is left out.
    Result<std::span<const AreaDefinition>> nextRecords();
    // The same scan in blocks of up to records, each one read that goes on
    // where the last ended (no seek: nothing else may use the file while the
    // scan runs), into one buffer kept for the scan: the whole records of the
    // next block, valid until the next call, or none at the end. A partial
    // record at the end is left out.
    Result<std::span<const std::uint8_t>> nextBlock(std::size_t records);
    // The whole file, a partial last record included.
    Result<std::vector<std::uint8_t>> readWhole();
    // The file open, for a copy that is to take its owner and mode.
    const SharedFile& sharedFile() const { return m_file; }
    Status close();

private:
    explicit AreaFile(SharedFile file, std::uint64_t length);
    Status fill(std::uint64_t offset);

    SharedFile m_file;
    std::uint64_t m_length = 0;
    std::uint64_t m_scanOffset = 0;
    std::size_t m_windowRecords = kAreaFileWindowRecords; // records read ahead at a time
    // Read-ahead window [m_bufferStart, m_bufferStart + m_buffer.size()).
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_bufferLength = 0; // valid bytes in m_buffer
    std::uint64_t m_bufferStart = 0;
    std::vector<AreaDefinition> m_records;   // the window of nextRecords
    std::unique_ptr<std::uint8_t[]> m_block; // the bytes of nextBlock
    std::size_t m_blockRecords = 0;
};

} // namespace quarvel
