#pragma once
// The message boxes of the window benchmarks: each takes its default answer
// at once, so no box ever waits for a click.
#include "platform/UserPrompt.h"

namespace quarvel {

class DefaultPrompt : public UserPrompt {
public:
    MessageAnswer show(const Message& m) override { return m.defaultAnswer; }
    void beep() override {}
};

} // namespace quarvel
