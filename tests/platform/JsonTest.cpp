/*
 * Checks that any bytes given to jsonString come out as a quoted JSON string in valid UTF-8, with
 * bad bytes replaced rather than refused.
 */
#include "platform/Json.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

TEST(JsonString, EscapesAndKeepsTheOutputValidUtf8)
{
    // This is U+FFFD, the replacement character, in UTF-8.
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string in;
        std::string out;
    };
    // Each bad byte is replaced on its own: the three bytes ED A0 80 give three replacements. The
    // explicit length of 4 keeps the leading NUL in the input.
    const std::vector<Case> cases = {
        {"", "\"\""},
        {"plain text", "\"plain text\""},
        {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
        {"\t\n\r\b\f", "\"\\t\\n\\r\\b\\f\""},
        {std::string("\x00\x01\x1F\x7F", 4), "\"\\u0000\\u0001\\u001f\\u007f\""},
        {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "\"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
        {"\xFF", "\"" + replacement + "\""},
        {"ab\xC3", "\"ab" + replacement + "\""},                                 // cut sequence
        {"\xC0\x80", "\"" + replacement + replacement + "\""},                   // overlong NUL
        {"\xED\xA0\x80", "\"" + replacement + replacement + replacement + "\""}, // surrogate
        {"\xE9t\xE9", "\"" + replacement + "t" + replacement + "\""},            // ANSI bytes, not UTF-8
    };
    for (const Case& c : cases)
        EXPECT_EQ(jsonString(c.in), c.out) << c.in;
}

} // namespace
} // namespace quarvel
