#pragma once
// The filebase index FILESIDX.VK: one 15-byte entry per file named in the
// listing file of each area, with the number of its area (its record's
// position in QUARVEL.PRO, counted from 1). Rebuilt from nothing on every run:
// the old file is overwritten from its start and cut to the new entries.
#include "index/FileIndexEntry.h"
#include "index/IndexWriter.h"
#include "index/ListingReader.h"
#include "platform/ProgressSink.h"
#include "platform/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quarvel {

enum class IndexFailure {
    None,
    AreaFileOpen, // QUARVEL.PRO cannot be opened: nothing written
    IndexCreate,  // FILESIDX.VK cannot be created: the old index untouched
    ReadWrite,    // a read or write error ended the build: whole entries before it kept
    TooManyAreas, // more than kMaxIndexAreas records: nothing written
};

struct IndexOutcome {
    IndexFailure failure = IndexFailure::None;
    std::string message;       // names the file and the reason
    std::uint64_t areas = 0;   // records scanned, empty definitions included
    std::uint64_t entries = 0; // entries written
    bool ok() const { return failure == IndexFailure::None; }
};

// Scans QUARVEL.PRO in systemDir and writes FILESIDX.VK next to it.
IndexOutcome buildFileIndex(std::string_view systemDir, ProgressSink& progress);

// Appends the entries of one listing to the index. A listing that cannot be
// opened adds nothing and is no failure; a read or write error is one.
// The reader's buffer is reused from call to call.
Status indexListing(std::string_view listingPath, std::uint16_t areaNumber, IndexWriter& index, ListingReader& reader);

} // namespace quarvel
