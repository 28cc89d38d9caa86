#pragma once
// The whole of quarvel-cli behind main(): parses the global options, finds
// the system directory and the verb, and runs it on the given streams.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::cli {

// Gives the value of an environment variable, or nothing when it is not set.
using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

struct CliStreams {
    std::ostream& out;
    std::ostream& err;
    std::istream& in;
    bool errIsTerminal = false;
    bool inIsTerminal = false;
};

inline constexpr std::string_view kSystemDirVariable = "VELKARAN";
inline constexpr std::string_view kCodePageVariable = "QUARVEL_CODEPAGE";

// What the command line follows on the system it runs on. On Windows its
// help names %VELKARAN% and quotes as cmd does, with double quotes; /? asks
// for help; a drive map is not used (stored paths open as they are), and an
// argument with a double quote in it (the \" of a folder ending in a
// backslash) is refused by name. oemPage, ansiPage: the code pages of the
// names without --codepage or QUARVEL_CODEPAGE.
struct CliSystem {
    bool windows = false;
    int oemPage = 437;
    int ansiPage = 1252;
};
// The system this build runs on, with its own code pages (GetOEMCP, GetACP
// on Windows).
CliSystem thisSystem();

// args: the command line without the program name. Gives the exit code.
int runCli(const std::vector<std::string>& args, const CliStreams& streams, const EnvLookup& env,
           const CliSystem& system = thisSystem());

} // namespace quarvel::cli
