#pragma once
// The five calls of a progress window, as the long passes over all areas make
// them: create, range, step, then a text and a step per item, then destroy.
// The desktop implements it with its progress windows, the command line with
// a terminal bar, tests with a recorder.
#include <optional>
#include <string_view>

namespace quarvel {

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    // Opens the pass's window: a window shows (and disables its owner) at
    // once or once the pass has run a while, as its kind says; false when
    // there is no window (later calls are then harmless).
    virtual bool create() = 0;
    virtual void setRange(int low, int high) = 0;
    virtual int setStep(int step) = 0; // gives the previous step
    virtual void setText(std::string_view ansiText) = 0;
    virtual int stepIt() = 0;   // gives the position before the step
    virtual void destroy() = 0; // closes the window, enables the owner
};

// Does nothing: for callers that want no progress.
class NullProgress final : public ProgressSink {
public:
    bool create() override { return false; }
    void setRange(int, int) override {}
    int setStep(int) override { return 0; }
    void setText(std::string_view) override {}
    int stepIt() override { return 0; }
    void destroy() override {}
};

// Creates a sink on construction and destroys it on every way out of a scope:
// the only way a pass closes its progress window. Without a step the window
// keeps its own (the sorting window's is one).
class ProgressScope {
public:
    ProgressScope(ProgressSink& sink, int low, int high, std::optional<int> step = 1) : m_sink(sink)
    {
        m_shown = m_sink.create();
        m_sink.setRange(low, high);
        if (step)
            m_sink.setStep(*step);
    }
    ~ProgressScope() { m_sink.destroy(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
    ProgressSink* operator->() { return &m_sink; }
    // Whether the sink has a window: a pass may leave out the texts and
    // steps of each item when it has none, since nothing would show them.
    bool shown() const { return m_shown; }

private:
    ProgressSink& m_sink;
    bool m_shown = false;
};

} // namespace quarvel
