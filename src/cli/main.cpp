// quarvel-cli: the command line face of Quarvel. Everything but the process
// boundary lives in quarvel_cli_lib.
#include "cli/Cli.h"
#include "platform/ProcessStart.h"

#include <iostream>

int main(int argc, char** argv)
{
    quarvel::prepareCommandLineRun();
    const quarvel::cli::CliStreams streams{std::cout, std::cerr, std::cin, quarvel::standardErrorIsTerminal(),
                                           quarvel::standardInputIsTerminal()};
    const auto env = [](std::string_view name) { return quarvel::environmentValue(name); };
    return quarvel::cli::runCli(quarvel::programArguments(argc, argv), streams, env);
}
