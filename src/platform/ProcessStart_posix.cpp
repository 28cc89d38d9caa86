// The process's start on POSIX: arguments and environment as given.
#include "platform/ProcessStart.h"

#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace quarvel {

std::vector<std::string> programArguments(int argc, char** argv)
{
    // With argc 0 the range is empty; with argc 3 it holds argv[1] and argv[2].
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::optional<std::string> environmentValue(std::string_view name)
{
    // getenv needs a terminated name, which a string_view does not promise, hence the copy.
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr)
        return std::nullopt;
    // Copied out, so later changes to the environment cannot reach it; a variable set to nothing
    // gives an empty string.
    return std::string(value);
}

void prepareCommandLineRun()
{
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}

bool standardErrorIsTerminal()
{
    return isatty(STDERR_FILENO) != 0;
}

bool standardInputIsTerminal()
{
    return isatty(STDIN_FILENO) != 0;
}

std::string crLfTextForStandardStream(std::string text)
{
    return text;
}

} // namespace quarvel
