/*
 * Checks how typed text becomes an access level, or no value when it is refused, and what message
 * a refusal gives.
 */
#include "select/LevelEntry.h"

#include <gtest/gtest.h>

namespace quarvel::test {
namespace {

TEST(LevelEntry, takesWholeNumbersFromZeroTo65535)
{
    struct Case {
        const char* typed;
        std::optional<unsigned> level;
    };
    // An empty pair of braces means refused. 65536 is one past the range, and the twenty-digit
    // number exceeds even 64 bits, so overflow must refuse and not wrap round.
    const Case cases[] = {
        {"0", 0u},         {"10", 10u},       {"32767", 32767u},
        {"40000", 40000u}, {"65535", 65535u}, {" 12 ", 12u},
        {"007", 7u},       {"65536", {}},     {"99999999999999999999", {}},
        {"", {}},          {"   ", {}},       {"-1", {}},
        {"+5", {}},        {"1 2", {}},       {"12a", {}},
        {"1.5", {}},       {"\xD9\xA3", {}}, // an Arabic-Indic digit is not one of ours
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseLevelEntry(c.typed), c.level) << '"' << c.typed << '"';
}

TEST(LevelEntry, refusalIsOneWarningWithTheWindowsCaption)
{
    const Message m = levelEntryRefusal();
    EXPECT_EQ(m.caption, "Quarvel/95");
    EXPECT_EQ(m.icon, MessageIcon::Exclamation);
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
    // Only the upper limit is looked for, so the wording may change.
    EXPECT_NE(m.text.find("65535"), std::string::npos);
}

} // namespace
} // namespace quarvel::test
