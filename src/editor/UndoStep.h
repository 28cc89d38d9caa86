#pragma once
// One step of the File Areas window's undo history: the changes one command
// made to the rows, each kept in proportion to what it changed (an inserted
// row and where, a removed row and where it stood, a row's content before and
// after, the removed rows of a pass with their positions, the order a move
// gave the rows, each row whose selection changed), with the window's marks
// as they were before and after it. A step is taken back and made again on
// the list as it stood when the step ended and began; the positions it holds
// are valid only there, which the history keeps to.
#include "areas/AreaList.h"
#include "editor/CommandTable.h"

#include <cstddef>
#include <functional>
#include <variant>
#include <vector>

namespace quarvel {

// What a step puts back besides the rows and their selection.
struct EditorMarks {
    int caret = -1;
    int anchor = -1;
    int findPosition = -1;
    bool dirty = false;
    SelectionState state; // the enabled states the selection-state rule left
};

// A row's selection before one change of it.
struct SelectionChange {
    int row;
    bool wasSelected;
};
using SelectionChanges = std::vector<SelectionChange>;

// Puts the rows' selection back as before the changes, the last first.
void revertSelectionChanges(AreaList& list, const SelectionChanges& changes);
// Makes the changes again, the first first.
void replaySelectionChanges(AreaList& list, const SelectionChanges& changes);

class UndoStep {
public:
    explicit UndoStep(const EditorMarks& before = {}) : m_before(before) {}

    // Room for this many changes of rows, when the command knows their number.
    void reserve(std::size_t changes) { m_edits.reserve(changes); }
    // The changes of the command, each made on the list and kept. A content
    // equal to the row's own is no change.
    void insertRow(AreaList& list, int row, AreaListEntry entry);
    void insertRows(AreaList& list, int row, std::vector<AreaListEntry> entries);
    void removeRow(AreaList& list, int row);
    void setRowContent(AreaList& list, int row, AreaListEntry content);
    // Removes every row that `remove` is true for, the rest keeping their
    // order, in one pass over the rows; gives the number removed. expected:
    // how many the caller knows will go, if it knows.
    int removeRowsWhere(AreaList& list, const std::function<bool(const AreaListEntry&)>& remove, int expected = 0);
    // Row i becomes the row that stood at order[i] (a permutation of the
    // rows), and every row comes out unselected.
    void reorderRows(AreaList& list, std::vector<int> order);
    // A change of a row's selection, already made (the list tells it).
    void noteSelectionChange(int row, bool wasSelected);

    // Whether a row's text, sourceIndex, place or number changed.
    bool changesRows() const { return m_changesRows; }
    // The selection changes of a step that changed no row, in their order.
    SelectionChanges takeSelectionChanges();

    // A content change keeps the row's other content and trades it with the
    // row's at each undo and redo.
    void undo(AreaList& list);
    void redo(AreaList& list);

    const EditorMarks& before() const { return m_before; }
    const EditorMarks& after() const { return m_after; }
    void setAfter(const EditorMarks& after) { m_after = after; }
    // The selection changes made between the state the step before left
    // and this step's start: undoing the step before takes them back first.
    SelectionChanges& lead() { return m_lead; }
    const SelectionChanges& lead() const { return m_lead; }
    // The memory the step holds, counted once it is complete.
    std::size_t bytes() const;

private:
    struct Insert {
        int row;
        AreaListEntry entry;
    };
    struct InsertMany {
        int row;
        std::vector<AreaListEntry> entries; // unselected, as the list inserts them
    };
    struct Remove {
        int row;
        AreaListEntry entry; // with its selection
    };
    struct Content {
        int row;
        AreaListEntry other; // before the change while it is done, after it while undone
    };
    // Selection changes in their order. Changes of content and of selection
    // do not touch each other, so that the selection changes up to the next
    // insertion, removal or reordering are kept together.
    struct Selects {
        SelectionChanges changes;
    };
    struct RemoveMany {
        std::vector<int> rows; // ascending, as they stood
        std::vector<AreaListEntry> entries;
    };
    struct Reorder {
        std::vector<int> order;
        std::vector<int> selected; // the rows selected before, where they stood
    };
    using Edit = std::variant<Insert, InsertMany, Remove, Content, Selects, RemoveMany, Reorder>;

    void addMove(Edit edit); // an edit that moves rows: later selection changes go after it
    static void undoEdit(AreaList& list, Edit& edit);
    static void redoEdit(AreaList& list, Edit& edit);

    std::vector<Edit> m_edits;
    std::size_t m_selects = static_cast<std::size_t>(-1); // the Selects edit that takes the next changes
    SelectionChanges m_lead;
    EditorMarks m_before;
    EditorMarks m_after;
    bool m_changesRows = false;
};

} // namespace quarvel
