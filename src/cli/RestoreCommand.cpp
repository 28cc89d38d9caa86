// restore: a version kept beside QUARVEL.PRO put back as import puts an export.
#include "areas/AreaImport.h"
#include "areas/AreaVersions.h"
#include "cli/Commands.h"
#include "res/Texts.h"

#include <ostream>

namespace quarvel::cli {

namespace {

// Puts a kept version back as the area file. run() accepts one version number, reads that version
// into memory and hands the image to replaceAreaFile(), the call that import ends in too.
constexpr std::string_view kRestoreDetails =
    "N is the version's number as backups lists it (1 for QUARVEL.P01). The version is read whole\n"
    "and checked first (at most 10,000 records), then QUARVEL.PRO is replaced with it as import\n"
    "replaces it; the file replaced becomes QUARVEL.P01 and the others move up, so the version\n"
    "put back is then number N+1. Refused while the BBS holds QUARVEL.PRO (a user online).\n"
    "--dry-run tells which records would change, be added or be removed, by number, and writes\n"
    "nothing.\n";

class RestoreCommand final : public Command {
public:
    std::string_view name() const override { return "restore"; }
    std::string_view summary() const override { return "Put a version of QUARVEL.PRO kept back in its place"; }
    std::string_view usage() const override { return "N [--dry-run]"; }
    std::string_view details() const override { return kRestoreDetails; }

    int run(const std::vector<std::string>& args, CommandContext& context) override
    {
        std::optional<int> number;
        bool dryRun = false;
        for (const std::string& arg : args) {
            // The order of the tests decides the message: "-1" is an unknown argument, "0" a bad
            // version, and anything without a dash after a valid number is refused as a second
            // version before it is parsed.
            if (arg == "--dry-run")
                dryRun = true;
            else if (arg.size() > 1 && arg[0] == '-')
                return usageError(context, "unknown argument '" + arg + "'");
            else if (number)
                return usageError(context, "only one version may be given");
            else if (const auto n = parseKeptVersions(arg); n && *n > 0)
                number = *n;
            else
                return usageError(context, "bad version '" + arg + "': expected its number, 1 to 99");
        }
        if (!number)
            return usageError(context, "no version given");
        // The image must be complete before the replacement starts, because replacing moves the
        // kept versions up and the same number would then name another file.
        auto image = readAreaVersion(context.systemDir, *number);
        if (!image)
            return failure(context, image.message());
        // A dry run takes this path too, so a version that cannot be read fails in the same way
        // with or without the flag.
        return replaceAreaFile(context, *image, dryRun);
    }
};

} // namespace

std::unique_ptr<Command> makeRestoreCommand()
{
    return std::make_unique<RestoreCommand>();
}

} // namespace quarvel::cli
