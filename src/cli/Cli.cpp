/*
 * Turns a command line into one run of one verb and gives its exit code. Global options are read
 * up to the first word that is not an option; that word picks the verb, and the rest is passed to
 * it untouched. Help and version are answered before any setting is looked at, so they work
 * without a system directory. The resolve functions then fill the CommandContext from option,
 * environment or default, each reporting its own error. Last, an unfinished journal is rolled
 * back, and only then does the verb run.
 */
#include "cli/Cli.h"

#include "areas/AreaFile.h"
#include "areas/AreaJournal.h"
#include "areas/CodePage.h"
#include "cli/Commands.h"
#include "platform/FileSystem.h"
#include "platform/SystemFacts.h"
#include "res/Texts.h"

#include <ostream>

namespace quarvel::cli {

namespace {

// The global options as typed, not yet checked. An optional without a value means the option was
// not given, which differs from one given empty, as in "--backups=": only the first lets the
// environment be asked.
struct GlobalOptions {
    std::optional<std::string> systemDir;
    std::optional<std::string> codePage;
    std::optional<std::string> drives;
    std::optional<std::string> backups;
    bool help = false;
    bool version = false;
    // Equal to the size of args when only options were given, which runCli reports as a missing
    // command.
    std::size_t commandIndex = 0; // position of the verb in args
};

// Shows the defaults of the given system rather than of the build, so either wording can be
// printed on any machine by passing another CliSystem.
void printHelp(std::ostream& out, const std::vector<std::unique_ptr<Command>>& commands, const CliSystem& system)
{
    const std::string pages = std::to_string(system.oemPage) + "," + std::to_string(system.ansiPage);
    out << "Usage: quarvel-cli [-d DIR | --system-dir DIR] [--codepage OEM[,ANSI]] [--drives MAP] [--backups N]\n"
           "                   COMMAND [ARGS]\n"
           "Works on the file areas of a Velkaran BBS.\n\n"
           "Options:\n";
    if (system.windows) {
        out << "  -d, --system-dir DIR      the BBS system directory (default: %VELKARAN%); a folder\n"
               "                            ending in a backslash is given without it: -d \"C:\\My BBS\"\n"
               "      --codepage OEM[,ANSI] code pages of the stored names (default: %QUARVEL_CODEPAGE%,\n"
               "                            else the system's own, here "
            << pages
            << ")\n"
               "      --drives MAP          not used on Windows: the records' paths open as they are\n"
               "                            stored\n"
               "  -h, --help, /?            show this help and exit\n";
    } else {
        out << "  -d, --system-dir DIR      the BBS system directory (default: $VELKARAN)\n"
               "      --codepage OEM[,ANSI] code pages of the stored names (default: $QUARVEL_CODEPAGE,\n"
               "                            else "
            << pages
            << ")\n"
               "      --drives MAP          the folders of the DOS drives and shares the records name,\n"
               "                            KEY=FOLDER pairs separated by ';', e.g.\n"
               "                            'C=/srv/dos/c;\\\\SERVER\\FILES=/mnt/files' (default:\n"
               "                            $QUARVEL_DRIVES; not used on Windows)\n"
               "  -h, --help                show this help and exit\n";
    }
    out << "      --backups N           the versions of QUARVEL.PRO each write keeps, QUARVEL.P01 to\n"
           "                            QUARVEL.Pnn, 0 to 99; 0 keeps none (default: "
        << (system.windows ? "%QUARVEL_BACKUPS%" : "$QUARVEL_BACKUPS")
        << ",\n"
           "                            else 5)\n"
           "      --version             show the version and exit\n\n"
           "Commands:\n";
    for (const auto& command : commands) {
        std::string name(command->name());
        // Pads the name to a column of ten: "backups" gets three spaces. resize also cuts, so a
        // verb of ten letters or more would run into its summary or lose its end.
        name.resize(10, ' ');
        out << "  " << name << command->summary() << "\n";
    }
    const char quote = system.windows ? '"' : '\'';
    out << "\nRun " << quote << "quarvel-cli COMMAND --help" << quote
        << " for the arguments of a command.\n"
           "Exit codes: 0 success, 1 the operation failed, 2 usage error, 3 the command ran to its\n"
           "end and found what it reports (check's findings, diff's differences, index --strict's\n"
           "missing listings).\n";
}

// For errors in the global part of the line, before a verb has taken over. It points to the
// general help, while Command::usageError prints the usage of one verb.
int usageError(const CliStreams& streams, const CliSystem& system, std::string_view message)
{
    const char quote = system.windows ? '"' : '\'';
    streams.err << "quarvel-cli: " << message << "\n"
                << "Try " << quote << "quarvel-cli --help" << quote << ".\n";
    return kExitUsage;
}

bool isHelpOption(std::string_view arg, const CliSystem& system)
{
    // Off Windows "/?" stays an ordinary word, since a path may begin with a slash there.
    return arg == "-h" || arg == "--help" || (system.windows && arg == "/?");
}

// An argument with a double quote in it, which no Windows path has: the
// backslash of a folder given as "C:\My BBS\" escapes the closing quote, so
// the quote stays in the argument and the rest of the line may join it.
std::string quotedArgumentProblem(const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        // Arguments meant for the verb are looked at too, because a swallowed quote can pull the
        // verb itself into the value of -d.
        if (arg.find('"') == std::string::npos)
            continue;
        return "the argument \"" + arg +
               "\" has a double quote in it: a backslash just before a closing quote keeps the quote "
               "(-d \"C:\\My BBS\\\" gives C:\\My BBS\"); leave that backslash out: -d \"C:\\My BBS\"";
    }
    return {};
}

// Takes the value of an option given as "--opt VALUE" or "--opt=VALUE".
bool takeValue(const std::vector<std::string>& args, std::size_t& i, std::string_view shortName,
               std::string_view longName, std::optional<std::string>& value, std::string& problem)
{
    const std::string& arg = args[i];
    const std::string prefix = std::string(longName) + "=";
    // The "=" is part of the prefix, so "--backups=3" gives "3" while "--backupsx" does not match.
    // "--backups=" gives an empty value, not a missing one. The short name has no such form:
    // "-d=DIR" ends as an unknown option.
    if (arg.compare(0, prefix.size(), prefix) == 0) {
        value = arg.substr(prefix.size());
        return true;
    }
    // False means the argument is not this option, with i and value untouched, so the caller can
    // try the next one. The test for an empty short name matters: without it an empty argument
    // would equal the "" passed for --codepage and be taken as that option.
    if (arg != longName && (shortName.empty() || arg != shortName))
        return false;
    // True is returned here as well, since the option was recognized. The caller has to look at
    // problem to see that its value is lacking.
    if (i + 1 >= args.size()) {
        problem = "option " + arg + " needs a value";
        return true;
    }
    // Moves the caller's index onto the value, and the caller's loop then steps past it. The next
    // word is taken whatever it looks like, so "-d --help" names a directory "--help". An option
    // given twice keeps its last value.
    value = args[++i];
    return true;
}

// Gives an empty text on success, else what was wrong.
std::string parseGlobalOptions(const std::vector<std::string>& args, const CliSystem& system, GlobalOptions& options)
{
    std::string problem;
    std::size_t i = 0;
    // For "-d /bbs list --json" the first round takes "/bbs" and leaves i at 1, the step makes it
    // 2, and "list" breaks the loop. commandIndex is then 2, and "--json" is left for the verb.
    for (; i < args.size() && problem.empty(); ++i) {
        const std::string& arg = args[i];
        if (isHelpOption(arg, system)) {
            // Parsing goes on after a help or version option, so "--help --bogus" is still a usage
            // error.
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (takeValue(args, i, "-d", "--system-dir", options.systemDir, problem) ||
                   takeValue(args, i, "", "--codepage", options.codePage, problem) ||
                   takeValue(args, i, "", "--drives", options.drives, problem) ||
                   takeValue(args, i, "", "--backups", options.backups, problem)) {
            continue;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" or an empty argument does not come here: it counts as the verb, and is
            // then refused as an unknown command.
            problem = "unknown option " + arg;
        } else {
            // Leaving by break skips the loop's step, which keeps i on the verb itself.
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
// system's own; where this program does not know those, 437 and 1252, with a
// note. Gives an exit code other than success for a setting it cannot use.
int resolveCodePages(const CliStreams& streams, const CliSystem& system, const std::optional<std::string>& option,
                     const EnvLookup& env, CodePages& pages)
{
    // An option given empty does not fall back to the variable: it is set, so the environment is
    // not asked, and the system's own pages are used.
    std::optional<std::string> setting = option;
    if (!setting)
        setting = env(kCodePageVariable);
    if (!setting || setting->empty()) {
        // Unknown pages of the system are no mistake of the user, so they lead to a note and the
        // defaults. A pair that was asked for and cannot be used is an error below.
        pages = CodePages::make(system.oemPage, system.ansiPage);
        if (pages.valid())
            return kExitSuccess;
        streams.err << "quarvel-cli: the system's code pages " << system.oemPage << "," << system.ansiPage
                    << " are not among those known here; the names are read as " << CodePages::kDefaultOem << ","
                    << CodePages::kDefaultAnsi << " (--codepage chooses others)\n";
        pages = CodePages::defaults();
        return kExitSuccess;
    }
    int oem = CodePages::kDefaultOem;
    int ansi = CodePages::kDefaultAnsi;
    if (!parseCodePageSetting(*setting, oem, ansi))
        return usageError(streams, system, "bad code page setting '" + *setting + "': " + knownPagesText());
    // pages may hold an invalid pair from here on. The exit code given below stops runCli, so no
    // verb sees it.
    pages = CodePages::make(oem, ansi);
    if (!pages.valid())
        return usageError(streams, system,
                          "unknown code page pair " + std::to_string(oem) + "," + std::to_string(ansi));
    return kExitSuccess;
}

// The drive map: the option, else QUARVEL_DRIVES, else none. Gives an exit
// code other than success for a map it cannot use, naming the pair. Windows
// opens the stored paths as they are: a map there is left unread, with a
// note, so that one set for a Linux machine stops nothing.
int resolveDrives(const CliStreams& streams, const CliSystem& system, const std::optional<std::string>& option,
                  const EnvLookup& env, DriveMap& drives)
{
    // The option hides the variable even when it is empty, so an empty --drives sets aside a map
    // from the environment.
    const std::optional<std::string> setting = option ? option : env(kDriveMapVariable);
    if (!setting)
        return kExitSuccess;
    // Decided before the map is parsed, so a malformed map on Windows gives the note and not an
    // error.
    if (system.windows) {
        if (!setting->empty()) {
            streams.err << "quarvel-cli: " << (option ? std::string("--drives") : std::string(kDriveMapVariable))
                        << " is not used on Windows: the records' paths open as they are stored\n";
        }
        return kExitSuccess;
    }
    auto map = DriveMap::parse(*setting);
    // drives is assigned only after a full parse, so a refused map leaves the caller's one as it
    // was.
    if (!map)
        return usageError(streams, system, map.message());
    drives = std::move(*map);
    return kExitSuccess;
}

// The versions each write keeps: the option, else QUARVEL_BACKUPS, else the
// default. Gives an exit code other than success for a count it cannot use.
int resolveKeptVersions(const CliStreams& streams, const CliSystem& system, const std::optional<std::string>& option,
                        const EnvLookup& env, KeptVersions& kept)
{
    const std::optional<std::string> setting = option ? option : env(kKeptVersionsVariable);
    // An empty variable counts as not set and leaves kept at its default. An empty --backups goes
    // on to the parser, since someone typed it.
    if (!setting || (!option && setting->empty()))
        return kExitSuccess;
    const auto count = parseKeptVersions(*setting);
    // Tests whether there is a number, not its value, so 0, which keeps no versions, is accepted.
    if (!count) {
        const std::string from = option ? "--backups" : std::string(kKeptVersionsVariable);
        return usageError(streams, system,
                          "bad " + from + " '" + *setting + "': expected a number of versions, 0 to 99");
    }
    kept.count = *count;
    return kExitSuccess;
}

// Finds the system directory: the option, else VELKARAN. Gives an exit code
// other than success when there is none or it is not a directory.
int resolveSystemDir(const CliStreams& streams, const std::optional<std::string>& option, const EnvLookup& env,
                     std::string& systemDir)
{
    std::optional<std::string> dir = option ? option : env(kSystemDirVariable);
    if (!dir || dir->empty()) {
        // No directory named at all is a usage error, exit code 2; a named one that cannot be used
        // is a failure, exit code 1. An empty -d ends here as well, without a look at VELKARAN.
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

// The match is exact, with no abbreviations and no folding of case. The pointer belongs to the
// vector and is good only as long as that lives; null means there is no such verb.
Command* findCommand(const std::vector<std::unique_ptr<Command>>& commands, std::string_view name)
{
    for (const auto& command : commands) {
        if (command->name() == name)
            return command.get();
    }
    return nullptr;
}

} // namespace

CliSystem thisSystem()
{
    CliSystem system;
#ifdef _WIN32
    system.windows = true;
#endif
    // When the system gives no pages, the 437 and 1252 set in CliSystem stay.
    if (const auto pages = systemCodePages()) {
        system.oemPage = pages->oem;
        system.ansiPage = pages->ansi;
    }
    return system;
}

int runCli(const std::vector<std::string>& args, const CliStreams& streams, const EnvLookup& env,
           const CliSystem& system)
{
    // Owns the verbs until the function returns. command below points into it, so it has to
    // outlive the run.
    const auto commands = allCommands();
    // Comes before the options are parsed: a quote that joined the verb to a path would otherwise
    // show up as a missing command, which hides the cause.
    if (system.windows) {
        if (std::string problem = quotedArgumentProblem(args); !problem.empty())
            return usageError(streams, system, problem);
    }
    GlobalOptions options;
    if (std::string problem = parseGlobalOptions(args, system, options); !problem.empty())
        return usageError(streams, system, problem);
    // Help wins over --version when both are given, and over a verb that follows.
    if (options.help) {
        printHelp(streams.out, commands, system);
        return kExitSuccess;
    }
    if (options.version) {
        streams.out << texts::versionLine("quarvel-cli", QUARVEL_VERSION) << "\n";
        return kExitSuccess;
    }
    if (options.commandIndex >= args.size())
        return usageError(streams, system, "no command given");
    Command* command = findCommand(commands, args[options.commandIndex]);
    if (!command)
        return usageError(streams, system, "unknown command '" + args[options.commandIndex] + "'");
    // With commandIndex 2 in "-d /bbs list --json" the copy starts at index 3 and holds just
    // "--json". A verb without arguments gets an empty list.
    const std::vector<std::string> commandArgs(args.begin() + static_cast<std::ptrdiff_t>(options.commandIndex) + 1,
                                               args.end());
    // Only a help option standing alone is answered here. In "list --help --json" it is handed to
    // the verb as an argument like the others.
    if (commandArgs.size() == 1 && isHelpOption(commandArgs[0], system)) {
        streams.out << "Usage: quarvel-cli [OPTIONS] " << command->name() << " " << command->usage() << "\n"
                    << command->summary() << "\n"
                    << command->details();
        return kExitSuccess;
    }
    // The values go by position, so they must follow the order of the fields in CommandContext.
    // keptVersions is last and takes its own default. The streams are references and must outlive
    // the run.
    CommandContext context{
        {}, streams.out, streams.err, streams.in, streams.errIsTerminal, streams.inIsTerminal, CodePages::defaults(),
        {}};
    // The directory is resolved last, so a bad setting is reported before a missing directory.
    // Each resolver has already written its message, so the code is passed on without another.
    if (int code = resolveCodePages(streams, system, options.codePage, env, context.codePages); code != kExitSuccess)
        return code;
    if (int code = resolveDrives(streams, system, options.drives, env, context.drives); code != kExitSuccess)
        return code;
    if (int code = resolveKeptVersions(streams, system, options.backups, env, context.keptVersions);
        code != kExitSuccess)
        return code;
    if (int code = resolveSystemDir(streams, options.systemDir, env, context.systemDir); code != kExitSuccess)
        return code;
    // A Global pass stopped part way is undone before the command reads the
    // areas, and the user is told.
    if (auto rolledBack = rollBackAreaJournal(areaFilePath(context.systemDir)); !rolledBack) {
        // With the rollback failed the verb is not run, so it cannot read or rewrite areas left
        // half changed.
        streams.err << "quarvel-cli: " << rolledBack.message() << "\n";
        return kExitFailure;
    } else if (!rolledBack->empty()) {
        // An empty text means there was nothing to tell. The note goes to err, so the output of a
        // verb, such as its JSON, is not mixed with it.
        streams.err << "quarvel-cli: " << *rolledBack << "\n";
    }
    return command->run(commandArgs, context);
}

// The order here is the order of the commands in the help. A new verb has to be added to this list
// to be found at all.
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
    commands.push_back(makeBackupsCommand());
    commands.push_back(makeRestoreCommand());
    commands.push_back(makeDiffCommand());
    return commands;
}

} // namespace quarvel::cli
