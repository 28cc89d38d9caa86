#pragma once
// The command line's progress window: one line on a terminal,
// "[#####     ] 42% AREA NAME", redrawn in place with a carriage return at
// most every 50 ms, and once more at the end.
#include "areas/CodePage.h"
#include "platform/ProgressSink.h"

#include <chrono>
#include <functional>
#include <iosfwd>
#include <string>

namespace quarvel::cli {

class TerminalProgress final : public ProgressSink {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr int kBarWidth = 30;
    static constexpr std::size_t kMaxNameLength = 40; // ANSI characters shown of a name
    static constexpr std::chrono::milliseconds kRedrawInterval{50};

    // pages: the code pages of the names it shows.
    TerminalProgress(std::ostream& terminal, const CodePages& pages, Clock clock = std::chrono::steady_clock::now);

    bool create() override;
    void setRange(int low, int high) override;
    int setStep(int step) override;
    void setText(std::string_view ansiText) override;
    int stepIt() override;
    void destroy() override;

    // The line as it would be drawn now, without the carriage return.
    std::string line() const;
    int redraws() const { return m_redraws; }

private:
    void redraw(bool force);

    std::ostream& m_terminal;
    CodePages m_pages;
    Clock m_clock;
    bool m_alive = false;
    int m_low = 0;
    int m_high = 0;
    int m_step = 1;
    long long m_position = 0;
    std::string m_text; // UTF-8
    std::size_t m_drawnLength = 0;
    std::chrono::steady_clock::time_point m_lastDraw{};
    int m_redraws = 0;
};

} // namespace quarvel::cli
