// quarvel: the desktop editor of a Velkaran BBS's file areas.
#include "app/ui/CAreaConfigApp.h"
#include "app/ui/CommandLine.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace quarvel::ui;
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLine commandLine = parseCommandLine(arguments);
    // Answered before any window exists, so they work without a display.
    if (commandLine.help) {
        QCoreApplication core(argc, argv); // for the files' places; no display
        CAreaConfigApp::nameApplication();
        std::fputs((helpText("quarvel") + filesText()).c_str(), stdout);
        return 0;
    }
    if (commandLine.version) {
        std::fputs(versionText().c_str(), stdout);
        return 0;
    }
    CAreaConfigApp app(argc, argv);
    return app.initInstance(commandLine);
}
