/*
 * Lays out a name and an area number as one index entry, and offers the header's allocation-free
 * name rule as an optional string.
 */
#include "index/FileIndexEntry.h"

#include "platform/FileSystem.h"

#include <algorithm>
#include <cstring>

namespace quarvel {

void encodeIndexEntry(std::string_view fileName, std::uint16_t areaNumber, std::uint8_t* out)
{
    const std::size_t length = std::min(fileName.size(), kIndexNameMaxLength);
    std::memcpy(out, fileName.data(), length);
    // With length at most 12 of 13 bytes, at least one zero always ends the name.
    std::memset(out + length, 0, kIndexNameFieldSize - length);
    out[kIndexNameFieldSize] = static_cast<std::uint8_t>(areaNumber & 0xFFu);
    // Area 300 (0x012C) gives 0x2C at offset 13, 0x01 at 14.
    out[kIndexNameFieldSize + 1] = static_cast<std::uint8_t>(areaNumber >> 8);
}

std::array<std::uint8_t, kIndexEntrySize> FileIndexEntry::encode() const
{
    std::array<std::uint8_t, kIndexEntrySize> bytes{};
    encodeIndexEntry(fileName, areaNumber, bytes.data());
    return bytes;
}

std::string indexFilePath(std::string_view systemDir)
{
    return systemFilePath(systemDir, kIndexFileName);
}

std::optional<std::string> listingEntryName(std::string_view line)
{
    IndexName name{};
    // The array has no terminator, so the length must bound the copy.
    if (const std::size_t length = listingEntryName(line, name))
        return std::string(name.data(), length);
    return std::nullopt;
}

} // namespace quarvel
