#pragma once
// The state of a progress window that is shown only now and then: the bar
// steps at every call, the percentage text is worked out (by the same rule
// as ProgressModel) only when it is read. Thousands of steps between two
// repaints then cost no text each.
#include "widgets/ProgressRule.h"

#include <string>

namespace quarvel::ui {

class PacedProgressModel {
public:
    void setRange(int low, int high);
    int setStep(int step);
    // Steps the bar and gives the position before the step.
    int stepIt();

    const ProgressBarState& bar() const { return m_bar; }
    // The percentage after the last step, or the text before it when that
    // step was made over an empty range.
    const std::string& text() const;

private:
    // Works out the text of the last step while its range still holds.
    void settleText() const;

    ProgressBarState m_bar;
    mutable std::string m_text = kInitialPercentText;
    mutable bool m_pending = false;
    long long m_lastReached = 0; // position before the last step plus the step
};

} // namespace quarvel::ui
