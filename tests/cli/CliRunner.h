#pragma once
// Runs quarvel-cli in process with captured streams and a given environment.
#include "cli/Cli.h"

#include <map>
#include <string>
#include <vector>

namespace quarvel::test {

struct CliRun {
    int code = -1;
    std::string out;
    std::string err;
};

// env: the only variables the run sees. errIsTerminal: what isatty(stderr) would say.
// outFails: stdout refuses every write, as a full disk or a closed pipe does.
// input: what stdin holds.
CliRun runQuarvelCli(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {},
                     bool errIsTerminal = false, bool outFails = false, const std::string& input = {});
// The same on the system given (Windows's conventions tried anywhere).
CliRun runQuarvelCliOn(const cli::CliSystem& system, const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& env = {});

} // namespace quarvel::test
