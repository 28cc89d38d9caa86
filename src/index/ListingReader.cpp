#include "index/ListingReader.h"

#include "index/IndexWriter.h"
#include "index/ListingEntryEncoder.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace quarvel {

namespace {
constexpr char kCtrlZ = '\x1A';
constexpr std::size_t kChunk = 64;
// Zeros behind a block's last byte: a scan step and a name's 16 bytes may
// read there from the block's last chunk.
constexpr std::size_t kTail = 2 * kChunk;
// A head is read a vector at a time: in the block, the zeroed tail behind its
// last byte; in m_head, its full size.
static_assert(kChunk >= kEntryEncoderWidth && kListingLineHeadSize >= kEntryEncoderWidth);

// One bit per CR, LF or Ctrl-Z among the 64 bytes at p: one pass finds the
// line ends and the end of the file.
std::uint64_t stopMask(const char* p)
{
    std::uint64_t mask = 0;
#if defined(__SSE2__)
    // LF (0x0A) and Ctrl-Z (0x1A) differ in bit 4 only: one compare finds both.
    const __m128i bit4 = _mm_set1_epi8(0x10);
    const __m128i lfOrEof = _mm_set1_epi8(kCtrlZ);
    const __m128i cr = _mm_set1_epi8('\r');
    for (int i = 0; i < 4; ++i) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        const __m128i stops =
            _mm_or_si128(_mm_cmpeq_epi8(_mm_or_si128(block, bit4), lfOrEof), _mm_cmpeq_epi8(block, cr));
        mask |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(stops)) & 0xFFFFu) << (16 * i);
    }
#else
    for (std::size_t i = 0; i < kChunk; ++i) {
        if (p[i] == '\n' || p[i] == '\r' || p[i] == kCtrlZ)
            mask |= std::uint64_t{1} << i;
    }
#endif
    return mask;
}

std::size_t lowestBit(std::uint64_t mask)
{
#if defined(__GNUC__)
    return static_cast<unsigned>(__builtin_ctzll(mask)); // 0..63: no sign to extend
#else
    std::size_t n = 0;
    while (!(mask & 1)) {
        mask >>= 1;
        ++n;
    }
    return n;
#endif
}

#if defined(__SSE2__)
// A listing that one read takes whole, as nearly every listing is, is
// scanned by the ends of its lines, 64 bytes at a time: bit i of a chunk's
// mask is set where byte i ends a line, an LF or a CR whose next byte is no
// LF (the LF of a CR LF pair ends that line). The byte behind the chunk is
// read too.
struct ScanSse2 {
    std::uint64_t lineEnds(const char* p) const
    {
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i cr = _mm_set1_epi8('\r');
        std::uint64_t ends = 0;
        for (int i = 0; i < 4; ++i) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i + 1));
            const __m128i e = _mm_or_si128(_mm_cmpeq_epi8(bytes, lf),
                                           _mm_andnot_si128(_mm_cmpeq_epi8(next, lf), _mm_cmpeq_epi8(bytes, cr)));
            ends |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(e)) & 0xFFFFu) << (16 * i);
        }
        return ends;
    }
};

#if defined(__GNUC__) && defined(__x86_64__)
#define QUARVEL_SCAN_AVX2 1
struct ScanAvx2 {
    __attribute__((target("avx2,bmi"))) std::uint64_t lineEnds(const char* p) const
    {
        const __m256i lf = _mm256_set1_epi8('\n');
        const __m256i cr = _mm256_set1_epi8('\r');
        std::uint64_t ends = 0;
        for (int i = 0; i < 2; ++i) {
            const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * i));
            const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * i + 1));
            const __m256i e =
                _mm256_or_si256(_mm256_cmpeq_epi8(bytes, lf),
                                _mm256_andnot_si256(_mm256_cmpeq_epi8(next, lf), _mm256_cmpeq_epi8(bytes, cr)));
            ends |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(e))) << (32 * i);
        }
        return ends;
    }
};
#endif

