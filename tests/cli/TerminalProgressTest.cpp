/*
 * Drives the progress line against a string stream and a clock moved by hand, so redraw timing is
 * exact without sleeping. The tests read line() for the current text, drawn or not, and the stream
 * for what reached the terminal, where each redraw starts with a carriage return.
 */
#include "cli/TerminalProgress.h"

#include "areas/CodePage.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quarvel::cli {
namespace {

using namespace std::chrono_literals;

struct FakeClock {
    std::chrono::steady_clock::time_point now{};
    TerminalProgress::Clock clock()
    {
        // Captures this, so the FakeClock must outlive the bar that reads it.
        return [this] { return now; };
    }
};

class TerminalProgressTest : public ::testing::Test {
protected:
    const CodePages m_pages = CodePages::make(437, 1252);
    std::ostringstream m_terminal;
    FakeClock m_time;
};

TEST_F(TerminalProgressTest, DrawsBarPercentageAndName)
{
    TerminalProgress bar(m_terminal, m_pages, m_time.clock());
    bar.create();
    EXPECT_EQ(m_terminal.str(), ""); // nothing before the range is known
    bar.setRange(0, 100);
    EXPECT_EQ(m_terminal.str(), "\r[" + std::string(30, ' ') + "]   0% ");
    bar.setStep(1);
    bar.setText("Jeux et D\xE9mos"); // ANSI
    for (int i = 0; i < 42; ++i)
        bar.stepIt();
    // 42 of 100 steps fill 42 * 30 / 100 = 12.6 cells, cut to 12.
    EXPECT_EQ(bar.line(), "[############                  ]  42% Jeux et D\xC3\xA9mos");
    // An empty range shows as complete.
    bar.setRange(0, 0);
    EXPECT_EQ(bar.line().substr(0, 38), "[##############################] 100% ");
}

TEST_F(TerminalProgressTest, RedrawsAtMostEveryFiftyMillisecondsAndAtTheEnd)
{
    TerminalProgress bar(m_terminal, m_pages, m_time.clock());
    bar.create();
    bar.setRange(0, 1000);
    bar.setStep(1);
    for (int i = 0; i < 1000; ++i) {
        bar.setText("Area");
        bar.stepIt();
        m_time.now += 1ms;
    }
    // create, then one redraw per 50 ms of the 1000 ms.
    EXPECT_LE(bar.redraws(), 1 + 1000 / 50 + 1);
    EXPECT_GE(bar.redraws(), 1000 / 50);
    const int before = bar.redraws();
    bar.destroy();
    EXPECT_EQ(bar.redraws(), before + 1); // the end is always drawn
    const std::string shown = m_terminal.str();
    EXPECT_EQ(shown.substr(shown.rfind('\r')), "\r[##############################] 100% Area\n");
    EXPECT_EQ(shown.back(), '\n');
    bar.destroy(); // a second destroy draws nothing
    EXPECT_EQ(m_terminal.str(), shown);
}

TEST_F(TerminalProgressTest, ShorterLineOverwritesALongerOneAndLongNamesAreCut)
{
    TerminalProgress bar(m_terminal, m_pages, m_time.clock());
    bar.create();
    bar.setRange(0, 2);
    // Passes the 50 ms limit, so the next text is drawn at once.
    m_time.now += 1s;
    bar.setText(std::string(60, 'N'));
    EXPECT_EQ(bar.line().size(), 38 + TerminalProgress::kMaxNameLength);
    m_time.now += 1s;
    bar.setText("x");
    const std::string shown = m_terminal.str();
    // The x and 39 blanks cover the 40 cells of the cut name; without them, old N's would stay
    // visible after the carriage return.
    EXPECT_EQ(shown.substr(shown.rfind('\r') + 1), "[                              ]   0% x" + std::string(39, ' '));
}

} // namespace
} // namespace quarvel::cli
