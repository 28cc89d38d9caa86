/*
 * Keeps the rows together with a running count of the selected ones and a caret index, and reports
 * changes to a bound view. A change to the rows or the selection updates the count and caret with
 * them, and the observer is called last, so it sees the finished state. The selection recorder is
 * called earlier, before each flag is flipped. Two functions outside the class settle which file
 * record a row stands for when it is cloned or saved.
 */
#include "areas/AreaList.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace quarvel {

// The tag is added to sourceIndex each time, but the origin keeps the first record: a clone of
// loaded row 5 has 32005 and record 5, and a clone of that has 64005 and still record 5. A clone
// of a made row shares its record bytes. The clone starts unselected.
AreaListEntry makeCloneOf(const AreaListEntry& source)
{
    AreaListEntry clone;
    clone.text = source.text;
    clone.sourceIndex = source.sourceIndex + kNewAreaTag;
    if (source.origin.kind == RowOrigin::Kind::Clone || source.origin.kind == RowOrigin::Kind::Made)
        clone.origin = source.origin;
    else if (source.origin.kind == RowOrigin::Kind::FileRecord || source.sourceIndex < kNewAreaTag)
        clone.origin = RowOrigin::cloneOf(source.sourceIndex);
    else
        clone.origin = RowOrigin::cloneOf(kNoRecord); // the source is a new row
    return clone;
}

// How sourceIndex is read depends on the origin: 32007 is record 32007 for a row loaded from the
// file, but record 7 for a row made by tag alone.
std::optional<std::uint64_t> savedRecordIndex(const AreaListEntry& entry, std::uint64_t oldCount)
{
    std::uint64_t t = entry.sourceIndex;
    if (entry.origin.kind == RowOrigin::Kind::Made)
        return std::nullopt;
    if (entry.origin.kind == RowOrigin::Kind::Clone) {
        if (entry.origin.record == kNoRecord)
            return std::nullopt;
        // Taken from the origin and not by subtraction: for a clone of a clone of row 5, 64005 -
        // 32000 would give 32005.
        t = entry.origin.record;
    } else if (entry.origin.kind == RowOrigin::Kind::FileRecord) {
        // stands for its record whatever the value
    } else if (t == kNewAreaTag) {
        return std::nullopt; // a new row, also in files of more than 32000 records
    } else if (t > kNewAreaTag) {
        t -= kNewAreaTag;
    }
    // A row may name a record the old file does not have, such as record 7 in a file of 5; it then
    // has nothing to copy.
    if (t < oldCount)
        return t;
    return std::nullopt;
}

void AreaList::addRow(AreaListEntry entry)
{
    if (entry.selected)
        ++m_selectedCount;
    m_rows.push_back(std::move(entry));
    if (m_rows.size() == 1)
        m_caret = 0;
    if (m_observer)
        m_observer->rowsInserted(count() - 1, 1);
}

// A position out of range is moved to the nearest end, where removeRow ignores it. The caret keeps
// its index, so after an insert above it the caret is on a different row.
void AreaList::insertRow(int row, AreaListEntry entry)
{
    row = std::clamp(row, 0, count());
    entry.selected = false;
    m_rows.insert(m_rows.begin() + row, std::move(entry));
    if (m_rows.size() == 1)
        m_caret = 0;
    if (m_observer)
        m_observer->rowsInserted(row, 1);
}

void AreaList::removeRow(int row)
{
    if (row < 0 || row >= count())
        return;
    // Counted before the erase, while the row's flag can still be read.
    if (m_rows[static_cast<std::size_t>(row)].selected)
        --m_selectedCount;
    m_rows.erase(m_rows.begin() + row);
    clampCaret();
    if (m_observer)
        m_observer->rowsRemoved(row, 1);
}

void AreaList::insertRows(int row, std::vector<AreaListEntry> entries)
{
    if (entries.empty())
        return;
    row = std::clamp(row, 0, count());
    for (AreaListEntry& entry : entries)
        entry.selected = false;
    const bool wasEmpty = m_rows.empty();
    // One insert for the block moves the later rows once, instead of once for each new row.
    m_rows.insert(m_rows.begin() + row, std::make_move_iterator(entries.begin()),
                  std::make_move_iterator(entries.end()));
    if (wasEmpty)
        m_caret = 0;
    // The entries have been moved from, but the vector still has its size.
    if (m_observer)
        m_observer->rowsInserted(row, static_cast<int>(entries.size()));
}

void AreaList::removeRows(int row, int n)
{
    // A block that runs past the end is cut short: with 10 rows, removing 5 from row 8 removes 2.
    n = std::min(n, count() - row);
    if (row < 0 || n <= 0)
        return;
    const auto first = m_rows.begin() + row;
    m_selectedCount -=
        static_cast<int>(std::count_if(first, first + n, [](const AreaListEntry& e) { return e.selected; }));
    m_rows.erase(first, first + n);
    clampCaret();
    if (m_observer)
        m_observer->rowsRemoved(row, n);
}

void AreaList::reset()
{
    m_rows.clear();
    m_selectedCount = 0;
    m_caret = 0;
    if (m_observer)
        m_observer->listReset();
}

