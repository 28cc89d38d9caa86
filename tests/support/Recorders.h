#pragma once
// Fakes of the faces' services: a progress recorder and a prompt that takes
// queued answers and records what it showed.
#include "editor/AreaEditorController.h"
#include "platform/ProgressSink.h"
#include "platform/UserPrompt.h"

#include <deque>
#include <string>
#include <vector>

namespace quarvel::test {

class ProgressRecorder : public ProgressSink {
public:
    bool create() override;
    void setRange(int low, int high) override;
    int setStep(int step) override;
    void setText(std::string_view text) override;
    int stepIt() override;
    void destroy() override;

    // One entry per call: "create", "range 0 3", "step 1", "text NAME", "stepIt", "destroy".
    std::vector<std::string> calls;
    int steps = 0;
    bool alive = false;
};

class ScriptedPrompt : public UserPrompt {
public:
    MessageAnswer show(const Message& message) override;
    void beep() override { ++beeps; }

    std::deque<MessageAnswer> answers; // taken in order; empty: the default answer
    std::vector<Message> shown;
    int beeps = 0;
};

// The File Areas window's view and progress windows, for controller tests
// that look only at the files and the messages.
class QuietEditorView : public AreaEditorView {
public:
    void focusList() override {}
    void scrollToRow(int) override {}
    void applySelectionState(const SelectionState&) override {}
    void showFindWindow() override {}
    void closeFindWindow() override {}
    void closeWindow() override { closed = true; }
    bool closed = false;
};

class QuietProgressFactory : public ProgressFactory {
public:
    std::unique_ptr<ProgressSink> makeWorking() override { return std::make_unique<NullProgress>(); }
    std::unique_ptr<ProgressSink> makeSorting() override { return std::make_unique<NullProgress>(); }
};

} // namespace quarvel::test
