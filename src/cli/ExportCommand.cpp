// export: QUARVEL.PRO as JSON that import reads back, or as CSV for a spreadsheet.
#include "areas/AreaExport.h"
#include "areas/AreaFile.h"
#include "cli/Commands.h"
#include "index/BoardFiles.h"
#include "platform/ProcessStart.h"
#include "res/Texts.h"

#include <ostream>

namespace quarvel::cli {

namespace {

// Writes the areas out as JSON or CSV, to a file or to standard output. run() settles the
// arguments first and refuses an output that is one of the board's files before it reads anything.
// After that there are two routes: JSON for a file is left whole to writeAreasJsonFile(), while
// the other combinations read the image here, turn it into text and then send it on.
constexpr std::string_view kExportDetails =
    "--json (the default) writes every byte of QUARVEL.PRO, so that import gives the same file\n"
    "back: each record's fields by the names list --json uses, and under \"raw\" the bytes no\n"
    "field shows, as hex. The texts are written through the OEM code page of --codepage, each\n"
    "of its 256 bytes as a character of its own.\n"
    "--csv writes a header row and a row per area for a spreadsheet (UTF-8 with a byte order\n"
    "mark); a cell that begins with =, +, -, @, a tab or a CR is written after an apostrophe,\n"
    "so that no spreadsheet runs it as a formula. It is one way only: import does not read it.\n"
    "--output FILE writes FILE as Save writes QUARVEL.PRO: to a new file of its own beside it\n"
    "(FILE.<8 letters>.tmp; no file already there is touched), flushed and renamed over FILE,\n"
    "whose permissions stay; without it, or with --output -, the export goes to standard output.\n"
    "FILE may not be one of the board's own files (QUARVEL.PRO, FGROUPS.VK, FILESIDX.VK and the\n"
    "new files QUARVEL.BIN and FILESIDX.BIN), under any name.\n";

class ExportCommand final : public Command {
public:
    std::string_view name() const override { return "export"; }
    std::string_view summary() const override
    {
        return "Write the areas as JSON that import reads back, or as CSV for a spreadsheet";
    }
    std::string_view usage() const override { return "[--json|--csv] [--output FILE]"; }
    std::string_view details() const override { return kExportDetails; }

    int run(const std::vector<std::string>& args, CommandContext& context) override
    {
        // Neither flag set means JSON. This one is kept only to notice that --csv was given as
        // well; the choice of format below looks at csv alone.
        bool json = false;
        bool csv = false;
        std::optional<std::string> output;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            if (arg == "--json" || arg == "--csv") {
                (arg == "--json" ? json : csv) = true;
            } else if (arg == "--output" || arg.rfind("--output=", 0) == 0) {
                // This comes before the value is taken, so a second --output is refused even when
                // it repeats the same name or "-".
                if (output)
                    return usageError(context, "--output given twice");
                if (arg == "--output" && i + 1 == args.size())
                    return usageError(context, "--output needs a file name");
                // "--output=" is 9 characters long, so "--output=a.json" leaves "a.json". In the
                // two-word form ++i consumes the next argument as it stands, which the check above
                // has shown to exist; that is how "-" gets here.
                output = arg == "--output" ? args[++i] : arg.substr(9);
                if (output->empty())
                    return usageError(context, "--output needs a file name");
            } else {
                return usageError(context, "unknown argument '" + arg + "'");
            }
        }
        if (json && csv)
            return usageError(context, "--json and --csv exclude each other");
        // The reset must precede the board file check and the writing below, which take a set
        // output for a file name.
        if (output == "-") // as import reads "-": standard output
            output.reset();
        if (output) {
            if (const auto board = boardFileAt(context.systemDir, *output))
                return usageError(context, texts::exportOverBoardFile(*output, *board));
        }
        const auto oem = OemUnicodeMap::forPage(context.codePages.oemPage());
        if (!oem)
            return failure(context, "no byte-for-byte map of code page " + std::to_string(context.codePages.oemPage()));
        // The source path is passed on instead of an image, so reading, converting and writing
        // happen in that one call and no image is read here.
        if (output && !csv) {
            if (auto written = writeAreasJsonFile(areaFilePath(context.systemDir), *output, *oem); !written)
                return failure(context, texts::areasNotExported(written.message()));
            return kExitSuccess;
        }
        auto image = readAreaFileImage(areaFilePath(context.systemDir));
        if (!image)
            return failure(context, texts::areasNotExported(image.message()));
        const std::string text = csv ? areasCsv(*image, *oem) : areasJson(*image, *oem);
        if (!output) {
            // Only the CSV text is passed through crLfTextForStandardStream(); JSON goes out
            // unchanged.
            context.out << (csv ? crLfTextForStandardStream(text) : text);
            return finishOutput(context);
        }
        // Only CSV for a named file gets this far, since JSON for a file has returned above.
        if (Status written = writeExportFile(*output, text); !written)
            return failure(context, texts::areasNotExported(written.message()));
        return kExitSuccess;
    }
};

} // namespace

std::unique_ptr<Command> makeExportCommand()
{
    return std::make_unique<ExportCommand>();
}

} // namespace quarvel::cli
