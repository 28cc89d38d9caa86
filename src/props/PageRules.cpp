/*
 * Decides what an edit box accepts, first while text is typed and again when the values are taken.
 * typeIntoBox filters and cuts the input by the box's BoxRule, and typingLoss tells what such
 * input would lose. The take functions then check whole boxes through checkText and takeNumber,
 * and return the first refusal with the box it belongs to. They write to taken only after every
 * check has passed, so a refusal leaves it as it was.
 */
#include "props/PageRules.h"

#include "areas/CodePage.h"
#include "res/Texts.h"

#include <charconv>
#include <limits>

namespace quarvel {

namespace {

// The capital of a letter, for the scripts the known ANSI pages hold
// (Latin, Greek, Cyrillic); any other character as it is.
char32_t capitalOf(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return c - 0x20;
    // Small letters lie 0x20 above their capitals: U+00E9 gives U+00C9. U+00F7 is the division
    // sign, not a letter.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) // Latin-1 letters
        return c - 0x20;
    // The capital of this letter lies outside Latin-1, so no offset fits.
    if (c == 0xFF)
        return 0x178;
    if (c >= 0x100 && c <= 0x17F) { // Latin Extended-A: pairs, capital first
        // In these two runs the capital has the odd number, as in U+0139 and U+013A; elsewhere in
        // the block it has the even one, as in U+0100 and U+0101.
        const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // The four excluded codes are odd but have no capital just before them, so subtracting 1
        // would give an unrelated letter.
        if (oddPairs ? (c % 2 == 0) : (c % 2 == 1 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F))
            return c - 1;
        return c;
    }
    // U+03C2, the final sigma, is left out because U+03A2 is not an assigned character.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) // Greek
        return c - 0x20;
    if (c >= 0x3AC && c <= 0x3AF) {
        static constexpr char32_t accented[] = {0x386, 0x388, 0x389, 0x38A};
        return accented[c - 0x3AC];
    }
    if (c == 0x3CC)
        return 0x38C;
    // U+03CD gives U+038E and U+03CE gives U+038F.
    if (c == 0x3CD || c == 0x3CE)
        return c - 0x3F;
    if (c >= 0x430 && c <= 0x44F) // Cyrillic
        return c - 0x20;
    // This row lies 0x50 above its capitals, not 0x20: U+0451 gives U+0401.
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    if (c == 0x491)
        return 0x490;
    return c;
}

// Decodes the first character only, and gives 0 for empty text. Continuation bytes are not
// verified; the input is what ansiToUtf8 made of one character.
char32_t decodeUtf8(std::string_view s)
{
    if (s.empty())
        return 0;
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 < 0x80)
        return b0;
    const std::size_t extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : 1;
    char32_t c = b0 & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra && k < s.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
    return c;
}

// Three bytes are enough: it is called only with a capital that capitalOf changed, and those all
// lie below U+0800.
std::string encodeUtf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The capital of one ANSI character, where the page has it.
char capitalInPage(char ansi, const CodePages& pages)
{
    if (ansi >= 'a' && ansi <= 'z')
        return static_cast<char>(ansi - 0x20);
    if (static_cast<unsigned char>(ansi) < 0x80)
        return ansi;
    // A byte from 0x80 up means different letters in different pages, so the capital is looked up
    // by way of Unicode.
    const char32_t c = decodeUtf8(pages.ansiToUtf8(std::string_view(&ansi, 1)));
    const char32_t capital = capitalOf(c);
    if (capital == c)
        return ansi;
    const std::string back = pages.utf8ToAnsi(encodeUtf8(capital));
    // A result of "?" or of any length but one counts as no capital in this page, and the
    // character stays small.
    return back.size() == 1 && back != "?" ? back[0] : ansi;
}

Status checkText(const BoxRule& rule, std::string_view text, std::string_view given)
{
    // Text equal to the given one passes even when it is too long, so a stored value that the
    // operator left alone does not block the other changes. The size counts bytes.
    if (text.size() <= static_cast<std::size_t>(rule.maximum) || text == given)
        return Status::success();
    return Status::failure(refusalText(rule));
}

Result<long> takeNumber(const BoxRule& rule, std::string_view text)
{
    const auto value = parseWholeNumber(text);
    // Both limits are allowed values. Text that is no number and a number out of range get the
    // same refusal.
    if (!value || *value < rule.minimum || *value > rule.maximum)
        return Status::failure(refusalText(rule));
    return *value;
}

} // namespace

