#pragma once
// The program's command line: the switches a user can give, and the texts of
// --help and --version. Arguments it does not know are ignored, as the
// desktop's own start-up does.
#include <string>
#include <vector>

namespace quarvel::ui {

struct CommandLine {
    bool showLogo = true; // -nologo, /nologo or --nologo turn the start-up logo off
    bool help = false;
    bool version = false;
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments); // without the program name
std::string helpText(const std::string& programName);
std::string versionText();
// The files the program would use now, for the end of --help: the settings
// file and the tips file it finds (or where it looked). Needs the
// application object (a QCoreApplication is enough), named as the program's.
std::string filesText();

} // namespace quarvel::ui
