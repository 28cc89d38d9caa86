// Edit / Add Areas from Folders...: the areas of a folder tree, one list
// command, so that one Undo takes the whole addition back.
#include "editor/AreaEditorController.h"
#include "editor/FolderAreas.h"
#include "res/Strings.h"

#include <algorithm>

namespace quarvel {

void AreaEditorController::addAreasFromFolders()
{
    const std::optional<AreaFolderChoice> choice = m_services.fileChooser.chooseAreaFolder();
    if (!choice)
        return;
    PathResolver paths(m_services.drives, m_services.codePages.oemCharacters());
    Result<FolderAreas> found = collectFolderAreas(*choice, paths, m_services.codePages);
    if (!found) {
        showMessage(-1, found.message(), MessageIcon::Exclamation);
        return;
    }
    // All or nothing: part of a tree, cut where the limit fell, is no
    // board anyone asked for.
    if (m_list.count() + static_cast<long long>(found->areas.size()) > kMaxAreas) {
        showMessage(strings::kAreaLimit, loadString(strings::kAreaLimit), MessageIcon::Exclamation);
        return;
    }
    if (!found->areas.empty()) {
        const StepScope scope(*this);
        const int first = std::max(0, m_list.caret());
        std::vector<AreaListEntry> rows;
        rows.reserve(found->areas.size());
        for (const AreaDefinition& area : found->areas) {
            AreaListEntry& entry = rows.emplace_back();
            entry.text = areaRowText(area, m_services.codePages);
            entry.sourceIndex = kNewAreaTag;
            entry.origin = RowOrigin::madeOf(area);
        }
        const int added = static_cast<int>(rows.size());
        m_list.setAllSelected(false);
        step().insertRows(m_list, first, std::move(rows));
        m_list.selectRange(first, first + added - 1);
        m_list.setCaret(first);
        m_services.view.scrollToRow(first);
        setDirty(true);
        updateSelectionState();
    }
    m_services.view.focusList();
    showMessage(-1, folderAreasAdded(*found, choice->folder, choice->listingName), MessageIcon::Information);
}

} // namespace quarvel
