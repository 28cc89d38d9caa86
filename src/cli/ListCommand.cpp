// list: the records of QUARVEL.PRO by number, as text or as JSON.
#include "areas/AreaFile.h"
#include "areas/CodePage.h"
#include "cli/Commands.h"
#include "platform/Json.h"
#include "platform/VisibleText.h"

#include <ostream>

namespace quarvel::cli {

namespace {

// The row text is converted from the ANSI page to UTF-8 first, and visibleText then works on the
// converted text.
std::string listText(const AreaDefinition& record, const CodePages& pages)
{
    return visibleText(pages.ansiToUtf8(areaRowText(record, pages)));
}

// Writes one object with no separator before it and no line break after it; the caller adds both.
// Stored texts are converted to UTF-8 before jsonString quotes them. The int{} wrappers make
// byte-sized values print as numbers, where a stream would write a char type as a character.
void writeJsonRecord(std::ostream& out, std::uint64_t number, const AreaDefinition& record, const CodePages& pages)
{
    const bool empty = isEmptyDefinition(record);
    out << "  {\"number\": " << number << ", \"empty\": " << (empty ? "true" : "false")
        << ", \"name\": " << jsonString(pages.ansiToUtf8(areaDisplayName(record, pages)))
        << ", \"listingPath\": " << jsonString(pages.ansiToUtf8(record.listingPath()))
        << ", \"filesPath\": " << jsonString(pages.ansiToUtf8(record.filesPath()))
        << ", \"accessLevel\": " << record.accessLevel() << ", \"copyLocal\": " << int{record.copyLocal()}
        << ", \"maxFilesPerDay\": " << record.maxFilesPerDay() << ", \"maxKbPerDay\": " << record.maxKbPerDay()
        << ", \"excludeFromTops\": " << int{record.excludeFromTops()}
        << ", \"freeDownload\": " << int{record.freeDownload()} << ", \"groups\": [";
    // Every slot is written, whatever its value, so the array has the same length in each record
    // and a position in it is the slot index.
    for (std::size_t slot = 0; slot < kAreaGroupSlots; ++slot)
        out << (slot ? ", " : "") << int{record.group(slot)};
    out << "], \"allGroups\": " << int{record.allGroups()} << ", \"minAge\": " << int{record.minAge()}
        << ", \"dateFormat\": " << int{record.dateFormat()} << "}";
}

class ListCommand final : public Command {
public:
    std::string_view name() const override { return "list"; }
    std::string_view summary() const override { return "List the areas of QUARVEL.PRO by number"; }
    std::string_view usage() const override { return "[--json]"; }

    int run(const std::vector<std::string>& args, CommandContext& context) override
    {
        std::vector<bool> seen;
        if (auto bad = parseFlags(args, {"--json"}, seen))
            return usageError(context, "unknown argument '" + *bad + "'");
        // The file is opened before anything is printed, so a failed open leaves standard output
        // empty, even with --json.
        auto file = AreaFile::open(areaFilePath(context.systemDir), AreaFileUse::Load);
        if (!file)
            return failure(context, file.message());
        return seen[0] ? listJson(*file, context) : listLines(*file, context);
    }

private:
    // Gives every whole record, numbered from 1, to onRecord; a read error
    // ends the scan and is given back.
    template <class OnRecord> static Status forEachRecord(AreaFile& file, OnRecord&& onRecord)
    {
        // One buffer is refilled for each record, which keeps memory use constant however many
        // records there are.
        AreaRecordBytes bytes{};
        std::uint64_t number = 0;
        for (;;) {
            // There are three results to tell apart: a failed read, a successful read that gives
            // false at the end of the file, and one that gives true with a record in bytes. The
            // failure must be tested first, because *more is only meaningful after a success.
            auto more = file.readNextRecord(bytes);
            if (!more)
                return more.status();
            if (!*more)
                return Status::success();
            // The number is raised before the call, so the first record is 1.
            onRecord(++number, AreaDefinition(bytes));
        }
    }

    static int listLines(AreaFile& file, CommandContext& context)
    {
        const Status read = forEachRecord(file, [&context](std::uint64_t number, const AreaDefinition& record) {
            context.out << number << '\t' << listText(record, context.codePages) << '\n';
        });
        // Lines printed before a read error stay on out; the error line and the exit code tell
        // that the list is incomplete.
        if (!read)
            return failure(context, read.message());
        return finishOutput(context);
    }

    static int listJson(AreaFile& file, CommandContext& context)
    {
        // Each record is printed as it is read, so the memory used stays
        // that of one record however large the file. A read error part way
        // leaves the array unclosed (no parser takes it for the whole list)
        // and fails the command.
        std::ostream& json = context.out;
        bool any = false;
        json << "[";
        const Status read = forEachRecord(file, [&](std::uint64_t number, const AreaDefinition& record) {
            // The separator comes before the record, because whether another one follows is not
            // known until the next read. Two records give "[", line break, first, comma and line
            // break, second, line break, "]"; an empty file gives "[]".
            json << (any ? ",\n" : "\n");
            writeJsonRecord(json, number, record, context.codePages);
            any = true;
        });
        if (!read) {
            // Pushes the partial array out ahead of the error line. The stream state is not tested
            // here, as the command fails either way.
            json.flush();
            return failure(context, read.message());
        }
        json << (any ? "\n]\n" : "]\n");
        return finishOutput(context);
    }
};

} // namespace

std::unique_ptr<Command> makeListCommand()
{
    return std::make_unique<ListCommand>();
}

} // namespace quarvel::cli
