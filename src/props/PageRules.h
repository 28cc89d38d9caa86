#pragma once
// The rules of the sheet's edit boxes as data: what typing lets into a box
// (upper case, characters of the OEM code page, digits only, a length limit)
// and what a box must hold when its page's values are taken (at most 79
// characters; a whole number in a range). The Qt pages and the script's
// sheet both go by these, so that they judge a box alike.
#include "platform/Result.h"
#include "props/GlobalEdit.h"
#include "props/PageValues.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quarvel {

class CodePages;

enum class BoxId {
    // The Edit Current sheet
    Name,
    ListingPath,
    FilesPath,
    AccessLevel,
    MinAge,
    MaxFiles,
    MaxKb,
    // The Global Area Editor
    GlobalFilesReplace,
    GlobalFilesWith,
    GlobalListReplace,
    GlobalListWith,
    GlobalAccessLevel,
    GlobalMinAge,
    GlobalMaxFiles,
    GlobalMaxKb,
};

struct BoxRule {
    BoxId id;
    std::string_view label;  // as the page's label names it, without the mnemonic
    std::size_t typingLimit; // characters typing may put into the box; 0: no limit
    bool upperCase;          // typed letters become capitals
    bool oemCharacters;      // typed characters show as the OEM page stores them
    bool digitsOnly;         // typing lets only 0 to 9 in
    bool number;             // the box holds a whole number ...
    long minimum;            // ... from minimum
    long maximum;            // ... to maximum; for a text, its most characters
};

inline constexpr std::size_t kTextBoxLimit = 79;

inline constexpr std::array<BoxRule, 15> kBoxRules = {{
    {BoxId::Name, "Name", kTextBoxLimit, false, true, false, false, 0, kTextBoxLimit},
    {BoxId::ListingPath, "Listing file path (for FILES.BBS)", kTextBoxLimit, true, true, false, false, 0,
     kTextBoxLimit},
    {BoxId::FilesPath, "Directory for files (or FA_nn.CTL)", kTextBoxLimit, true, true, false, false, 0, kTextBoxLimit},
    {BoxId::AccessLevel, "Access level", 0, false, false, true, true, 0, 65535},
    {BoxId::MinAge, "Minimum access age", 0, false, false, true, true, 0, 255},
    {BoxId::MaxFiles, "Maximum files (user/day)", 0, false, false, false, true, 0, 65535},
    {BoxId::MaxKb, "Maximum Kilobytes (user/day)", 0, false, false, false, true, 0, 65535},
    {BoxId::GlobalFilesReplace, "File Location: Replace", kTextBoxLimit, true, true, false, false, 0, kTextBoxLimit},
    {BoxId::GlobalFilesWith, "File Location: With", kTextBoxLimit, true, true, false, false, 0, kTextBoxLimit},
    {BoxId::GlobalListReplace, "File Listing: Replace", kTextBoxLimit, true, true, false, false, 0, kTextBoxLimit},
    {BoxId::GlobalListWith, "File Listing: With", kTextBoxLimit, true, true, false, false, 0, kTextBoxLimit},
    {BoxId::GlobalAccessLevel, "Access level", 0, false, false, false, true, 0, 65535},
    {BoxId::GlobalMinAge, "Minimum age", 0, false, false, false, true, 0, 255},
    {BoxId::GlobalMaxFiles, "Maximum files/day", 0, false, false, false, true, 0, 65535},
    {BoxId::GlobalMaxKb, "Maximum KBytes", 0, false, false, false, true, 0, 65535},
}};

const BoxRule& boxRule(BoxId id);

// What a box shows after typing: each character as typing lets it in
// (capitals, the OEM round trip, digits only; a character typing refuses is
// dropped). Typing the result again changes nothing. The length limit is not
// applied here.
std::string applyTypingRules(const BoxRule& rule, std::string_view ansi, const CodePages& pages);
// Text typed into an empty box: the rules above, then cut at the typing limit.
std::string typeIntoBox(const BoxRule& rule, std::string_view ansi, const CodePages& pages);

// What of a text typing would leave out of an empty box: a character the box
// does not let in (anything but a digit in a digits-only box), or the
// characters past its typing limit. Nothing when every character goes in
// (as typed, or as its capital or OEM form).
enum class TypingLoss { NotADigit, PastTheLimit };
std::optional<TypingLoss> typingLoss(const BoxRule& rule, std::string_view ansi);

// The one message of a box whose content its rule refuses.
std::string refusalText(const BoxRule& rule);

// A refused box: which one, and what the operator is told.
struct BoxRefusal {
    BoxId box;
    std::string message;
};

// A whole number as a number box holds it: blanks around it and a sign are
// allowed; anything else is not a number.
std::optional<long> parseWholeNumber(std::string_view text);

// Taking a page's values from its controls, in the page's exchange order.
// A text is judged only when it differs from the text the page was given, so
// that a stored text the operator left alone goes back as it was.
std::optional<BoxRefusal> takeLocationValues(std::string_view listingPath, std::string_view filesPath,
                                             std::string_view name, int dateFormat, const LocationValues& given,
                                             LocationValues& taken);
std::optional<BoxRefusal> takeSecurityValues(std::string_view accessLevel, std::string_view minAge,
                                             SecurityValues& taken);
std::optional<BoxRefusal> takePropertiesValues(int copyLocal, int freeDownload, int includeInTops,
                                               std::string_view maxFiles, std::string_view maxKb,
                                               PropertiesValues& taken);

// What the Global Area Editor's boxes hold, as shown (ANSI; the paths' bytes
// as stored).
struct GlobalEditBoxes {
    std::string listReplace;
    std::string listWith;
    std::string filesReplace;
    std::string filesWith;
    std::string maxKb;
    std::string maxFiles;
    std::string minAge;
    std::string accessLevel;
};

// Takes the Global Area Editor's boxes into values in the dialog's exchange
// order. Every box is held to its rule, enabled or not: a disabled box keeps
// its text, and a text its rule refuses blocks Apply all the same.
std::optional<BoxRefusal> takeGlobalEditBoxes(const GlobalEditBoxes& boxes, GlobalEditValues& taken);

} // namespace quarvel
