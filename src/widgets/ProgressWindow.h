#pragma once
// What the two progress windows share: the owner they disable while they
// live, their placement, when they show, and the pacing of repaints. A long
// pass makes thousands of steps; the window drains the event queue and
// repaints at most once per kDrainInterval.
#include <QPointer>
#include <QWidget>

#include <functional>

#include "widgets/ProgressRule.h"

class QDialog;
class QKeyEvent;
class QProgressBar;

namespace quarvel::ui {

// The time a progress window goes by, in nanoseconds from any start; the
// system's steady clock unless a test hands in its own.
using ProgressClock = std::function<qint64()>;
ProgressClock steadyProgressClock();

class ProgressWindow {
public:
    static constexpr qint64 kDrainIntervalMs = 15;
    // A pass over before this shows no window at all: a window that flashes
    // up and vanishes again before it can be read only distracts, and
    // showing, painting and hiding it costs more than many a short pass
    // itself. The owner is disabled from the start all the same.
    static constexpr qint64 kShowDelayMs = 150;
    // While a run of steps between two readings of the clock takes under a
    // millisecond, the run doubles, up to this many steps; a slower run
    // starts again at one. Quick steps then read the clock rarely, and slow
    // ones still drain on time.
    static constexpr int kMaxClockStride = 32;

    // showDelayMs: how long a pass lasts before the window shows (0: at open()).
    ProgressWindow(QDialog* dialog, qint64 showDelayMs, ProgressClock clock = steadyProgressClock());

    qint64 showDelayMs() const { return m_showDelayMs; }

    // Disables the window of `parent` (the owner) if it is enabled and starts
    // the clock of the pass. The dialog is not shown yet.
    void open(QWidget* parent);
    // Hides the dialog if shown and enables the owner again if open()
    // disabled it.
    void close();
    bool isOpen() const { return m_open; }
    bool isShown() const { return m_shown; }

    // True when the pass has lasted long enough for the window to show.
    bool dueForShow() const;
    // Shows the dialog as a window of its own, centred on the screen, above
    // the owner.
    void show();

    // True when enough time has passed since the last drain to show progress.
    // Asked at every step: the clock is read only every few steps while the
    // steps are quick (see kMaxClockStride).
    bool dueForDrain();
    // Lets the screen catch up: paint and timers run; the owner is disabled.
    void drain();

private:
    QDialog* m_dialog;
    qint64 m_showDelayMs;
    QPointer<QWidget> m_owner;
    bool m_disabledOwner = false;
    bool m_open = false;
    bool m_shown = false;
    ProgressClock m_clock;
    qint64 m_openedNs = 0;
    qint64 m_drainedNs = 0; // since the last drain, or the opening
    bool m_clockStarted = false;
    qint64 m_lastReadingNs = 0;
    int m_clockStride = 1;
    int m_stepsToReading = 0;
};

// Puts the range and position on a progress bar. An empty range shows an
// empty bar rather than the busy indicator.
void showProgress(QProgressBar& bar, const ProgressBarState& state);

// Enter and Esc do nothing in a progress window: the user cannot close it.
bool swallowsDialogKey(const QKeyEvent& event);

} // namespace quarvel::ui
