// script: replays the File Areas window's commands from a file or stdin.
#include "cli/Commands.h"
#include "platform/FileSystem.h"
#include "script/ScriptRunner.h"

#include <fstream>
#include <ostream>

namespace quarvel::cli {

namespace {

class ScriptCommand final : public Command {
public:
    std::string_view name() const override { return "script"; }
    std::string_view summary() const override { return "Run File Areas window commands from a script"; }
    std::string_view usage() const override { return "[FILE]"; }
    std::string_view details() const override
    {
        return "FILE is a regular file; without it, or with -, the script is read from standard input.\n"
               "Exit codes: 0 the script ran to its end and every command that works on a file succeeded;\n"
               "1 it ran to its end but a Load, Save, Edit Current or Global pass failed on a file (the\n"
               "messages are printed as usual), a question found no queued answer, or the script could\n"
               "not be opened; 2 a malformed line ended it.\n"
               "\n"
               "One command a line; a line starting with # is a comment. A word with blanks is written in\n"
               "double quotes (\\\" and \\\\ inside), and so is a VALUE: FIELD=\"A B\". Messages print as\n"
               "'message ID ICON: TEXT'; a question takes the answer queued before it.\n"
               "  save reload exit select-all unselect-all insert delete clear clone pack up down swap\n"
               "  move find-open find-close stardate     the window's commands\n"
               "  click ROW | ctrl-click ROW | key ins|del|back|enter | sort asc|desc\n"
               "  find TEXT [--up] [--case]\n"
               "  answer yes|no|cancel|ok                queue the answer to the next question\n"
               "  print                                  the rows, caret and dirty flag as JSON\n"
               "  select-group [POSITION|none] [--all-groups] | select-level LEVEL exact|le|ge\n"
               "  select-type cdrom|local|ignore free|restricted|ignore tops|excluded|ignore or|and\n"
               "                                         (each also with --cancel alone)\n"
               "  edit [--cancel] [FIELD=VALUE ...]      Edit Current on the selected row: prints\n"
               "                                         'sheet {JSON}' with its fields, sets them, OK\n"
               "  global [--cancel] [FIELD=VALUE ...]    the Global Area Editor on the selected rows:\n"
               "                                         sets its controls, then Apply (or Cancel)\n"
               "    0 or 1:  substFilesPath substListPath setAccessLevel setMinAge setMaxFiles setMaxKb\n"
               "             groupUsed1..groupUsed4\n"
               "    texts, typed as into the boxes (capitals, OEM characters, at most 79):\n"
               "             filesReplace filesWith listReplace listWith\n"
               "    0 unchecked, 1 checked, 2 each area keeps its own:\n"
               "             copyLocal freeDownload includeInTops allGroups\n"
               "    numbers, typed as written (the boxes start at 0):\n"
               "             accessLevel minAge maxFiles maxKb\n"
               "    a position in the group list (0 the first group):\n"
               "             groupIndex1..groupIndex4\n"
               "  A value a box refuses prints its message, and the dialog ends as by Cancel.\n";
    }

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
