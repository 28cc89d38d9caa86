#include "app/ui/LauncherCommands.h"

#include "app/ui/AppHelpWindows.h"
#include "res/Strings.h"
#include "res/Texts.h"

#include "editor/ui/AnsiOnScreen.h"
#include "editor/ui/CAreaEditorDlg.h"
#include "index/FileIndex.h"

namespace quarvel::ui {

void openAreaEditor(const std::string& systemDir, const DesktopServices& desktop, QWidget* launcher)
{
    DesktopServices withHelp = desktop;
    AppHelpWindows help(desktop);
    withHelp.help = &help;
    CAreaEditorDlg dlg(systemDir, withHelp, launcher);
    dlg.exec();
}

std::string buildIndexOverLauncher(const std::string& systemDir, QWidget* launcher, const DesktopServices& desktop)
{
    IndexOutcome outcome;
    {
        // Each step reads a whole listing, of any size and on any share, so
        // any step may be the long one: the window shows from the start.
        CWorkingDlg progress(launcher, ansiOnScreen(desktop.codePages), ProgressWindow::kShownAtOpen);
        outcome = buildFileIndex(systemDir, progress, desktop.codePages, desktop.drives);
    }
    if (outcome.ok())
        return indexSummary(*outcome);
    // A sysop who pressed the button must learn that no index was built,
    // whatever stopped it (the BBS holding QUARVEL.PRO or FILESIDX.VK too).
    desktop.prompt.show(Message{-1, texts::tr(texts::kIndexNotBuilt) + "\n\n" + outcome.message() + ".",
                                loadString(strings::kMessageCaption), MessageIcon::Stop, MessageButtons::Ok,
                                MessageAnswer::Ok});
    return {};
}

} // namespace quarvel::ui
