#include "index/IndexWriter.h"

#include "platform/FileSystem.h"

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
    auto file = SharedFile::open(path, FileAccess::Write, FileShare::Exclusive, FileCreation::CreateOrTruncate);
    if (!file)
        return file.status();
    return IndexWriter(std::move(*file));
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

Status IndexWriter::close()
{
    if (!m_file.isOpen())
        return m_failure;
    Status written = writePending();
    Status closed = m_file.close();
    return written ? closed : written;
}

Status IndexWriter::commit(const std::string& target)
{
    Status done = writePending();
    if (done)
        done = m_file.flush();
    if (done)
        done = m_file.replace(target);
    if (done)
        (void)m_file.close(); // written, flushed and in place
    return done;
}

void IndexWriter::discard()
{
    if (!m_file.isOpen())
        return;
    (void)removeFile(m_file.path()); // removed while still locked: no other build can have opened it
    (void)m_file.close();
}

} // namespace quarvel
