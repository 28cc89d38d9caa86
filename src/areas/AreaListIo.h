#pragma once
// Load, Save and renumbering of the area list.
#include "areas/AreaList.h"
#include "areas/CodePage.h"
#include "platform/ProgressSink.h"
#include "platform/Result.h"

#include <string>
#include <string_view>

namespace quarvel {

// Appends a row per whole record of QUARVEL.PRO, renumbers, selects row 0.
// Fails, with the list as it was, when the file cannot be opened or read;
// shows no message of its own.
// Names are shown in the ANSI page of pages.
Status loadAreaList(AreaList& list, std::string_view systemDir, ProgressSink& progress, const CodePages& pages);

enum class SaveFailure {
    CannotOpenOriginal, // QUARVEL.PRO could not be opened (a user online): nothing written
    CannotCreateNew,    // QUARVEL.BIN could not be created: nothing written
    Write,              // a read, the write or the replace failed: QUARVEL.PRO as it was
};
// The failure's text names the file and the reason.
using SaveOutcome = Outcome<SaveFailure>;

// Rebuilds QUARVEL.PRO from the rows in order: a row's record is copied from
// the old file by its sourceIndex, or written as zeros for a new row. The new
// file is written to QUARVEL.BIN, flushed to the disk, then renamed over
// QUARVEL.PRO in one step, so QUARVEL.PRO is always either the old file or
// the complete new one. Shows no message of its own; on failure the list is
// unchanged and QUARVEL.BIN is gone.
SaveOutcome saveAreaList(AreaList& list, std::string_view systemDir, ProgressSink& progress, const CodePages& pages);

void renumberAreaList(AreaList& list);

} // namespace quarvel
