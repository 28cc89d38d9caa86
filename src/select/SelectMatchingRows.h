#pragma once
// The scan that the three Select by commands share: the records of
// QUARVEL.PRO are tested in file order and row i is selected when record i
// passes. Rows are only ever selected here, never deselected; a record at a
// position that has no row selects nothing.
#include "areas/AreaDefinition.h"
#include "areas/AreaList.h"
#include "platform/Result.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace quarvel {

using RecordTest = std::function<bool(const AreaDefinition&)>;

enum class SelectScanFailure {
    Open, // QUARVEL.PRO could not be opened (missing, or held for writing by the BBS)
    Read, // a read error after the open ended the scan
};

// For a read error the text is the reason, naming the file.
using SelectScanOutcome = Outcome<SelectScanFailure>;

// Opens QUARVEL.PRO of systemDir for reading with writers denied. When it
// cannot be opened, nothing changes. Otherwise clearSelection runs (the
// window's Unselect All), then the file is read in one pass of large reads
// and the rows of the passing records are selected in one change, as far as
// the scan got when a read fails.
SelectScanOutcome selectMatchingRows(AreaList& list, std::string_view systemDir, const RecordTest& test,
                                     const std::function<void()>& clearSelection);

// The scan itself over any source of records: next gives the next records in
// file order, none at the end, or a failure, which ends the scan after the
// rows found before it have been selected.
using NextRecords = std::function<Result<std::span<const AreaDefinition>>()>;
Status selectRowsOfPassingRecords(AreaList& list, const NextRecords& next, const RecordTest& test);

} // namespace quarvel
