#pragma once
// The filebase index FILESIDX.VK: one 15-byte entry per file named in the
// listing file of each area, with the number of its area (its record's
// position in QUARVEL.PRO, counted from 1). Rebuilt from nothing on every run
// into FILESIDX.BIN beside it, which replaces FILESIDX.VK in one atomic step
// when it is complete: a build that fails or is killed leaves the old index
// whole, and a reader sees the old index or the whole new one.
#include "areas/CodePage.h"
#include "index/FileIndexEntry.h"
#include "index/IndexWriter.h"
#include "index/ListingReader.h"
#include "platform/DrivePaths.h"
#include "platform/ProgressSink.h"
#include "platform/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quarvel {

enum class IndexFailure {
    AreaFileOpen, // QUARVEL.PRO cannot be opened: nothing written
    IndexCreate,  // FILESIDX.VK cannot be locked or the new one created: the old index untouched
    ReadWrite,    // a read or write error ended the build: the old index untouched
    TooManyAreas, // more than kMaxIndexAreas records: the old index untouched
};

// What a build that succeeded did.
struct IndexCounts {
    std::uint64_t areas = 0;               // records scanned, empty definitions included
    std::uint64_t entries = 0;             // entries written
    std::uint64_t missingListings = 0;     // non-empty areas whose listing is not there as a regular file
    std::uint64_t unresolvedPaths = 0;     // listing paths on an unmapped drive, or ambiguous
    std::uint64_t areasWithoutListing = 0; // non-empty areas with no listing path at all
    // Non-empty areas whose listing is a regular file that could not be
    // opened for reading: another program holds it open for writing (a
    // user uploading), or this user may not read it.
    std::uint64_t unreadableListings = 0;
};

// The failure's text names the file and the reason.
using IndexOutcome = Outcome<IndexFailure, IndexCounts>;

// Scans QUARVEL.PRO in systemDir and writes FILESIDX.VK next to it. The
// progress window shows each area's name in the ANSI page of pages. The
// listing paths are resolved through drives (see PathResolver).
IndexOutcome buildFileIndex(std::string_view systemDir, ProgressSink& progress, const CodePages& pages,
                            const DriveMap& drives = DriveMap());

// What a build that succeeded did, in one line for the user: "Index built:
// 4,870,211 files in 9,874 areas; 126 listings not found, 2 not opened
// (quarvel-cli check lists them); 3 areas without a listing".
std::string indexSummary(const IndexCounts& counts);

// Appends the entries of one listing (a host path) to the index; gives
// whether the listing could be opened. A listing that cannot be opened (missing, locked, no
// regular file) adds nothing and is no failure; a read or write error is one.
// The reader's buffer is reused from call to call.
Result<bool> indexListing(const std::string& listingPath, std::uint16_t areaNumber, IndexWriter& index,
                          ListingReader& reader);

} // namespace quarvel
