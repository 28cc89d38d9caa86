/*
 * Draws a progress bar, a percentage and a name on one terminal line, over and over in place.
 * Setters and steps change the stored state and then ask redraw for a new line, which it skips
 * while the sink is not alive or the last drawing is too recent. A skipped drawing loses nothing,
 * as the next one is made from the current state. create must come first, and destroy draws the
 * final state and ends the line.
 */
#include "cli/TerminalProgress.h"

#include "platform/VisibleText.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace quarvel::cli {

namespace {

// Screen columns of a UTF-8 text: one per code point.
std::size_t columns(const std::string& utf8)
{
    // Continuation bytes (10xxxxxx) are left out, so a two-byte letter counts once.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

TerminalProgress::TerminalProgress(std::ostream& terminal, const CodePages& pages, Clock clock)
    : m_terminal(terminal), m_pages(pages), m_clock(std::move(clock))
{
}

bool TerminalProgress::create()
{
    // The first line is drawn once the range is known.
    m_alive = true;
    m_position = m_low;
    return true;
}

void TerminalProgress::setRange(int low, int high)
{
    m_low = low;
    m_high = high;
    m_position = low;
    redraw(true);
}

int TerminalProgress::setStep(int step)
{
    return std::exchange(m_step, step);
}

void TerminalProgress::setText(std::string_view ansiText)
{
    // Cut before the conversion, so the cut cannot split a UTF-8 sequence.
    m_text = visibleText(m_pages.ansiToUtf8(ansiText.substr(0, kMaxNameLength)));
    redraw(false);
}

int TerminalProgress::stepIt()
{
    const auto before = static_cast<int>(m_position);
    // Stops at the upper end: at 8 of 10, a step of 5 gives 10.
    m_position = std::min<long long>(m_position + m_step, m_high);
    redraw(false);
    return before;
}

void TerminalProgress::destroy()
{
    if (!m_alive)
        return;
    redraw(true);
    m_terminal << '\n';
    m_terminal.flush();
    m_alive = false;
}

std::string TerminalProgress::line() const
{
    const long long span = static_cast<long long>(m_high) - m_low;
    // Range 0 to 200 at 85 gives 42 percent and 12 of 30 cells, both rounded down; an empty range
    // counts as full.
    const long long done = span > 0 ? std::clamp<long long>(m_position - m_low, 0, span) : 0;
    const long long percent = span > 0 ? done * 100 / span : 100;
    const auto filled = static_cast<std::size_t>(span > 0 ? done * kBarWidth / span : kBarWidth);
    std::string text = "[";
    text.append(filled, '#');
    text.append(static_cast<std::size_t>(kBarWidth) - filled, ' ');
    text += "] ";
    std::string number = std::to_string(percent);
    text.append(3 - std::min<std::size_t>(3, number.size()), ' ');
    text += number + "% " + m_text;
    return text;
}

void TerminalProgress::redraw(bool force)
{
    if (!m_alive)
        return;
    const auto now = m_clock();
    if (!force && m_redraws > 0 && now - m_lastDraw < kRedrawInterval)
        return;
    m_lastDraw = now;
    ++m_redraws;
    const std::string text = line();
    // Pad with spaces over what a longer earlier line left on the screen.
    const std::size_t length = columns(text);
    m_terminal << '\r' << text;
    if (length < m_drawnLength)
        m_terminal << std::string(m_drawnLength - length, ' ');
    // Without the padding, so the next line covers only real text.
    m_drawnLength = length;
    m_terminal.flush();
}

} // namespace quarvel::cli
