#include "index/ListingReader.h"

#include "index/IndexWriter.h"
#include "index/ListingEntryEncoder.h"
#include "platform/VectorPaths.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if QUARVEL_SSE2
#include <emmintrin.h>
#endif
#if QUARVEL_AVX2
#include <immintrin.h>
#endif

namespace quarvel {

namespace {
constexpr char kCtrlZ = '\x1A';
constexpr std::size_t kChunk = 64; // bytes scanned at a time, a bit of a mask each
// Zeros behind a block's last byte: a scan step and a name's 16 bytes may
// read there from the block's last chunk.
constexpr std::size_t kTail = 2 * kChunk;
// A head is read a vector at a time: in the block, the zeroed tail behind its
// last byte; in m_head, its full size.
static_assert(kChunk >= kEntryEncoderWidth && kListingLineHeadSize >= kEntryEncoderWidth);

std::size_t lowestBit(std::uint64_t mask)
{
    return static_cast<std::size_t>(std::countr_zero(mask));
}

// ---- Line by line ----

// One bit per LF or Ctrl-Z among the 64 bytes at p: one pass finds the line
// ends and the end of the file. Only an LF ends a line (the CR of a CR LF
// pair is cut from the line's head); a CR alone is a byte of the line.
std::uint64_t stopMask(const char* p)
{
    std::uint64_t mask = 0;
#if QUARVEL_SSE2
    // LF (0x0A) and Ctrl-Z (0x1A) differ in bit 4 only: one compare finds both.
    const __m128i bit4 = _mm_set1_epi8(0x10);
    const __m128i lfOrEof = _mm_set1_epi8(kCtrlZ);
    for (int i = 0; i < 4; ++i) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        const __m128i stops = _mm_cmpeq_epi8(_mm_or_si128(block, bit4), lfOrEof);
        mask |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(stops)) & 0xFFFFu) << (16 * i);
    }
#else
    for (std::size_t i = 0; i < kChunk; ++i) {
        if (p[i] == '\n' || p[i] == kCtrlZ)
            mask |= std::uint64_t{1} << i;
    }
#endif
    return mask;
}

// ---- A listing read whole ----
// Nearly every listing comes in one read. Such a block is taken a stretch at
// a time: first where its lines begin, from the masks of their ends, then an
// entry for each line. Neither loop branches on how many lines a chunk
// holds, which no processor can foretell.

constexpr std::size_t kStretch = 64 * kChunk;
// Line starts written for every chunk, be they there or not.
constexpr std::size_t kStartsAlways = 2;

// Scan::lineEnds(p): bit i set where byte i of the 64 at p ends a line: an
// LF. (A CR, alone or before its LF, ends the name the line begins with.)
// The same pass notes whether any of the bytes since start() is a Ctrl-Z,
// which any() tells once a stretch, so that the scan takes no branch for it.
#if QUARVEL_SSE2
struct ScanSse2 {
    __m128i z;
    void start() { z = _mm_setzero_si128(); }
    bool any() const { return _mm_movemask_epi8(z) != 0; }
    std::uint64_t lineEnds(const char* p)
    {
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i ctrlZ = _mm_set1_epi8(kCtrlZ);
        std::uint64_t ends = 0;
        for (int i = 0; i < 4; ++i) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
            const __m128i e = _mm_cmpeq_epi8(bytes, lf);
            z = _mm_or_si128(z, _mm_cmpeq_epi8(bytes, ctrlZ));
            ends |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(e)) & 0xFFFFu) << (16 * i);
        }
        return ends;
    }
};
#else
struct ScanBytes {
    bool z = false;
    void start() { z = false; }
    bool any() const { return z; }
    std::uint64_t lineEnds(const char* p)
    {
        std::uint64_t ends = 0;
        for (std::size_t i = 0; i < kChunk; ++i) {
            ends |= std::uint64_t{p[i] == '\n'} << i;
            z = z || p[i] == kCtrlZ;
        }
        return ends;
    }
};
#endif

#if QUARVEL_AVX2
struct ScanAvx2 {
    __m256i z; // set by start: a member initializer would be compiled without AVX
    __attribute__((target("avx2,bmi"))) void start() { z = _mm256_setzero_si256(); }
    __attribute__((target("avx2,bmi"))) bool any() const { return _mm256_movemask_epi8(z) != 0; }
    __attribute__((target("avx2,bmi"))) std::uint64_t lineEnds(const char* p)
    {
        const __m256i lf = _mm256_set1_epi8('\n');
        const __m256i ctrlZ = _mm256_set1_epi8(kCtrlZ);
        std::uint64_t ends = 0;
        for (int i = 0; i < 2; ++i) {
            const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * i));
            const __m256i e = _mm256_cmpeq_epi8(bytes, lf);
            z = _mm256_or_si256(z, _mm256_cmpeq_epi8(bytes, ctrlZ));
            ends |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(e))) << (32 * i);
        }
        return ends;
    }
};
#endif

