// diff: what differs between two area files, record by record, field by field.
#include "areas/AreaDiff.h"
#include "areas/AreaFile.h"
#include "areas/AreaImport.h"
#include "areas/AreaVersions.h"
#include "cli/Commands.h"
#include "platform/Json.h"
#include "platform/VisibleText.h"

#include <ostream>

namespace quarvel::cli {

namespace {

// Compares two area files and reports the differences as tab-separated lines or as JSON. run()
// sorts the arguments into two sides, fills in the missing ones, has readSide() turn each into an
// image, and hands both images with the OEM map to diffAreaFiles(). The resulting list goes to one
// of the two printers, and whether it is empty decides between success and kExitFindings. No
// difference is printed before both sides have been read.
constexpr std::string_view kDiffDetails =
    "A and B are each a version's number (1 for QUARVEL.P01, as backups lists them), the path of\n"
    "an area file, or an export (what export --json wrote). With B left out, A is compared with\n"
    "QUARVEL.PRO; with neither, version 1 is. One line a difference, AREA<TAB>FIELD<TAB>OLD<TAB>NEW:\n"
    "AREA the record's number, FIELD its name as export gives it (the bytes no field shows, an\n"
    "empty definition's and the partial last record's, as hex); a record in one file only is\n"
    "AREA<TAB>added<TAB><TAB>NAME or AREA<TAB>removed<TAB>NAME.\n"
    "--json: {\"same\": ..., \"differences\": [{\"area\", \"change\", \"field\", \"old\", \"new\"}]}.\n"
    "Exit 0 when they are the same, 3 when they differ, 1 when a file cannot be read.\n";

// What a side of the comparison names: a version, an export or an area file.
Result<AreaFileImage> readSide(const std::string& arg, const CommandContext& context, std::string& shown)
{
    // The number is tried first, so an argument that parses as a version is not looked up as a
    // file name. A 0 falls through and is taken as a path.
    if (const auto number = parseKeptVersions(arg); number && *number > 0) {
        shown = areaVersionFileName(*number);
        return readAreaVersion(context.systemDir, *number);
    }
    shown = arg;
    // An export begins with '{'; an area file whose first name does too is
    // read as records when it is no export.
    if (auto text = readImportText(arg)) {
        // The set skips blanks and the bytes of a UTF-8 byte order mark one by one: for EF BB BF
        // 0A 7B, start is 4 and the brace is found. Empty or all-blank text gives npos and is left
        // to readAreaFileImage().
        const std::size_t start = text->find_first_not_of(" \t\r\n\xEF\xBB\xBF");
        if (start != std::string::npos && (*text)[start] == '{') {
            if (auto areas = parseAreasJson(*text))
                return std::move(areas->image);
        }
    }
    return readAreaFileImage(arg);
}

std::string_view changeName(AreaDifference::Kind kind)
{
    switch (kind) {
    case AreaDifference::Kind::Added:
        return "added";
    case AreaDifference::Kind::Removed:
        return "removed";
    case AreaDifference::Kind::Changed:
        break;
    }
    return "changed";
}

class DiffCommand final : public Command {
public:
    std::string_view name() const override { return "diff"; }
    std::string_view summary() const override { return "Tell what differs between two area files, field by field"; }
    std::string_view usage() const override { return "[A] [B] [--json]"; }
    std::string_view details() const override { return kDiffDetails; }

    int run(const std::vector<std::string>& args, CommandContext& context) override
    {
        bool json = false;
        std::vector<std::string> sides;
        for (const std::string& arg : args) {
            // --json may stand before, between or after the sides. A lone "-" has size 1, so it
            // counts as a side and not as an unknown option.
            if (arg == "--json")
                json = true;
            else if (arg.size() > 1 && arg[0] == '-')
                return usageError(context, "unknown argument '" + arg + "'");
            else if (sides.size() == 2)
                return usageError(context, "at most two files may be given");
            else
                sides.push_back(arg);
        }
        // Both defaults can apply in turn: no argument gives version 1 against QUARVEL.PRO, and
        // "3" alone gives version 3 against it. The current file is thus the new side.
        if (sides.empty())
            sides.emplace_back("1");
        if (sides.size() == 1)
            sides.push_back(areaFilePath(context.systemDir));
        const auto oem = OemUnicodeMap::forPage(context.codePages.oemPage());
        if (!oem)
            return failure(context, "no byte-for-byte map of code page " + std::to_string(context.codePages.oemPage()));
        std::string shownA;
        std::string shownB;
        auto a = readSide(sides[0], context, shownA);
        if (!a)
            return failure(context, a.message());
        auto b = readSide(sides[1], context, shownB);
        if (!b)
            return failure(context, b.message());
        const std::vector<AreaDifference> differences = diffAreaFiles(*a, *b, *oem);
        json ? printJson(differences, context.out) : printLines(differences, context.out);
        // The output is finished before the result is judged, so differences that could not be
        // written end with the output's error code and not with kExitFindings.
        const int written = finishOutput(context);
        if (written != kExitSuccess)
            return written;
        return differences.empty() ? kExitSuccess : kExitFindings;
    }

private:
    // Number 0 marks the partial last record, which has no number of its own; printJson() writes
    // that 0 as it is.
    static std::string areaText(const AreaDifference& d) { return d.number ? std::to_string(d.number) : "tail"; }

    static void printLines(const std::vector<AreaDifference>& differences, std::ostream& out)
    {
        for (const AreaDifference& d : differences) {
            const std::string field =
                d.kind == AreaDifference::Kind::Changed ? d.field : std::string(changeName(d.kind));
            // A line has three tabs whatever the kind, so a script can split it into four columns
            // even when a value is empty.
            out << areaText(d) << '\t' << field << '\t' << visibleText(d.before) << '\t' << visibleText(d.after)
                << '\n';
        }
    }

    static void printJson(const std::vector<AreaDifference>& differences, std::ostream& out)
    {
        out << "{\"same\": " << (differences.empty() ? "true" : "false") << ", \"differences\": [";
        bool first = true;
        for (const AreaDifference& d : differences) {
            // The separator goes before each object, a bare newline for the first and a comma for
            // the later ones, so no comma trails the last. An empty list closes on the same line
            // as "[]}".
            out << (first ? "\n" : ",\n") << "  {\"area\": " << d.number << ", \"change\": \"" << changeName(d.kind)
                << "\", \"field\": " << jsonString(d.field) << ", \"old\": " << jsonString(d.before)
                << ", \"new\": " << jsonString(d.after) << "}";
            first = false;
        }
        out << (differences.empty() ? "]}\n" : "\n]}\n");
    }
};

} // namespace

std::unique_ptr<Command> makeDiffCommand()
{
    return std::make_unique<DiffCommand>();
}

} // namespace quarvel::cli
