#include "editor/UndoHistory.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace quarvel {

namespace {

// Sets a flag for the length of a scope.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
};

constexpr std::uint32_t kNoChange = 0xFFFFFFFF; // a row without a change

void append(SelectionChanges& to, const SelectionChanges& changes)
{
    to.insert(to.end(), changes.begin(), changes.end());
}

} // namespace

UndoHistory::UndoHistory(AreaList& list, std::size_t maxSteps, std::size_t maxBytes)
    : m_list(list), m_maxSteps(std::max<std::size_t>(maxSteps, 1)), m_maxBytes(maxBytes)
{
    m_list.setSelectionRecorder(this);
}

UndoHistory::~UndoHistory()
{
    m_list.setSelectionRecorder(nullptr);
}

void UndoHistory::beginStep(const EditorMarks& before)
{
    if (m_openDepth++ == 0)
        m_open.emplace(before);
}

bool UndoHistory::endStep(const EditorMarks& after)
{
    if (m_openDepth == 0 || --m_openDepth > 0)
        return false;
    UndoStep step = std::move(*m_open);
    m_open.reset();
    if (!step.changesRows()) {
        // Only the selection changed: no step, but the changes count
        // among those made since the last one.
        if (m_live.empty())
            m_live = step.takeSelectionChanges();
        else
            append(m_live, step.takeSelectionChanges());
        if (m_live.size() > 2 * static_cast<std::size_t>(m_list.count()) + 64)
            compactLiveChanges();
        return false;
    }
    step.setAfter(after);
    pushStep(std::move(step));
    return true;
}

void UndoHistory::pushStep(UndoStep step)
{
    // The step starts from the state the changes since the last undo or
    // redo were made on; after an undo that is the state before the undone
    // step, whose own lead leads there, and which goes with the redo steps.
    SelectionChanges& lead = step.lead();
    if (m_liveFromBefore)
        lead = std::move(m_steps[m_done].lead());
    append(lead, m_live);
    m_live.clear();
    m_liveFromBefore = false;
    dropRedoSteps();

    const std::size_t bytes = step.bytes();
    m_steps.push_back(std::move(step));
    m_stepBytes.push_back(bytes);
    m_bytes += bytes;
    ++m_done;
    while (m_steps.size() > 1 && (m_steps.size() > m_maxSteps || m_bytes > m_maxBytes)) {
        m_bytes -= m_stepBytes.front();
        m_steps.pop_front();
        m_stepBytes.pop_front();
        --m_done;
    }
}

void UndoHistory::dropRedoSteps()
{
    while (m_steps.size() > m_done) {
        m_bytes -= m_stepBytes.back();
        m_steps.pop_back();
        m_stepBytes.pop_back();
    }
}

std::optional<EditorMarks> UndoHistory::undo()
{
    if (!canUndo())
        return std::nullopt;
    const FlagScope applying(m_applying);
    revertSelectionChanges(m_list, m_live);
    m_live.clear();
    if (m_liveFromBefore)
        revertSelectionChanges(m_list, m_steps[m_done].lead());
    UndoStep& step = m_steps[--m_done];
    step.undo(m_list);
    m_liveFromBefore = true;
    return step.before();
}

std::optional<EditorMarks> UndoHistory::redo()
{
    if (!canRedo())
        return std::nullopt;
    const FlagScope applying(m_applying);
    revertSelectionChanges(m_list, m_live);
    m_live.clear();
    UndoStep& step = m_steps[m_done++];
    if (!m_liveFromBefore)
        replaySelectionChanges(m_list, step.lead());
    step.redo(m_list);
    m_liveFromBefore = false;
    return step.after();
}

void UndoHistory::clear()
{
    m_steps.clear();
    m_stepBytes.clear();
    m_done = 0;
    m_bytes = 0;
    m_live.clear();
    m_liveFromBefore = false;
}

void UndoHistory::selectionChanging(int row, bool wasSelected)
{
    if (m_applying)
        return;
    if (m_open) {
        m_open->noteSelectionChange(row, wasSelected);
        return;
    }
    // Clicks back and forth between two steps: kept to the rows whose
    // selection differs, so that the changes stay in proportion to the list.
    if (m_live.size() > 2 * static_cast<std::size_t>(m_list.count()) + 64)
        compactLiveChanges(); // before this change, which the list has yet to make
    m_live.push_back({row, wasSelected});
}

void UndoHistory::compactLiveChanges()
{
    // A row's first change holds its state at the start; a row now in that
    // state again has not changed at all. The first change of each row is
    // found in one pass, and the rows kept in their order, with no sort.
    int rows = m_list.count();
    for (const SelectionChange& change : m_live)
        rows = std::max(rows, change.row + 1);
    std::vector<std::uint32_t> first(static_cast<std::size_t>(rows), kNoChange);
    for (std::size_t i = 0; i < m_live.size(); ++i) {
        std::uint32_t& at = first[static_cast<std::size_t>(m_live[i].row)];
        if (at == kNoChange)
            at = static_cast<std::uint32_t>(i);
    }
    SelectionChanges net;
    for (std::size_t row = 0; row < first.size(); ++row) {
        if (first[row] == kNoChange)
            continue;
        const SelectionChange& change = m_live[first[row]];
        if (m_list.isSelected(change.row) != change.wasSelected)
            net.push_back(change);
    }
    m_live = std::move(net);
}

} // namespace quarvel
