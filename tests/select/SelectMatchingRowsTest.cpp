// The shared scan: which rows it selects, when it clears the old selection,
// how a view hears of it, and what its failures leave behind.
#include "select/SelectMatchingRows.h"

#include "platform/SharedFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quarvel::test {
namespace {

class CountingObserver : public AreaListObserver {
public:
    void rowsInserted(int, int) override {}
    void rowsRemoved(int, int) override {}
    void rowsChanged(int, int) override {}
    void listReset() override {}
    void selectionChanged(int first, int last) override { changes.emplace_back(first, last); }
    void caretChanged(int) override {}
    std::vector<std::pair<int, int>> changes;
};

AreaList rowsOf(int count)
{
    AreaList list;
    for (int i = 0; i < count; ++i) {
        AreaListEntry row;
        row.text = "Row " + std::to_string(i);
        row.sourceIndex = static_cast<std::uint32_t>(i);
        row.origin = RowOrigin::fileRecord();
        list.addRow(std::move(row));
    }
    return list;
}

// QUARVEL.PRO with one record per level.
void writeLevels(const TempDir& dir, const std::vector<std::uint16_t>& levels)
{
    std::vector<AreaRecordBytes> records;
    for (std::uint16_t level : levels) {
        AreaDefinition record;
        record.setName("Area");
        record.setAccessLevel(level);
        records.push_back(record.bytes());
    }
    dir.write("QUARVEL.PRO", recordsToBytes(records));
}

const RecordTest kLevelAbove5 = [](const AreaDefinition& d) { return d.accessLevel() > 5; };

TEST(SelectMatchingRows, replacesTheSelectionWithThePassingRowsInOneChange)
{
    TempDir dir;
    writeLevels(dir, {9, 0, 0, 7, 8, 0, 6});
    AreaList list = rowsOf(7);
    list.setSelected(1, true);
    list.setSelected(2, true);
    CountingObserver observer;
    list.setObserver(&observer);
    int cleared = 0;
    const SelectScanOutcome outcome = selectMatchingRows(list, dir.path(), kLevelAbove5, [&] {
        ++cleared;
        list.setAllSelected(false);
    });
    EXPECT_TRUE(outcome.ok());
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{0, 3, 4, 6}));
    EXPECT_EQ(list.selectedCount(), 4);
    // The clearing, then one change from the first to the last selected row.
    ASSERT_EQ(observer.changes.size(), 2u);
    EXPECT_EQ(observer.changes[1], std::make_pair(0, 6));
    list.setObserver(nullptr);
}

TEST(SelectMatchingRows, recordsAndRowsPairByPosition)
{
    struct Case {
        int rows;
        std::vector<std::uint16_t> levels;
        std::vector<int> selected;
    };
    // Over more than one read of the file: passing records at the edges of
    // the reads, and surplus records behind the last row.
    std::vector<std::uint16_t> long_(530, 0);
    for (int at : {0, 255, 256, 511, 512, 519, 520, 529})
        long_[static_cast<std::size_t>(at)] = 9;
    const Case cases[] = {
        {520, long_, {0, 255, 256, 511, 512, 519}},
        {3, {9, 9, 0, 9, 9, 9}, {0, 1}}, // the surplus records select nothing
        {5, {0, 9}, {1}},                // rows without a record stay unselected
        {4, {}, {}},                     // an empty file
        {0, {9, 9}, {}},                 // an empty list
        {3, {0, 0, 0}, {}},              // no record passes
    };
    for (const Case& c : cases) {
        TempDir dir;
        writeLevels(dir, c.levels);
        // A trailing piece of a record is no record.
        dir.write("QUARVEL.PRO", dir.read("QUARVEL.PRO") + std::string(100, '\x09'));
        AreaList list = rowsOf(c.rows);
        list.selectRange(0, c.rows - 1);
        EXPECT_TRUE(selectMatchingRows(list, dir.path(), kLevelAbove5, [&] { list.setAllSelected(false); }).ok());
        EXPECT_EQ(list.selectedRows(), c.selected) << c.rows << " rows, " << c.levels.size() << " records";
    }
}

TEST(SelectMatchingRows, rowsAreOnlySelectedNeverDeselected)
{
    AreaList list = rowsOf(4);
    list.setSelected(2, true);
    const AreaDefinition passing = [] {
        AreaDefinition d;
        d.setAccessLevel(9);
        return d;
    }();
    const AreaDefinition failing;
    const std::vector<AreaDefinition> records = {passing, failing, failing, passing};
    std::size_t at = 0;
    // One record at a time, as a source with a small window gives them.
    const Status s = selectRowsOfPassingRecords(
        list,
        [&]() -> Result<std::span<const AreaDefinition>> {
            const std::size_t n = at < records.size() ? 1 : 0;
            at += n;
            return std::span<const AreaDefinition>(records).subspan(at - n, n);
        },
        kLevelAbove5);
    EXPECT_TRUE(s.ok());
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{0, 2, 3}));
}

TEST(SelectMatchingRows, aReadErrorKeepsTheRowsFoundBeforeIt)
{
    AreaList list = rowsOf(6);
    AreaDefinition passing;
    passing.setAccessLevel(9);
    const std::vector<AreaDefinition> block(2, passing);
    int calls = 0;
    const Status s = selectRowsOfPassingRecords(
        list,
        [&]() -> Result<std::span<const AreaDefinition>> {
            if (++calls > 2)
                return Status::failure("Cannot read QUARVEL.PRO: Input/output error");
            return std::span<const AreaDefinition>(block);
        },
        kLevelAbove5);
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(s.message(), "Cannot read QUARVEL.PRO: Input/output error");
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{0, 1, 2, 3}));
}

TEST(SelectMatchingRows, aFileThatCannotBeOpenedChangesNothing)
{
    TempDir dir;
    AreaList list = rowsOf(3);
    list.setSelected(1, true);
    int cleared = 0;
    const auto clear = [&] { ++cleared; };
    EXPECT_EQ(selectMatchingRows(list, dir.path(), kLevelAbove5, clear).kind(), SelectScanFailure::Open);

    // The BBS holds the file for writing: the deny-write open fails.
    writeLevels(dir, {9, 9, 9});
    auto writer = SharedFile::open(dir.file("QUARVEL.PRO"), FileAccess::Write, FileShare::Exclusive);
    ASSERT_TRUE(writer.ok()) << writer.message();
    EXPECT_EQ(selectMatchingRows(list, dir.path(), kLevelAbove5, clear).kind(), SelectScanFailure::Open);
    EXPECT_EQ(cleared, 0);
    EXPECT_EQ(list.selectedRows(), (std::vector<int>{1}));
}

TEST(SelectMatchingRows, aRealReadErrorNamesTheFile)
{
    TempDir dir;
    const UnreadableFile unreadable(dir.file("QUARVEL.PRO"));
    if (unreadable.path() != dir.file("QUARVEL.PRO"))
        GTEST_SKIP() << UnreadableFile::kNotAtAPathUnderWine;
    AreaList list = rowsOf(2);
    list.setSelected(0, true);
    const SelectScanOutcome outcome =
        selectMatchingRows(list, dir.path(), kLevelAbove5, [&] { list.setAllSelected(false); });
    ASSERT_EQ(outcome.kind(), SelectScanFailure::Read) << outcome.message();
    EXPECT_NE(outcome.message().find("QUARVEL.PRO"), std::string::npos) << outcome.message();
    EXPECT_EQ(list.selectedCount(), 0); // the old selection went when the file opened
}

} // namespace
} // namespace quarvel::test
