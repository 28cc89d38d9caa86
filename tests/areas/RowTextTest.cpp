/*
 * Checks RowText, a string that keeps short texts in the row itself and longer ones on the heap.
 * The tests copy, move and assign across that border and compare the content and the terminating
 * zero.
 */
#include "areas/RowText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace quarvel {
namespace {

// Texts on both sides of the row's own room and on the heap.
const std::string kShort = "Games";
const std::string kFull(RowText::kInlineCapacity, 'f');
// One byte more than fits in the row, so this text needs the heap.
const std::string kLong(RowText::kInlineCapacity + 1, 'L');

TEST(RowTextTest, KeepsTextsOfEveryLengthThroughCopiesAndMoves)
{
    for (const std::string& text : {std::string(), kShort, kFull, kLong}) {
        RowText a(text);
        EXPECT_EQ(a, text);
        EXPECT_EQ(a.size(), text.size());
        EXPECT_EQ(a.c_str()[a.size()], '\0');
        RowText b(a);
        RowText c(std::move(a));
        EXPECT_EQ(b, text);
        EXPECT_EQ(c, text);
        // RowText promises an empty source after a move, which std::string does not.
        EXPECT_TRUE(a.empty());
        for (const std::string& other : {kShort, kLong}) {
            RowText d(other);
            d = b;
            EXPECT_EQ(d, text);
            // Moves from a copy, so that c still holds the text for the next round.
            RowText e(c);
            d = std::move(e);
            EXPECT_EQ(d, text);
            d = other;
            EXPECT_EQ(d, other);
        }
    }
}

TEST(RowTextTest, TakesItsOwnBytes)
{
    RowText heap(kLong);
    // The source lies inside the text's own heap block, and the result is just short enough for
    // the row's own room, so the bytes must be read before that block is given up.
    heap.assign(heap.data() + 1, heap.size() - 1);
    EXPECT_EQ(heap, kLong.substr(1));
    RowText self(kShort);
    const RowText& same = self;
    self = same;
    EXPECT_EQ(self, kShort);
}

TEST(RowTextTest, AssignFromFieldTakesOnlyTheGivenBytes)
{
    std::string field(80, 'x');
    field.replace(0, 5, "Files");
    RowText text(kLong);
    // No zero follows "Files" in the field, only x, so reading past the fifth byte would show.
    text.assignFromField(field.data(), 5);
    EXPECT_EQ(text, "Files");
    EXPECT_EQ(text.c_str()[5], '\0');
    text.assignFromField(field.data(), 60);
    EXPECT_EQ(text, field.substr(0, 60));
}

} // namespace
} // namespace quarvel
