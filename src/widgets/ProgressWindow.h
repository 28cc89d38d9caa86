#pragma once
// What the two progress windows share: the owner they disable while they
// show, their placement, when they show, and the pacing of repaints. A long
// pass makes thousands of steps; the window drains the event queue and
// repaints at most once per kDrainInterval.
//
// The owner is disabled in the same call that shows the window, and not
// before: a step that runs long (one large listing) can then never leave the
// owner grayed out and frozen with no window to tell why. Until the window
// shows, the event queue is not drained either, as the enabled owner would
// take a second command.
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
    // A pass over before this shows no window and leaves its owner alone: a
    // window that flashes up and vanishes again before it can be read only
    // distracts, and showing, painting and hiding it costs more than many a
    // short pass itself. The first step past it shows the window.
    static constexpr qint64 kShowDelayMs = 150;
    // The show delay of a pass whose every step may run long, so that no
    // moment between two steps can be known to come before the long one: its
    // window shows as soon as it is opened, and the owner is disabled then.
    static constexpr qint64 kShownAtOpen = 0;
    // How long show() waits at most for the window system to put the window
    // on the screen, so that it is there before the next step begins.
    static constexpr int kExposeWaitMs = 250;

    // showDelayMs: how long a pass lasts before the window shows (0: at open()).
    ProgressWindow(QDialog* dialog, qint64 showDelayMs, ProgressClock clock = steadyProgressClock());

    qint64 showDelayMs() const { return m_showDelayMs; }

    // Takes the window of `parent` as the owner and starts the clock of the
    // pass. The dialog is not shown yet, and the owner is left enabled.
    void open(QWidget* parent);
    // Hides the dialog if shown and enables the owner again if show()
    // disabled it.
    void close();
    bool isOpen() const { return m_open; }
    bool isShown() const { return m_shown; }

    // True when the pass has lasted long enough for the window to show. Asked
    // at every step until it shows: one reading of the clock.
    bool dueForShow() const;
    // Disables the owner if it is enabled and shows the dialog as a window of
    // its own, centred on the screen, above the owner; comes back once the
    // window is on the screen (or after kExposeWaitMs), painted.
    void show();

    // True when enough time has passed since the last drain to show progress.
    // Asked at every step while the window shows: one reading of the clock.
    bool dueForDrain() const;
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
    qint64 m_drainedNs = 0; // the last drain, or the opening
};

// Puts the range and position on a progress bar. An empty range shows an
// empty bar rather than the busy indicator.
void showProgress(QProgressBar& bar, const ProgressBarState& state);

// Enter and Esc do nothing in a progress window: the user cannot close it.
bool swallowsDialogKey(const QKeyEvent& event);

} // namespace quarvel::ui
