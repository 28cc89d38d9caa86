#pragma once
// The launcher's two commands that reach into the rest of the program.
#include "editor/ui/DesktopServices.h"

#include <string>

class QWidget;

namespace quarvel::ui {

// ids::kLauncherEditAreas: the File Areas window, modal over the launcher.
void openAreaEditor(const std::string& systemDir, const DesktopServices& desktop, QWidget* launcher);

// ids::kLauncherBuildIndex: builds FILESIDX.VK under a progress window over
// the launcher. Gives the summary of a build that succeeded; a build that
// could not run or failed is shown in a message box with the stop icon, naming
// the file and the reason, and gives an empty text.
std::string buildIndexOverLauncher(const std::string& systemDir, QWidget* launcher, const DesktopServices& desktop);

} // namespace quarvel::ui
