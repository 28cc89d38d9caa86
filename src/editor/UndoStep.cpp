/*
 * Carries out row edits on an AreaList, keeps what it takes to reverse each one, and plays the
 * kept edits back or forth. An editing method changes the list and appends one edit; selection
 * changes reported meanwhile join the same sequence as runs of their own. The row numbers in an
 * edit hold only for the list as it stood at that point, so undo walks the edits last to first and
 * redo first to last, and the two must alternate on a list that is otherwise unchanged. Content
 * edits swap with the list, so one stored entry serves both directions.
 */
#include "editor/UndoStep.h"

#include <algorithm>
#include <utility>

namespace quarvel {

namespace {

// Joins several lambdas into one visitor, from which std::visit picks by the type of the edit. An
// edit type without a lambda does not compile.
template <class... F> struct Overloaded : F... {
    using F::operator()...;
};
template <class... F> Overloaded(F...) -> Overloaded<F...>;

// Leaves out the selected flag: selection is recorded apart, so a row that differs only there has
// not changed its content.
bool sameContent(const AreaListEntry& a, const AreaListEntry& b)
{
    return a.text == b.text && a.sourceIndex == b.sourceIndex && a.origin == b.origin;
}

// The heap bytes of a text too long to lie in its row, and of a record made whole.
std::size_t textBytes(const AreaListEntry& entry)
{
    return (entry.text.size() > RowText::kInlineCapacity ? entry.text.size() + 1 : 0) +
           (entry.origin.made ? sizeof(AreaRecordBytes) : 0);
}

std::size_t entriesBytes(const std::vector<AreaListEntry>& entries)
{
    // Capacity rather than size, since the spare room of the vector takes memory too.
    std::size_t bytes = entries.capacity() * sizeof(AreaListEntry);
    for (const AreaListEntry& entry : entries)
        bytes += textBytes(entry);
    return bytes;
}

// For rows known to be 0 or more: a negative one would turn into a huge index.
std::size_t index(int row)
{
    return static_cast<std::size_t>(row);
}

} // namespace

// Goes backwards because a row can occur more than once. If row 4 was selected and then
// unselected, the changes hold false, then true; taken from the end, the last value set is false,
// the state at the start.
void revertSelectionChanges(AreaList& list, const SelectionChanges& changes)
{
    for (auto it = changes.rbegin(); it != changes.rend(); ++it)
        list.setSelected(it->row, it->wasSelected);
}

// A change stores only the state before it, so the state after it is the opposite. This relies on
// each change having flipped its row.
void replaySelectionChanges(AreaList& list, const SelectionChanges& changes)
{
    for (const SelectionChange& change : changes)
        list.setSelected(change.row, !change.wasSelected);
}

// For edits that shift or reorder rows. The largest size_t in m_selects closes the current run of
// selection changes, so the next one opens a new run behind this edit, where its row number is
// valid.
void UndoStep::addMove(Edit edit)
{
    m_edits.push_back(std::move(edit));
    m_selects = static_cast<std::size_t>(-1);
    m_changesRows = true;
}

void UndoStep::insertRow(AreaList& list, int row, AreaListEntry entry)
{
    // The clamped row is also the one stored, so undo removes the row where it really went. A row
    // equal to the count appends.
    row = std::clamp(row, 0, list.count());
    list.insertRow(row, entry);
    entry.selected = false; // as the list inserts it
    addMove(Insert{row, std::move(entry)});
}

void UndoStep::insertRows(AreaList& list, int row, std::vector<AreaListEntry> entries)
{
    // Without rows no edit is stored, and the step does not count as one that changed rows.
    if (entries.empty())
        return;
    row = std::clamp(row, 0, list.count());
    for (AreaListEntry& entry : entries)
        entry.selected = false;
    list.insertRows(row, entries);
    addMove(InsertMany{row, std::move(entries)});
}

void UndoStep::removeRow(AreaList& list, int row)
{
    if (row < 0 || row >= list.count())
        return;
    // Copied before the removal with its selected flag, from which undo selects the row again.
    Remove edit{row, list.entry(row)};
    list.removeRow(row);
    addMove(std::move(edit));
}

void UndoStep::setRowContent(AreaList& list, int row, AreaListEntry content)
{
    const AreaListEntry& old = list.entry(row);
    if (!sameContent(old, content)) {
        // Does not go through addMove, because no row changes its number: later selection changes
        // may still join an earlier run. Clearing rows 2 and 5 thus gives three edits: the content
        // of 2, one run for both rows, and the content of 5.
        m_edits.emplace_back(Content{row, old});
        m_changesRows = true;
    }
    list.setRowContent(row, std::move(content));
}

// Here expected only sizes the vectors; a wrong number costs memory or time, not correctness.
// Returns how many rows went.
int UndoStep::removeRowsWhere(AreaList& list, const std::function<bool(const AreaListEntry&)>& remove, int expected)
{
    const std::vector<AreaListEntry>& rows = list.rows();
    RemoveMany edit;
    edit.rows.reserve(static_cast<std::size_t>(expected));
    std::vector<AreaListEntry> kept;
    // The min keeps the subtraction from wrapping: 3 rows with 5 expected reserve 0 places, not a
    // huge number.
    kept.reserve(rows.size() - std::min(rows.size(), static_cast<std::size_t>(expected)));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (remove(rows[i]))
            edit.rows.push_back(static_cast<int>(i));
        else
            kept.push_back(rows[i]);
    }
    // Nothing matched, so the list is not replaced and no edit is stored.
    if (edit.rows.empty())
        return 0;
    // The removed rows move out of the rows the list gives back.
    std::vector<AreaListEntry> old = list.replaceRows(std::move(kept));
    edit.entries.reserve(edit.rows.size());
    for (int row : edit.rows)
        edit.entries.push_back(std::move(old[index(row)]));
    const int removed = static_cast<int>(edit.rows.size());
    addMove(std::move(edit));
    return removed;
}

