#pragma once
// What a File Areas script gives the controller in place of a window: a
// prompt that prints each message box and takes the queued answers, a view
// that only notes the closing, and progress windows that show nothing.
#include "editor/AreaEditorController.h"

#include <deque>
#include <iosfwd>
#include <stdexcept>

namespace quarvel {

// A question came with no answer queued: the script ends.
struct UnansweredQuestion {
    std::string text; // as printed, escapes applied
};

// A line its dialog or question cannot take (a queued answer the question
// does not offer, a position a list does not hold, a value a box refuses):
// the script ends as malformed.
struct MisfitAnswer {
    int line;
    std::string message;
};

class ScriptPrompt final : public UserPrompt {
public:
    explicit ScriptPrompt(std::ostream& out) : m_out(out) {}

    void queueAnswer(MessageAnswer answer, int line) { m_answers.push_back({answer, line}); }
    MessageAnswer show(const Message& message) override;
    void beep() override;

private:
    struct Queued {
        MessageAnswer answer;
        int line;
    };
    std::ostream& m_out;
    std::deque<Queued> m_answers;
};

class ScriptView final : public AreaEditorView {
public:
    // out: where the status bar's texts are printed ("status: ..."); none: nowhere.
    explicit ScriptView(std::ostream* out = nullptr) : m_out(out) {}
    void focusList() override {}
    void scrollToRow(int) override {}
    void applySelectionState(const SelectionState&) override {}
    void showFindWindow() override {}
    void closeFindWindow() override {}
    void closeWindow() override { m_closed = true; }
    bool closed() const { return m_closed; }
    void showStatusText(const std::string& text) override;

private:
    std::ostream* m_out;
    bool m_closed = false;
};

class SilentProgressFactory final : public ProgressFactory {
public:
    std::unique_ptr<ProgressSink> makeWorking() override { return std::make_unique<NullProgress>(); }
    std::unique_ptr<ProgressSink> makeSorting() override { return std::make_unique<NullProgress>(); }
};

} // namespace quarvel
