#pragma once
// The rule of listingEntryName applied straight to the head of a listing line,
// writing the index entry in place: the path every line of a build takes, so
// it keeps to registers and one 16-byte store.
#include "index/FileIndexEntry.h"

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quarvel {

// Bytes readable at a head and writable at an entry: one vector.
inline constexpr std::size_t kEntryEncoderWidth = 16;

namespace detail {
// The bytes a name may begin with: printable ASCII but space and ";!+".
// `others` is 1 for every other byte, as the vector encoder takes it.
struct NameStarts {
    bool starts[256] = {};
    unsigned char others[256] = {};
    constexpr NameStarts()
    {
        for (int c = 0; c < 256; ++c) {
            starts[c] = c > 0x20 && c < 0x7F && c != ';' && c != '!' && c != '+';
            others[c] = starts[c] ? 0 : 1;
        }
    }
};
inline constexpr NameStarts kNameStarts;
} // namespace detail

#if defined(__SSE2__)
// The bytes an entry takes in the index for a name of n bytes: a name of 1
// to kIndexNameMaxLength bytes is one of a file. A lookup, not a branch: one
// would be mispredicted at every change from file lines to description lines.
struct EntryAdvance {
    unsigned char bytes[kIndexNameFieldSize + 1] = {};
    constexpr EntryAdvance()
    {
        for (std::size_t n = 1; n <= kIndexNameMaxLength; ++n)
            bytes[n] = kIndexEntrySize;
    }
};
inline constexpr EntryAdvance kEntryAdvance;

// 16 bytes 0xFF, then 16 bytes 0: the 16 from kKeep + 16 - n keep n bytes.
alignas(16) inline constexpr unsigned char kKeep[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// The entries of one area, a vector at a time. Its constants are made once,
// outside the loop over the lines, where they stay in registers.
class EntryEncoder {
public:
    explicit EntryEncoder(std::uint16_t areaNumber)
        : m_area(_mm_slli_si128(_mm_cvtsi32_si128(areaNumber), kIndexNameFieldSize)), m_space(_mm_set1_epi8(' ')),
          m_tab(_mm_set1_epi8('\t')), m_cr(_mm_set1_epi8('\r')), m_bit4(_mm_set1_epi8(0x10)),
          m_lfOrEof(_mm_set1_epi8(0x1A)), m_caseShift(_mm_set1_epi8(static_cast<char>(0x80 - 'a'))),
          m_caseLimit(_mm_set1_epi8(static_cast<char>(-128 + 26)))
    {
#if defined(__GNUC__)
        // Values the compiler cannot see through: it would otherwise make the
        // constants anew for every line instead of keeping them in registers.
        asm(""
            : "+x"(m_space), "+x"(m_tab), "+x"(m_cr), "+x"(m_bit4), "+x"(m_lfOrEof), "+x"(m_caseShift),
              "+x"(m_caseLimit));
#endif
    }

    // line: where a line begins in a block of a listing, with at least 16
    // readable bytes. Its name ends, besides at a space, a tab or a NUL, at
    // the line's end: a CR, an LF, or a Ctrl-Z (which ends the file). Writes
    // the line's entry as encodeListingEntry does, and gives the bytes it
    // takes: kIndexEntrySize, or 0 when the line names no file.
    std::size_t encodeLine(const char* line, std::uint8_t* out) const
    {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line));
        // LF (0x0A) and Ctrl-Z (0x1A) differ in bit 4 only: one compare finds both.
        const __m128i lineEnds =
            _mm_or_si128(_mm_cmpeq_epi8(v, m_cr), _mm_cmpeq_epi8(_mm_or_si128(v, m_bit4), m_lfOrEof));
        const unsigned endBits =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(nameEnds(v), lineEnds))) | (1u << kIndexNameFieldSize);
        return store(v, static_cast<unsigned char>(line[0]), endBits, out);
    }

    // The head of a line, its length given (at most kListingLineHeadSize).
    std::size_t encodeHead(const char* head, std::size_t length, std::uint8_t* out) const
    {
        // A run of more than kIndexNameMaxLength bytes names no file.
        const std::size_t limit = length < kIndexNameFieldSize ? length : kIndexNameFieldSize;
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(head));
        const unsigned endBits = static_cast<unsigned>(_mm_movemask_epi8(nameEnds(v))) | (1u << limit);
        return store(v, static_cast<unsigned char>(head[0]), endBits, out);
    }

private:
    __m128i nameEnds(__m128i v) const
    {
        return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, m_space), _mm_cmpeq_epi8(v, m_tab)),
                            _mm_cmpeq_epi8(v, _mm_setzero_si128()));
    }

    // Writes the entry of the name in v that ends at the lowest of endBits
    // (at most kIndexNameFieldSize) in one 16-byte store; gives the bytes the
    // entry takes.
    std::size_t store(__m128i v, unsigned char first, unsigned endBits, std::uint8_t* out) const
    {
        // A line that does not begin with a name's first byte names nothing:
        // its name is taken as empty.
        endBits |= detail::kNameStarts.others[first];
        const auto n = static_cast<std::size_t>(static_cast<unsigned>(__builtin_ctz(endBits)));
        // 'a'..'z' moved to the 26 lowest signed bytes; the rest stays as it is.
        const __m128i lower = _mm_cmpgt_epi8(m_caseLimit, _mm_add_epi8(v, m_caseShift));
        const __m128i upper = _mm_sub_epi8(v, _mm_and_si128(lower, m_space)); // 0x20, the case bit
        const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeep + 16 - n));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_or_si128(_mm_and_si128(upper, keep), m_area));
        return kEntryAdvance.bytes[n]; // n is 0 for an empty line
    }

    __m128i m_area; // the area number's two bytes where an entry holds them
    __m128i m_space;
    __m128i m_tab;
    __m128i m_cr;
    __m128i m_bit4;
    __m128i m_lfOrEof;
    __m128i m_caseShift;
    __m128i m_caseLimit;
};
#endif

// head: the first `length` bytes of a line (length at most
// kListingLineHeadSize), with kEntryEncoderWidth bytes readable from head.
// Writes the line's entry to out[0..kIndexEntrySize) and gives whether the
// line names a file; out has kEntryEncoderWidth bytes writable, all of which
// may be scribbled on when it does not. No branch on the bytes of the line:
// file lines and description lines come mixed.
inline bool encodeListingEntry(const char* head, std::size_t length, std::uint16_t areaNumber, std::uint8_t* out)
{
    // A name runs to a space, a tab or a NUL, or to the end of the line; a run
    // of more than kIndexNameMaxLength bytes names no file.
#if defined(__SSE2__)
    return EntryEncoder(areaNumber).encodeHead(head, length, out) != 0;
#else
    const std::size_t limit = length < kIndexNameFieldSize ? length : kIndexNameFieldSize;
    const bool starts = detail::kNameStarts.starts[static_cast<unsigned char>(head[0])];
    std::size_t n = 0;
    while (n < limit && head[n] != ' ' && head[n] != '\t' && head[n] != '\0')
        ++n;
    for (std::size_t i = 0; i < kIndexNameFieldSize; ++i) {
        const char c = i < n ? head[i] : '\0';
        out[i] = static_cast<std::uint8_t>((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c);
    }
    out[kIndexNameFieldSize] = static_cast<std::uint8_t>(areaNumber & 0xFFu);
    out[kIndexNameFieldSize + 1] = static_cast<std::uint8_t>(areaNumber >> 8);
    return starts && n >= 1 && n <= kIndexNameMaxLength;
#endif
}

} // namespace quarvel
