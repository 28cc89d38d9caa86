// check: the health report of the board, one finding a line or as JSON. It
// reads every file it looks at and writes none.
#include "cli/Commands.h"
#include "index/BoardCheck.h"
#include "platform/Json.h"
#include "platform/VisibleText.h"

#include <ostream>
#include <sstream>

namespace quarvel::cli {

namespace {

class CheckCommand final : public Command {
public:
    std::string_view name() const override { return "check"; }
    std::string_view summary() const override { return "Report what is wrong with the areas; changes nothing"; }
    std::string_view usage() const override { return "[--files] [--json]"; }
    std::string_view details() const override
    {
        return "One finding a line: AREA<TAB>LEVEL<TAB>CODE<TAB>TEXT, AREA numbered as list numbers\n"
               "the areas (0 for the whole board), in area order, then by code. --json: an array\n"
               "of objects with the keys area, level, code and text.\n"
               "Codes: listing-missing, listing-unreadable (a listing the index build cannot open:\n"
               "another program holds it open for writing, or it may not be read), drive-unmapped,\n"
               "name-ambiguous, partial-record (errors); files-path-missing, group-undefined (also a\n"
               "group whose record in FGROUPS.VK is empty), date-format, name-empty, name-duplicate,\n"
               "listing-shared (warnings; a finding of the last two names the first three of the\n"
               "other areas). Stored DOS paths resolve through the drive map (--drives,\n"
               "QUARVEL_DRIVES).\n"
               "--files: also each area's folder against its listing, names compared case-blind as\n"
               "DOS compares them: file-missing (error: a file the listing names that the folder\n"
               "lacks) and file-unlisted (warning: a file of the folder the listing does not name;\n"
               "the listing itself, FILES.BBS and DESCRIPT.ION are not counted). An area whose files\n"
               "path is a CD-ROM control file is not looked at.\n"
               "Exit codes: 0 nothing found, 3 findings reported, 1 the check could not run,\n"
               "2 usage error.\n";
    }

    int run(const std::vector<std::string>& args, CommandContext& context) override
    {
        std::vector<bool> seen;
        if (auto bad = parseFlags(args, {"--json", "--files"}, seen))
            return usageError(context, "unknown argument '" + *bad + "'");
        // The indexes of seen follow the list in the parseFlags call, not the order typed: seen[0]
        // is --json and seen[1] is --files. Reordering that list means changing both uses.
        const auto findings = checkBoard(context.systemDir, context.codePages, context.drives, {.files = seen[1]});
        // A false result means the check could not run, which ends with exit code 1. An empty list
        // of findings is a success and is handled further down.
        if (!findings)
            return failure(context, findings.message());
        // Both helpers build the whole report as one string, so it reaches out in a single write
        // after the check has finished.
        context.out << (seen[0] ? jsonText(findings.value()) : lines(findings.value()));
        // A failed write outranks the findings: the exit code is then 1, not 3, so a caller does
        // not take a cut-off report for a full one.
        if (const int written = finishOutput(context); written != kExitSuccess)
            return written;
        return findings.value().empty() ? kExitSuccess : kExitFindings;
    }

private:
    // Keeps the order checkBoard gave. A finding carries no level of its own: it is looked up from
    // the code, here and in jsonText, so the two forms agree. Only the free text goes through
    // visibleText, as the other fields are a number and fixed names.
    static std::string lines(const std::vector<Finding>& findings)
    {
        std::ostringstream out;
        for (const Finding& f : findings)
            out << f.area << '\t' << findingLevelName(checkCodeLevel(f.code)) << '\t' << checkCodeName(f.code) << '\t'
                << visibleText(f.text) << '\n';
        return out.str();
    }

    // Takes the raw text of a finding, without visibleText, and leaves the quoting to jsonString.
    // The two forms may therefore show the same finding differently.
    static std::string jsonText(const std::vector<Finding>& findings)
    {
        std::ostringstream out;
        out << "[";
        for (std::size_t i = 0; i < findings.size(); ++i) {
            const Finding& f = findings[i];
            // The area is written as a bare number and the rest as strings. For two findings the
            // separators come out as "[\n", then ",\n" before the second object, then "\n]\n".
            out << (i ? ",\n" : "\n") << "  {\"area\": " << f.area
                << ", \"level\": " << jsonString(findingLevelName(checkCodeLevel(f.code)))
                << ", \"code\": " << jsonString(checkCodeName(f.code)) << ", \"text\": " << jsonString(f.text) << "}";
        }
        // No findings still give a valid document, "[]" and a line break, so a reader of the JSON
        // needs no special case.
        out << (findings.empty() ? "]\n" : "\n]\n");
        return out.str();
    }
};

} // namespace

std::unique_ptr<Command> makeCheckCommand()
{
    return std::make_unique<CheckCommand>();
}

} // namespace quarvel::cli
