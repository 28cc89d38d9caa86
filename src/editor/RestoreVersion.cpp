// File / Restore Previous Version...: a version kept beside QUARVEL.PRO put
// back in its place, as Import puts an export.
#include "areas/AreaImport.h"
#include "editor/AreaEditorController.h"
#include "editor/VersionChooser.h"
#include "res/Strings.h"
#include "res/Texts.h"

namespace quarvel {

namespace {
class NoVersionChosen final : public VersionChooserPort {
public:
    std::optional<int> chooseVersion(const std::vector<AreaVersionSummary>&) override { return std::nullopt; }
};
} // namespace

VersionChooserPort& noVersionChooser()
{
    static NoVersionChosen none; // holds nothing: every use is cancelled
    return none;
}

void AreaEditorController::restoreVersion()
{
    const std::vector<AreaVersionSummary> versions = summarizeAreaVersions(m_systemDir);
    if (versions.empty()) {
        showMessage(-1, texts::noVersionsKept(m_systemDir), MessageIcon::Information);
        return;
    }
    const std::optional<int> number = m_services.versionChooser.chooseVersion(versions);
    if (!number)
        return;
    auto image = readAreaVersion(m_systemDir, *number);
    if (!image) {
        noteFileFailure();
        showMessage(-1, texts::versionNotRestored(image.message()), MessageIcon::Error);
        return;
    }
    if (!mayDiscardChanges(strings::kSaveBeforeReload))
        return;
    const ImportOutcome restored = importAreaFile(m_systemDir, *image, m_services.keptVersions);
    if (!restored) {
        noteFileFailure();
        showMessage(-1, texts::versionNotRestored(restored.message()), MessageIcon::Error);
        return; // the list and the file are as they were
    }
    if (!loadReplacedFile())
        return;
    m_services.view.showStatusText(texts::versionRestored(areaVersionFileName(*number), restored->recordsAfter));
}

} // namespace quarvel
