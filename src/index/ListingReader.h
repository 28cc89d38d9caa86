#pragma once
// Reads a listing file line by line in constant memory: only the head of each
// line (its first kListingLineHeadSize bytes) is kept, whatever the length of
// the line. A line ends at LF, at CR LF or at a lone CR (a listing saved with
// old Macintosh line ends is read line by line too); a Ctrl-Z byte (0x1A)
// ends the file; a last line without a line end counts. NUL bytes are
// ordinary bytes of a line.
#include "platform/Result.h"
#include "platform/SharedFile.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

// Enough to tell a 12-character name from a longer run.
inline constexpr std::size_t kListingLineHeadSize = 16;
// Listings are read in blocks of this size.
inline constexpr std::size_t kListingBufferSize = 256 * 1024;

class ListingReader {
public:
    explicit ListingReader(std::size_t bufferSize = kListingBufferSize);

    // Opens the file for reading, denying writers; a failure names the file.
    Status open(const std::string& path);
    // The next line's head; false at the end of the file.
    Result<bool> nextLine(std::string_view& head);
    void close();

private:
    Status fill();
    bool haveBytes(); // false at the end, or on a read error (kept in m_failure)

    SharedFile m_file;
    std::vector<char> m_buffer; // kept across opens
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_atEnd = false;   // no more bytes to read (end of file or Ctrl-Z)
    bool m_afterCr = false; // the last line ended with CR: an LF next belongs to it
    Status m_failure = Status::success();
    std::array<char, kListingLineHeadSize> m_head{};
};

} // namespace quarvel
