#pragma once
// The rows of the File Areas window: text and sourceIndex per row, plus the
// selection and caret of an extended-selection list. The operations are those
// of a list box, and each costs in proportion to what it changes. A view
// bound to the list hears of every change through an AreaListObserver.
#include "areas/AreaDefinition.h"
#include "areas/RowText.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarvel {

inline constexpr std::uint32_t kNewAreaTag = 32000;
inline constexpr int kMaxAreas = 10000;
inline constexpr std::uint32_t kNoRecord = 0xFFFFFFFFu;

// Where a row's record comes from when the list is saved, as one value.
struct RowOrigin {
    enum class Kind : std::uint8_t {
        // A row made with a sourceIndex alone: below kNewAreaTag it stands
        // for that record, kNewAreaTag is a new row, above it a clone.
        ByTag,
        // Loaded, or renumbered by Save: the row stands for record
        // sourceIndex whatever its value, so that a file of more than 32000
        // records keeps rows 32000 and on.
        FileRecord,
        // A clone (its sourceIndex is its source's + kNewAreaTag): Save copies
        // `record`, the record its source row stood for, or writes an
        // all-zero record for kNoRecord, a clone of a new row. This keeps
        // clones of row 0 and clones of clones apart from new rows.
        Clone,
        // A row made whole by a command (Add Areas from Folders): Save
        // writes `made`, which its clones share.
        Made,
    };
    Kind kind = Kind::ByTag;
    std::uint32_t record = kNoRecord; // for a clone
    std::shared_ptr<const AreaRecordBytes> made = {};

    static RowOrigin fileRecord() { return {Kind::FileRecord, kNoRecord}; }
    static RowOrigin cloneOf(std::uint32_t record) { return {Kind::Clone, record}; }
    static RowOrigin madeOf(const AreaDefinition& record)
    {
        return {Kind::Made, kNoRecord, std::make_shared<const AreaRecordBytes>(record.bytes())};
    }
    bool operator==(const RowOrigin&) const = default;
};

struct AreaListEntry {
    RowText text; // ANSI bytes, as shown, compared and sorted
    std::uint32_t sourceIndex = 0;
    RowOrigin origin = {};
    bool selected = false;
};

// A row that Save will write as a copy of what the source row stands for.
AreaListEntry makeCloneOf(const AreaListEntry& source);
// The record of a file of oldCount records that Save copies for this row, or
// nothing when Save writes the row's own record (made) or an all-zero one.
std::optional<std::uint64_t> savedRecordIndex(const AreaListEntry& entry, std::uint64_t oldCount);

class AreaListObserver {
public:
    virtual ~AreaListObserver() = default;
    virtual void rowsInserted(int first, int count) = 0;
    virtual void rowsRemoved(int first, int count) = 0;
    virtual void rowsChanged(int first, int last) = 0; // text or sourceIndex
    virtual void listReset() = 0;
    virtual void selectionChanged(int first, int last) = 0;
    virtual void caretChanged(int row) = 0;
};

// Hears of each change of a row's selection before it is made, with the
// state the row had, whoever makes it: what an undo needs to put the
// selection back as it was.
class SelectionRecorder {
public:
    virtual ~SelectionRecorder() = default;
    virtual void selectionChanging(int row, bool wasSelected) = 0;
};

class AreaList {
public:
    int count() const { return static_cast<int>(m_rows.size()); }
    bool empty() const { return m_rows.empty(); }

    void addRow(AreaListEntry entry);             // appends; keeps its selected flag
    void insertRow(int row, AreaListEntry entry); // before row; inserted unselected
    void removeRow(int row);
    // A block of rows before row, inserted unselected, and the block taken
    // out again: one move of the rows after it, one change for the view.
    void insertRows(int row, std::vector<AreaListEntry> entries);
    void removeRows(int row, int count);
    void reset(); // removes all rows
    bool reserve(std::size_t rows);

    const AreaListEntry& entry(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    std::string_view text(int row) const { return entry(row).text; }
    std::uint32_t sourceIndex(int row) const { return entry(row).sourceIndex; }
    // Replaces a row's text and source, keeping its selection.
    void setRowContent(int row, AreaListEntry content);
    const std::vector<AreaListEntry>& rows() const { return m_rows; }

    int selectedCount() const { return m_selectedCount; }
    std::vector<int> selectedRows() const; // ascending
    int firstSelectedRow() const;          // -1 when none
    bool isSelected(int row) const { return entry(row).selected; }
    void setSelected(int row, bool selected);
    // a <= b selects rows a..b; a > b deselects rows b..a.
    void selectRange(int a, int b);
    void setAllSelected(bool selected);
    // Selects the given rows (ascending, each in the list) as one change for
    // the view, however scattered they are; no row is deselected.
    void selectRows(const std::vector<int>& rows);

    // The caret is a row index; -1 only while the list is empty.
    int caret() const { return m_rows.empty() ? -1 : m_caret; }
    void setCaret(int row);

    // Replaces every row at once (one reset for the view): for commands that
    // compute their whole result, so that they stay linear. Gives the rows
    // replaced, for a caller that keeps some of them.
    std::vector<AreaListEntry> replaceRows(std::vector<AreaListEntry> rows);
    // Sets every row's sourceIndex to its position.
    void renumber();

    void setObserver(AreaListObserver* observer) { m_observer = observer; }
    AreaListObserver* observer() const { return m_observer; }
    // Told of the changes of setSelected, selectRange, setAllSelected and
    // selectRows; rows that come or go with their flag are not.
    void setSelectionRecorder(SelectionRecorder* recorder) { m_selectionRecorder = recorder; }

private:
    void clampCaret();
    void noteSelectionChange(int row, bool wasSelected)
    {
        if (m_selectionRecorder)
            m_selectionRecorder->selectionChanging(row, wasSelected);
    }

    std::vector<AreaListEntry> m_rows;
    int m_selectedCount = 0;
    int m_caret = 0;
    AreaListObserver* m_observer = nullptr;
    SelectionRecorder* m_selectionRecorder = nullptr;
};

} // namespace quarvel
