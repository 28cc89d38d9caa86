// UTF-8 written in pieces: a sequence cut by the end of a piece waits.
#include "platform/Utf8.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

// Runs a table of byte strings through completeUtf8Length and expects the number of leading bytes
// that can go out now, leaving back only a sequence that later bytes could still complete.
TEST(Utf8, CompleteLengthLeavesOutOnlyASequenceCutAtTheEnd)
{
    struct Case {
        const char* what;
        std::string_view text;
        std::size_t complete;
    };
    // In "x\xF0\x9F\x98" the lead F0 announces four bytes and three are there, so only the x
    // counts.
    const Case cases[] = {
        {"empty", "", 0},
        {"ASCII", "abc", 3},
        {"whole two-byte sequence", "a\xC3\xA4", 3},
        {"two-byte lead alone", "a\xC3", 1},
        {"three-byte cut after one", "a\xE2\x82", 1},
        {"three-byte whole", "\xE2\x82\xAC", 3},
        {"four-byte cut after three", "x\xF0\x9F\x98", 1},
        {"four-byte whole", "\xF0\x9F\x98\x80", 4},
        {"stray continuation bytes go as they are", "a\x80\x80\x80\x80", 5},
        {"a lone lead before ASCII is not waited for", "\xC3z", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(completeUtf8Length(c.text), c.complete);
    }
}

} // namespace
} // namespace quarvel