const BoxRule& boxRule(BoxId id)
{
    for (const BoxRule& rule : kBoxRules) {
        if (rule.id == id)
            return rule;
    }
    // An id without a rule gets the first rule, so a new BoxId needs its own entry in kBoxRules.
    return kBoxRules.front();
}

// Works on one byte at a time and either drops it or puts one byte in its place, so the result is
// never longer than the input. With digitsOnly, "1a2" gives "12".
std::string applyTypingRules(const BoxRule& rule, std::string_view ansi, const CodePages& pages)
{
    std::string out;
    out.reserve(ansi.size());
    for (char c : ansi) {
        if (rule.digitsOnly && (c < '0' || c > '9'))
            continue;
        // The OEM round trip may give a small letter (a look-alike), and a
        // capital may lack an OEM character: the two go on until the
        // character stays as it is, so that typing it again changes nothing.
        for (int pass = 0; pass < 4; ++pass) {
            char next = rule.upperCase ? capitalInPage(c, pages) : c;
            if (rule.oemCharacters)
                next = pages.oemToAnsi(pages.ansiToOem(std::string_view(&next, 1)))[0];
            // If the two conversions keep alternating, the fourth pass ends the loop and the last
            // result is kept.
            if (next == c)
                break;
            c = next;
        }
        out += c;
    }
    return out;
}

std::string typeIntoBox(const BoxRule& rule, std::string_view ansi, const CodePages& pages)
{
    std::string out = applyTypingRules(rule, ansi, pages);
    // A typingLimit of 0 means no limit. The cut comes after the filter, so dropped characters do
    // not use up room: with digitsOnly and a limit of 3, "1a23" gives "123".
    if (rule.typingLimit != 0 && out.size() > rule.typingLimit)
        out.resize(rule.typingLimit);
    return out;
}

// Judges the raw input, before any filtering, and names one loss only. With digitsOnly and a limit
// of 3, "12x45" breaks both rules and gives NotADigit.
std::optional<TypingLoss> typingLoss(const BoxRule& rule, std::string_view ansi)
{
    if (rule.digitsOnly && ansi.find_first_not_of("0123456789") != std::string_view::npos)
        return TypingLoss::NotADigit;
    if (rule.typingLimit != 0 && ansi.size() > rule.typingLimit)
        return TypingLoss::PastTheLimit;
    return std::nullopt;
}

std::string refusalText(const BoxRule& rule)
{
    if (rule.number)
        return texts::numberRefused(rule.label, rule.minimum, rule.maximum);
    return texts::textTooLong(rule.label, rule.maximum);
}

std::optional<long> parseWholeNumber(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    // One sign at most, directly before the digits: "+-5" and "- 5" fail the digit test that
    // follows.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    unsigned long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Refuses trailing characters, as in "12a". When the number is too large, from_chars still
    // moves end past all its digits, so such text goes on to the range test below.
    if (end != text.data() + text.size())
        return std::nullopt;
    // A number too large for a long is still a number, outside every range.
    constexpr auto kMax = static_cast<unsigned long long>(std::numeric_limits<long>::max());
    // The smallest long also comes this way, since its magnitude is one above the largest, and its
    // value is still exact.
    if (error == std::errc::result_out_of_range || magnitude > kMax)
        return negative ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
    const auto value = static_cast<long>(magnitude);
    // The magnitude is at most the largest long here, so the negation cannot overflow.
    return negative ? -value : value;
}

std::optional<BoxRefusal> takeLocationValues(std::string_view listingPath, std::string_view filesPath,
                                             std::string_view name, int dateFormat, const LocationValues& given,
                                             LocationValues& taken)
{
    const struct {
        BoxId id;
        std::string_view text;
        const std::string& given;
    } boxes[] = {
        {BoxId::ListingPath, listingPath, given.listingPath},
        {BoxId::FilesPath, filesPath, given.filesPath},
        {BoxId::Name, name, given.name},
    };
    // With several texts too long, the order of the table decides which box is reported.
    for (const auto& box : boxes) {
        if (Status s = checkText(boxRule(box.id), box.text, box.given); !s)
            return BoxRefusal{box.id, s.message()};
    }
    taken.listingPath = std::string(listingPath);
    taken.filesPath = std::string(filesPath);
    taken.name = std::string(name);
    // Taken unchecked, so kNoChoice passes through; recordFromPageValues then keeps the stored
    // format.
    taken.dateFormat = dateFormat;
    return std::nullopt;
}