// The entries of every line of buffer[0, end), zeros lying behind it (a
// Ctrl-Z has been made the end already). A stretch of the block at a time:
// first where its lines begin, from the masks of their ends, then an entry
// for each. Neither loop branches on how many lines a chunk holds, which no
// processor can foretell: the first two of a chunk are taken in any case
// (past the last one, the position read is never used).
template <class Scan>
__attribute__((always_inline)) inline bool appendBlockEntries(const char* buffer, std::size_t end,
                                                              std::uint16_t areaNumber, IndexWriter& index, Scan scan)
{
    constexpr std::size_t kStretch = 64 * kChunk;
    constexpr int kUnrolled = 2; // line starts taken from a chunk without a branch on their number
    std::uint32_t starts[kStretch + kUnrolled];
    const EntryEncoder encoder(areaNumber);
    std::uint8_t* out = index.entrySlot();
    const std::uint8_t* const full = index.blockEnd();
    std::uint64_t carry = 1; // a line begins at byte 0
    for (std::size_t stretch = 0; stretch < end; stretch += kStretch) {
        std::uint32_t* last = starts;
        const std::size_t stretchEnd = std::min(end, stretch + kStretch);
        for (std::size_t chunk = stretch; chunk < stretchEnd; chunk += kChunk) {
            const std::uint64_t ends = scan.lineEnds(buffer + chunk);
            std::uint64_t begins = (ends << 1) | carry;
            carry = ends >> 63;
            const auto count = static_cast<std::size_t>(__builtin_popcountll(begins));
            const auto at = static_cast<std::uint32_t>(chunk);
            last[0] = at + static_cast<std::uint32_t>(__builtin_ctzll(begins | (std::uint64_t{1} << 63)));
            begins &= begins - 1;
            last[1] = at + static_cast<std::uint32_t>(__builtin_ctzll(begins | (std::uint64_t{1} << 63)));
            begins &= begins - 1;
            for (std::size_t i = kUnrolled; i < count; ++i) {
                last[i] = at + static_cast<std::uint32_t>(__builtin_ctzll(begins));
                begins &= begins - 1;
            }
            last += count;
        }
        for (const std::uint32_t* line = starts; line != last; ++line) {
            out += encoder.encodeLine(buffer + *line, out);
            if (out == full) {
                if (!index.commitEntries(out))
                    return false;
                out = index.entrySlot();
            }
        }
    }
    return index.commitEntries(out);
}

bool appendBlockEntriesSse2(const char* buffer, std::size_t end, std::uint16_t areaNumber, IndexWriter& index)
{
    return appendBlockEntries(buffer, end, areaNumber, index, ScanSse2{});
}

#if QUARVEL_SCAN_AVX2
__attribute__((target("avx2,bmi"), flatten)) bool appendBlockEntriesAvx2(const char* buffer, std::size_t end,
                                                                         std::uint16_t areaNumber, IndexWriter& index)
{
    return appendBlockEntries(buffer, end, areaNumber, index, ScanAvx2{});
}
#endif

bool appendWholeBlockEntries(char* buffer, std::size_t end, std::uint16_t areaNumber, IndexWriter& index,
                             ListingScan width)
{
    // The file ends at its first Ctrl-Z: the block is cut there, zeros
    // behind it as behind the last byte read.
    if (const auto* eof = static_cast<char*>(std::memchr(buffer, kCtrlZ, end))) {
        end = static_cast<std::size_t>(eof - buffer);
        std::memset(buffer + end, 0, kTail);
    }
#if QUARVEL_SCAN_AVX2
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi");
    if (avx2 && width == ListingScan::Widest)
        return appendBlockEntriesAvx2(buffer, end, areaNumber, index);
#else
    (void)width;
#endif
    return appendBlockEntriesSse2(buffer, end, areaNumber, index);
}
#endif
} // namespace

ListingReader::ListingReader(std::size_t bufferSize, ListingScan scan)
    : m_blockSize(std::max<std::size_t>(bufferSize, 1)), m_scan(scan), m_buffer(m_blockSize + kTail)
{
}

Status ListingReader::open(const std::string& path)
{
    close();
    auto file = SharedFile::open(path, FileAccess::Read, FileShare::DenyWrite);
    if (!file)
        return file.status();
    m_file = std::move(*file);
    return Status::success();
}

void ListingReader::close()
{
    (void)m_file.close();
    m_pos = m_end = m_chunk = 0;
    m_readTotal = 0;
    m_mask = 0;
    m_atEnd = false;
    m_afterCr = false;
    m_failure = Status::success();
}

bool ListingReader::fill()
{
    if (m_atEnd)
        return false;
    auto got = m_file.readOnce(m_buffer.data(), m_blockSize);
    if (!got) {
        m_failure = got.status();
        m_atEnd = true;
        return false;
    }
    m_end = *got;
    m_readTotal += m_end;
    // A short read is the end of the file once the bytes it had when it was
    // opened have come: no second read is needed to learn that.
    if (m_end == 0 || (m_end < m_blockSize && m_readTotal >= m_file.lengthAtOpen()))
        m_atEnd = true;
    // The last chunk reaches past m_end; zeros there stop nothing.
    std::memset(m_buffer.data() + m_end, 0, kTail);
    m_pos = m_chunk = 0;
    m_mask = stopMask(m_buffer.data());
    return m_end > 0;
}

