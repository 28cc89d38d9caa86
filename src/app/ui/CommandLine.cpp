/*
 * Reduces the program's arguments to three flags and composes the texts that --help and --version
 * print. Parsing depends on nothing but the argument list, so it can run before any application
 * object exists. The file list is separate from the help text because it looks up real paths for
 * the current user.
 */
#include "app/ui/CommandLine.h"

#include "app/TipsFile.h"
#include "app/ui/CDailyTipDlg.h"
#include "app/ui/QtSettingsStore.h"
#include "res/Texts.h"

#include <algorithm>
#include <cctype>

namespace quarvel::ui {

namespace {

std::string lowered(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for a negative int other than
    // EOF, which a plain char above 0x7F can become.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "-x", "/x" and "--x" all name the switch x.
std::string switchName(const std::string& argument)
{
    // Two dashes are tested first; otherwise "--help" would lose only one and give "-help", which
    // matches no switch.
    if (argument.rfind("--", 0) == 0) {
        return lowered(argument.substr(2));
    }
    if (!argument.empty() && (argument[0] == '-' || argument[0] == '/')) {
        return lowered(argument.substr(1));
    }
    // A plain argument gives the empty name, as a lone "-", "/" or "--" does, and parseCommandLine
    // matches no switch with it.
    return {};
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    for (const std::string& argument : arguments) {
        const std::string name = switchName(argument);
        if (name == "nologo") {
            line.showLogo = false;
        } else if (name == "help" || name == "h" || name == "?") {
            line.help = true;
        } else if (name == "version") {
            line.version = true;
        }
    }
    return line;
}

std::string helpText(const std::string& programName)
{
    return "Usage: " + programName +
           " [--nologo]\n"
           "Edits the file areas of a Velkaran BBS and builds its filebase index.\n"
           "\n"
           "  --nologo    start without the start-up picture and tip (also -nologo, /nologo)\n"
           "  --help      show this text and exit\n"
           "  --version   show the version and exit\n"
           "\n"
           "The BBS system directory is taken from the environment variable VELKARAN. Without it\n"
           "(started from the desktop's menu) the program says \"VELKARAN environment not set!\" and\n"
           "offers \"Choose the system directory...\"; the folder chosen is kept as SystemDir in the\n"
           "[Paths] section of the settings file and used whenever VELKARAN is not set. VELKARAN,\n"
           "when set, wins.\n";
}

std::string filesText()
{
    // The leading newline leaves a blank line behind the help text, which main prints directly
    // before this.
    std::string text = "\nFiles:\n  settings   " + QtSettingsStore::userProfilePath().toStdString() + "\n";
    const std::vector<std::string> tips = CDailyTipDlg::defaultTipsFiles();
    if (const auto found = openTipsFile(tips)) {
        text += "  tips       " + found->path + "\n";
    } else {
        text += "  tips       none found; looked for";
        for (const std::string& path : tips)
            text += " " + path;
        text += "\n";
    }
    return text;
}

std::string versionText()
{
    return texts::versionLine("quarvel", QUARVEL_VERSION) + "\n";
}

} // namespace quarvel::ui
