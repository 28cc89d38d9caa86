#pragma once
// QUARVEL.PRO whole, as it lies on the disk: its records in file order and
// the bytes after the last whole one (a partial record, which the editor's
// readers ignore but an export keeps).
#include "areas/AreaDefinition.h"
#include "platform/Result.h"
#include "platform/SharedFile.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quarvel {

struct AreaFileImage {
    std::vector<AreaDefinition> records;
    std::vector<std::uint8_t> partialTail; // fewer than kAreaRecordSize bytes
    bool operator==(const AreaFileImage&) const = default;
};

AreaFileImage areaFileImageOf(std::span<const std::uint8_t> bytes);
// The file's bytes: the records in order, then the partial tail.
std::vector<std::uint8_t> areaFileBytes(const AreaFileImage& image);

// Reads the file at path whole, opened as Load opens it (others may read it
// meanwhile, nobody may write it). A missing file is a failure.
Result<AreaFileImage> readAreaFileImage(const std::string& path);

// The stamp of the file at path and a digest of all its bytes, read a window
// at a time while nobody may write it (as Load opens it). The digest tells a
// file whose stamp alone changed (a touch, a backup program setting the time
// back) from one whose bytes did, without keeping the bytes: a 64-bit hash
// of four multiply-rotate lanes, which two different files share by chance
// about once in 2^64 (whoever could make
// them share it on purpose may write QUARVEL.PRO anyway).
struct AreaFileDigest {
    FileStamp stamp;
    std::uint64_t digest = 0;
};
Result<AreaFileDigest> digestAreaFile(const std::string& path);

} // namespace quarvel
