/*
 * Checks how rows of the area list are traced back to the file records they came from, and how
 * selection and caret behave as rows come and go. Entries are built with row(), tagged by
 * makeCloneOf() and handed to savedRecordIndex() with the old file's record count; the answer is a
 * record position or nothing. The other tests take an AreaList through edits and compare its state
 * afterwards.
 */
#include "areas/AreaList.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

// Sets text and sourceIndex only, so origin keeps its default and savedRecordIndex() has to judge
// such a row by its number.
AreaListEntry row(const std::string& text, std::uint32_t source)
{
    AreaListEntry e;
    e.text = text;
    e.sourceIndex = source;
    return e;
}

// Each makeCloneOf() adds 32000 to the source index: row 7 becomes 32007, then 64007, and still
// saves from record 7. The number alone cannot decide, since the clone of a new row and the second
// clone of row 0 both carry 64000 and only the latter has a record.
TEST(AreaListTest, CloneTaggingLeadsSaveToTheSourceRecord)
{
    struct Case {
        const char* name;
        AreaListEntry source;
        std::uint32_t cloneSourceIndex;
        std::optional<std::uint64_t> saved; // in a file of 100 records
    };
    const AreaListEntry newRow = row("new", kNewAreaTag);
    const Case cases[] = {
        {"plain row 5", row("a", 5), 32005, 5},
        {"row 0", row("a", 0), 32000, 0},
        {"new row", newRow, 64000, std::nullopt},
        {"clone of row 0", makeCloneOf(row("a", 0)), 64000, 0},
        {"clone of row 7", makeCloneOf(row("a", 7)), 64007, 7},
        {"clone of a new row", makeCloneOf(newRow), 96000, std::nullopt},
    };
    for (const auto& c : cases) {
        const AreaListEntry clone = makeCloneOf(c.source);
        EXPECT_EQ(clone.sourceIndex, c.cloneSourceIndex) << c.name;
        EXPECT_EQ(clone.text, c.source.text) << c.name;
        EXPECT_EQ(savedRecordIndex(clone, 100), c.saved) << c.name;
    }
}

TEST(AreaListTest, SavedRecordOfPlainNewAndTaggedRows)
{
    EXPECT_EQ(savedRecordIndex(row("a", 3), 10), 3u);
    EXPECT_EQ(savedRecordIndex(row("a", 10), 10), std::nullopt); // beyond the old file
    // The tag 32000 is below the 40000 records given, but without a file origin it means a new
    // row, not a position.
    EXPECT_EQ(savedRecordIndex(row("a", kNewAreaTag), 40000), std::nullopt);
    EXPECT_EQ(savedRecordIndex(row("a", kNewAreaTag + 4), 10), 4u); // a clone tag set by hand
}

TEST(AreaListTest, RowsOfAFileOfMoreThan32000RecordsKeepTheirRecords)
{
    AreaList list;
    for (int i = 0; i < 32002; ++i)
        list.addRow(row("r", 0));
    // Rows 32000 and 32001 now carry numbers from the tag upwards. The origin that renumber() sets
    // keeps them apart from the new row at the end, whose number is 32000 as well.
    list.renumber();
    EXPECT_EQ(savedRecordIndex(list.entry(32000), 32002), 32000u);
    EXPECT_EQ(savedRecordIndex(list.entry(32001), 32002), 32001u);
    EXPECT_EQ(savedRecordIndex(makeCloneOf(list.entry(32001)), 32002), 32001u);
    EXPECT_EQ(savedRecordIndex(row("new", kNewAreaTag), 32002), std::nullopt);
}

TEST(AreaListTest, SelectionCountFollowsEveryChange)
{
    AreaList list;
    for (int i = 0; i < 6; ++i)
        list.addRow(row(std::to_string(i), static_cast<std::uint32_t>(i)));
    list.selectRange(1, 4);
    EXPECT_EQ(list.selectedCount(), 4);
    list.selectRange(3, 2); // deselects 2..3
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{1, 4}));
    // Removing row 1 moves the selected row 4 to 3; the insert at 0 moves it back to 4.
    list.removeRow(1);
    list.insertRow(0, row("x", kNewAreaTag));
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{4}));
    list.setAllSelected(true);
    EXPECT_EQ(list.selectedCount(), 6);
    list.reset();
    EXPECT_EQ(list.selectedCount(), 0);
    EXPECT_EQ(list.caret(), -1);
}

TEST(AreaListTest, UnselectAllTellsTheSpanOfTheRowsItChanged)
{
    struct Spans : AreaListObserver {
        void rowsInserted(int, int) override {}
        void rowsRemoved(int, int) override {}
        void rowsChanged(int, int) override {}
        void listReset() override {}
        void selectionChanged(int first, int last) override { seen.emplace_back(first, last); }
        void caretChanged(int) override {}
        std::vector<std::pair<int, int>> seen;
    } spans;
    AreaList list;
    for (int i = 0; i < 8; ++i)
        list.addRow(row(std::to_string(i), static_cast<std::uint32_t>(i)));
    list.setSelected(2, true);
    list.setSelected(5, true);
    list.setObserver(&spans);
    list.setAllSelected(false);
    EXPECT_EQ(list.selectedCount(), 0);
    EXPECT_TRUE(list.selectedRows().empty());
    list.setAllSelected(false); // nothing selected: nothing changes
    // One call spans 2 to 5 although rows 3 and 4 were not selected.
    EXPECT_EQ(spans.seen, (std::vector<std::pair<int, int>>{{2, 5}}));
    list.setObserver(nullptr);
}

TEST(AreaListTest, CaretIsARowIndexKeptInRange)
{
    AreaList list;
    list.addRow(row("a", 0));
    EXPECT_EQ(list.caret(), 0);
    list.addRow(row("b", 1));
    list.addRow(row("c", 2));
    list.setCaret(2);
    list.insertRow(0, row("n", kNewAreaTag));
    EXPECT_EQ(list.caret(), 2); // the index stays, as in a list box
    list.removeRow(3);
    // The rows are n, a, b with the caret on 2; losing the last one pulls the caret back to 1.
    list.removeRow(2);
    EXPECT_EQ(list.caret(), 1);
    list.setCaret(7); // out of range: ignored
    EXPECT_EQ(list.caret(), 1);
}

TEST(AreaListTest, RenumberClearsCloneTags)
{
    AreaList list;
    list.addRow(row("a", 4));
    list.addRow(makeCloneOf(row("a", 0)));
    list.renumber();
    EXPECT_EQ(list.sourceIndex(0), 0u);
    EXPECT_EQ(list.sourceIndex(1), 1u);
    EXPECT_EQ(list.entry(1).origin, RowOrigin::fileRecord());
}

} // namespace
} // namespace quarvel
