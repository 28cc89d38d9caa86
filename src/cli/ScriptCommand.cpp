#include "cli/Commands.h"

#include <ostream>

namespace quarvel::cli {

namespace {

class ScriptCommand final : public Command {
public:
    std::string_view name() const override { return "script"; }
    std::string_view summary() const override { return "Run File Areas window commands from a script"; }
    std::string_view usage() const override { return "[ARGS]"; }
    int run(const std::vector<std::string>&, CommandContext& context) override
    {
        context.err << "script: not available yet\n";
        return kExitFailure;
    }
};

} // namespace

std::unique_ptr<Command> makeScriptCommand()
{
    return std::make_unique<ScriptCommand>();
}

} // namespace quarvel::cli
