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
    std::string_view usage() const override { return "[--quiet] [--stats]"; }

    int run(const std::vector<std::string>& args, CommandContext& context) override
    {
        std::vector<bool> seen;
        if (auto bad = parseFlags(args, {"--quiet", "--stats"}, seen))
            return usageError(context, "unknown argument '" + *bad + "'");
        const bool quiet = seen[0];
        const bool stats = seen[1];

        TerminalProgress bar(context.err, context.codePages);
        NullProgress silent;
        const bool drawBar = context.errIsTerminal && !quiet;
        ProgressSink& progress = drawBar ? static_cast<ProgressSink&>(bar) : silent;

        const auto start = std::chrono::steady_clock::now();
        const IndexOutcome outcome = buildFileIndex(context.systemDir, progress, context.codePages);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (!outcome.ok())
            return failure(context, outcome.message().empty() ? "the index build failed" : outcome.message());
        if (!stats)
            return kExitSuccess;
        context.out << "areas\t" << outcome->areas << "\nentries\t" << outcome->entries << "\nseconds\t"
                    << secondsText(elapsed) << "\n";
        return finishOutput(context);
    }
};

} // namespace

std::unique_ptr<Command> makeIndexCommand()
{
    return std::make_unique<IndexCommand>();
}

} // namespace quarvel::cli
