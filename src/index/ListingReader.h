#pragma once
// Reads a listing file line by line in constant memory: only the head of each
// line (its first kListingLineHeadSize bytes) is kept, whatever the length of
// the line. A line ends at LF or at CR LF (the CR is cut); a lone CR is a
// byte of its line, which ends the name the line begins with; a Ctrl-Z byte
// (0x1A) ends the file; a last line without a line end counts. NUL bytes are
// ordinary bytes of a line.
#include "index/PageBuffer.h"
#include "platform/Result.h"
#include "platform/SharedFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

class IndexWriter;

// Enough to tell a 12-character name from a longer run.
inline constexpr std::size_t kListingLineHeadSize = 16;
// Listings are read in blocks of this size.
inline constexpr std::size_t kListingBufferSize = 256 * 1024;

// How a listing read whole is scanned: with the widest vectors the processor
// has (AVX2), or with the baseline of every x86-64 processor (SSE2). Both
// give the same entries; the choice is there so that both can be tested.
// Without the vector paths both are the portable scan.
enum class ListingScan { Widest, Baseline };

class ListingReader {
public:
    explicit ListingReader(std::size_t bufferSize = kListingBufferSize, ListingScan scan = ListingScan::Widest);

    // Opens the file for reading, denying writers; a failure names the file.
    Status open(const std::string& path);
    // The next line's head, valid until the next call; false at the end of
    // the file or on a read error, which status() then gives.
    bool nextLine(std::string_view& head);
    // Reads the rest of the file at once, appending the entry of every line
    // that names a file (encodeListingEntry); fails on a read or write error.
    Status appendEntries(std::uint16_t areaNumber, IndexWriter& index);
    const Status& status() const { return m_failure; }
    void close();

private:
    // Where the scan is in the block. Line ends are found 64 bytes at a time:
    // mask has a bit for every LF or Ctrl-Z at or after pos among the 64
    // bytes from chunk.
    struct Place {
        std::size_t pos = 0; // where the rest of the current line starts
        std::size_t chunk = 0;
        std::uint64_t mask = 0;
        // Moves to the next stop before end; false when the block has none left.
        bool nextStop(const char* buffer, std::size_t end, std::size_t& stop);
    };

    bool fill(); // false when no bytes came
    // Gives onLine(head, length) every line from the place until it returns
    // false or the file ends; head has kListingLineHeadSize readable bytes.
    template <class OnLine> void scanLines(OnLine&& onLine);
    // The same within the block; carried is the length of the head in m_head
    // of a line that began in an earlier block, 0 when none did.
    template <class OnLine> bool scanBlock(Place& at, std::size_t& carried, OnLine& onLine);
    static std::size_t lfPairedCr(const char* line, std::size_t length);
    // Adds buffer[from, to) to the head of a line that runs on past a block.
    void carry(std::size_t& carried, std::size_t from, std::size_t to);
    Status appendLineEntries(std::uint16_t areaNumber, IndexWriter& index);

    SharedFile m_file;
    std::size_t m_blockSize;
    ListingScan m_scan;
    PageBuffer<char> m_buffer; // one block and a zeroed tail; kept across opens
    Place m_place;
    std::size_t m_end = 0; // bytes in the block
    std::uint64_t m_readTotal = 0;
    bool m_atEnd = false; // no more bytes to read (end of file or Ctrl-Z)
    Status m_failure = Status::success();
    std::array<char, kListingLineHeadSize> m_head{};
};

} // namespace quarvel
