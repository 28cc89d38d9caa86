/*
 * Turns the text of a level edit into a number and builds the message for text that is none;
 * parsing shows nothing itself.
 */
#include "select/LevelEntry.h"

#include "res/Strings.h"
#include "res/Texts.h"

namespace quarvel {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::optional<unsigned> parseLevelEntry(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    unsigned value = 0;
    for (const char c : text) {
        // Signs and inner blanks end here too: "-1" and "1 2" are refused, while "007" gives 7.
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
        // Tested after each digit, so value never passes 655359: "70000" goes from 7000 to 70000
        // and is refused.
        if (value > kMaxAccessLevel)
            return std::nullopt; // stops before a long entry could overflow
    }
    return value;
}

Message levelEntryRefusal()
{
    Message m;
    m.text = texts::tr(texts::kLevelEntryRefused);
    m.caption = loadString(strings::kMessageCaption);
    m.icon = MessageIcon::Exclamation;
    return m;
}

} // namespace quarvel
