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
struct NameStarts {
    bool starts[256] = {};
    constexpr NameStarts()
    {
        for (int c = 0x21; c < 0x7F; ++c)
            starts[c] = c != ';' && c != '!' && c != '+';
    }
};
inline constexpr NameStarts kNameStarts;
} // namespace detail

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
    const std::size_t limit = length < kIndexNameFieldSize ? length : kIndexNameFieldSize;
    const bool starts = detail::kNameStarts.starts[static_cast<unsigned char>(head[0])];
#if defined(__SSE2__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(head));
    const __m128i ends =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\t'))),
                     _mm_cmpeq_epi8(v, _mm_setzero_si128()));
    const unsigned endBits = static_cast<unsigned>(_mm_movemask_epi8(ends)) | (1u << limit);
    const auto n = static_cast<unsigned>(__builtin_ctz(endBits));
    // Signed compares: bytes above 0x7F are negative and stay as they are.
    const __m128i lower =
        _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('a' - 1)), _mm_cmpgt_epi8(_mm_set1_epi8('z' + 1), v));
    const __m128i upper = _mm_sub_epi8(v, _mm_and_si128(lower, _mm_set1_epi8(0x20)));
    const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i keep = _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(n)), index);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_and_si128(upper, keep));
#else
    std::size_t n = 0;
    while (n < limit && head[n] != ' ' && head[n] != '\t' && head[n] != '\0')
        ++n;
    for (std::size_t i = 0; i < kIndexNameFieldSize; ++i) {
        const char c = i < n ? head[i] : '\0';
        out[i] = static_cast<std::uint8_t>((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c);
    }
#endif
    out[kIndexNameFieldSize] = static_cast<std::uint8_t>(areaNumber & 0xFFu);
    out[kIndexNameFieldSize + 1] = static_cast<std::uint8_t>(areaNumber >> 8);
    // 1 for a name of 1 to kIndexNameMaxLength bytes, by arithmetic: a branch
    // here would be mispredicted at every change from file lines to
    // description lines. (n is 0 for an empty line.)
    const int last = static_cast<int>(n) - 1;
    const auto fits = static_cast<unsigned>((last - static_cast<int>(kIndexNameMaxLength)) & ~last) >> 31;
    return (static_cast<unsigned>(starts) & fits) != 0;
}

} // namespace quarvel
