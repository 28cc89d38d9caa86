// The script's line reader over arbitrary lines: splitScriptLine, then the
// words as a dialog's line (parseDialogLine) and as choices (parseChoice).
// A line without a quote splits at its blanks like any shell line; the words
// of any line, each written back in quotes, split into the same words; a
// dialog's line keeps every FIELD=VALUE word whole.
#include "script/ScriptLine.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quarvel::ScriptWord;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The words of a line that holds no quote: its runs of non-blanks, none
// when the first begins with '#'.
std::vector<std::string> blankSplit(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos < line.size()) {
        if (isBlank(line[pos])) {
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        while (pos < line.size() && !isBlank(line[pos]))
            ++pos;
        words.emplace_back(line.substr(start, pos - start));
    }
    if (!words.empty() && words.front().front() == '#')
        words.clear();
    return words;
}

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// What parseChoice should take: an optional minus, then digits only, the
// value inside an int.
bool choiceValue(std::string_view text, int& value)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty())
        return false;
    long long magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        magnitude = std::min<long long>(magnitude * 10 + (c - '0'), 1LL << 40);
    }
    const long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue < INT_MIN || signedValue > INT_MAX)
        return false;
    value = static_cast<int>(signedValue);
    return true;
}

void checkDialogLine(const std::vector<ScriptWord>& words)
{
    const auto line = quarvel::parseDialogLine(words, "usage");
    std::size_t first = 1;
    const bool cancel = words.size() > 1 && !words[1].quoted && words[1].text == "--cancel";
    first += cancel ? 1 : 0;
    // Every word FIELD=VALUE, and no field twice.
    bool allEdits = true;
    std::set<std::string> fields;
    for (std::size_t i = first; i < words.size(); ++i) {
        const std::string& text = words[i].text;
        const auto equals = text.find('=');
        allEdits =
            allEdits && !words[i].quoted && equals != std::string::npos && fields.insert(text.substr(0, equals)).second;
    }
    if (line.ok() != allEdits)
        std::abort();
    if (!line.ok())
        return;
    const quarvel::DialogLine& taken = line.value();
    if (taken.cancel != cancel || taken.edits.size() != words.size() - std::min(first, words.size()))
        std::abort();
    for (std::size_t i = 0; i < taken.edits.size(); ++i) {
        const quarvel::FieldEdit& edit = taken.edits[i];
        if (edit.field.find('=') != std::string::npos || edit.field + "=" + edit.value != words[first + i].text)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const auto split = quarvel::splitScriptLine(line);
    const bool hasQuote = line.find('"') != std::string_view::npos;
    if (!split.ok()) {
        if (!hasQuote || split.message().empty())
            std::abort();
        return 0;
    }
    const std::vector<ScriptWord>& words = split.value();
    if (words.size() > size)
        std::abort();
    if (!hasQuote) {
        const std::vector<std::string> expected = blankSplit(line);
        if (words.size() != expected.size())
            std::abort();
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i].quoted || words[i].text != expected[i])
                std::abort();
        }
    }
    std::string requoted;
    for (const ScriptWord& word : words) {
        // An unquoted word holds a blank only in the VALUE of NAME="VALUE".
        if (!word.quoted) {
            const std::size_t blank = word.text.find_first_of(" \t\r\n");
            if (word.text.empty() || (blank != std::string::npos && word.text.find('=') > blank))
                std::abort();
        }
        requoted += quoted(word.text) + " ";
        int expected = 0;
        const auto choice = quarvel::parseChoice(word.text);
        if (choice.has_value() != choiceValue(word.text, expected) || (choice && *choice != expected))
            std::abort();
    }
    const auto again = quarvel::splitScriptLine(requoted);
    if (!again.ok() || again.value().size() != words.size())
        std::abort();
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!again.value()[i].quoted || again.value()[i].text != words[i].text)
            std::abort();
    }
    checkDialogLine(words);
    return 0;
}
