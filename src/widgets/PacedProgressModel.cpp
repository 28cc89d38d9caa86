/*
 * Steps the bar at once but keeps the percentage as a pending position, turned into text when it
 * is read or just before the range or step changes.
 */
#include "widgets/PacedProgressModel.h"

namespace quarvel::ui {

void PacedProgressModel::setRange(int low, int high)
{
    settleText();
    m_bar.setRange(low, high);
}

int PacedProgressModel::setStep(int step)
{
    settleText();
    return m_bar.setStep(step);
}

int PacedProgressModel::stepIt()
{
    const int before = m_bar.stepIt();
    // The sum before wrapping: 95 plus 10 is kept as 105, though a 0..100 bar now stands at 5.
    m_lastReached = static_cast<long long>(before) + m_bar.step();
    m_pending = true;
    return before;
}

const std::string& PacedProgressModel::text() const
{
    settleText();
    return m_text;
}

void PacedProgressModel::settleText() const
{
    if (!m_pending)
        return;
    m_pending = false;
    if (auto text = percentText(m_lastReached, m_bar.low(), m_bar.high()))
        m_text = std::move(*text);
}

} // namespace quarvel::ui
