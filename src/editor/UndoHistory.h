#pragma once
// The File Areas window's undo history: the steps of the commands that
// changed rows, the oldest dropped first beyond kMaxSteps steps or kMaxBytes
// of memory. Selection changes are no steps, but a step puts the selection
// back as it was: the history hears of every change of the list's selection
// (it is the list's SelectionRecorder) and keeps those made between two
// steps, so that an undo first takes back the clicks made since the step.
#include "editor/UndoStep.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace quarvel {

class UndoHistory final : private SelectionRecorder {
public:
    static constexpr std::size_t kMaxSteps = 100;
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

    explicit UndoHistory(AreaList& list, std::size_t maxSteps = kMaxSteps, std::size_t maxBytes = kMaxBytes);
    ~UndoHistory() override;
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // A command that may change rows: its changes go through step() between
    // these two calls (which may nest: the outer pair makes the step). The
    // step is kept when it changed a row; endStep says whether it did.
    void beginStep(const EditorMarks& before);
    UndoStep& step() { return *m_open; }
    bool endStep(const EditorMarks& after);

    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_steps.size(); }
    // The rows and their selection as before the last step done, or after
    // the next step undone; gives the marks to put back, nothing when there
    // is no such step.
    std::optional<EditorMarks> undo();
    std::optional<EditorMarks> redo();
    // Forgets every step: the rows no longer stand for what the steps knew.
    void clear();

    std::size_t stepCount() const { return m_steps.size(); }
    std::size_t bytes() const { return m_bytes; }

private:
    void selectionChanging(int row, bool wasSelected) override;
    void pushStep(UndoStep step);
    void dropRedoSteps();
    void compactLiveChanges();

    AreaList& m_list;
    std::size_t m_maxSteps;
    std::size_t m_maxBytes;
    std::deque<UndoStep> m_steps;
    std::deque<std::size_t> m_stepBytes;
    std::size_t m_done = 0; // steps [0, m_done) are done, the rest undone
    std::size_t m_bytes = 0;
    std::optional<UndoStep> m_open;
    int m_openDepth = 0;
    // The selection changes since the state of the last undo or redo, or
    // the last step done: after an undo that state is the one before the
    // step undone, after the rest the one after the last step done.
    SelectionChanges m_live;
    bool m_liveFromBefore = false;
    bool m_applying = false;
};

} // namespace quarvel
