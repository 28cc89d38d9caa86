#pragma once
// Fakes of the faces' services: a progress recorder and a prompt that takes
// queued answers and records what it showed.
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

} // namespace quarvel::test
