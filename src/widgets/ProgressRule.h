#pragma once
// The arithmetic of a progress window: a progress bar's range, step and
// position, and the percentage text shown beside it.
#include <optional>
#include <string>

namespace quarvel {

// The percentage's text before the first step.
inline constexpr const char* kInitialPercentText = " 0 %";

// "42%" for position x of low..high; only exactly 100 shows as 100, anything
// past it wraps (mod 100). Nothing for an empty range, where no step is made.
std::optional<std::string> percentText(long long x, int low, int high);

class ProgressBarState {
public:
    void setRange(int low, int high);
    int setStep(int step); // gives the previous step
    // Advances by the step and gives the position before it; past the upper
    // end the bar starts over from the lower end, as a progress bar does.
    int stepIt();
    void setPosition(int position) { m_position = position; }

    int low() const { return m_low; }
    int high() const { return m_high; }
    int step() const { return m_step; }
    int position() const { return m_position; }

private:
    int m_low = 0;
    int m_high = 100;
    int m_step = 10;
    int m_position = 0;
};

// The range, step and percentage text of one progress window, fed by the
// ProgressSink calls; a window shows text() after each step.
class ProgressModel {
public:
    void setRange(int low, int high);
    int setStep(int step);
    // Steps the bar and gives the position before the step; text() then holds
    // the new percentage and textChanged() says whether it differs.
    int stepIt();
    const ProgressBarState& bar() const { return m_bar; }
    const std::string& text() const { return m_text; }
    bool textChanged() const { return m_changed; }

private:
    ProgressBarState m_bar;
    std::string m_text = kInitialPercentText;
    bool m_changed = false;
};

} // namespace quarvel
