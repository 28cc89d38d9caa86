#pragma once
// Load, Save and renumbering of the area list.
#include "areas/AreaList.h"
#include "areas/AreaVersions.h"
#include "areas/CodePage.h"
#include "platform/ProgressSink.h"
#include "platform/Result.h"
#include "platform/SharedFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarvel {

// Appends a row per whole record of QUARVEL.PRO, renumbers, selects row 0,
// and gives the stamp of the file the rows were read from.
// Fails, with the list as it was, when the file cannot be opened or read;
// shows no message of its own.
// Names are shown in the ANSI page of pages.
Result<FileStamp> loadAreaList(AreaList& list, std::string_view systemDir, ProgressSink& progress,
                               const CodePages& pages);

enum class SaveFailure {
    CannotOpenOriginal, // QUARVEL.PRO could not be opened (a user online): nothing written
    CannotCreateNew,    // QUARVEL.BIN could not be created: nothing written
    Write,              // a read, the write or the replace failed: QUARVEL.PRO as it was
    Changed,            // QUARVEL.PRO is no longer the file the rows stand for: nothing written
};
// The failure's text names the file and the reason; success gives the stamp
// of the new QUARVEL.PRO.
using SaveOutcome = Outcome<SaveFailure, FileStamp>;

// Rebuilds QUARVEL.PRO from the rows in order: a row's record is copied from
// the old file by its sourceIndex, written as its own record for a row made
// whole (Add Areas from Folders), or written as zeros for a new row. The new
// file is written to QUARVEL.BIN, flushed to the disk, then renamed over
// QUARVEL.PRO in one step, so QUARVEL.PRO is always either the old file or
// the complete new one. Shows no message of its own; on failure the list is
// unchanged and QUARVEL.BIN is gone.
// rowsFrom: the stamp of the file the rows' records were read from. When
// QUARVEL.PRO is another file or version now (another program wrote it or put
// a file in its place), its records may no longer be the rows' records, and
// Save fails with Changed before it writes anything.
// kept: the file replaced is first kept as QUARVEL.P01 (AreaVersions.h); a
// version that cannot be made fails the Save with Write.
SaveOutcome saveAreaList(AreaList& list, std::string_view systemDir, ProgressSink& progress, const CodePages& pages,
                         const std::optional<FileStamp>& rowsFrom = std::nullopt, KeptVersions kept = {});

void renumberAreaList(AreaList& list);

} // namespace quarvel
