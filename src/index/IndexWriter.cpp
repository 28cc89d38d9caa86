#include "index/IndexWriter.h"

namespace quarvel {

namespace {
constexpr std::size_t kBlockEntries = 65536; // 960 KB per write
}

IndexWriter::IndexWriter(SharedFile file)
    : m_file(std::move(file)), m_pending(kBlockEntries * kIndexEntrySize - kIndexEntrySize + kEntrySlotSize),
      m_blockSize(kBlockEntries * kIndexEntrySize)
{
}

Result<IndexWriter> IndexWriter::create(const std::string& path)
{
    auto file = SharedFile::open(path, FileAccess::Write, FileShare::DenyWrite, FileCreation::CreateOrTruncate);
    if (!file)
        return file.status();
    return IndexWriter(std::move(*file));
}

Status IndexWriter::writePending()
{
    if (m_used == 0)
        return Status::success();
    Status written = m_file.write(m_pending.data(), m_used);
    if (!written) {
        m_failure = written;
        cutToWholeEntries();
        return written;
    }
    m_written += m_used;
    m_used = 0;
    return Status::success();
}

// A failed write may have put part of the block into the file. The entries
// that made it whole stay; the torn one goes.
void IndexWriter::cutToWholeEntries()
{
    std::uint64_t length = m_written;
    if (auto actual = m_file.length(); actual && *actual > m_written)
        length = *actual - *actual % kIndexEntrySize;
    if (m_file.truncate(length))
        m_written = length;
    else
        (void)m_file.truncate(m_written);
    m_used = 0;
}

Status IndexWriter::close()
{
    if (!m_file.isOpen())
        return m_failure;
    Status written = m_failure ? writePending() : m_failure;
    Status closed = m_file.close();
    if (!written)
        return written;
    return closed;
}

} // namespace quarvel
