// A code page setting and a typed text: the setting parsed as the programs
// parse QUARVEL_CODEPAGE and --codepage, then the text through the
// conversions of that pair and through every box rule of the sheet and the
// Global Area Editor.
//
// The conversions keep the length, pass ASCII as it is and take ANSI to
// UTF-8 and back (a byte the page lacks coming back as '?'). Typing keeps a
// character for a character (digits only drops the others), lets in only what
// the rule allows, and typing its result again changes nothing. The boxes
// take exactly the whole numbers in their range and the texts that fit.
//
// Input: the setting, an LF, then the typed text (ANSI bytes, and the same
// bytes read as UTF-8).
#include "areas/CodePage.h"
#include "props/PageRules.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using quarvel::BoxRule;
using quarvel::CodePages;

bool isAscii(char c)
{
    return static_cast<unsigned char>(c) < 0x80;
}

char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A decimal int with an optional minus, as the setting writes a page.
std::optional<int> pageNumber(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = std::min<long long>(value * 10 + (c - '0'), 1LL << 40);
    }
    value = negative ? -value : value;
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

// "OEM" or "OEM,ANSI", a pair the programs know; OEM alone takes the ANSI
// page of its language.
CodePages parseSetting(std::string_view setting)
{
    constexpr int kUnset = -7;
    int oem = kUnset;
    int ansi = CodePages::kDefaultAnsi;
    const bool parsed = quarvel::parseCodePageSetting(setting, oem, ansi);

    const auto comma = setting.find(',');
    const auto expectedOem = pageNumber(setting.substr(0, comma));
    const auto expectedAnsi = comma != std::string_view::npos ? pageNumber(setting.substr(comma + 1))
                              : expectedOem ? std::optional<int>(CodePages::ansiPartnerOf(*expectedOem))
                                            : std::nullopt;
    const bool known = expectedOem && expectedAnsi && CodePages::make(*expectedOem, *expectedAnsi).valid();
    if (parsed != known)
        std::abort();
    if (!parsed) {
        if (oem != kUnset || ansi != CodePages::kDefaultAnsi)
            std::abort();
        return CodePages::defaults();
    }
    if (oem != *expectedOem || ansi != *expectedAnsi)
        std::abort();
    // The pair written back reads as the same pair.
    int oemAgain = 0;
    int ansiAgain = 0;
    if (!quarvel::parseCodePageSetting(std::to_string(oem) + "," + std::to_string(ansi), oemAgain, ansiAgain) ||
        oemAgain != oem || ansiAgain != ansi)
        std::abort();
    const CodePages pages = CodePages::make(oem, ansi);
    if (!pages.valid() || pages.oemPage() != oem || pages.ansiPage() != ansi)
        std::abort();
    return pages;
}

// The number of code points of a well-formed UTF-8 text, or -1.
long codePoints(std::string_view utf8)
{
    long count = 0;
    for (std::size_t i = 0; i < utf8.size(); ++count) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
        if (length == 0 || i + length > utf8.size())
            return -1;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80)
                return -1;
        }
        i += length;
    }
    return count;
}

void checkConversions(const CodePages& pages, std::string_view text)
{
    const std::string ansi = pages.oemToAnsi(text);
    const std::string oem = pages.ansiToOem(text);
    if (ansi.size() != text.size() || oem.size() != text.size())
        std::abort();
    std::string inPlace(text);
    pages.oemToAnsi(inPlace.data(), inPlace.size(), inPlace.data());
    if (inPlace != ansi)
        std::abort();
    std::string backExpected;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isAscii(text[i]) && (ansi[i] != text[i] || oem[i] != text[i]))
            std::abort();
        const bool lacking = pages.ansiToUtf8(text.substr(i, 1)) == "\xEF\xBF\xBD";
        backExpected += lacking ? '?' : text[i];
    }
    const std::string utf8 = pages.ansiToUtf8(text);
    if (codePoints(utf8) != static_cast<long>(text.size()) || pages.utf8ToAnsi(utf8) != backExpected)
        std::abort();
    // The text read as UTF-8: at most a byte a byte, and what comes out goes
    // to UTF-8 and back unchanged.
    const std::string typed = pages.utf8ToAnsi(text);
    if (typed.size() > text.size() || pages.utf8ToAnsi(pages.ansiToUtf8(typed)) != typed)
        std::abort();
}

