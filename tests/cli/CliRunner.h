#pragma once
// Runs quarvel-cli in process with captured streams and a given environment.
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
CliRun runQuarvelCli(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {},
                     bool errIsTerminal = false);

} // namespace quarvel::test
