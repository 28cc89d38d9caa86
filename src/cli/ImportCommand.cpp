// import: QUARVEL.PRO replaced with the records of an export.
#include "areas/AreaImport.h"
#include "cli/Commands.h"
#include "res/Texts.h"

#include <istream>
#include <ostream>

namespace quarvel::cli {

namespace {

// Replaces the area file with the records of an export read from a file or from standard input.
// run() reads the whole text, parses it into an image and only then calls replaceAreaFile(), so
// text that cannot be read or parsed leaves the area file as it was.
constexpr std::string_view kImportDetails =
    "FILE is what export --json wrote, or - for standard input. Every record is checked before\n"
    "anything is written: a problem names the line, the record (its place in \"areas\" and its\n"
    "number) and the field, and nothing is written (exit 1). The texts are encoded in the code\n"
    "page that the file's \"codePage\" names.\n"
    "Then QUARVEL.PRO is replaced with the records, in the file's order, as Save replaces it:\n"
    "QUARVEL.BIN is written, flushed and renamed over it, with its owner, group and\n"
    "permissions; a symbolic link stays. It is refused while the BBS holds QUARVEL.PRO (a user\n"
    "online). At most 10,000 records.\n"
    "--dry-run checks everything, tells which records would change, be added or be removed, by\n"
    "number, and writes nothing.\n";

class ImportCommand final : public Command {
public:
    std::string_view name() const override { return "import"; }
    std::string_view summary() const override { return "Replace QUARVEL.PRO with the records of an export"; }
    std::string_view usage() const override { return "FILE [--dry-run]"; }
    std::string_view details() const override { return kImportDetails; }

    int run(const std::vector<std::string>& args, CommandContext& context) override
    {
        // The optional tells no argument from an empty one: "" counts as a file given, and a
        // second name after it is refused.
        std::optional<std::string> file;
        bool dryRun = false;
        for (const std::string& arg : args) {
            // "-" is let through by the size test below, so "- --dry-run" reads standard input and
            // sets dryRun, in either order.
            if (arg == "--dry-run")
                dryRun = true;
            else if (arg.size() > 1 && arg[0] == '-')
                return usageError(context, "unknown argument '" + arg + "'");
            else if (file)
                return usageError(context, "only one file may be given");
            else
                file = arg;
        }
        if (!file)
            return usageError(context, "no file given");
        const bool fromInput = *file == "-";
        // Messages use this name, so that a refusal speaks of standard input and not of "-".
        const std::string shownName = fromInput ? "standard input" : *file;
        // The two overloads differ in their source only; their results are handled alike from here
        // on.
        auto text = fromInput ? readImportText(context.in, shownName) : readImportText(*file);
        if (!text)
            return failure(context, texts::importRefused(shownName, text.message()));
        auto areas = parseAreasJson(*text);
        if (!areas)
            return failure(context, texts::importRefused(shownName, areas.message()));
        // dryRun is handed on and not acted on here, so a dry run has passed the same reading and
        // parsing as a real one. The exit code is the one replaceAreaFile() returns.
        return replaceAreaFile(context, areas->image, dryRun);
    }
};

} // namespace

std::unique_ptr<Command> makeImportCommand()
{
    return std::make_unique<ImportCommand>();
}

} // namespace quarvel::cli
