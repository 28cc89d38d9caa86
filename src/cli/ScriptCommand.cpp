// script: replays the File Areas window's commands from a file or stdin.
#include "cli/Commands.h"
#include "editor/ScriptRunner.h"
#include "platform/FileSystem.h"

#include <fstream>
#include <ostream>

namespace quarvel::cli {

namespace {

class ScriptCommand final : public Command {
public:
    std::string_view name() const override { return "script"; }
    std::string_view summary() const override { return "Run File Areas window commands from a script"; }
    std::string_view usage() const override { return "[FILE]"; }

    int run(const std::vector<std::string>& args, CommandContext& context) override
    {
        if (args.size() > 1)
            return usageError(context, "only one script file may be given");
        ScriptRunner runner(context.systemDir, context.out, context.err);
        if (args.empty() || args[0] == "-")
            return runner.run(context.in);
        // Only a regular file: a folder would run as an empty script, a
        // FIFO could block the open, a device never end.
        if (!isRegularFile(args[0])) {
            return failure(context, "cannot run the script " + args[0] + ": " +
                                        (fileMissing(args[0])   ? "no such file"
                                         : isDirectory(args[0]) ? "it is a folder"
                                                                : "it is not a regular file"));
        }
        std::ifstream file(args[0], std::ios::binary);
        if (!file)
            return failure(context, "cannot open the script " + args[0]);
        return runner.run(file);
    }
};

} // namespace

std::unique_ptr<Command> makeScriptCommand()
{
    return std::make_unique<ScriptCommand>();
}

} // namespace quarvel::cli
