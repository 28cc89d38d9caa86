#include "editor/ui/AreaListBinding.h"

#include "editor/ui/AreaListModel.h"

#include <QItemSelectionModel>

#include <algorithm>
#include <utility>
#include <vector>

namespace quarvel::ui {

namespace {

// Sets a flag for the length of a scope.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~FlagScope() { m_flag = m_old; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

} // namespace

AreaListBinding::AreaListBinding(AreaList& list, AreaListModel& model, QItemSelectionModel& selection,
                                 std::function<void()> userChanged, QObject* parent)
    : QObject(parent), m_list(list), m_model(model), m_selection(selection), m_userChanged(std::move(userChanged))
{
    connect(&m_selection, &QItemSelectionModel::selectionChanged, this, &AreaListBinding::viewSelectionChanged);
    connect(&m_selection, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { viewCurrentChanged(current); });
    m_list.setObserver(this);
    listReset();
}

AreaListBinding::~AreaListBinding()
{
    if (m_list.observer() == this)
        m_list.setObserver(nullptr);
}

void AreaListBinding::rowsInserted(int first, int count)
{
    emit listChanged();
    // The list has the new rows already and the view not yet: the rows whose
    // selection the view has yet to take are numbered as the list has them
    // now, and are shown once the view has the new rows too.
    if (m_pendingFirst >= first)
        m_pendingFirst += count;
    if (m_pendingLast >= first)
        m_pendingLast += count;
    {
        FlagScope guard(m_syncing);
        m_model.insertedRows(first, count);
    }
    // The view stretches a selected range over rows inserted inside it; the
    // list says what the new rows are.
    addPending(first, first + count - 1);
    syncSelection();
    FlagScope guard(m_syncing);
    showCaret();
}

void AreaListBinding::rowsRemoved(int first, int count)
{
    emit listChanged();
    // Pending rows that went are no longer shown; those after them moved up.
    const auto moved = [first, count](int row, int ifGone) {
        if (row < first)
            return row;
        return row >= first + count ? row - count : ifGone;
    };
    if (m_pendingFirst >= 0) {
        m_pendingFirst = moved(m_pendingFirst, first);
        m_pendingLast = moved(m_pendingLast, first - 1);
        if (m_pendingFirst > m_pendingLast)
            m_pendingFirst = m_pendingLast = -1;
    }
    {
        FlagScope guard(m_syncing);
        m_model.removedRows(first, count);
    }
    syncSelection();
    FlagScope guard(m_syncing);
    showCaret();
}

void AreaListBinding::rowsChanged(int first, int last)
{
    emit listChanged();
    syncSelection();
    FlagScope guard(m_syncing);
    m_model.changedRows(first, last);
}

void AreaListBinding::listReset()
{
    emit listChanged();
    m_pendingFirst = m_pendingLast = -1; // the whole selection is shown anew
    FlagScope guard(m_syncing);
    m_model.resetRows();
    showSelection(0, m_list.count() - 1);
    showCaret();
}

void AreaListBinding::selectionChanged(int first, int last)
{
    emit listChanged();
    if (m_syncing)
        return; // the view's own change coming back
    addPending(first, last);
    emit selectionToRepaint(first, last);
    if (!m_syncPosted) {
        m_syncPosted = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_syncPosted = false;
                syncSelection();
            },
            Qt::QueuedConnection);
    }
}

void AreaListBinding::addPending(int first, int last)
{
    m_pendingFirst = m_pendingFirst < 0 ? first : std::min(m_pendingFirst, first);
    m_pendingLast = std::max(m_pendingLast, last);
}

void AreaListBinding::syncSelection()
{
    if (m_pendingFirst < 0)
        return;
    const int first = m_pendingFirst;
    const int last = m_pendingLast;
    m_pendingFirst = m_pendingLast = -1;
    FlagScope guard(m_syncing);
    showSelection(first, last);
}

void AreaListBinding::caretChanged(int)
{
    if (m_syncing)
        return;
    FlagScope guard(m_syncing);
    showCaret();
}

void AreaListBinding::showSelection(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, std::min(m_list.count(), m_model.rowCount()) - 1);
    if (first > last)
        return;
    // Runs of selected rows become one range each.
    std::vector<std::pair<int, int>> runs;
    int selectedInSpan = 0;
    for (int row = first; row <= last; ++row) {
        if (!m_list.isSelected(row))
            continue;
        int end = row;
        while (end < last && m_list.isSelected(end + 1))
            ++end;
        runs.emplace_back(row, end);
        selectedInSpan += end - row + 1;
        row = end;
    }
    QItemSelection selected;
    selected.reserve(static_cast<qsizetype>(runs.size()));
    for (const auto& [top, bottom] : runs)
        selected.append(QItemSelectionRange(m_model.index(top), m_model.index(bottom)));
    // Outside the span the view agrees with the list already: when no row
    // there is selected, the view's selection is replaced in one step, which
    // costs nothing for the unselected rows however many runs they form.
    if (selectedInSpan == m_list.selectedCount()) {
        m_selection.select(selected, QItemSelectionModel::ClearAndSelect);
        return;
    }
    QItemSelection deselected;
    int next = first;
    for (const auto& [top, bottom] : runs) {
        if (top > next)
            deselected.append(QItemSelectionRange(m_model.index(next), m_model.index(top - 1)));
        next = bottom + 1;
    }
    if (next <= last)
        deselected.append(QItemSelectionRange(m_model.index(next), m_model.index(last)));
    if (!deselected.isEmpty())
        m_selection.select(deselected, QItemSelectionModel::Deselect);
    if (!selected.isEmpty())
        m_selection.select(selected, QItemSelectionModel::Select);
}

void AreaListBinding::showCaret()
{
    const int caret = m_list.caret();
    const QModelIndex index = caret >= 0 && caret < m_model.rowCount() ? m_model.index(caret) : QModelIndex();
    if (m_selection.currentIndex() != index)
        m_selection.setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void AreaListBinding::viewSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (m_syncing)
        return;
    {
        FlagScope guard(m_syncing);
        for (const QItemSelectionRange& range : deselected) {
            if (range.top() == range.bottom())
                m_list.setSelected(range.top(), false);
            else
                m_list.selectRange(range.bottom(), range.top());
        }
        for (const QItemSelectionRange& range : selected)
            m_list.selectRange(range.top(), range.bottom());
        // The current row may have moved in the same event but not yet told.
        const QModelIndex current = m_selection.currentIndex();
        if (current.isValid())
            m_list.setCaret(current.row());
    }
    m_userChangePending = true;
    reportUserChange();
}

void AreaListBinding::viewCurrentChanged(const QModelIndex& current)
{
    if (m_syncing || !current.isValid())
        return;
    FlagScope guard(m_syncing);
    m_list.setCaret(current.row());
}

void AreaListBinding::beginUserInput()
{
    syncSelection(); // the input works on the selection the user sees
    ++m_inputDepth;
}

void AreaListBinding::endUserInput()
{
    if (m_inputDepth > 0)
        --m_inputDepth;
    reportUserChange();
}

void AreaListBinding::noteRowClicked()
{
    m_userChangePending = true;
}

void AreaListBinding::reportUserChange()
{
    if (!m_userChangePending)
        return;
    if (m_inputDepth > 0)
        return; // at the end of the input event, when the current row is set too
    m_userChangePending = false;
    if (m_userChanged)
        m_userChanged();
}

} // namespace quarvel::ui