std::optional<BoxRefusal> takeSecurityValues(std::string_view accessLevel, std::string_view minAge,
                                             SecurityValues& taken)
{
    // Both numbers are parsed before either is stored, so a bad age does not leave a new access
    // level behind.
    auto level = takeNumber(boxRule(BoxId::AccessLevel), accessLevel);
    if (!level)
        return BoxRefusal{BoxId::AccessLevel, level.message()};
    auto age = takeNumber(boxRule(BoxId::MinAge), minAge);
    if (!age)
        return BoxRefusal{BoxId::MinAge, age.message()};
    taken.accessLevel = *level;
    taken.minAge = *age;
    return std::nullopt;
}

std::optional<BoxRefusal> takePropertiesValues(int copyLocal, int freeDownload, int includeInTops,
                                               std::string_view maxFiles, std::string_view maxKb,
                                               PropertiesValues& taken)
{
    auto files = takeNumber(boxRule(BoxId::MaxFiles), maxFiles);
    if (!files)
        return BoxRefusal{BoxId::MaxFiles, files.message()};
    auto kb = takeNumber(boxRule(BoxId::MaxKb), maxKb);
    if (!kb)
        return BoxRefusal{BoxId::MaxKb, kb.message()};
    // The check box states are stored as given; only the two limits have rules to meet.
    taken.copyLocal = copyLocal;
    taken.freeDownload = freeDownload;
    taken.includeInTops = includeInTops;
    taken.maxFiles = *files;
    taken.maxKb = *kb;
    return std::nullopt;
}

// Fills in the texts and numbers only. The switches, three-state flags and group choices in taken
// stay as the caller set them.
std::optional<BoxRefusal> takeGlobalEditBoxes(const GlobalEditBoxes& boxes, GlobalEditValues& taken)
{
    const struct {
        BoxId id;
        const std::string& text;
        std::string* into;
    } texts[] = {
        {BoxId::GlobalListReplace, boxes.listReplace, &taken.listReplace},
        {BoxId::GlobalListWith, boxes.listWith, &taken.listWith},
        {BoxId::GlobalFilesReplace, boxes.filesReplace, &taken.filesReplace},
        {BoxId::GlobalFilesWith, boxes.filesWith, &taken.filesWith},
    };
    for (const auto& box : texts) {
        // The given text is empty here, so the exception for unchanged text does not let a long
        // one through.
        if (Status s = checkText(boxRule(box.id), box.text, {}); !s)
            return BoxRefusal{box.id, s.message()};
    }
    const struct {
        BoxId id;
        const std::string& text;
    } numbers[] = {
        {BoxId::GlobalMaxKb, boxes.maxKb},
        {BoxId::GlobalMaxFiles, boxes.maxFiles},
        {BoxId::GlobalMinAge, boxes.minAge},
        {BoxId::GlobalAccessLevel, boxes.accessLevel},
    };
    long values[std::size(numbers)];
    for (std::size_t i = 0; i < std::size(numbers); ++i) {
        auto n = takeNumber(boxRule(numbers[i].id), numbers[i].text);
        if (!n)
            return BoxRefusal{numbers[i].id, n.message()};
        values[i] = *n;
    }
    for (const auto& box : texts)
        *box.into = box.text;
    // The indexes follow the order of the numbers table above, so a change there must be made here
    // too. The casts rely on each rule's range fitting its target type, 8 bits for the age.
    taken.maxKb = static_cast<std::uint32_t>(values[0]);
    taken.maxFiles = static_cast<std::uint32_t>(values[1]);
    taken.minAge = static_cast<std::uint8_t>(values[2]);
    taken.accessLevel = static_cast<std::uint32_t>(values[3]);
    return std::nullopt;
}

} // namespace quarvel
