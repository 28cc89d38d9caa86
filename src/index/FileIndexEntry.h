#pragma once
// One entry of FILESIDX.VK and the rule that takes a file name from a
// listing line.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarvel {

inline constexpr std::size_t kIndexEntrySize = 15;
inline constexpr std::size_t kIndexNameFieldSize = 13;
inline constexpr std::size_t kIndexNameMaxLength = kIndexNameFieldSize - 1; // a DOS 8.3 name
inline constexpr std::string_view kIndexFileName = "FILESIDX.VK";
// A build writes the new index here, beside the old one, and renames it over
// the old one when it is complete.
inline constexpr std::string_view kIndexTempFileName = "FILESIDX.BIN";
// Area numbers are 16 bits wide; an area file with more records is refused.
inline constexpr std::uint64_t kMaxIndexAreas = 65535;

struct FileIndexEntry {
    std::string fileName; // at most kIndexNameMaxLength bytes, upper case
    std::uint16_t areaNumber = 0;
    // Name, terminator and zero fill up to offset 13, then the area number
    // little-endian. A longer name is cut to kIndexNameMaxLength.
    std::array<std::uint8_t, kIndexEntrySize> encode() const;
};

// Writes one entry into out[0..kIndexEntrySize), as FileIndexEntry::encode.
void encodeIndexEntry(std::string_view fileName, std::uint16_t areaNumber, std::uint8_t* out);

using IndexName = std::array<char, kIndexNameMaxLength>;

std::string indexFilePath(std::string_view systemDir);

// The name one listing line (without its line end) contributes: its first run
// up to a space, a tab or a NUL, upper-cased; nothing for a line that begins
// with a space, a tab, one of ";!+" or a byte outside 0x21..0x7E, and nothing
// for a run longer than kIndexNameMaxLength (no DOS file has such a name).
// The head of a line (its first 13 bytes or more) gives the same answer as
// the whole line.
std::optional<std::string> listingEntryName(std::string_view line);
// The same without allocating: the name goes into name, its length is given,
// 0 when the line names no file.
std::size_t listingEntryName(std::string_view line, IndexName& name);

} // namespace quarvel