// Expects order to name every row exactly once: order[i] is the old number of the row that comes
// to place i. With {2, 0, 1} the old row 2 comes first.
void UndoStep::reorderRows(AreaList& list, std::vector<int> order)
{
    const std::vector<AreaListEntry>& rows = list.rows();
    Reorder edit;
    std::vector<AreaListEntry> reordered;
    reordered.reserve(order.size());
    bool moved = false;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const AreaListEntry& row = rows[index(order[i])];
        moved = moved || order[i] != static_cast<int>(i);
        // Old row numbers, since undo sets the flags after the rows are back in their old places.
        if (row.selected)
            edit.selected.push_back(order[i]);
        reordered.push_back(row);
        reordered.back().selected = false;
    }
    if (!moved) {
        // Every row keeps its place: only the selection goes, which the
        // list reports as selection changes.
        list.setAllSelected(false);
        return;
    }
    list.replaceRows(std::move(reordered));
    edit.order = std::move(order);
    addMove(std::move(edit));
}

void UndoStep::noteSelectionChange(int row, bool wasSelected)
{
    // True for a step with no edits yet and after an edit that moved rows, as m_selects is then
    // the largest size_t. Otherwise the change joins the open run.
    if (m_selects >= m_edits.size()) {
        m_selects = m_edits.size();
        m_edits.emplace_back(Selects{});
    }
    std::get<Selects>(m_edits[m_selects]).changes.push_back({row, wasSelected});
}

// Meant for a step that changed no rows: other edits would be cleared without being returned. The
// runs are joined in the order they were made, which reverting depends on.
SelectionChanges UndoStep::takeSelectionChanges()
{
    SelectionChanges changes;
    for (Edit& edit : m_edits) {
        if (auto* selects = std::get_if<Selects>(&edit)) {
            if (changes.empty())
                changes = std::move(selects->changes); // most often the only ones: no copy
            else
                changes.insert(changes.end(), selects->changes.begin(), selects->changes.end());
        }
    }
    m_edits.clear();
    m_selects = static_cast<std::size_t>(-1);
    return changes;
}

void UndoStep::undo(AreaList& list)
{
    // If row 0 was inserted and row 3 then removed, row 3 must come back before row 0 goes, or it
    // would land one place off.
    for (auto it = m_edits.rbegin(); it != m_edits.rend(); ++it)
        undoEdit(list, *it);
}

void UndoStep::redo(AreaList& list)
{
    for (Edit& edit : m_edits)
        redoEdit(list, edit);
}

namespace {

// After the trade the edit holds what the list just gave up. If A was changed to B, the edit holds
// A; undo leaves B in it, and redo takes B from there.
void tradeContent(AreaList& list, int row, AreaListEntry& other)
{
    AreaListEntry now = list.entry(row);
    list.setRowContent(row, std::move(other));
    other = std::move(now);
}

} // namespace

