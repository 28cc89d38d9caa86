// groups: the group records of FGROUPS.VK by group number (1 to 255).
#include "areas/AreaDefinition.h"
#include "areas/CodePage.h"
#include "areas/GroupDefinitions.h"
#include "cli/Commands.h"
#include "platform/Json.h"
#include "platform/VisibleText.h"
#include "res/Texts.h"

#include <ostream>
#include <sstream>

namespace quarvel::cli {

namespace {

// Reads all the groups before printing, so a failed read leaves standard output empty. Both output
// forms number the names by their position in the vector.
class GroupsCommand final : public Command {
public:
    std::string_view name() const override { return "groups"; }
    std::string_view summary() const override { return "List the groups of FGROUPS.VK by number"; }
    std::string_view usage() const override { return "[--json]"; }

    int run(const std::vector<std::string>& args, CommandContext& context) override
    {
        std::vector<bool> seen;
        if (auto bad = parseFlags(args, {"--json"}, seen))
            return usageError(context, "unknown argument '" + *bad + "'");
        auto groups = readGroupNames(context.systemDir, context.codePages);
        if (!groups)
            return failure(context, groups.message());
        // seen has one entry per flag passed to parseFlags, so index 0 is --json.
        seen[0] ? printJson(groups->names, context.codePages, context.out)
                : printLines(groups->names, context.codePages, context.out);
        // The records after group 255 have no number: said, not listed.
        if (groups->recordCount > groups->names.size())
            context.err << "quarvel-cli groups: "
                        << texts::groupRecordsBeyondNumbers(groups->recordCount - groups->names.size()) << "\n";
        // The notice about extra records goes to err and does not change the exit code. With 257
        // records and 255 names it reports 2, and the command still succeeds if out could be
        // written.
        return finishOutput(context);
    }

private:
    // readGroupNames gives the empty-slot text for a record that starts with
    // NUL. A stored name spelling that very text (OEM 0xFA dots) reads alike.
    static bool isEmptySlot(const std::string& name) { return name == kEmptyDefinitionText; }

    static void printLines(const std::vector<std::string>& names, const CodePages& pages, std::ostream& out)
    {
        // Index 0 is group 1, so entries must not be skipped or reordered. An empty slot keeps its
        // line, showing the placeholder text as its name.
        for (std::size_t i = 0; i < names.size(); ++i)
            out << i + 1 << '\t' << visibleText(pages.ansiToUtf8(names[i])) << '\n';
    }

    static void printJson(const std::vector<std::string>& names, const CodePages& pages, std::ostream& out)
    {
        out << "[";
        // The line break or comma is written before each object, so none trails the last one. One
        // name gives "[", a line break, the object, then a line break and "]"; no names give "[]".
        for (std::size_t i = 0; i < names.size(); ++i) {
            // An empty slot gets an empty name and "empty": true, so a reader of the JSON need not
            // know the placeholder text.
            const bool empty = isEmptySlot(names[i]);
            out << (i ? ",\n" : "\n") << "  {\"number\": " << i + 1
                << ", \"name\": " << jsonString(empty ? std::string() : pages.ansiToUtf8(names[i]))
                << ", \"empty\": " << (empty ? "true" : "false") << "}";
        }
        out << (names.empty() ? "]\n" : "\n]\n");
    }
};

} // namespace

std::unique_ptr<Command> makeGroupsCommand()
{
    return std::make_unique<GroupsCommand>();
}

} // namespace quarvel::cli
