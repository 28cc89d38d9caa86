/*
 * Moves a bar and works out its percentage in integers; ProgressModel feeds percentText the
 * position before a step plus the step, so the text does not depend on where the bar wrapped to.
 */
#include "widgets/ProgressRule.h"

namespace quarvel {

std::optional<std::string> percentText(long long x, int low, int high)
{
    if (high == low)
        return std::nullopt;
    // The cast keeps high - low from overflowing int. Division drops the fraction: 2 of 0..3 gives
    // 66.
    long long v = (x - low) * 100 / (static_cast<long long>(high) - low);
    if (v != 100)
        v %= 100;
    return std::to_string(v) + "%";
}

void ProgressBarState::setRange(int low, int high)
{
    m_low = low;
    m_high = high;
    m_position = low;
}

int ProgressBarState::setStep(int step)
{
    const int previous = m_step;
    m_step = step;
    return previous;
}

int ProgressBarState::stepIt()
{
    const int before = m_position;
    m_position += m_step;
    // The excess counts on from low: in 0..100, 95 plus 10 lands on 5, while exactly 100 stays.
    if (m_position > m_high)
        m_position = m_low + (m_position - m_high);
    if (m_position > m_high) // a step wider than the range
        m_position = m_low;
    return before;
}

void ProgressModel::setRange(int low, int high)
{
    m_bar.setRange(low, high);
}

int ProgressModel::setStep(int step)
{
    return m_bar.setStep(step);
}

int ProgressModel::stepIt()
{
    const int before = m_bar.stepIt();
    m_changed = false;
    if (auto t = percentText(static_cast<long long>(before) + m_bar.step(), m_bar.low(), m_bar.high())) {
        if (*t != m_text) {
            m_text = std::move(*t);
            m_changed = true;
        }
    }
    return before;
}

} // namespace quarvel
