#pragma once
// The application object: there is one, built first thing in main(). Its start
// routine runs the launcher modally as the main window; when the launcher
// closes, the program ends. It holds what lives as long as the program and
// every window shares: the message boxes, the settings, the Find window's
// memory and the code pages of names.
#include "app/ui/CommandLine.h"
#include "app/ui/QtSettingsStore.h"
#include "editor/ui/DesktopServices.h"
#include "widgets/QtPrompt.h"

#include <QApplication>

namespace quarvel::ui {

// The OEM and ANSI code pages of names: QUARVEL_CODEPAGE, else the profile's
// "CodePage" entry (both "OEM" or "OEM,ANSI"), else 437 and 1252. A setting
// that names no known pair is told on stderr and gives 437 and 1252.
CodePages codePagesFromSetting(const SettingsStore& settings);

// The drive map: QUARVEL_DRIVES, else the profile's [Paths] Drives entry,
// else none. A map it cannot use gives none, and problem says why.
DriveMap driveMapFromSetting(const SettingsStore& settings, std::string& problem);

// The versions of QUARVEL.PRO each write keeps: QUARVEL_BACKUPS, else the
// profile's [Backup] Keep entry, else 5. A count it cannot use (not 0 to 99)
// is told on stderr and gives 5.
KeptVersions keptVersionsFromSetting(const SettingsStore& settings);

// The BBS system directory: VELKARAN, else the profile's [Paths] SystemDir
// while it names a folder, else none (empty).
std::string systemDirFromSetting(const SettingsStore& settings);

class CAreaConfigApp : public QApplication {
    Q_OBJECT
public:
    CAreaConfigApp(int& argc, char** argv);
    // Gives the application object, of whatever kind, the program's names,
    // which settle where its settings and data live.
    static void nameApplication();

    // Builds the launcher, makes it the main window and runs it; gives the
    // process's exit code.
    int initInstance(const CommandLine& commandLine);
    const DesktopServices& desktop() const { return m_desktop; }

private:
    QtPrompt m_prompt;
    FindMemory m_findMemory;
    QtSettingsStore m_settings;
    CodePages m_codePages;
    std::string m_driveMapProblem; // told once the launcher opens
    DriveMap m_drives;
    DesktopServices m_desktop{.prompt = m_prompt,
                              .settings = m_settings,
                              .findMemory = m_findMemory,
                              .codePages = m_codePages,
                              .drives = m_drives,
                              .keptVersions = keptVersionsFromSetting(m_settings)};
};

} // namespace quarvel::ui