void UndoStep::undoEdit(AreaList& list, Edit& edit)
{
    std::visit(Overloaded{
                   [&](const Insert& e) { list.removeRow(e.row); },
                   [&](const InsertMany& e) { list.removeRows(e.row, static_cast<int>(e.entries.size())); },
                   [&](const Remove& e) {
                       // The entry is copied, not moved, because a later redo and undo will need
                       // it again. The list inserts it unselected, hence the separate selection.
                       list.insertRow(e.row, e.entry);
                       if (e.entry.selected)
                           list.setSelected(e.row, true);
                   },
                   [&](Content& e) { tradeContent(list, e.row, e.other); },
                   [&](const Selects& e) { revertSelectionChanges(list, e.changes); },
                   [&](const RemoveMany& e) {
                       const std::vector<AreaListEntry>& kept = list.rows();
                       std::vector<AreaListEntry> rows;
                       rows.reserve(kept.size() + e.rows.size());
                       std::size_t next = 0;
                       std::size_t from = 0;
                       // Here i counts the places of the restored list, and e.rows is ascending.
                       // With rows 1 and 3 of five removed, places 0, 2 and 4 take the kept rows
                       // in turn, and 1 and 3 the stored entries.
                       for (std::size_t i = 0; i < kept.size() + e.rows.size(); ++i) {
                           if (next < e.rows.size() && index(e.rows[next]) == i)
                               rows.push_back(e.entries[next++]);
                           else
                               rows.push_back(kept[from++]);
                       }
                       list.replaceRows(std::move(rows));
                   },
                   [&](const Reorder& e) {
                       const std::vector<AreaListEntry>& now = list.rows();
                       std::vector<AreaListEntry> rows(now.size());
                       // The inverse of the reordering: with order {2, 0, 1}, the row now first
                       // goes back to place 2.
                       for (std::size_t i = 0; i < now.size(); ++i)
                           rows[index(e.order[i])] = now[i];
                       for (int row : e.selected)
                           rows[index(row)].selected = true;
                       list.replaceRows(std::move(rows));
                   },
               },
               edit);
}

void UndoStep::redoEdit(AreaList& list, Edit& edit)
{
    std::visit(Overloaded{
                   [&](const Insert& e) { list.insertRow(e.row, e.entry); },
                   [&](const InsertMany& e) { list.insertRows(e.row, e.entries); },
                   [&](const Remove& e) { list.removeRow(e.row); },
                   [&](Content& e) { tradeContent(list, e.row, e.other); },
                   [&](const Selects& e) { replaySelectionChanges(list, e.changes); },
                   [&](const RemoveMany& e) {
                       const std::vector<AreaListEntry>& now = list.rows();
                       std::vector<AreaListEntry> kept;
                       kept.reserve(now.size() - e.rows.size());
                       std::size_t next = 0;
                       // Uses the stored row numbers, as the test that chose the rows is not kept.
                       // One ascending pass suffices.
                       for (std::size_t i = 0; i < now.size(); ++i) {
                           if (next < e.rows.size() && index(e.rows[next]) == i)
                               ++next;
                           else
                               kept.push_back(now[i]);
                       }
                       list.replaceRows(std::move(kept));
                   },
                   [&](const Reorder& e) {
                       const std::vector<AreaListEntry>& now = list.rows();
                       std::vector<AreaListEntry> rows;
                       rows.reserve(now.size());
                       for (int from : e.order) {
                           rows.push_back(now[index(from)]);
                           // Unselected as on the first run; a selection made after the reordering
                           // lies in a later edit and is replayed from there.
                           rows.back().selected = false;
                       }
                       list.replaceRows(std::move(rows));
                   },
               },
               edit);
}

// An estimate of the memory the step holds, lead included. Trading contents can change it later,
// so UndoHistory keeps the number it first got and subtracts that same one when the step is
// dropped.
std::size_t UndoStep::bytes() const
{
    std::size_t bytes =
        sizeof(UndoStep) + m_edits.capacity() * sizeof(Edit) + m_lead.capacity() * sizeof(SelectionChange);
    for (const Edit& edit : m_edits) {
        bytes += std::visit(
            Overloaded{
                [](const Insert& e) { return textBytes(e.entry); },
                [](const InsertMany& e) { return entriesBytes(e.entries); },
                [](const Remove& e) { return textBytes(e.entry); },
                [](const Content& e) { return textBytes(e.other); },
                [](const Selects& e) { return e.changes.capacity() * sizeof(SelectionChange); },
                [](const RemoveMany& e) { return e.rows.capacity() * sizeof(int) + entriesBytes(e.entries); },
                [](const Reorder& e) { return (e.order.capacity() + e.selected.capacity()) * sizeof(int); },
            },
            edit);
    }
    return bytes;
}

} // namespace quarvel
