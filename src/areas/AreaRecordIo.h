#pragma once
// The commands that work on QUARVEL.PRO by record position: one record read
// and written back in place (Edit Current), and every selected row's record
// rewritten in one pass (the Global Area Editor). Each takes the stamp of
// the file the rows stand for, when there is one, and checks it on the file
// it holds: when another program has written QUARVEL.PRO or put another file
// in its place, the record at a row's position may be another area's, and
// nothing is written.
#include "areas/AreaDefinition.h"
#include "areas/AreaJournal.h"
#include "areas/AreaList.h"
#include "areas/AreaVersions.h"
#include "platform/ProgressSink.h"
#include "platform/Result.h"
#include "platform/SharedFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace quarvel {

enum class RecordIoFailure {
    CannotOpen, // QUARVEL.PRO could not be opened or held (a user online, no write permission): nothing written
    Changed,    // QUARVEL.PRO is no longer the file the rows stand for: nothing written
    BeyondEnd,  // the file has no record at the position: nothing written
    ReadWrite,  // a read or the write failed; a pass's failure changes nothing
};
// The failure's text names the file and the reason.
template <class Value = std::monostate> using RecordIoOutcome = Outcome<RecordIoFailure, Value>;

// Record index of QUARVEL.PRO in systemDir, read denying writers.
RecordIoOutcome<AreaDefinition> readAreaRecord(std::string_view systemDir, std::uint64_t index,
                                               const std::optional<FileStamp>& rowsFrom = std::nullopt);

// Writes record back at index, in place, holding the file exclusively; gives
// the stamp of the file after the write. A record that changes keeps the
// file as it was as QUARVEL.P01 first (kept); a version that cannot be made
// is ReadWrite, nothing written.
RecordIoOutcome<FileStamp> writeAreaRecord(std::string_view systemDir, std::uint64_t index,
                                           const AreaDefinition& record,
                                           const std::optional<FileStamp>& rowsFrom = std::nullopt,
                                           KeptVersions kept = {});

// The pass: the record of row i is record i of QUARVEL.PRO (the list is
// saved). change is made to every selected row's record; the progress
// window shows each row's text and steps for every row, selected or not.
// All or nothing: QUARVEL.PRO is held against writers from the read to the
// rename, the changed file is written to QUARVEL.BIN, flushed and renamed
// over it, so a pass that fails or is killed leaves every area as it was,
// and the BBS reads either all the old records or all the new ones. Every
// byte the pass does not change, a partial last record included, stays as
// it was. Gives the stamp of the new file. The list is not changed.
// Where a holder keeps the rename out (a BBS on Windows that holds the file
// without sharing delete), the changed records are written in place under
// the journal of AreaJournal.h, with the same all-or-nothing outcome; atStep
// sees each step of that write (a test stops it there). Either way the file
// as it was is first kept as QUARVEL.P01 (kept); a version that cannot be
// made is ReadWrite, nothing written.
RecordIoOutcome<FileStamp> rewriteSelectedRecords(std::string_view systemDir, const AreaList& list,
                                                  const std::function<void(AreaDefinition&)>& change,
                                                  ProgressSink& progress,
                                                  const std::optional<FileStamp>& rowsFrom = std::nullopt,
                                                  const InPlaceStepHook& atStep = {}, KeptVersions kept = {});

} // namespace quarvel
