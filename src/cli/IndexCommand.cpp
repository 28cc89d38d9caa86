// index: builds FILESIDX.VK from QUARVEL.PRO and the areas' listing files,
// exactly as the launcher's command does, but says what went wrong.
#include "cli/Commands.h"
#include "cli/TerminalProgress.h"
#include "index/FileIndex.h"

#include <chrono>
#include <cstdio>
#include <ostream>

namespace quarvel::cli {

namespace {

// Builds the file index and reports on it in up to three ways: a progress bar and a summary on
// standard error, figures on standard output, and the exit code. run() reads its flags, picks a
// progress sink, times buildFileIndex() and stops at once if the build failed. The figures and the
// --strict verdict come from the same outcome, and the verdict counts only when the output was
// written.
std::string secondsText(std::chrono::steady_clock::duration elapsed)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", std::chrono::duration<double>(elapsed).count());
    return text;
}

class IndexCommand final : public Command {
public:
    std::string_view name() const override { return "index"; }
    std::string_view summary() const override { return "Build the filebase index FILESIDX.VK"; }
    std::string_view usage() const override { return "[--quiet] [--stats] [--strict]"; }
    std::string_view details() const override
    {
        return "The listing paths of the records are resolved through the drive map (--drives).\n"
               "On a terminal, a line at the end says what was built; --stats prints it always, and\n"
               "the figures, tab-separated, on standard output; --quiet prints nothing but errors.\n"
               "--strict: exit 3 when the build ran to its end but a listing was not found, could not\n"
               "be opened (another program holds it open for writing, or it may not be read) or its\n"
               "path could not be resolved (quarvel-cli check lists them).\n";
    }

    int run(const std::vector<std::string>& args, CommandContext& context) override
    {
        std::vector<bool> seen;
        // parseFlags() fills seen in the order of this list, so the indexes 0, 1 and 2 below must
        // change with it.
        if (auto bad = parseFlags(args, {"--quiet", "--stats", "--strict"}, seen))
            return usageError(context, "unknown argument '" + *bad + "'");
        const bool quiet = seen[0];
        const bool stats = seen[1];
        const bool strict = seen[2];

        TerminalProgress bar(context.err, context.codePages);
        NullProgress silent;
        const bool drawBar = context.errIsTerminal && !quiet;
        // Both sinks are made beforehand so that the reference outlives the build. The cast gives
        // the two branches a common type; without it they are unrelated classes and the expression
        // does not compile.
        ProgressSink& progress = drawBar ? static_cast<ProgressSink&>(bar) : silent;

        // The steady clock is not moved by changes of the system time, and it is read again right
        // after the build, so the printing is not counted.
        const auto start = std::chrono::steady_clock::now();
        const IndexOutcome outcome = buildFileIndex(context.systemDir, progress, context.codePages, context.drives);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (!outcome.ok())
            return failure(context, outcome.message().empty() ? "the index build failed" : outcome.message());
        // The summary goes to standard error, which leaves the tab-separated figures alone on
        // standard output.
        if (!quiet && (context.errIsTerminal || stats))
            context.err << indexSummary(*outcome) << "\n";
        int code = kExitSuccess;
        if (stats) {
            context.out << "areas\t" << outcome->areas << "\nentries\t" << outcome->entries << "\nseconds\t"
                        << secondsText(elapsed) << "\nmissingListings\t" << outcome->missingListings
                        << "\nunresolvedPaths\t" << outcome->unresolvedPaths << "\nareasWithoutListing\t"
                        << outcome->areasWithoutListing << "\nunreadableListings\t" << outcome->unreadableListings
                        << "\n";
            code = finishOutput(context);
        }
        // areasWithoutListing is printed but not counted here: 5 of those and nothing else is
        // still success, while 1 missing and 2 unreadable listings make 3 and give kExitFindings.
        if (code == kExitSuccess && strict &&
            outcome->missingListings + outcome->unresolvedPaths + outcome->unreadableListings > 0)
            return kExitFindings;
        return code;
    }
};

} // namespace

std::unique_ptr<Command> makeIndexCommand()
{
    return std::make_unique<IndexCommand>();
}

} // namespace quarvel::cli
