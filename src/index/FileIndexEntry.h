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

// The rule by which a listing line names a file, in one place: the name is
// the line's first run up to a space, a tab or a NUL, upper-cased. A line
// names no file when it begins with a space, a tab, one of ";!+" (comment,
// header and marker lines) or a byte outside 0x21..0x7E, nor when the run is
// longer than kIndexNameMaxLength (a cut name would name no file, or another;
// no DOS program can open such a name). The head of a line (its first 13
// bytes or more) gives the same answer as the whole line. The vector encoder
// (ListingEntryEncoder.h) takes its bytes from here.

// A NUL ends the name as it ends a C string: the BBS could see no byte behind
// it. A CR ends it too: DOS listings have one only before their LF, and a
// stray one inside a line must not join two words into a name.
inline constexpr char kListingNameEnds[] = {' ', '\t', '\0', '\r'};

constexpr bool endsListingName(char c)
{
    for (const char end : kListingNameEnds) {
        if (c == end)
            return true;
    }
    return false;
}

constexpr bool beginsListingName(unsigned char c)
{
    return c > 0x20 && c < 0x7F && c != ';' && c != '!' && c != '+';
}

constexpr char upperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The name of one listing line (without its line end) into name; gives its
// length, 0 when the line names no file. Allocates nothing.
constexpr std::size_t listingEntryName(std::string_view line, IndexName& name)
{
    if (line.empty() || !beginsListingName(static_cast<unsigned char>(line.front())))
        return 0;
    // One byte more than a name can hold tells a longer run.
    line = line.substr(0, kIndexNameMaxLength + 1);
    std::size_t length = 0;
    while (length < line.size() && !endsListingName(line[length]))
        ++length;
    if (length > kIndexNameMaxLength)
        return 0;
    for (std::size_t i = 0; i < length; ++i)
        name[i] = upperAscii(line[i]);
    return length;
}

// The same as a string, or nothing.
std::optional<std::string> listingEntryName(std::string_view line);

} // namespace quarvel