// Writes the starts of the lines that begin in buffer[from, to), at most
// kStretch bytes, and gives the end of those written. lineBegins: whether a
// line begins at from; then whether one begins behind to. The file ends at
// its first Ctrl-Z: found in the stretch, end becomes its place, the block
// is cut there (zeros behind it as behind the last byte read), and the
// stretch is scanned again up to it.
template <class Scan>
std::uint32_t* findLineStarts(char* buffer, std::size_t from, std::size_t to, std::size_t& end,
                              std::uint64_t& lineBegins, std::uint32_t* const first)
{
    constexpr std::uint64_t kTop = std::uint64_t{1} << 63; // where no start may be left: a plain bit scan serves
    const std::uint64_t beganAtFrom = lineBegins;
    for (;;) {
        std::uint32_t* starts = first;
        Scan scan;
        scan.start();
        for (std::size_t chunk = from; chunk < to; chunk += kChunk) {
            const std::uint64_t ends = scan.lineEnds(buffer + chunk);
            std::uint64_t begins = (ends << 1) | lineBegins;
            lineBegins = ends >> 63;
            const auto count = static_cast<std::size_t>(std::popcount(begins));
            const auto at = static_cast<std::uint32_t>(chunk);
            // Most chunks hold a line or two: their starts are written whatever
            // the count, and the loop that follows is seldom entered. A start
            // written past the last one is never read.
            static_assert(kStartsAlways == 2);
            starts[0] = at + static_cast<std::uint32_t>(lowestBit(begins | kTop));
            begins &= begins - 1;
            starts[1] = at + static_cast<std::uint32_t>(lowestBit(begins | kTop));
            begins &= begins - 1;
            for (std::size_t i = kStartsAlways; i < count; ++i) {
                starts[i] = at + static_cast<std::uint32_t>(lowestBit(begins));
                begins &= begins - 1;
            }
            starts += count;
        }
        if (!scan.any()) [[likely]]
            return starts;
        // The chunks end at to, or read the zeros behind the block's last
        // byte: the Ctrl-Z lies in [from, to).
        const auto* eof = static_cast<const char*>(std::memchr(buffer + from, kCtrlZ, to - from));
        if (!eof)
            return starts;
        end = static_cast<std::size_t>(eof - buffer);
        std::memset(buffer + end, 0, kTail);
        to = end;
        lineBegins = beganAtFrom;
    }
}

using LineStartFinder = std::uint32_t* (*)(char*, std::size_t, std::size_t, std::size_t&, std::uint64_t&,
                                           std::uint32_t*);

#if QUARVEL_SSE2
std::uint32_t* findLineStartsSse2(char* buffer, std::size_t from, std::size_t to, std::size_t& end,
                                  std::uint64_t& lineBegins, std::uint32_t* starts)
{
    return findLineStarts<ScanSse2>(buffer, from, to, end, lineBegins, starts);
}
#else
std::uint32_t* findLineStartsBytes(char* buffer, std::size_t from, std::size_t to, std::size_t& end,
                                   std::uint64_t& lineBegins, std::uint32_t* starts)
{
    return findLineStarts<ScanBytes>(buffer, from, to, end, lineBegins, starts);
}
#endif

#if QUARVEL_AVX2
// Compiled for AVX2 as a whole (flatten), the scan inlined.
__attribute__((target("avx2,bmi"), flatten)) std::uint32_t* findLineStartsAvx2(char* buffer, std::size_t from,
                                                                               std::size_t to, std::size_t& end,
                                                                               std::uint64_t& lineBegins,
                                                                               std::uint32_t* starts)
{
    return findLineStarts<ScanAvx2>(buffer, from, to, end, lineBegins, starts);
}
#endif

LineStartFinder lineStartFinder(ListingScan scan)
{
#if QUARVEL_AVX2
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi");
    if (avx2 && scan == ListingScan::Widest)
        return findLineStartsAvx2;
#else
    (void)scan;
#endif
#if QUARVEL_SSE2
    return findLineStartsSse2;
#else
    return findLineStartsBytes;
#endif
}

// The entries of the lines at starts[0, last); out: where the next goes.
bool appendStartEntries(const char* buffer, const std::uint32_t* starts, const std::uint32_t* last,
                        const EntryEncoder& encoder, IndexWriter& index, std::uint8_t*& out)
{
    const std::uint8_t* const full = index.blockEnd();
    for (const std::uint32_t* line = starts; line != last; ++line) {
        out += encoder.encodeLine(buffer + *line, out);
        if (out == full) {
            if (!index.commitEntries(out))
                return false;
            out = index.entrySlot();
        }
    }
    return true;
}

