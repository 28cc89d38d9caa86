/*
 * Builds the help text for the script verbs from the verb table and the editor's menu, so a
 * command's summary follows its menu item. Each verb gets a head, a summary wrapped in a column of
 * its own, and its detail lines.
 */
#include "script/ScriptHelp.h"

#include "res/Menus.h"
#include "res/ResourceIds.h"
#include "script/ScriptCommands.h"

#include <string_view>
#include <vector>

namespace quarvel {

namespace {

constexpr std::size_t kSummaryColumn = 30;
constexpr std::size_t kLineWidth = 92;

// A menu text as the user reads it: no mnemonic mark, no key name.
std::string readable(std::string_view label)
{
    std::string text;
    // Without a tab, find gives npos and the whole label is read. "&Edit\tEnter" becomes "Edit".
    for (const char c : label.substr(0, label.find('\t'))) {
        if (c != '&')
            text += c;
    }
    return text;
}

// "Arrange > Sort on Move > Ascending": the popups down to the command's item.
bool appendMenuPath(const std::vector<MenuItem>& items, const CommandRow& row, std::string& path)
{
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Command && item.command == row.menu) {
            path += readable(row.menuLabel);
            return true;
        }
        if (item.kind == MenuItem::Kind::Popup) {
            // Remembers the length of the path, so that a popup without the command can be cut off
            // again before the next one is tried.
            const std::size_t mark = path.size();
            path += readable(item.text) + " > ";
            if (appendMenuPath(item.items, row, path))
                return true;
            path.resize(mark);
        }
    }
    return false;
}

std::string summaryOf(const ScriptVerb& verb)
{
    std::string summary;
    // A menu id of 0 means no menu item, so such a command has only its own summary.
    if (verb.command && verb.command->menu != 0)
        appendMenuPath(loadMenu(ids::kAreaEditorMenu).items, *verb.command, summary);
    if (!verb.summary.empty())
        summary += (summary.empty() ? "" : " ") + std::string(verb.summary);
    return summary;
}

// The words of text from the summary column on, broken before kLineWidth.
void appendWrapped(std::string& out, std::string_view text)
{
    std::size_t column = kSummaryColumn;
    bool lineStart = true;
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // The 1 is the blank before the word: at column 88 a word of 3 ends at 92 and stays, one
        // of 4 moves down. A word too long for any line is still written at a line start.
        if (!lineStart && column + 1 + word.size() > kLineWidth) {
            out += '\n' + std::string(kSummaryColumn, ' ');
            column = kSummaryColumn;
            lineStart = true;
        }
        if (!lineStart) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineStart = false;
    }
    out += '\n';
}

void appendVerb(std::string& out, const ScriptVerb& verb)
{
    std::string head = "  " + std::string(verb.name);
    if (!verb.alias.empty())
        head += " (or " + std::string(verb.alias) + ")";
    if (!verb.arguments.empty())
        head += " " + std::string(verb.arguments);
    out += head;
    // Keeps at least two blanks after the head: 28 characters still share the line with the
    // summary, 29 push it to the next.
    if (head.size() + 2 > kSummaryColumn)
        out += '\n' + std::string(kSummaryColumn, ' ');
    else
        out += std::string(kSummaryColumn - head.size(), ' ');
    appendWrapped(out, summaryOf(verb));
    // Indents each line by two more blanks; a newline at the very end adds no empty line.
    for (std::string_view details = verb.details; !details.empty();) {
        const std::size_t end = details.find('\n');
        out += "  " + std::string(details.substr(0, end)) + '\n';
        details = end == std::string_view::npos ? std::string_view{} : details.substr(end + 1);
    }
}

} // namespace

std::string scriptVerbsHelp()
{
    std::string out = "The window's commands, each with the menu item it stands for:\n";
    bool own = false;
    for (const ScriptVerb& verb : scriptVerbs()) {
        // The heading is written once, before the first verb without a command, which relies on
        // scriptVerbs listing the window's commands first.
        if (!verb.command && !own) {
            out += "The script's own:\n";
            own = true;
        }
        appendVerb(out, verb);
    }
    return out;
}

} // namespace quarvel
