/*
 * Runs cli::runCli on string streams and a map in place of the standard streams and the
 * environment; both entry points end in runOn and differ in whether the system is
 * cli::thisSystem() or the caller's.
 */
#include "CliRunner.h"

#include <sstream>

namespace quarvel::test {

namespace {

CliRun runOn(const cli::CliSystem& system, const std::vector<std::string>& args,
             const std::map<std::string, std::string>& env, bool errIsTerminal, bool outFails, const std::string& input)
{
    std::ostringstream out;
    // With badbit set before the run every insertion fails, so run.out comes back empty.
    if (outFails)
        out.setstate(std::ios::badbit);
    std::ostringstream err;
    std::istringstream in(input);
    const cli::CliStreams streams{out, err, in, errIsTerminal};
    // A name not in the map is unset, which differs from one mapped to an empty string.
    const auto lookup = [&env](std::string_view name) -> std::optional<std::string> {
        const auto it = env.find(std::string(name));
        if (it == env.end())
            return std::nullopt;
        return it->second;
    };
    CliRun run;
    run.code = cli::runCli(args, streams, lookup, system);
    run.out = out.str();
    run.err = err.str();
    return run;
}

} // namespace

CliRun runQuarvelCli(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                     bool errIsTerminal, bool outFails, const std::string& input)
{
    return runOn(cli::thisSystem(), args, env, errIsTerminal, outFails, input);
}

CliRun runQuarvelCliOn(const cli::CliSystem& system, const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& env)
{
    return runOn(system, args, env, false, false, {});
}

} // namespace quarvel::test
