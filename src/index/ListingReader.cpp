#include "index/ListingReader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace quarvel {

namespace {
constexpr char kCtrlZ = '\x1A';

// The first CR or LF in [p, end), or end.
const char* findLineEnd(const char* p, const char* end)
{
    const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    const char* limit = lf ? lf : end;
    const auto* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(limit - p)));
    return cr ? cr : limit;
}
} // namespace

ListingReader::ListingReader(std::size_t bufferSize) : m_buffer(std::max<std::size_t>(bufferSize, 1)) {}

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
    m_pos = m_end = 0;
    m_atEnd = false;
    m_afterCr = false;
    m_failure = Status::success();
}

Status ListingReader::fill()
{
    auto got = m_file.read(m_buffer.data(), m_buffer.size());
    if (!got)
        return got.status();
    m_pos = 0;
    m_end = *got;
    if (m_end < m_buffer.size()) // a short read is the end of the file
        m_atEnd = true;
    if (const void* z = std::memchr(m_buffer.data(), kCtrlZ, m_end)) {
        m_end = static_cast<std::size_t>(static_cast<const char*>(z) - m_buffer.data());
        m_atEnd = true;
    }
    return Status::success();
}

bool ListingReader::haveBytes()
{
    if (m_pos == m_end && !m_atEnd) {
        if (Status s = fill(); !s) {
            m_failure = s;
            return false;
        }
    }
    return m_pos < m_end;
}

Result<bool> ListingReader::nextLine(std::string_view& head)
{
    std::size_t headLength = 0;
    bool inLine = false; // bytes of this line seen in an earlier block
    while (haveBytes()) {
        if (std::exchange(m_afterCr, false) && m_buffer[m_pos] == '\n') {
            ++m_pos; // the LF of a CR LF pair
            continue;
        }
        const char* begin = m_buffer.data() + m_pos;
        const char* end = m_buffer.data() + m_end;
        const char* lineEnd = findLineEnd(begin, end);
        const std::size_t take = std::min(static_cast<std::size_t>(lineEnd - begin), m_head.size() - headLength);
        std::memcpy(m_head.data() + headLength, begin, take);
        headLength += take;
        head = std::string_view(m_head.data(), headLength);
        if (lineEnd != end) {
            m_afterCr = *lineEnd == '\r';
            m_pos = static_cast<std::size_t>(lineEnd - m_buffer.data()) + 1;
            return true;
        }
        m_pos = m_end;
        inLine = true;
    }
    if (!m_failure)
        return std::exchange(m_failure, Status::success());
    head = std::string_view(m_head.data(), headLength);
    return inLine; // a last line without a line end counts
}

} // namespace quarvel
