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

// args: the command line without the program name. Gives the exit code.
int runCli(const std::vector<std::string>& args, const CliStreams& streams, const EnvLookup& env);

} // namespace quarvel::cli
