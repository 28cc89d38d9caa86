// backups: the versions of QUARVEL.PRO kept beside it, newest first.
#include "areas/AreaVersions.h"
#include "cli/Commands.h"
#include "platform/Json.h"

#include <ctime>
#include <ostream>

namespace quarvel::cli {

namespace {

constexpr std::string_view kBackupsDetails =
    "One line a version kept beside QUARVEL.PRO, newest first: its number (1 for QUARVEL.P01, as\n"
    "restore and diff take it), the local time it was kept, its records, and how many of them\n"
    "differ from QUARVEL.PRO now (changed, or there in one file only), separated by tabs. Every\n"
    "write of QUARVEL.PRO keeps the file it replaces (--backups N of them).\n"
    "--json: an array of objects with number, file, time, records and differing.\n";

// Gives the time as, for example, "2024-05-01 13:45:00", 19 characters in the machine's own time
// zone. Both output forms use it, so the lines and the JSON show the same text.
std::string localTimeText(std::int64_t seconds)
{
    const auto at = static_cast<std::time_t>(seconds);
    std::tm local{};
#ifdef _WIN32
    // The two platforms take the arguments in opposite order. Both forms fill the caller's struct
    // rather than a static one shared with other calls.
    localtime_s(&local, &at);
#else
    localtime_r(&at, &local);
#endif
    char text[32];
    // strftime gives 0 when the text does not fit, and the array's contents are then undefined, so
    // an empty text is returned instead.
    return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local) ? text : "";
}

class BackupsCommand final : public Command {
public:
    std::string_view name() const override { return "backups"; }
    std::string_view summary() const override { return "List the versions of QUARVEL.PRO kept, newest first"; }
    std::string_view usage() const override { return "[--json]"; }
    std::string_view details() const override { return kBackupsDetails; }

    int run(const std::vector<std::string>& args, CommandContext& context) override
    {
        std::vector<bool> seen;
        if (auto bad = parseFlags(args, {"--json"}, seen))
            return usageError(context, "unknown argument '" + *bad + "'");
        const auto summaries = summarizeAreaVersions(context.systemDir);
        // seen follows the order of the flag list given to parseFlags, so seen[0] is --json.
        seen[0] ? printJson(summaries, context.out) : printLines(summaries, context);
        // A version with a problem does not change the exit code; only a failed write of the
        // output does.
        return finishOutput(context);
    }

private:
    static void printLines(const std::vector<AreaVersionSummary>& summaries, CommandContext& context)
    {
        for (const AreaVersionSummary& s : summaries) {
            // A version that could not be summarized goes to err and the loop carries on, so out
            // holds nothing but rows of four fields. The JSON form reports it inside the array
            // instead.
            if (!s.problem.empty()) {
                context.err << "quarvel-cli backups: " << s.problem << "\n";
                continue;
            }
            context.out << s.version.number << '\t' << localTimeText(s.version.keptAt) << '\t' << s.records << '\t'
                        << s.differing << '\n';
        }
    }

    static void printJson(const std::vector<AreaVersionSummary>& summaries, std::ostream& out)
    {
        out << "[";
        bool first = true;
        for (const AreaVersionSummary& s : summaries) {
            // The separator is written before an element, not after it, so no comma is left behind
            // the last one.
            out << (first ? "\n" : ",\n") << "  {\"number\": " << s.version.number
                << ", \"file\": " << jsonString(areaVersionFileName(s.version.number))
                << ", \"time\": " << jsonString(localTimeText(s.version.keptAt));
            // An object has either records and differing, or problem in their place, so a reader
            // must test for problem before using the counts.
            if (s.problem.empty())
                out << ", \"records\": " << s.records << ", \"differing\": " << s.differing << "}";
            else
                out << ", \"problem\": " << jsonString(s.problem) << "}";
            first = false;
        }
        // With no versions the "[" already written is closed on the same line, giving "[]".
        out << (summaries.empty() ? "]\n" : "\n]\n");
    }
};

} // namespace

std::unique_ptr<Command> makeBackupsCommand()
{
    return std::make_unique<BackupsCommand>();
}

} // namespace quarvel::cli
