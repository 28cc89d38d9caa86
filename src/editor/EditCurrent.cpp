// Edit Current: one record read from QUARVEL.PRO at the row's sourceIndex,
// edited in the four-page sheet, and written back in place on OK.
#include "editor/AreaEditorController.h"

#include "areas/AreaRecordIo.h"
#include "areas/CodePage.h"
#include "areas/GroupDefinitions.h"
#include "props/AreaPageMapping.h"
#include "props/AreaPropertySheet.h"
#include "res/Strings.h"
#include "res/Texts.h"

namespace quarvel {

void AreaEditorController::editCurrentArea()
{
    if (m_list.selectedCount() != 1) {
        showMessage(strings::kEditNeedsOne, loadString(strings::kEditNeedsOne), MessageIcon::Exclamation);
        return;
    }
    if (!fileWorkAllowed())
        return;
    // The one selected row is the caret row after a click: no scan then.
    const int caret = m_list.caret();
    const int p = caret >= 0 && m_list.isSelected(caret) ? caret : m_list.firstSelectedRow();
    // A new row or a clone has no record yet: the list must be saved first.
    // Save renumbers the rows and keeps the selection.
    if (m_list.entry(p).origin.kind != RowOrigin::Kind::FileRecord && !askSaveFirst())
        return;
    const std::uint64_t s = m_list.sourceIndex(p);

    auto read = readAreaRecord(m_systemDir, s, m_rowsFrom);
    if (!read) {
        reportRecordFailure(*read.kind(), read.message(), strings::kUnableToLoad, MessageIcon::Stop);
        return;
    }
    AreaDefinition record = read.value();

    const CodePages& pages = m_services.codePages;
    AreaSheetRequest request;
    request.caption = areaDisplayName(record, pages);
    if (auto names = readGroupNames(m_systemDir, pages))
        request.groups = groupChooserEntries(std::move(*names));
    request.values = pageValuesFromRecord(
        record, request.groups ? std::optional<std::size_t>(request.groups->size()) : std::nullopt, pages);
    const std::optional<AreaPageValues> edited = m_services.propertySheet.editArea(request);
    if (!edited)
        return;
    recordFromPageValues(*edited, request.values, record, pages);

    // Changed while the sheet was open, the record at s may be another
    // area's now: the write checks on the file it holds.
    if (!fileWorkAllowed())
        return;
    const auto written = writeAreaRecord(m_systemDir, s, record, m_rowsFrom, m_services.keptVersions);
    if (written.kind() == RecordIoFailure::ReadWrite) {
        noteFileFailure();
        showMessage(strings::kCannotUpdateRecord, loadString(strings::kCannotUpdateRecord) + "\n\n" + written.message(),
                    MessageIcon::Stop);
        return;
    }
    if (!written) {
        reportRecordFailure(*written.kind(), written.message(), strings::kCannotUpdateRecord, MessageIcon::Stop);
        return;
    }
    noteOwnWrite(written.value());
    forgetHistory(); // the steps hold the row as it was

    AreaListEntry row;
    row.text = areaRowText(record, pages);
    row.sourceIndex = static_cast<std::uint32_t>(s);
    row.origin = RowOrigin::fileRecord();
    m_list.setRowContent(p, std::move(row));
    m_list.setCaret(p);
    m_services.view.scrollToRow(p);
    m_list.setSelected(p, true);
    m_services.view.focusList();
}

} // namespace quarvel
