/*
 * Reads the program's start-up settings and runs the launcher with them. Each reader asks its
 * environment variable first and the profile entry second; an empty value counts as not set and
 * falls through to the next source. The constructor calls the readers while its members are built,
 * except systemDirFromSetting, which the launcher calls when it initialises. A drive map problem
 * found during construction waits in m_driveMapProblem until initInstance shows it, before the
 * launcher opens.
 */
#include "app/ui/CAreaConfigApp.h"

#include "app/Profile.h"
#include "app/ui/CLauncherDlg.h"
#include "areas/CodePage.h"
#include "platform/ProcessStart.h"
#include "platform/SystemFacts.h"
#include "res/Strings.h"
#include "res/Translation.h"
#include "widgets/ResourcePaths.h"
#include "widgets/Translations.h"

#include <QFileInfo>

#include <cstdio>

namespace quarvel::ui {

CodePages codePagesFromSetting(const SettingsStore& settings)
{
    QString setting = qEnvironmentVariable("QUARVEL_CODEPAGE");
    if (setting.isEmpty())
        setting = QString::fromStdString(settings.readText(profile::kGeneralSection, profile::kCodePage));
    if (setting.isEmpty()) {
        // Without a setting, the system's own pages where it has them (Windows).
        if (const auto system = systemCodePages()) {
            // A system pair that CodePages finds not valid is passed over without a message, and
            // the defaults below are used.
            if (CodePages pages = CodePages::make(system->oem, system->ansi); pages.valid())
                return pages;
        }
        return CodePages::defaults();
    }
    int oem = CodePages::kDefaultOem;
    int ansi = CodePages::kDefaultAnsi;
    if (parseCodePageSetting(setting.toStdString(), oem, ansi))
        return CodePages::make(oem, ansi);
    std::fprintf(stderr, "quarvel: unknown code page setting \"%s\"; using 437,1252\n",
                 setting.toLocal8Bit().constData());
    return CodePages::defaults();
}

DriveMap driveMapFromSetting(const SettingsStore& settings, std::string& problem)
{
    // Only data() is passed, without a length, so kDriveMapVariable must be null-terminated.
    std::string setting = qEnvironmentVariable(kDriveMapVariable.data()).toStdString();
    if (setting.empty())
        setting = settings.readText(profile::kPathsSection, profile::kDrives);
    auto map = DriveMap::parse(setting);
    if (map)
        return std::move(*map);
    // On success problem is left as it was, so the caller must pass it in empty.
    problem = map.message();
    return DriveMap();
}

KeptVersions keptVersionsFromSetting(const SettingsStore& settings)
{
    std::string setting = environmentValue(kKeptVersionsVariable).value_or(std::string());
    if (setting.empty())
        setting = settings.readText(profile::kBackupSection, profile::kBackupKeep);
    if (setting.empty())
        return {};
    // The test is whether a count was parsed, not its value: "0" gives KeptVersions{0}, not the
    // default.
    if (const auto count = parseKeptVersions(setting))
        return KeptVersions{*count};
    std::fprintf(stderr, "quarvel: unknown number of versions to keep \"%s\" (0 to 99); keeping %d\n", setting.c_str(),
                 kDefaultKeptVersions);
    return {};
}

std::string systemDirFromSetting(const SettingsStore& settings)
{
    // VELKARAN is returned as it stands, without the folder check that the profile's entry gets
    // below.
    if (const auto velkaran = environmentValue("VELKARAN"); velkaran && !velkaran->empty())
        return *velkaran;
    const std::string chosen = settings.readText(profile::kPathsSection, profile::kSystemDir);
    // A folder that is gone (a share not mounted now) is asked for again.
    if (!chosen.empty() && QFileInfo(QString::fromStdString(chosen)).isDir())
        return chosen;
    return {};
}

// Members are built in the order the header declares them: m_settings before the readers that use
// it, and m_driveMapProblem before m_drives, whose reader writes into it. Declared after m_drives,
// the string would be written to before it existed.
CAreaConfigApp::CAreaConfigApp(int& argc, char** argv)
    : QApplication(argc, argv), m_settings(QtSettingsStore::userProfilePath()),
      m_codePages(codePagesFromSetting(m_settings)), m_drives(driveMapFromSetting(m_settings, m_driveMapProblem))
{
    nameApplication();
    installTranslations();
    setWindowIcon(loadIcon(kLauncherIconPath));
}

void CAreaConfigApp::nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quarvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Quarvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUARVEL_VERSION));
}

int CAreaConfigApp::initInstance(const CommandLine& commandLine)
{
    if (!m_driveMapProblem.empty()) {
        // Said once; the program then runs as without a map.
        m_prompt.show(Message{
            -1,
            texts::filled(QCoreApplication::translate("quarvel::ui::CAreaConfigApp",
                                                      "The drive map cannot be used: %1.\n\nThe paths of the areas are "
                                                      "taken as they are stored.")
                              .toStdString(),
                          {m_driveMapProblem}),
            loadString(strings::kMessageCaption), MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok});
    }
    // The launcher's result is dropped: the exit code is 0 even when it closes for want of a
    // system directory.
    CLauncherDlg launcher(m_desktop, commandLine.showLogo);
    launcher.exec();
    return 0;
}

} // namespace quarvel::ui