// The entries of every line of buffer[0, end), zeros lying behind it.
bool appendBlockEntries(char* buffer, std::size_t end, std::uint16_t areaNumber, IndexWriter& index, ListingScan scan)
{
    const LineStartFinder findStarts = lineStartFinder(scan);
    const EntryEncoder encoder(areaNumber);
    std::uint32_t starts[kStretch + kStartsAlways];
    std::uint8_t* out = index.entrySlot();
    std::uint64_t lineBegins = 1; // at byte 0
    for (std::size_t from = 0; from < end; from += kStretch) {
        const std::uint32_t* last = findStarts(buffer, from, std::min(end, from + kStretch), end, lineBegins, starts);
        if (!appendStartEntries(buffer, starts, last, encoder, index, out))
            return false;
    }
    return index.commitEntries(out);
}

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
    m_place = Place{};
    m_end = 0;
    m_readTotal = 0;
    m_atEnd = false;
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
    m_place.pos = m_place.chunk = 0;
    m_place.mask = stopMask(m_buffer.data());
    return m_end > 0;
}

bool ListingReader::Place::nextStop(const char* buffer, std::size_t end, std::size_t& stop)
{
    while (mask == 0) {
        chunk += kChunk;
        if (chunk >= end)
            return false;
        mask = stopMask(buffer + chunk);
    }
    stop = chunk + lowestBit(mask);
    mask &= mask - 1;
    return true;
}

// 1 when the length bytes at line end with a CR: the CR of a CR LF pair,
// or one at the end of a head cut short, which a name ends at anyway.
std::size_t ListingReader::lfPairedCr(const char* line, std::size_t length)
{
    return length > 0 && line[length - 1] == '\r' ? 1 : 0;
}

void ListingReader::carry(std::size_t& carried, std::size_t from, std::size_t to)
{
    const std::size_t take = std::min(to - from, m_head.size() - carried);
    std::memcpy(m_head.data() + carried, m_buffer.data() + from, take);
    carried += take;
}

template <class OnLine> bool ListingReader::scanBlock(Place& at, std::size_t& carried, OnLine& onLine)
{
    const char* const buffer = m_buffer.data();
    const std::size_t end = m_end;
    std::size_t stop = 0;
    while (at.nextStop(buffer, end, stop)) {
        const char c = buffer[stop];
        if (c == kCtrlZ) { // the end of the file: what came before is its last line
            carry(carried, at.pos, stop);
            at.pos = m_end = stop;
            m_atEnd = true;
            return true;
        }
        bool more = true;
        if (carried == 0) {
            const std::size_t length = stop - at.pos;
            const std::size_t head = std::min(length, kListingLineHeadSize);
            more = onLine(buffer + at.pos, head - lfPairedCr(buffer + at.pos, head));
        } else {
            carry(carried, at.pos, stop);
            more = onLine(m_head.data(), carried - lfPairedCr(m_head.data(), carried));
            carried = 0;
        }
        at.pos = stop + 1;
        if (!more)
            return false;
    }
    // The line goes on in the next block.
    carry(carried, at.pos, end);
    at.pos = end;
    return true;
}

template <class OnLine> void ListingReader::scanLines(OnLine&& onLine)
{
    std::size_t carried = 0;
    while (m_place.pos < m_end || fill()) {
        // The place is kept in locals while lines are given out: onLine's
        // stores of bytes, which may alias anything, would otherwise make
        // every member be read anew after each line.
        Place at = m_place;
        const bool more = scanBlock(at, carried, onLine);
        m_place = at;
        if (!more)
            return;
    }
    if (carried > 0 && m_failure.ok()) // a last line without a line end counts
        onLine(m_head.data(), carried);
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
    if (m_end == 0 && !m_atEnd) { // nothing read yet
        if (!fill())
            return m_failure; // an empty file, or a read error
        if (m_atEnd) {        // the whole file is in the block
            const bool written = appendBlockEntries(m_buffer.data(), m_end, areaNumber, index, m_scan);
            m_place.pos = m_end;
            return written ? m_failure : index.failure();
        }
        // A longer listing goes on line by line from the block's start.
    }
    return appendLineEntries(areaNumber, index);
}

Status ListingReader::appendLineEntries(std::uint16_t areaNumber, IndexWriter& index)
{
    // The place in the index's block stays in a register; the writer learns
    // it when the block is full and at the end.
    const EntryEncoder encoder(areaNumber);
    std::uint8_t* out = index.entrySlot();
    const std::uint8_t* full = index.blockEnd();
    bool written = true;
    scanLines([&](const char* head, std::size_t length) {
        out += encoder.encodeHead(head, length, out);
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
