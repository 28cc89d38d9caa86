#include "app/ui/CAreaConfigApp.h"

#include "app/ui/CLauncherDlg.h"
#include "app/ui/ResourcePaths.h"
#include "areas/CodePage.h"

#include <QSettings>

#include <cstdio>

namespace quarvel::ui {

namespace {

// The OEM and ANSI code pages of names: QUARVEL_CODEPAGE, else the profile's
// "CodePage" entry (both "OEM" or "OEM,ANSI"), else 437 and 1252.
void applyCodePageSetting()
{
    QString setting = qEnvironmentVariable("QUARVEL_CODEPAGE");
    if (setting.isEmpty())
        setting = QSettings().value(QStringLiteral("CodePage")).toString();
    if (setting.isEmpty())
        return;
    int oem = CodePages::kDefaultOem;
    int ansi = CodePages::kDefaultAnsi;
    if (parseCodePageSetting(setting.toStdString(), oem, ansi))
        CodePages::setActive(oem, ansi);
    else
        std::fprintf(stderr, "quarvel: unknown code page setting \"%s\"; using 437,1252\n",
                     setting.toLocal8Bit().constData());
}

} // namespace

CAreaConfigApp::CAreaConfigApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Quarvel"));
    setApplicationName(QStringLiteral("Quarvel"));
    setApplicationVersion(QStringLiteral(QUARVEL_VERSION));
    setWindowIcon(loadIcon(kLauncherIconPath));
    applyCodePageSetting();
}

int CAreaConfigApp::initInstance(const CommandLine& commandLine)
{
    CLauncherDlg launcher(m_findMemory, commandLine.showLogo);
    launcher.exec();
    return 0;
}

} // namespace quarvel::ui
