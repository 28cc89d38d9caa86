#pragma once
// The index entry of a listing line, written in place: the step every line of
// a build takes. The rule is listingEntryName's (FileIndexEntry.h). On x86-64
// it is applied a vector at a time with no branch on the bytes of the line,
// the entry written in one 16-byte store: file lines and description lines
// come mixed, and a branch on them would be mispredicted at every change.
#include "index/FileIndexEntry.h"
#include "platform/VectorPaths.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#if QUARVEL_SSE2
#include <emmintrin.h>
#endif

namespace quarvel {

// Bytes readable at a line or a head, and writable at an entry: one vector.
inline constexpr std::size_t kEntryEncoderWidth = 16;

#if QUARVEL_SSE2
namespace detail {
// 1 for every byte a name cannot begin with: or-ed into the name's end bits,
// it makes the name of such a line empty.
struct NotNameStart {
    unsigned char bytes[256] = {};
    constexpr NotNameStart()
    {
        for (int c = 0; c < 256; ++c)
            bytes[c] = beginsListingName(static_cast<unsigned char>(c)) ? 0 : 1;
    }
};
inline constexpr NotNameStart kNotNameStart;

// The bytes an entry takes in the index for a name of n bytes: a name of 1
// to kIndexNameMaxLength bytes is one of a file.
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

inline __m128i bytesEqual(__m128i v, char c)
{
    return _mm_cmpeq_epi8(v, _mm_set1_epi8(c));
}

inline unsigned bitsOf(__m128i v)
{
    return static_cast<unsigned>(_mm_movemask_epi8(v));
}
} // namespace detail

// The entries of one area, a vector at a time.
class EntryEncoder {
public:
    explicit EntryEncoder(std::uint16_t areaNumber)
        : m_area(_mm_slli_si128(_mm_cvtsi32_si128(areaNumber), kIndexNameFieldSize))
    {
    }

    // line: where a line begins in a block of a listing, kEntryEncoderWidth
    // bytes readable. Its name also ends at the line's end: an LF, or a
    // Ctrl-Z (which ends the file). Writes the line's entry as encodeHead
    // does and gives the bytes it takes.
    std::size_t encodeLine(const char* line, std::uint8_t* out) const
    {
        using detail::bytesEqual;
        const __m128i v = load(line);
        // LF (0x0A) and Ctrl-Z (0x1A) differ in bit 4 only: one compare finds both.
        const __m128i lineEnds = bytesEqual(_mm_or_si128(v, _mm_set1_epi8(0x10)), 0x1A);
        // A run of kIndexNameFieldSize bytes or more is too long in any case.
        const unsigned ends = detail::bitsOf(_mm_or_si128(nameEnds(v), lineEnds)) | (1u << kIndexNameFieldSize);
        return store(v, line[0], ends, out);
    }

    // head: the first `length` bytes of a line (at most kListingLineHeadSize),
    // kEntryEncoderWidth bytes readable. Writes the line's entry to
    // out[0..kIndexEntrySize) and gives kIndexEntrySize; or gives 0 when the
    // line names no file. out has kEntryEncoderWidth bytes writable, all of
    // which may be scribbled on in either case.
    std::size_t encodeHead(const char* head, std::size_t length, std::uint8_t* out) const
    {
        // Past kIndexNameMaxLength bytes a name is too long in any case.
        const std::size_t limit = std::min(length, kIndexNameFieldSize);
        const __m128i v = load(head);
        return store(v, head[0], detail::bitsOf(nameEnds(v)) | (1u << limit), out);
    }

private:
    static __m128i load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

    static __m128i nameEnds(__m128i v)
    {
        __m128i ends = _mm_setzero_si128();
        for (const char end : kListingNameEnds)
            ends = _mm_or_si128(ends, detail::bytesEqual(v, end));
        return ends;
    }

    // Writes the entry of the name in v that ends at the lowest of endBits
    // (at most kIndexNameFieldSize); gives the bytes the entry takes.
    std::size_t store(__m128i v, char first, unsigned endBits, std::uint8_t* out) const
    {
        endBits |= detail::kNotNameStart.bytes[static_cast<unsigned char>(first)];
        const auto n = static_cast<std::size_t>(std::countr_zero(endBits));
        // One add moves 'a'..'z' to the 26 lowest signed bytes, where one
        // compare finds them; they lose the case bit, the rest stays.
        const __m128i lower =
            _mm_cmpgt_epi8(_mm_set1_epi8(-128 + 26), _mm_add_epi8(v, _mm_set1_epi8(static_cast<char>(0x80 - 'a'))));
        const __m128i upper = _mm_sub_epi8(v, _mm_and_si128(lower, _mm_set1_epi8(0x20)));
        const __m128i keep = load(reinterpret_cast<const char*>(detail::kKeep) + 16 - n);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_or_si128(_mm_and_si128(upper, keep), m_area));
        return detail::kEntryAdvance.bytes[n];
    }

    __m128i m_area; // the area number's two bytes where an entry holds them
};
#else
// The entries of one area, a byte at a time.
class EntryEncoder {
public:
    explicit EntryEncoder(std::uint16_t areaNumber) : m_area(areaNumber) {}

    std::size_t encodeLine(const char* line, std::uint8_t* out) const
    {
        std::size_t length = 0;
        while (length < kEntryEncoderWidth && line[length] != '\n' && line[length] != '\x1A')
            ++length;
        return encodeHead(line, length, out);
    }

    std::size_t encodeHead(const char* head, std::size_t length, std::uint8_t* out) const
    {
        IndexName name{};
        const std::size_t n = listingEntryName(std::string_view(head, length), name);
        if (n == 0)
            return 0;
        encodeIndexEntry(std::string_view(name.data(), n), m_area, out);
        return kIndexEntrySize;
    }

private:
    std::uint16_t m_area;
};
#endif

// The entry of a line's head, as EntryEncoder::encodeHead writes it; whether
// the line names a file.
inline bool encodeListingEntry(const char* head, std::size_t length, std::uint16_t areaNumber, std::uint8_t* out)
{
    return EntryEncoder(areaNumber).encodeHead(head, length, out) != 0;
}

} // namespace quarvel
