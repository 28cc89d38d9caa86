#pragma once
// The base of every quarvel-cli verb. A verb is one small class: it gives its
// name, a one-line summary and a usage line, and runs with the arguments that
// follow its name on the command line. It writes only to the streams of its
// context, so tests capture what it prints.
#include "areas/AreaImport.h"
#include "areas/AreaVersions.h"
#include "areas/CodePage.h"
#include "platform/DrivePaths.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::cli {

// Exit codes of quarvel-cli.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;  // the operation failed (one line on err)
inline constexpr int kExitUsage = 2;    // the command line was wrong
inline constexpr int kExitFindings = 3; // it ran to its end but found what --strict or check report

// What a verb works with. systemDir is an existing directory when run() is called.
struct CommandContext {
    std::string systemDir;
    std::ostream& out;
    std::ostream& err;
    std::istream& in;
    bool errIsTerminal = false; // err is a terminal: progress may be drawn there
    bool inIsTerminal = false;  // in is a terminal: someone types the lines
    // The OEM and ANSI code pages of the stored names (--codepage).
    CodePages codePages = CodePages::defaults();
    DriveMap drives;                // the drive map (--drives, QUARVEL_DRIVES)
    KeptVersions keptVersions = {}; // the versions each write keeps (--backups, QUARVEL_BACKUPS)
};

class Command {
public:
    virtual ~Command() = default;
    virtual std::string_view name() const = 0;
    virtual std::string_view summary() const = 0; // one line for --help
    virtual std::string_view usage() const = 0;   // the arguments, e.g. "[--json]"
    // More lines for the verb's own --help, each ending in a line break.
    virtual std::string_view details() const { return {}; }
    // args: what follows the verb; gives one of the exit codes above. A verb
    // reports a bad argument with usageError().
    virtual int run(const std::vector<std::string>& args, CommandContext& context) = 0;

protected:
    // Writes "quarvel-cli NAME: MESSAGE" and the usage line to err; gives kExitUsage.
    int usageError(CommandContext& context, std::string_view message) const;
    // Writes "quarvel-cli: MESSAGE" to err; gives kExitFailure.
    static int failure(CommandContext& context, std::string_view message);
    // Flushes out; gives kExitSuccess, or a failure when what was printed
    // could not be written (a full disk, a closed pipe).
    static int finishOutput(CommandContext& context);
    // Replaces QUARVEL.PRO with image as import and restore do, or with
    // dryRun tells what that would change; prints what changed, as one line.
    static int replaceAreaFile(CommandContext& context, const AreaFileImage& image, bool dryRun);
};

// Parses flag-only arguments: each of args must be one of flags. Sets
// seen[i] for flags[i]; gives the first argument that is not a flag, if any.
std::optional<std::string> parseFlags(const std::vector<std::string>& args, const std::vector<std::string_view>& flags,
                                      std::vector<bool>& seen);

} // namespace quarvel::cli
