#include "cli/Cli.h"

#include "areas/CodePage.h"
#include "cli/Commands.h"
#include "platform/FileSystem.h"
#include "res/Texts.h"

#include <ostream>

namespace quarvel::cli {

namespace {

struct GlobalOptions {
    std::optional<std::string> systemDir;
    std::optional<std::string> codePage;
    std::optional<std::string> drives;
    bool help = false;
    bool version = false;
    std::size_t commandIndex = 0; // position of the verb in args
};

void printHelp(std::ostream& out, const std::vector<std::unique_ptr<Command>>& commands)
{
    out << "Usage: quarvel-cli [-d DIR | --system-dir DIR] [--codepage OEM[,ANSI]] [--drives MAP] COMMAND [ARGS]\n"
           "Works on the file areas of a Velkaran BBS.\n\n"
           "Options:\n"
           "  -d, --system-dir DIR      the BBS system directory (default: $VELKARAN)\n"
           "      --codepage OEM[,ANSI] code pages of the stored names (default: $QUARVEL_CODEPAGE,\n"
           "                            else 437,1252)\n"
           "      --drives MAP          the folders of the DOS drives and shares the records name,\n"
           "                            KEY=FOLDER pairs separated by ';', e.g.\n"
           "                            'C=/srv/dos/c;\\\\SERVER\\FILES=/mnt/files' (default:\n"
           "                            $QUARVEL_DRIVES; not used on Windows)\n"
           "  -h, --help                show this help and exit\n"
           "      --version             show the version and exit\n\n"
           "Commands:\n";
    for (const auto& command : commands) {
        std::string name(command->name());
        name.resize(10, ' ');
        out << "  " << name << command->summary() << "\n";
    }
    out << "\nRun 'quarvel-cli COMMAND --help' for the arguments of a command.\n"
           "Exit codes: 0 success, 1 the operation failed, 2 usage error, 3 the command ran to its\n"
           "end and found what it reports (check's findings, index --strict's missing listings).\n";
}

int usageError(const CliStreams& streams, std::string_view message)
{
    streams.err << "quarvel-cli: " << message << "\n"
                << "Try 'quarvel-cli --help'.\n";
    return kExitUsage;
}

// Takes the value of an option given as "--opt VALUE" or "--opt=VALUE".
bool takeValue(const std::vector<std::string>& args, std::size_t& i, std::string_view shortName,
               std::string_view longName, std::optional<std::string>& value, std::string& problem)
{
    const std::string& arg = args[i];
    const std::string prefix = std::string(longName) + "=";
    if (arg.compare(0, prefix.size(), prefix) == 0) {
        value = arg.substr(prefix.size());
        return true;
    }
    if (arg != longName && (shortName.empty() || arg != shortName))
        return false;
    if (i + 1 >= args.size()) {
        problem = "option " + arg + " needs a value";
        return true;
    }
    value = args[++i];
    return true;
}

// Gives an empty text on success, else what was wrong.
std::string parseGlobalOptions(const std::vector<std::string>& args, GlobalOptions& options)
{
    std::string problem;
    std::size_t i = 0;
    for (; i < args.size() && problem.empty(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (takeValue(args, i, "-d", "--system-dir", options.systemDir, problem) ||
                   takeValue(args, i, "", "--codepage", options.codePage, problem) ||
                   takeValue(args, i, "", "--drives", options.drives, problem)) {
            continue;
        } else if (arg.size() > 1 && arg[0] == '-') {
            problem = "unknown option " + arg;
        } else {
            break;
        }
    }
    options.commandIndex = i;
    return problem;
}

std::string knownPagesText()
{
    std::string text = "expected OEM or OEM,ANSI, OEM one of";
    auto appendPages = [&text](const std::vector<int>& pages) {
        for (int page : pages) {
            text += ' ';
            text += std::to_string(page);
        }
    };
    appendPages(CodePages::knownOemPages());
    text += ", ANSI one of";
    appendPages(CodePages::knownAnsiPages());
    return text;
}

// The code pages of the names: the option, else QUARVEL_CODEPAGE, else the
// defaults. Gives an exit code other than success for a setting it cannot use.
int resolveCodePages(const CliStreams& streams, const std::optional<std::string>& option, const EnvLookup& env,
                     CodePages& pages)
{
    std::optional<std::string> setting = option;
    if (!setting)
        setting = env(kCodePageVariable);
    int oem = CodePages::kDefaultOem;
    int ansi = CodePages::kDefaultAnsi;
    if (setting && !setting->empty() && !parseCodePageSetting(*setting, oem, ansi))
        return usageError(streams, "bad code page setting '" + *setting + "': " + knownPagesText());
    pages = CodePages::make(oem, ansi);
    if (!pages.valid())
        return usageError(streams, "unknown code page pair " + std::to_string(oem) + "," + std::to_string(ansi));
    return kExitSuccess;
}

// The drive map: the option, else QUARVEL_DRIVES, else none. Gives an exit
// code other than success for a map it cannot use, naming the pair.
int resolveDrives(const CliStreams& streams, const std::optional<std::string>& option, const EnvLookup& env,
                  DriveMap& drives)
{
    const std::optional<std::string> setting = option ? option : env(kDriveMapVariable);
    if (!setting)
        return kExitSuccess;
    auto map = DriveMap::parse(*setting);
    if (!map)
        return usageError(streams, map.message());
    drives = std::move(*map);
    return kExitSuccess;
}

// Finds the system directory: the option, else VELKARAN. Gives an exit code
// other than success when there is none or it is not a directory.
int resolveSystemDir(const CliStreams& streams, const std::optional<std::string>& option, const EnvLookup& env,
                     std::string& systemDir)
{
    std::optional<std::string> dir = option ? option : env(kSystemDirVariable);
    if (!dir || dir->empty()) {
        streams.err << texts::kVelkaranNotSet << "\n";
        return kExitUsage;
    }
    if (!isDirectory(*dir)) {
        const char* reason = fileExists(*dir) ? "is not a directory" : "does not exist";
        streams.err << "quarvel-cli: system directory " << *dir << " " << reason << "\n";
        return kExitFailure;
    }
    systemDir = *dir;
    return kExitSuccess;
}

Command* findCommand(const std::vector<std::unique_ptr<Command>>& commands, std::string_view name)
{
    for (const auto& command : commands) {
        if (command->name() == name)
            return command.get();
    }
    return nullptr;
}

} // namespace

int runCli(const std::vector<std::string>& args, const CliStreams& streams, const EnvLookup& env)
{
    const auto commands = allCommands();
    GlobalOptions options;
    if (std::string problem = parseGlobalOptions(args, options); !problem.empty())
        return usageError(streams, problem);
    if (options.help) {
        printHelp(streams.out, commands);
        return kExitSuccess;
    }
    if (options.version) {
        streams.out << texts::versionLine("quarvel-cli", QUARVEL_VERSION) << "\n";
        return kExitSuccess;
    }
    if (options.commandIndex >= args.size())
        return usageError(streams, "no command given");
    Command* command = findCommand(commands, args[options.commandIndex]);
    if (!command)
        return usageError(streams, "unknown command '" + args[options.commandIndex] + "'");
    const std::vector<std::string> commandArgs(args.begin() + static_cast<std::ptrdiff_t>(options.commandIndex) + 1,
                                               args.end());
    if (commandArgs.size() == 1 && (commandArgs[0] == "--help" || commandArgs[0] == "-h")) {
        streams.out << "Usage: quarvel-cli [OPTIONS] " << command->name() << " " << command->usage() << "\n"
                    << command->summary() << "\n"
                    << command->details();
        return kExitSuccess;
    }
    CommandContext context{
        {}, streams.out, streams.err, streams.in, streams.errIsTerminal, streams.inIsTerminal, CodePages::defaults(),
        {}};
    if (int code = resolveCodePages(streams, options.codePage, env, context.codePages); code != kExitSuccess)
        return code;
    if (int code = resolveDrives(streams, options.drives, env, context.drives); code != kExitSuccess)
        return code;
    if (int code = resolveSystemDir(streams, options.systemDir, env, context.systemDir); code != kExitSuccess)
        return code;
    return command->run(commandArgs, context);
}

std::vector<std::unique_ptr<Command>> allCommands()
{
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(makeIndexCommand());
    commands.push_back(makeListCommand());
    commands.push_back(makeGroupsCommand());
    commands.push_back(makeCheckCommand());
    commands.push_back(makeScriptCommand());
    commands.push_back(makeExportCommand());
    commands.push_back(makeImportCommand());
    return commands;
}

} // namespace quarvel::cli
