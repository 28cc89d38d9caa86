#pragma once
// What the desktop's windows share for as long as the program runs: the
// application object holds it and hands it to the launcher, which hands it to
// each window it opens. Tests hand in their own.
#include "areas/CodePage.h"
#include "editor/AreaEditorController.h"
#include "editor/ui/HelpWindows.h"
#include "platform/DrivePaths.h"
#include "platform/SettingsStore.h"
#include "platform/UserPrompt.h"

namespace quarvel::ui {

struct DesktopServices {
    UserPrompt& prompt;                   // every message box and beep
    SettingsStore& settings;              // the profile
    FindMemory& findMemory;               // the Find window's last text
    const CodePages& codePages;           // names on the screen and typed names
    HelpWindows* help = nullptr;          // the Help menu's About box and tip; none: those items do nothing
    const DriveMap& drives = kNoDriveMap; // the folders of the DOS drives the records name
    // The Select by dialogs' ports; none: the window's own dialogs. Tests hand
    // in fakes that answer at once.
    SelectGroupPort* selectGroup = nullptr;
    SelectLevelPort* selectLevel = nullptr;
    SelectTypePort* selectType = nullptr;
    KeptVersions keptVersions = {}; // the versions of QUARVEL.PRO each write keeps
};

} // namespace quarvel::ui
