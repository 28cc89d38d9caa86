/*
 * Splits a settings text into lines, each kept with its own line end, so that joining them again
 * gives back the same bytes. Nothing is parsed in advance: a lookup walks the lines from the top,
 * classifies each one and tracks whether it stands in the wanted section. Reading and setting
 * share that walk, which also tells a change where a missing entry belongs. Values are unquoted
 * when read and quoted when written by matching rules, so a value that was set reads back the
 * same.
 */
#include "platform/IniText.h"

#include <algorithm>

namespace quarvel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool sameName(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool quoted(std::string_view text)
{
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

// What a line is: a section's header, an entry, or anything else (blank,
// comment, text without '=').
struct LineKind {
    enum { Other, Header, Entry } kind = Other;
    std::string_view name;  // of the section or the entry
    std::size_t equals = 0; // of an entry: where its '=' is
};

// A byte order mark is skipped on the first line so that a header there is still recognised. The
// equals position is counted after the mark, but this shifts no lookup: an entry on the first line
// stands before any header, and entryLine does not return it.
LineKind kindOf(std::string_view content, bool first)
{
    if (first && content.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        content.remove_prefix(kByteOrderMark.size());
    const std::string_view text = trimmed(content);
    if (text.empty() || text.front() == ';' || text.front() == '#')
        return {};
    if (text.front() == '[') {
        // Text after the bracket is ignored. With no ']' the count is still huge and substr takes
        // the rest, so "[Main" names the section Main.
        const std::string_view inside = text.substr(1, text.find(']') - 1);
        return {LineKind::Header, trimmed(inside), 0};
    }
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos)
        return {};
    return {LineKind::Entry, trimmed(content.substr(0, equals)), equals};
}

std::string_view valueOf(std::string_view content, std::size_t equals)
{
    std::string_view value = trimmed(content.substr(equals + 1));
    if (quoted(value))
        value = value.substr(1, value.size() - 2);
    return value;
}

// The value as a line holds it: inside quotes where reading would take off
// its blanks or its own quotes.
std::string encoded(std::string_view value)
{
    // Reading takes off one pair of quotes, so a value with its own pair gets a second one: "a" is
    // written as ""a"" and reads back as "a". A lone quote character is not a pair and is written
    // bare.
    const bool needsQuotes = quoted(value) || (!value.empty() && (isBlank(value.front()) || isBlank(value.back())));
    return needsQuotes ? "\"" + std::string(value) + "\"" : std::string(value);
}

} // namespace

IniText::IniText(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        Line line;
        if (newline == std::string_view::npos) {
            line.content = std::string(text);
            text = {};
        } else {
            line.content = std::string(text.substr(0, newline));
            line.end = "\n";
            text.remove_prefix(newline + 1);
            // Only a '\r' right before the '\n' belongs to the line end; one elsewhere stays in
            // the content.
            if (!line.content.empty() && line.content.back() == '\r') {
                line.content.pop_back();
                line.end = "\r\n";
            }
        }
        m_lines.push_back(std::move(line));
    }
}

bool IniText::keepable(std::string_view value)
{
    // The length 3 is given because a view made from the literal alone would stop at the NUL and
    // leave it out of the search.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// Searches all blocks of the section for the entry, but notes the end of the first block alone.
// sectionEnd is written only when the entry is not found.
int IniText::entryLine(std::string_view section, std::string_view entry, int* sectionEnd) const
{
    int blocks = 0; // blocks of the section seen so far
    bool inSection = false;
    int end = -1;
    for (int i = 0; i < static_cast<int>(m_lines.size()); ++i) {
        const std::string& content = m_lines[static_cast<std::size_t>(i)].content;
        const LineKind line = kindOf(content, i == 0);
        if (line.kind == LineKind::Header) {
            inSection = sameName(line.name, section);
            blocks += inSection ? 1 : 0;
            if (inSection && blocks == 1)
                end = i;
            continue;
        }
        if (!inSection)
            continue;
        if (line.kind == LineKind::Entry && sameName(line.name, entry))
            return i;
        // Blank lines do not move the end, so a new entry goes right under the last line with text
        // and the gap before the next header stays.
        if (blocks == 1 && !trimmed(content).empty())
            end = i;
    }
    if (sectionEnd != nullptr)
        *sectionEnd = end;
    return -1;
}

bool IniText::find(std::string_view section, std::string_view entry, std::string& value) const
{
    const int at = entryLine(section, entry, nullptr);
    if (at < 0)
        return false;
    const std::string& content = m_lines[static_cast<std::size_t>(at)].content;
    value = std::string(valueOf(content, kindOf(content, at == 0).equals));
    return true;
}

std::string IniText::newLineEnd() const
{
    // The first line that has an end decides for added lines; the system's own is used for a text
    // without line breaks.
    for (const Line& line : m_lines) {
        if (!line.end.empty())
            return line.end;
    }
#ifdef _WIN32
    return "\r\n";
#else
    return "\n";
#endif
}

bool IniText::set(std::string_view section, std::string_view entry, std::string_view value)
{
    if (!keepable(value))
        return false;
    int sectionEnd = -1;
    const int at = entryLine(section, entry, &sectionEnd);
    if (at >= 0) {
        // The name and the blanks after '=' stay as the file has them.
        std::string& content = m_lines[static_cast<std::size_t>(at)].content;
        std::size_t start = kindOf(content, at == 0).equals + 1;
        while (start < content.size() && isBlank(content[start]))
            ++start;
        content = content.substr(0, start) + encoded(value);
        return true;
    }
    const std::string end = newLineEnd();
    Line added{std::string(entry) + "=" + encoded(value), end};
    if (sectionEnd >= 0) {
        Line& before = m_lines[static_cast<std::size_t>(sectionEnd)];
        // A last line without an end needs one now, or the added entry would be glued to it.
        if (before.end.empty())
            before.end = end;
        m_lines.insert(m_lines.begin() + sectionEnd + 1, std::move(added));
        return true;
    }
    if (!m_lines.empty()) {
        if (m_lines.back().end.empty())
            m_lines.back().end = end;
        // One blank line sets the new section apart, unless the text already ends in one.
        if (!trimmed(m_lines.back().content).empty())
            m_lines.push_back({{}, end});
    }
    m_lines.push_back({"[" + std::string(section) + "]", end});
    m_lines.push_back(std::move(added));
    return true;
}

std::string IniText::text() const
{
    std::string text;
    for (const Line& line : m_lines)
        text += line.content + line.end;
    return text;
}

} // namespace quarvel
