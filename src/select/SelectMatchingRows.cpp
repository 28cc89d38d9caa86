#include "select/SelectMatchingRows.h"

#include "areas/AreaFile.h"

#include <vector>

namespace quarvel {

Status selectRowsOfPassingRecords(AreaList& list, const NextRecords& next, const RecordTest& test)
{
    // The rows are gathered first and selected at once: a view that shows
    // the list then updates once, whatever the number of scattered rows.
    std::vector<int> passing;
    Status status = Status::success();
    const int rows = list.count();
    int row = 0;
    while (row < rows) {
        auto records = next();
        if (!records) {
            status = records.status();
            break;
        }
        if (records->empty())
            break;
        for (const AreaDefinition& record : *records) {
            if (row == rows)
                break; // records beyond the last row select nothing
            if (test(record))
                passing.push_back(row);
            ++row;
        }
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
        list, [&file] { return file->nextRecords(); }, test);
    (void)file->close();
    if (!scanned)
        return SelectScanOutcome::failure(SelectScanFailure::Read, scanned.message());
    return {};
}

} // namespace quarvel
