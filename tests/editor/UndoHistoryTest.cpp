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

std::vector<int> selectedRows(const AreaList& list)
{
    std::vector<int> rows;
    for (int r = 0; r < list.count(); ++r) {
        if (list.isSelected(r))
            rows.push_back(r);
    }
    return rows;
}

// Clicks between two steps, far more than the rows, are kept to the rows
// whose selection differs (several times over here): an undo still takes
// them all back first, rows clicked back to their state and rows clicked
// last among them, and the step's undo then puts its own selection back.
TEST(UndoHistoryBounds, manyClicksBetweenStepsAreTakenBackExactly)
{
    AreaList list;
    for (int n = 0; n < 10; ++n)
        list.addRow(row(std::to_string(n)));
    UndoHistory history(list);
    list.setSelected(2, true);
    appendStep(history, list, 10); // row 10 added; rows 2 selected
    const std::vector<int> afterStep = selectedRows(list);
    for (int i = 0; i < 1000; ++i) {
        const int r = (i * 7) % 11;
        list.setSelected(r, !list.isSelected(r));
    }
    list.setSelected(9, true);
    list.setSelected(2, true); // back as it was
    ASSERT_NE(selectedRows(list), afterStep);
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(texts(list).size(), 10u);
    EXPECT_EQ(selectedRows(list), std::vector<int>{2});
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(selectedRows(list), afterStep);
}

} // namespace
} // namespace quarvel::test
