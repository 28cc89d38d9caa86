// script: replays the File Areas window's commands from a file or stdin.
#include "cli/Commands.h"
#include "platform/FileSystem.h"
#include "script/ScriptHelp.h"
#include "script/ScriptRunner.h"

#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

namespace quarvel::cli {

namespace {

constexpr std::string_view kScriptDetails =
    "FILE is a regular file; without it, or with -, the script is read from standard input.\n"
    "Exit codes: 0 the script ran to its end and every command that works on a file succeeded;\n"
    "1 it ran to its end but a command could not do its work for a file (a Load, Save, Edit\n"
    "Current or Global pass failed, or select-group or global could not read the group file;\n"
    "the messages are printed as usual), a question found no queued answer, the script\n"
    "could not be opened or what it prints could not be written; 2 a malformed line ended it.\n"
    "\n"
    "One command a line; a line starting with # is a comment. A word with blanks is written in\n"
    "double quotes (\\\" and \\\\ inside), and so is a VALUE: FIELD=\"A B\". Messages print as\n"
    "'message ID ICON: TEXT'; a question takes the answer queued before it. Lines end in LF or\n"
    "CR LF; a UTF-8 byte order mark before the first line is passed over. The script is UTF-8:\n"
    "one with other bytes (a script saved as ANSI or UTF-16) or a NUL byte is refused before its\n"
    "first line runs (typed at a terminal, before the line runs): 'line N: ...' on standard error,\n"
    "exit code 2.\n"
    "A line that fills in a dialog names each FIELD once, and each VALUE must reach its box as\n"
    "written: a character the box would not take (not a digit in a digits-only box, one past\n"
    "the box's length) makes the line malformed. A value the dialog refuses prints its message\n"
    "and then ends the script as a malformed line does ('line N: ...' on standard error, exit\n"
    "code 2): no later line runs. A --cancel line judges no value.\n"
    "reload and exit, answered yes, stop when their Save fails: the rows, their selection and\n"
    "the unsaved changes stay, and the script goes on (exit code 1 at its end). Rows never\n"
    "loaded from QUARVEL.PRO cannot be saved: after that refusal the command goes on. After a\n"
    "Load that failed (a user online), a click on a row the list does not have is told and\n"
    "does nothing, and the script goes on (exit code 1 for the Load).\n"
    "\n";

class ScriptCommand final : public Command {
public:
    // Joined once and kept as a member, because details() returns a view: a string built inside
    // that call would be gone before the caller could read it.
    ScriptCommand() : m_details(std::string(kScriptDetails) + scriptVerbsHelp()) {}

    std::string_view name() const override { return "script"; }
    std::string_view summary() const override { return "Run File Areas window commands from a script"; }
    std::string_view usage() const override { return "[FILE]"; }
    // The view points into m_details and holds only as long as this command lives.
    std::string_view details() const override { return m_details; }

    int run(const std::vector<std::string>& args, CommandContext& context) override
    {
        if (args.size() > 1)
            return usageError(context, "only one script file may be given");
        if (args.empty() || args[0] == "-")
            return runStandardInput(context);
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
        return runScript(file, context);
    }

private:
    // What the script prints is part of its work: an output that could not
    // be written fails a run that would otherwise have succeeded.
    static int runScript(std::istream& script, CommandContext& context)
    {
        ScriptRunner runner(context.systemDir, context.out, context.err, context.codePages, context.drives);
        runner.setKeptVersions(context.keptVersions);
        const int code = runner.run(script);
        const int written = finishOutput(context);
        return code == kExitSuccess ? written : code;
    }

    // A pipe cannot be read twice: it is read whole first, so that its lines
    // are judged before the first runs, as those of a file are. Lines typed
    // at a terminal run as they come, each judged before it runs.
    static int runStandardInput(CommandContext& context)
    {
        std::streambuf* buffer = context.in.rdbuf();
        if (context.inIsTerminal || buffer->pubseekoff(0, std::ios::cur, std::ios::in) != std::streampos(-1))
            return runScript(context.in, context);
        std::string text;
        for (int c; (c = buffer->sbumpc()) != std::char_traits<char>::eof();) {
            if (text.size() == kMaxPipedScriptBytes)
                return failure(context, "the script on standard input is longer than " +
                                            std::to_string(kMaxPipedScriptBytes / (1024 * 1024)) +
                                            " MB: give it as a file");
            text += static_cast<char>(c);
        }
        std::istringstream script(std::move(text));
        return runScript(script, context);
    }

    std::string m_details; // made from the script's verbs
};

} // namespace

std::unique_ptr<Command> makeScriptCommand()
{
    return std::make_unique<ScriptCommand>();
}

} // namespace quarvel::cli