void checkTyping(const BoxRule& rule, const CodePages& pages, std::string_view typed)
{
    const std::string shown = quarvel::applyTypingRules(rule, typed, pages);
    if (rule.digitsOnly) {
        std::string digits;
        for (char c : typed)
            digits += c >= '0' && c <= '9' ? std::string(1, c) : std::string();
        if (shown != digits)
            std::abort();
    } else {
        if (shown.size() != typed.size())
            std::abort();
        for (std::size_t i = 0; i < typed.size(); ++i) {
            if (isAscii(typed[i]) && shown[i] != (rule.upperCase ? upperAscii(typed[i]) : typed[i]))
                std::abort();
        }
        if (!rule.upperCase && !rule.oemCharacters && shown != typed)
            std::abort();
    }
    if (rule.oemCharacters && pages.oemToAnsi(pages.ansiToOem(shown)) != shown)
        std::abort();
    if (quarvel::applyTypingRules(rule, shown, pages) != shown)
        std::abort();
    std::string cut = shown;
    if (rule.typingLimit != 0 && cut.size() > rule.typingLimit)
        cut.resize(rule.typingLimit);
    if (quarvel::typeIntoBox(rule, typed, pages) != cut)
        std::abort();
}

// Blanks around, a sign, then digits only; a number too large for a long is
// still a number, outside every range.
std::optional<long> wholeNumber(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    constexpr unsigned long long kTooLarge = static_cast<unsigned long long>(LONG_MAX) + 1;
    unsigned long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<unsigned long long>(c - '0');
        value = value > kTooLarge / 10 ? kTooLarge : std::min(value * 10 + digit, kTooLarge);
    }
    if (value == kTooLarge)
        return negative ? LONG_MIN : LONG_MAX;
    return negative ? -static_cast<long>(value) : static_cast<long>(value);
}

void checkBoxes(std::string_view text)
{
    const auto number = quarvel::parseWholeNumber(text);
    if (number != wholeNumber(text))
        std::abort();
    const auto inRange = [&](quarvel::BoxId id) {
        const BoxRule& rule = quarvel::boxRule(id);
        return number && *number >= rule.minimum && *number <= rule.maximum;
    };
    quarvel::SecurityValues security;
    const auto level = quarvel::takeSecurityValues(text, "0", security);
    if (level.has_value() == inRange(quarvel::BoxId::AccessLevel) ||
        (level && level->box != quarvel::BoxId::AccessLevel) || (!level && security.accessLevel != *number))
        std::abort();
    quarvel::PropertiesValues properties;
    const auto kb = quarvel::takePropertiesValues(0, 0, 0, "0", text, properties);
    if (kb.has_value() == inRange(quarvel::BoxId::MaxKb) || (kb && kb->box != quarvel::BoxId::MaxKb) ||
        (!kb && properties.maxKb != *number))
        std::abort();

    // A text longer than its box holds is refused, unless it is the text
    // the page was given.
    const quarvel::LocationValues given{"", "", "", 0};
    quarvel::LocationValues taken;
    const auto name = quarvel::takeLocationValues("", "", text, 0, given, taken);
    if (name.has_value() != (text.size() > quarvel::kTextBoxLimit) || (!name && taken.name != text))
        std::abort();
    const quarvel::LocationValues stored{std::string(text), "", "", 0};
    if (quarvel::takeLocationValues("", "", text, 0, stored, taken))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lf = input.find('\n');
    const std::string_view setting = input.substr(0, lf);
    const std::string_view typed = lf == std::string_view::npos ? std::string_view() : input.substr(lf + 1);
    const CodePages pages = parseSetting(setting);
    checkConversions(pages, typed);
    // Boxes whose typing rules are alike type alike: one of each kind will do.
    for (std::size_t i = 0; i < quarvel::kBoxRules.size(); ++i) {
        const BoxRule& rule = quarvel::kBoxRules[i];
        bool seen = false;
        for (std::size_t k = 0; k < i; ++k) {
            const BoxRule& other = quarvel::kBoxRules[k];
            seen = seen || (other.typingLimit == rule.typingLimit && other.upperCase == rule.upperCase &&
                            other.oemCharacters == rule.oemCharacters && other.digitsOnly == rule.digitsOnly);
        }
        if (!seen)
            checkTyping(rule, pages, typed);
    }
    checkBoxes(typed);
    return 0;
}
