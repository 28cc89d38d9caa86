#pragma once
// Load, Save and renumbering of the area list.
#include "areas/AreaList.h"
#include "platform/ProgressSink.h"
#include "platform/Result.h"
#include "platform/UserPrompt.h"

#include <string>
#include <string_view>

namespace quarvel {

inline constexpr std::string_view kEmptyAreaProgressText = "<empty area>";

// Appends a row per whole record of QUARVEL.PRO, renumbers, selects row 0.
// Fails, with the list as it was, when the file cannot be opened or read;
// shows no message of its own.
Status loadAreaList(AreaList& list, std::string_view systemDir, ProgressSink& progress);

// Rebuilds QUARVEL.PRO from the rows in order: a row's record is copied from
// the old file by its sourceIndex, or written as zeros for a new row. The new
// file is written to QUARVEL.BIN, flushed to the disk, then renamed over
// QUARVEL.PRO in one step, so QUARVEL.PRO is always either the old file or
// the complete new one. Reports its own failures through prompt (with the
// given caption) and gives true only when QUARVEL.PRO was replaced; on
// failure the list is unchanged and QUARVEL.BIN is gone.
bool saveAreaList(AreaList& list, std::string_view systemDir, ProgressSink& progress, UserPrompt& prompt,
                  const std::string& caption);

void renumberAreaList(AreaList& list);

}  // namespace quarvel