// Gives false when the memory cannot be had and leaves the rows as they were, so a caller can stop
// before it changes anything.
bool AreaList::reserve(std::size_t rows)
{
    try {
        m_rows.reserve(rows);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void AreaList::setRowContent(int row, AreaListEntry content)
{
    auto& e = m_rows[static_cast<std::size_t>(row)];
    // The row's own flag wins over the one in content, which keeps m_selectedCount right. The row
    // must be in the list, as it is not checked here.
    content.selected = e.selected;
    e = std::move(content);
    if (m_observer)
        m_observer->rowsChanged(row, row);
}

std::vector<int> AreaList::selectedRows() const
{
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(m_selectedCount));
    // Stops once all the selected rows are found, which relies on m_selectedCount being exact.
    for (int i = 0; i < count() && static_cast<int>(rows.size()) < m_selectedCount; ++i) {
        if (m_rows[static_cast<std::size_t>(i)].selected)
            rows.push_back(i);
    }
    return rows;
}

int AreaList::firstSelectedRow() const
{
    if (m_selectedCount == 0)
        return -1;
    for (int i = 0; i < count(); ++i) {
        if (m_rows[static_cast<std::size_t>(i)].selected)
            return i;
    }
    return -1;
}

void AreaList::setSelected(int row, bool selected)
{
    if (row < 0 || row >= count())
        return;
    auto& e = m_rows[static_cast<std::size_t>(row)];
    if (e.selected == selected)
        return;
    // The recorder must hear of the old state before the flag flips. A call that changes nothing
    // has already returned, so neither it nor the view is told.
    noteSelectionChange(row, e.selected);
    e.selected = selected;
    m_selectedCount += selected ? 1 : -1;
    if (m_observer)
        m_observer->selectionChanged(row, row);
}

void AreaList::selectRange(int a, int b)
{
    // The direction is read before the limits are applied. In a list of 4 rows, (2, 9) selects
    // rows 2 and 3, and (9, 2) deselects them.
    const bool select = a <= b;
    int lo = std::max(0, std::min(a, b));
    int hi = std::min(count() - 1, std::max(a, b));
    if (lo > hi)
        return;
    for (int i = lo; i <= hi; ++i) {
        auto& e = m_rows[static_cast<std::size_t>(i)];
        if (e.selected != select) {
            noteSelectionChange(i, e.selected);
            e.selected = select;
            m_selectedCount += select ? 1 : -1;
        }
    }
    // The view is told of the whole range, also of rows that already had the state; the recorder
    // heard only of those that changed.
    if (m_observer)
        m_observer->selectionChanged(lo, hi);
}

void AreaList::setAllSelected(bool selected)
{
    if (m_rows.empty())
        return;
    if (!selected) {
        // Only the selected rows change: the pass ends at the last of them,
        // and the change spans the first to the last.
        int first = -1;
        int last = -1;
        // The count doubles as the number still to find: with rows 2 and 5 of 10 selected, the
        // loop ends after row 5 and the view is told of 2 to 5.
        for (int i = 0; i < count() && m_selectedCount > 0; ++i) {
            auto& e = m_rows[static_cast<std::size_t>(i)];
            if (e.selected) {
                noteSelectionChange(i, true);
                e.selected = false;
                --m_selectedCount;
                first = first < 0 ? i : first;
                last = i;
            }
        }
        if (first >= 0 && m_observer)
            m_observer->selectionChanged(first, last);
        return;
    }
    if (count() == 1) {
        // A range of one row always selects: a single row is set directly.
        setSelected(0, selected);
        return;
    }
    selectRange(selected ? 0 : count() - 1, selected ? count() - 1 : 0);
}

void AreaList::selectRows(const std::vector<int>& rows)
{
    if (rows.empty())
        return;
    for (int row : rows) {
        // Rows are not checked against the list. One given twice is counted once, as it is already
        // selected the second time.
        auto& e = m_rows[static_cast<std::size_t>(row)];
        if (!e.selected) {
            noteSelectionChange(row, false);
            e.selected = true;
            ++m_selectedCount;
        }
    }
    if (m_observer)
        m_observer->selectionChanged(rows.front(), rows.back());
}

void AreaList::setCaret(int row)
{
    if (row < 0 || row >= count())
        return;
    m_caret = row;
    if (m_observer)
        m_observer->caretChanged(row);
}

// Brings the caret back to the last row after a removal, or to 0 for an empty list. No
// caretChanged is sent, so a view has to ask for the caret itself.
void AreaList::clampCaret()
{
    if (m_caret >= count())
        m_caret = std::max(0, count() - 1);
}

std::vector<AreaListEntry> AreaList::replaceRows(std::vector<AreaListEntry> rows)
{
    const bool sameCount = rows.size() == m_rows.size();
    // After the swap the parameter holds the old rows, which go back to the caller. The new rows
    // bring their own flags, so the count is taken afresh and the recorder is not told.
    std::swap(m_rows, rows);
    m_selectedCount = static_cast<int>(
        std::count_if(m_rows.begin(), m_rows.end(), [](const AreaListEntry& e) { return e.selected; }));
    clampCaret();
    if (!m_observer)
        return rows;
    if (sameCount && !m_rows.empty()) {
        // Rows only moved or changed: the view keeps its place.
        m_observer->rowsChanged(0, count() - 1);
        m_observer->selectionChanged(0, count() - 1);
    } else {
        m_observer->listReset();
    }
    return rows;
}

// Marks each row as a file record besides numbering it; by its number alone, row 32000 would be
// taken for a new row. It also drops any clone or made origin, so it fits only when the file holds
// these rows in this order.
void AreaList::renumber()
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_rows[i].sourceIndex = static_cast<std::uint32_t>(i);
        m_rows[i].origin = RowOrigin::fileRecord();
    }
    if (m_observer && !m_rows.empty())
        m_observer->rowsChanged(0, count() - 1);
}

} // namespace quarvel
