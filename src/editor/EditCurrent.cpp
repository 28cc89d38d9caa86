// Edit Current: one record read from QUARVEL.PRO at the row's sourceIndex,
// edited in the four-page sheet, and written back in place on OK.
#include "editor/AreaEditorController.h"

#include "areas/AreaFile.h"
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
    const int p = m_list.firstSelectedRow();
    // A new row or a clone has no record yet: the list must be saved first.
    // Save renumbers the rows and keeps the selection.
    if (m_list.entry(p).origin.kind != RowOrigin::Kind::FileRecord && !askSaveFirst())
        return;
    const std::uint64_t s = m_list.sourceIndex(p);
    const std::string path = areaFilePath(m_systemDir);

    AreaDefinition record;
    {
        auto file = AreaFile::open(path, AreaFileUse::EditRead);
        if (!file) {
            noteFileFailure();
            showMessage(strings::kUnableToLoad, loadString(strings::kUnableToLoad), MessageIcon::Stop);
            return;
        }
        if (s >= file->recordCount()) {
            noteFileFailure();
            showMessage(-1, texts::recordBeyondEnd(s, file->recordCount()), MessageIcon::Stop);
            return;
        }
        if (Status read = file->readRecord(s, record.bytes()); !read) {
            noteFileFailure();
            showMessage(-1, read.message(), MessageIcon::Stop);
            return;
        }
        (void)file->close(); // the file is not held while the sheet is open
    }

    const CodePages& pages = m_services.codePages;
    AreaSheetRequest request;
    request.caption = areaDisplayName(record, pages);
    if (auto names = readGroupNames(m_systemDir, pages))
        request.groups = groupChooserEntries(*names);
    request.values = pageValuesFromRecord(
        record, request.groups ? std::optional<std::size_t>(request.groups->size()) : std::nullopt, pages);
    const std::optional<AreaPageValues> edited = m_services.propertySheet.editArea(request);
    if (!edited)
        return;
    recordFromPageValues(*edited, request.values, record, pages);

    {
        auto file = AreaFile::open(path, AreaFileUse::EditWrite);
        if (!file) {
            noteFileFailure();
            showMessage(strings::kCannotUpdateRecord, loadString(strings::kCannotUpdateRecord), MessageIcon::Stop);
            return;
        }
        // Shortened while the sheet was open: a write there would make a new record.
        if (s >= file->recordCount()) {
            noteFileFailure();
            showMessage(-1, texts::recordBeyondEnd(s, file->recordCount()), MessageIcon::Stop);
            return;
        }
        // Checked with the file held: changed while the sheet was open, the
        // record at s may be another area's now.
        if (m_rowsFrom) {
            const auto now = file->stamp();
            if (now && now.value() != *m_rowsFrom) {
                noteFileFailure();
                showMessage(-1, std::string(texts::kFileWorkAfterChange), MessageIcon::Error);
                return;
            }
        }
        Status written = file->writeRecord(s, record.bytes());
        Status closed = file->close();
        if (!written || !closed) {
            noteFileFailure();
            showMessage(strings::kCannotUpdateRecord,
                        loadString(strings::kCannotUpdateRecord) + "\n\n" + (written ? closed : written).message(),
                        MessageIcon::Stop);
            return;
        }
        // Read once the file is closed: some file systems set the time of
        // the last write only then.
        noteOwnWrite(fileStampAt(path));
    }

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
