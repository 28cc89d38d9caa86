#include "index/ListingReader.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quarvel {

namespace {
constexpr char kCtrlZ = '\x1A';
constexpr std::size_t kChunk = 64;

// One bit per CR or LF among the 64 bytes at p.
std::uint64_t lineEndMask(const char* p)
{
    std::uint64_t mask = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (int i = 0; i < 4; ++i) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        const int bits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, lf), _mm_cmpeq_epi8(block, cr)));
        mask |= static_cast<std::uint64_t>(static_cast<unsigned>(bits) & 0xFFFFu) << (16 * i);
    }
#else
    for (std::size_t i = 0; i < kChunk; ++i) {
        if (p[i] == '\n' || p[i] == '\r')
            mask |= std::uint64_t{1} << i;
    }
#endif
    return mask;
}

int lowestBit(std::uint64_t mask)
{
#if defined(__GNUC__)
    return __builtin_ctzll(mask);
#else
    int n = 0;
    while (!(mask & 1)) {
        mask >>= 1;
        ++n;
    }
    return n;
#endif
}
} // namespace

ListingReader::ListingReader(std::size_t bufferSize)
    : m_blockSize(std::max<std::size_t>(bufferSize, 1)), m_buffer(m_blockSize + kChunk)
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
    m_mask = 0;
    m_atEnd = false;
    m_afterCr = false;
    m_failure = Status::success();
}

bool ListingReader::fill()
{
    if (m_atEnd)
        return false;
    auto got = m_file.read(m_buffer.data(), m_blockSize);
    if (!got) {
        m_failure = got.status();
        m_atEnd = true;
        return false;
    }
    m_end = *got;
    if (m_end < m_blockSize) // a short read is the end of the file
        m_atEnd = true;
    if (const void* z = std::memchr(m_buffer.data(), kCtrlZ, m_end)) {
        m_end = static_cast<std::size_t>(static_cast<const char*>(z) - m_buffer.data());
        m_atEnd = true;
    }
    // The last chunk reaches past m_end; zeros there are no line ends.
    std::memset(m_buffer.data() + m_end, 0, kChunk);
    m_pos = m_chunk = 0;
    m_mask = lineEndMask(m_buffer.data());
    return m_end > 0;
}

std::size_t ListingReader::nextLineEnd()
{
    while (m_mask == 0) {
        m_chunk += kChunk;
        if (m_chunk >= m_end)
            return m_end;
        m_mask = lineEndMask(m_buffer.data() + m_chunk);
    }
    const std::size_t lineEnd = m_chunk + static_cast<std::size_t>(lowestBit(m_mask));
    m_mask &= m_mask - 1;
    return lineEnd;
}

bool ListingReader::nextLine(std::string_view& head)
{
    std::size_t headLength = 0;
    bool inLine = false; // bytes of this line came in an earlier block
    while (m_pos < m_end || fill()) {
        if (m_afterCr) {
            m_afterCr = false;
            if (m_buffer[m_pos] == '\n') { // the LF of a CR LF pair
                m_pos = nextLineEnd() + 1;
                continue;
            }
        }
        const char* begin = m_buffer.data() + m_pos;
        const std::size_t lineEnd = nextLineEnd();
        const std::size_t length = lineEnd - m_pos;
        if (lineEnd < m_end && !inLine) { // the common case: the line lies in this block
            head = std::string_view(begin, std::min(length, m_head.size()));
        } else {
            const std::size_t take = std::min(length, m_head.size() - headLength);
            std::memcpy(m_head.data() + headLength, begin, take);
            headLength += take;
            head = std::string_view(m_head.data(), headLength);
        }
        if (lineEnd < m_end) {
            m_afterCr = m_buffer[lineEnd] == '\r';
            m_pos = lineEnd + 1;
            return true;
        }
        m_pos = m_end;
        inLine = true;
    }
    return inLine && m_failure.ok(); // a last line without a line end counts
}

} // namespace quarvel
