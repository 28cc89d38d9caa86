#include "app/ui/LauncherCommands.h"

#include "app/ui/CWorkingDlg.h"
#include "res/Strings.h"

#include "editor/ui/CAreaEditorDlg.h"
#include "index/FileIndex.h"

namespace quarvel::ui {

void openAreaEditor(const std::string& systemDir, FindMemory& findMemory, SettingsStore& settings, QWidget* launcher)
{
    CAreaEditorDlg dlg(systemDir, findMemory, settings, launcher);
    dlg.exec();
}

void buildIndexOverLauncher(const std::string& systemDir, QWidget* launcher, UserPrompt& prompt)
{
    IndexOutcome outcome;
    {
        CWorkingDlg progress(launcher);
        outcome = buildFileIndex(systemDir, progress);
    }
    const bool silent = outcome.failure == IndexFailure::None || outcome.failure == IndexFailure::AreaFileOpen ||
                        outcome.failure == IndexFailure::IndexCreate;
    if (!silent) {
        prompt.show(Message{-1, outcome.message, loadString(strings::kMessageCaption), MessageIcon::Error,
                            MessageButtons::Ok, MessageAnswer::Ok});
    }
}

} // namespace quarvel::ui
