// The history's bounds: beyond its number of steps or its memory the oldest
// step goes first, and the steps kept still take the list back exactly.
#include "editor/UndoHistory.h"

#include <gtest/gtest.h>

#include <string>

namespace quarvel::test {
namespace {

std::vector<std::string> texts(const AreaList& list)
{
    std::vector<std::string> out;
    for (const AreaListEntry& row : list.rows())
        out.push_back(row.text.str());
    return out;
}

AreaListEntry row(const std::string& text)
{
    AreaListEntry entry;
    entry.text = text;
    return entry;
}

// A step that appends a row named after its number.
void appendStep(UndoHistory& history, AreaList& list, int n)
{
    history.beginStep({});
    history.step().insertRow(list, list.count(), row(std::to_string(n)));
    EXPECT_TRUE(history.endStep({}));
}

TEST(UndoHistoryBounds, theOldestStepsGoFirstBeyondTheNumberOfSteps)
{
    AreaList list;
    UndoHistory history(list, 3, UndoHistory::kMaxBytes);
    for (int n = 0; n < 5; ++n)
        appendStep(history, list, n);
    EXPECT_EQ(history.stepCount(), 3u);
    while (history.canUndo())
        ASSERT_TRUE(history.undo());
    EXPECT_EQ(texts(list), (std::vector<std::string>{"0", "1"}));
    EXPECT_FALSE(history.undo());
    while (history.canRedo())
        ASSERT_TRUE(history.redo());
    EXPECT_EQ(texts(list), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
}

// Each step renames all 1,000 rows.
void renameAll(UndoHistory& history, AreaList& list, const std::string& prefix)
{
    history.beginStep({});
    for (int r = 0; r < list.count(); ++r)
        history.step().setRowContent(list, r, row(prefix + std::to_string(r)));
    history.endStep({});
}

void fill(AreaList& list)
{
    for (int n = 0; n < 1000; ++n)
        list.addRow(row("Area " + std::to_string(n)));
}

TEST(UndoHistoryBounds, theOldestStepsGoFirstBeyondTheMemory)
{
    AreaList probe;
    fill(probe);
    UndoHistory alone(probe, 100, 0);
    renameAll(alone, probe, "A");
    renameAll(alone, probe, "B");
    EXPECT_EQ(alone.stepCount(), 1u); // the last step stays, whatever its size
    const std::size_t oneStep = alone.bytes();
    EXPECT_GT(oneStep, 1000 * sizeof(AreaListEntry)); // each row's other content

    AreaList list;
    fill(list);
    UndoHistory history(list, 100, oneStep * 5 / 2);
    for (const char* prefix : {"A", "B", "C", "D", "E"})
        renameAll(history, list, prefix);
    EXPECT_EQ(history.stepCount(), 2u);
    EXPECT_LE(history.bytes(), oneStep * 5 / 2);
    ASSERT_TRUE(history.undo());
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(list.text(999), "C999");
    EXPECT_FALSE(history.undo());
}

} // namespace
} // namespace quarvel::test
