#pragma once
// The core's message boxes as QMessageBox. The application object holds one
// and hands it to every window it opens; tests hand the windows a prompt of
// their own that records the messages and gives queued answers.
#include "platform/UserPrompt.h"

namespace quarvel::ui {

class QtPrompt : public quarvel::UserPrompt {
public:
    // Each box shows over the window the user works in when it comes: the
    // modal window running, else the active one.
    quarvel::MessageAnswer show(const quarvel::Message& message) override;
    void beep() override;
};

} // namespace quarvel::ui

// Reachable by the bare name too, like the windows.
using quarvel::ui::QtPrompt;
