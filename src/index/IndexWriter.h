#pragma once
// The entries of a filebase index being written to a file the caller has
// open for writing (the new file of a replacing write), gathered and
// written in large blocks.
#include "index/FileIndexEntry.h"
#include "index/PageBuffer.h"
#include "platform/Result.h"
#include "platform/SharedFile.h"

#include <cstdint>
#include <string>

namespace quarvel {

class IndexWriter {
public:
    explicit IndexWriter(SharedFile& file);
    IndexWriter(const IndexWriter&) = delete;
    IndexWriter& operator=(const IndexWriter&) = delete;

    const std::string& path() const { return m_file.path(); }
    std::uint64_t entries() const { return (m_written + m_used) / kIndexEntrySize; }

    // Entries encoded in place: they are written from entrySlot() on, up to
    // blockEnd(), and kept by commitEntries(end of the last one). An entry
    // may be stored with kEntrySlotSize bytes: there is room for that at the
    // last one too.
    // All three are for a writer without a failure (failure().ok()).
    static constexpr std::size_t kEntrySlotSize = 16;
    std::uint8_t* entrySlot() { return m_pending.data() + m_used; }
    const std::uint8_t* blockEnd() const { return m_pending.data() + m_blockSize; }
    // Writes the block once it is full; false when that failed, failure()
    // then says why.
    bool commitEntries(const std::uint8_t* end)
    {
        m_used = static_cast<std::size_t>(end - m_pending.data());
        return m_used < m_blockSize || writePending().ok();
    }
    const Status& failure() const { return m_failure; }
    // Writes what is gathered; the file stays open.
    Status finish() { return writePending(); }

private:
    Status writePending();

    SharedFile& m_file;
    PageBuffer<std::uint8_t> m_pending; // one block and slack; [0, m_used) gathered
    std::size_t m_blockSize = 0;        // bytes written at a time, whole entries
    std::size_t m_used = 0;
    std::uint64_t m_written = 0;          // bytes in the file
    Status m_failure = Status::success(); // the first write error, sticky
};

} // namespace quarvel