template <class OnLine> void ListingReader::scanLines(OnLine&& onLine)
{
    const char* const buffer = m_buffer.data();
    std::size_t headLength = 0;
    bool inLine = false; // bytes of this line came in an earlier block
    const auto keep = [&](std::size_t from, std::size_t to) {
        const std::size_t take = std::min(to - from, m_head.size() - headLength);
        std::memcpy(m_head.data() + headLength, buffer + from, take);
        headLength += take;
        inLine = inLine || to > from;
    };
    while (m_pos < m_end || fill()) {
        // The scan keeps its place in locals: onLine's stores may alias members.
        std::size_t pos = m_pos;
        std::size_t chunk = m_chunk;
        std::uint64_t mask = m_mask;
        bool afterCr = m_afterCr;
        const std::size_t end = m_end;
        bool more = true;
        while (more) {
            while (mask == 0 && (chunk += kChunk) < end)
                mask = stopMask(buffer + chunk);
            if (mask == 0) { // the line goes on in the next block
                afterCr = afterCr && pos == end;
                keep(pos, end);
                pos = end;
                break;
            }
            const std::size_t stop = chunk + lowestBit(mask);
            mask &= mask - 1;
            const char c = buffer[stop];
            if (afterCr) {
                afterCr = false;
                if (stop == pos && c == '\n') { // the LF of a CR LF pair
                    pos = stop + 1;
                    continue;
                }
            }
            if (c == kCtrlZ) { // the end of the file: what came before is its last line
                keep(pos, stop);
                pos = m_end = stop;
                m_atEnd = true;
                break;
            }
            if (!inLine) {
                more = onLine(buffer + pos, std::min(stop - pos, kListingLineHeadSize));
            } else {
                keep(pos, stop);
                more = onLine(m_head.data(), headLength);
                inLine = false;
                headLength = 0;
            }
            pos = stop + 1;
            if (c == '\r') {
                // The LF of a CR LF pair is passed over here when it is the
                // next bit of this chunk; otherwise the next stop checks it.
                // Past the block's end lie zeros.
                if (buffer[pos] == '\n' && pos - chunk < kChunk) {
                    mask &= mask - 1;
                    ++pos;
                } else {
                    afterCr = true;
                }
            }
        }
        m_pos = pos;
        m_chunk = chunk;
        m_mask = mask;
        m_afterCr = afterCr;
        if (!more)
            return;
    }
    if (inLine && m_failure.ok()) // a last line without a line end counts
        onLine(m_head.data(), headLength);
}

bool ListingReader::nextLine(std::string_view& head)
{
    bool got = false;
    scanLines([&](const char* line, std::size_t length) {
        head = std::string_view(line, length);
        got = true;
        return false;
    });
    return got;
}

Status ListingReader::appendEntries(std::uint16_t areaNumber, IndexWriter& index)
{
    if (!index.failure())
        return index.failure();
#if defined(__SSE2__)
    if (m_end == 0 && !m_atEnd) { // nothing read yet
        if (!fill())
            return m_failure; // an empty file, or a read error
        if (m_atEnd) {        // the whole file is in the block
            const bool written = appendWholeBlockEntries(m_buffer.data(), m_end, areaNumber, index, m_scan);
            m_pos = m_end;
            return written ? m_failure : index.failure();
        }
        // A longer listing goes on line by line from the block's start.
    }
#endif
    // The place in the block stays in a register; the writer learns it when
    // the block is full and at the end.
    std::uint8_t* out = index.entrySlot();
    const std::uint8_t* full = index.blockEnd();
    bool written = true;
#if defined(__SSE2__)
    const EntryEncoder encoder(areaNumber); // its constants made once, not per line
    const auto encode = [&](const char* head, std::size_t length) { return encoder.encodeHead(head, length, out); };
#else
    const auto encode = [&](const char* head, std::size_t length) {
        return kIndexEntrySize & (0u - static_cast<std::size_t>(encodeListingEntry(head, length, areaNumber, out)));
    };
#endif
    scanLines([&](const char* head, std::size_t length) {
        out += encode(head, length);
        if (out != full)
            return true;
        written = index.commitEntries(out);
        out = index.entrySlot();
        return written;
    });
    if (!written || !index.commitEntries(out))
        return index.failure();
    return m_failure;
}

} // namespace quarvel
