#pragma once
// The core's message boxes as QMessageBox. Unattended (tests: queued answers,
// or QUARVEL_UNATTENDED_PROMPTS in the environment) no box ever appears: each
// message is recorded and gets the next queued answer, or its default answer.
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

    static void setNextAnswers(std::deque<quarvel::MessageAnswer> answers);  // also turns unattended on
    static void setUnattended(bool unattended);
    static int beeps();
    static const std::vector<quarvel::Message>& shownMessages();
    static void clearShown();

private:
    QWidget* m_parent;
};

} // namespace quarvel::ui

// Reachable by the bare name too, as the contract names it.
using quarvel::ui::QtPrompt;
