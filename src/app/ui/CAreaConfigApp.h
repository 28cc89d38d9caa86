#pragma once
// The application object: there is one, built first thing in main(). Its start
// routine runs the launcher modally as the main window; when the launcher
// closes, the program ends. It holds what lives as long as the program: the
// Find window's memory and the settings.
#include "app/ui/CommandLine.h"
#include "app/ui/QtSettingsStore.h"
#include "editor/AreaEditorController.h"

#include <QApplication>

namespace quarvel::ui {

class CAreaConfigApp : public QApplication {
    Q_OBJECT
public:
    CAreaConfigApp(int& argc, char** argv);

    // Builds the launcher, makes it the main window and runs it; gives the
    // process's exit code.
    int initInstance(const CommandLine& commandLine);
    FindMemory& findMemory() { return m_findMemory; }
    SettingsStore& settings() { return m_settings; }

private:
    FindMemory m_findMemory;
    QtSettingsStore m_settings;
};

} // namespace quarvel::ui
