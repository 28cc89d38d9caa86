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
    // The old index is overwritten in place and cut to the new length when
    // the writer closes: cutting it first would free all its blocks only for
    // the build to take as many again, which costs as much as the writing.
    auto file = SharedFile::open(path, FileAccess::Write, FileShare::DenyWrite, FileCreation::OpenOrCreate);
    if (!file)
        return file.status();
    return IndexWriter(std::move(*file));
}

Status IndexWriter::writePending()
{
    std::size_t done = 0;
    while (done < m_used) {
        auto put = m_file.writeOnce(m_pending.data() + done, m_used - done);
        if (!put) {
            // The whole entries that made it stay; a torn one goes, and so
            // does what is left of the old index.
            m_failure = put.status();
            m_written += done - done % kIndexEntrySize;
            m_used = 0;
            (void)m_file.truncate(m_written);
            return m_failure;
        }
        done += *put;
    }
    m_written += m_used;
    m_used = 0;
    return Status::success();
}

Status IndexWriter::close()
{
    if (!m_file.isOpen())
        return m_failure;
    Status written = m_failure ? writePending() : m_failure;
    if (written)
        written = m_file.truncate(m_written); // the rest of the old index goes
    Status closed = m_file.close();
    if (!written)
        return written;
    return closed;
}

} // namespace quarvel
