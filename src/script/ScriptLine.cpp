/*
 * Takes a script line from raw bytes to checked dialog fields. scriptTextFault judges the bytes,
 * splitScriptLine makes the words, and parseDialogLine turns the words after a dialog's verb into
 * FIELD=VALUE edits, whose values typingFault and parseChoice then judge. Nothing is kept between
 * calls, and faults go back to the caller as a message or an empty result.
 */
#include "script/ScriptLine.h"

#include "areas/CodePage.h"
#include "platform/Utf8.h"
#include "props/PageRules.h"

#include <charconv>

namespace quarvel {

namespace {

bool isBlank(char c)
{
    // The carriage return counts as a blank, so a line with a Windows line ending does not carry
    // it into its last word.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads a quoted word starting at line[pos] == '"'; pos ends after the closing quote.
Result<std::string> readQuoted(std::string_view line, std::size_t& pos)
{
    std::string text;
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            // Refuses "A"B, which could otherwise be read as one word or as two.
            if (pos < line.size() && !isBlank(line[pos]))
                return Status::failure("a blank must follow a closing quote");
            return text;
        }
        // A backslash is special just before a quote or another backslash, so "C:\DIR" stays as
        // written. A path ending in a backslash needs it doubled, "C:\DIR\\", or the closing quote
        // is taken as text.
        if (c == '\\' && pos + 1 < line.size() && (line[pos + 1] == '"' || line[pos + 1] == '\\'))
            ++pos;
        text += line[pos];
    }
    return Status::failure("the quote is not closed");
}

} // namespace

std::optional<std::string> scriptTextFault(std::string_view line)
{
    static const char hex[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < line.size();) {
        const auto byte = static_cast<unsigned char>(line[i]);
        // Columns count bytes from 1, not characters: a bad byte after one two-byte letter is at
        // column 3.
        const std::string at = "column " + std::to_string(i + 1) + ": ";
        // NUL is valid UTF-8, so it needs a test of its own.
        if (byte == 0)
            return at + "a NUL byte";
        const std::size_t length = utf8SequenceLength(line, i);
        if (length == 0)
            return at + "the byte 0x" + hex[byte >> 4] + hex[byte & 0xF] + " is not UTF-8 (save the script as UTF-8)";
        i += length;
    }
    return std::nullopt;
}

Result<std::vector<ScriptWord>> splitScriptLine(std::string_view line)
{
    std::vector<ScriptWord> words;
    std::size_t pos = 0;
    for (;;) {
        while (pos < line.size() && isBlank(line[pos]))
            ++pos;
        if (pos >= line.size())
            break;
        // A # starts a comment only before the first word; "click 1 #x" has three words.
        if (words.empty() && line[pos] == '#')
            break;
        if (line[pos] == '"') {
            auto text = readQuoted(line, pos);
            if (!text)
                return text.status();
            words.push_back({std::move(*text), true});
            continue;
        }
        const std::size_t start = pos;
        // An unquoted word ends at a blank, or at a quote right after its first equals sign. In
        // A=B="C D" the quote follows the second one and is an ordinary character, so the words
        // are A=B="C and D".
        while (pos < line.size() && !isBlank(line[pos]) &&
               !(line[pos] == '"' && pos > start && line[pos - 1] == '=' && line.find('=', start) == pos - 1))
            ++pos;
        // The word counts as unquoted even when its value is in quotes; parseDialogLine relies on
        // this to accept NAME="A B".
        ScriptWord word{std::string(line.substr(start, pos - start)), false};
        if (pos < line.size() && line[pos] == '"') { // NAME="VALUE"
            auto value = readQuoted(line, pos);
            if (!value)
                return value.status();
            word.text += *value;
        }
        words.push_back(std::move(word));
    }
    return words;
}

Result<DialogLine> parseDialogLine(const std::vector<ScriptWord>& words, std::string_view usage)
{
    DialogLine line;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const ScriptWord& word = words[i];
        // --cancel is read just after the verb. Anywhere else it has no equals sign and fails as
        // not FIELD=VALUE.
        if (i == 1 && !word.quoted && word.text == "--cancel") {
            line.cancel = true;
            continue;
        }
        const auto equals = word.text.find('=');
        if (word.quoted || equals == std::string::npos)
            return Status::failure("'" + word.text + "' is not FIELD=VALUE (" + std::string(usage) + ")");
        // The split is at the first equals sign, so name=A=B sets name to A=B, and name= gives an
        // empty value.
        FieldEdit edit{word.text.substr(0, equals), word.text.substr(equals + 1)};
        for (const FieldEdit& earlier : line.edits) {
            if (earlier.field == edit.field)
                return Status::failure("field '" + edit.field + "' is given twice");
        }
        line.edits.push_back(std::move(edit));
    }
    return line;
}

std::optional<std::string> typingFault(const FieldEdit& edit, const BoxRule& rule, const CodePages& pages)
{
    // The value is judged after conversion, as the box would get it, while the message quotes it
    // as the script wrote it.
    const std::optional<TypingLoss> loss = typingLoss(rule, pages.utf8ToAnsi(edit.value));
    if (!loss)
        return std::nullopt;
    const std::string head = edit.field + "=" + edit.value + ": ";
    if (*loss == TypingLoss::NotADigit)
        return head + "the box takes only the digits 0 to 9";
    return head + "the box takes at most " + std::to_string(rule.typingLimit) + " characters";
}

std::optional<int> parseChoice(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "1x", "+1", an empty text and a number too large for int
    // give nothing. "-1" is accepted, and the range is left to the caller.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

} // namespace quarvel
