#include "editor/AreaEditorController.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

TEST(Stardate, formatsCenturyYearDayAndFraction)
{
    struct Case {
        LocalDateTime when;
        const char* text;
    };
    const Case cases[] = {
        {{1997, 31, 12, 0, 0}, "Today's stardate is 2097031.50"},
        {{2000, 365, 23, 59, 59}, "Today's stardate is 2100365.99"},
        {{2001, 0, 0, 0, 0}, "Today's stardate is 2101000.00"},
        {{2024, 59, 6, 0, 0}, "Today's stardate is 2124059.25"},
        {{1999, 364, 0, 14, 24}, "Today's stardate is 2099364.01"},
        {{2016, 365, 23, 59, 60}, "Today's stardate is 2116365.99"}, // a leap second stays below 100
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatStardate(c.when), c.text);
}

} // namespace
} // namespace quarvel
