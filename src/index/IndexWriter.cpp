#include "index/IndexWriter.h"

namespace quarvel {

namespace {
constexpr std::size_t kBlockEntries = 65536; // 960 KB per write
}

IndexWriter::IndexWriter(SharedFile& file)
    : m_file(file), m_pending(kBlockEntries * kIndexEntrySize - kIndexEntrySize + kEntrySlotSize),
      m_blockSize(kBlockEntries * kIndexEntrySize)
{
}

Status IndexWriter::writePending()
{
    if (!m_failure)
        return m_failure;
    if (Status s = m_file.write(m_pending.data(), m_used); !s) {
        m_failure = s;
        return m_failure;
    }
    // The disk writes each block while the next is built, so the flush at
    // the end waits for little more than the last one.
    m_file.startWriteback(m_written, m_used);
    m_written += m_used;
    m_used = 0;
    return Status::success();
}

} // namespace quarvel
