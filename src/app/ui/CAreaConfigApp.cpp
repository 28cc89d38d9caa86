#include "app/ui/CAreaConfigApp.h"

#include "app/ui/CLauncherDlg.h"
#include "app/ui/ResourcePaths.h"

namespace quarvel::ui {

CAreaConfigApp::CAreaConfigApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quarvel"));
    setApplicationVersion(QStringLiteral(QUARVEL_VERSION));
    setWindowIcon(loadIcon(kLauncherIconPath));
}

int CAreaConfigApp::initInstance(const CommandLine& commandLine)
{
    CLauncherDlg launcher(m_findMemory, commandLine.showLogo);
    launcher.exec();
    return 0;
}

} // namespace quarvel::ui
