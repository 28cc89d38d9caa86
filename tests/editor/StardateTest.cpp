/*
 * Checks the stardate text against fixed times and then the clock behind it against the C library.
 */
#include "editor/AreaEditorController.h"

#include <gtest/gtest.h>

#include <ctime>

namespace quarvel {
namespace {

TEST(Stardate, formatsCenturyYearDayAndFraction)
{
    struct Case {
        LocalDateTime when;
        const char* text;
    };
    // The text is the year plus 100, the day of the year from 0 in three digits, and the day's
    // elapsed hundredths, cut off and not rounded: 00:14:24 is 864 of 86,400 seconds, so .01.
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

// The stardate's clock is the local time as the C library tells it.
TEST(Stardate, readsTheLocalTimeOfTheCLibrary)
{
    // Both readings must fall in the same second to be comparable, hence up to three attempts.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t before = std::time(nullptr);
        const LocalDateTime now = currentLocalDateTime();
        if (std::time(nullptr) != before)
            continue; // a second ticked in between: once more
        const std::tm local = *std::localtime(&before);
        EXPECT_EQ(now.year, local.tm_year + 1900);
        EXPECT_EQ(now.dayOfYear, local.tm_yday);
        EXPECT_EQ(now.hour, local.tm_hour);
        EXPECT_EQ(now.minute, local.tm_min);
        EXPECT_EQ(now.second, local.tm_sec);
        return;
    }
    FAIL() << "the clock ticked during every reading";
}

} // namespace
} // namespace quarvel
