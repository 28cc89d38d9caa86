#pragma once
// The core's message boxes as QMessageBox. Tests queue answers: while answers
// are queued no box appears, the message is recorded and the next answer given.
#include "platform/UserPrompt.h"

#include <deque>
#include <vector>

class QWidget;

namespace quarvel::ui {

class QtPrompt : public quarvel::UserPrompt {
public:
    explicit QtPrompt(QWidget* parent);

    quarvel::MessageAnswer show(const quarvel::Message& message) override;
    void beep() override;

    static void setNextAnswers(std::deque<quarvel::MessageAnswer> answers);
    static const std::vector<quarvel::Message>& shownMessages();
    static void clearShown();

private:
    QWidget* m_parent;
};

} // namespace quarvel::ui

// Reachable by the bare name too, as the contract names it.
using quarvel::ui::QtPrompt;
