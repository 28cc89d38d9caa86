// script: replays the File Areas window's commands from a file or stdin.
#include "cli/Commands.h"
#include "platform/FileSystem.h"
#include "script/ScriptHelp.h"
#include "script/ScriptRunner.h"

#include <fstream>
#include <ostream>

namespace quarvel::cli {

namespace {

constexpr std::string_view kScriptDetails =
    "FILE is a regular file; without it, or with -, the script is read from standard input.\n"
    "Exit codes: 0 the script ran to its end and every command that works on a file succeeded;\n"
    "1 it ran to its end but a Load, Save, Edit Current or Global pass failed on a file (the\n"
    "messages are printed as usual), a question found no queued answer, or the script could\n"
    "not be opened; 2 a malformed line ended it.\n"
    "\n"
    "One command a line; a line starting with # is a comment. A word with blanks is written in\n"
    "double quotes (\\\" and \\\\ inside), and so is a VALUE: FIELD=\"A B\". Messages print as\n"
    "'message ID ICON: TEXT'; a question takes the answer queued before it. A value that a box\n"
    "of a dialog refuses prints its message, and the dialog ends as by Cancel.\n"
    "\n";

class ScriptCommand final : public Command {
public:
    ScriptCommand() : m_details(std::string(kScriptDetails) + scriptVerbsHelp()) {}

    std::string_view name() const override { return "script"; }
    std::string_view summary() const override { return "Run File Areas window commands from a script"; }
    std::string_view usage() const override { return "[FILE]"; }
    std::string_view details() const override { return m_details; }

    int run(const std::vector<std::string>& args, CommandContext& context) override
    {
        if (args.size() > 1)
            return usageError(context, "only one script file may be given");
        ScriptRunner runner(context.systemDir, context.out, context.err, context.codePages);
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
        std::ifstream file(fileSystemPath(args[0]), std::ios::binary);
        if (!file)
            return failure(context, "cannot open the script " + args[0]);
        return runner.run(file);
    }

private:
    std::string m_details; // made from the script's verbs
};

} // namespace

std::unique_ptr<Command> makeScriptCommand()
{
    return std::make_unique<ScriptCommand>();
}

} // namespace quarvel::cli
