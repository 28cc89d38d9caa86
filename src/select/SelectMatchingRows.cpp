#include "select/SelectMatchingRows.h"

#include "areas/AreaFile.h"

#include <cstring>
#include <vector>

namespace quarvel {

Status selectRowsOfPassingRecords(AreaList& list, const NextRecord& next, const RecordTest& test)
{
    // The rows are gathered first and selected at once: a view that shows
    // the list then updates once, whatever the number of scattered rows.
    std::vector<int> passing;
    Status status = Status::success();
    AreaDefinition record; // one copy of each record's bytes, into the same place
    for (int row = 0; row < list.count(); ++row) {
        auto bytes = next();
        if (!bytes) {
            status = bytes.status();
            break;
        }
        if (*bytes == nullptr)
            break;
        std::memcpy(record.bytes().data(), *bytes, kAreaRecordSize);
        if (test(record))
            passing.push_back(row);
    }
    list.selectRows(passing);
    return status;
}

SelectScanOutcome selectMatchingRows(AreaList& list, std::string_view systemDir, const RecordTest& test,
                                     const std::function<void()>& clearSelection)
{
    auto file = AreaFile::open(areaFilePath(systemDir), AreaFileUse::Select);
    if (!file)
        return SelectScanOutcome::failure(SelectScanFailure::Open, file.message());
    clearSelection();
    const Status scanned = selectRowsOfPassingRecords(
        list, [&file] { return file->nextRecord(); }, test);
    (void)file->close();
    if (!scanned)
        return SelectScanOutcome::failure(SelectScanFailure::Read, scanned.message());
    return {};
}

} // namespace quarvel
