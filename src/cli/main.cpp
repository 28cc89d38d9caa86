// quarvel-cli: the command line face of Quarvel. Everything but the process
// boundary lives in quarvel_cli_lib.
#include "cli/Cli.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#ifdef _WIN32
#include <io.h>
#define QUARVEL_ISATTY _isatty
#define QUARVEL_FILENO _fileno
#else
#include <csignal>
#include <unistd.h>
#define QUARVEL_ISATTY isatty
#define QUARVEL_FILENO fileno
#endif

int main(int argc, char** argv)
{
#ifndef _WIN32
    // A file size limit then fails the write (EFBIG), which is reported like a
    // full disk, instead of killing the process half way through the index.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const quarvel::cli::CliStreams streams{std::cout, std::cerr, std::cin, QUARVEL_ISATTY(QUARVEL_FILENO(stderr)) != 0};
    const auto env = [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (!value)
            return std::nullopt;
        return std::string(value);
    };
    return quarvel::cli::runCli(args, streams, env);
}
