#pragma once
// What the two progress windows share: the owner they disable while they
// live, their placement, and the pacing of repaints. A long pass makes
// thousands of steps; the window drains the event queue and repaints at most
// once per kDrainInterval, and always at create and destroy.
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include "app/ProgressRule.h"

class QDialog;
class QKeyEvent;
class QProgressBar;

namespace quarvel::ui {

class ProgressWindow {
public:
    static constexpr qint64 kDrainIntervalMs = 15;

    explicit ProgressWindow(QDialog* dialog);

    // Disables the window of `parent` (the owner) if it is enabled, then shows
    // the dialog as a window of its own, centred on the screen, above the owner.
    void open(QWidget* parent);
    // Hides the dialog and enables the owner again if open() disabled it.
    void close();
    bool isOpen() const { return m_open; }

    // True when enough time has passed since the last drain to show progress.
    bool dueForDrain() const;
    // Lets the screen catch up: paint and timers run; the owner is disabled.
    void drain();

private:
    QDialog* m_dialog;
    QPointer<QWidget> m_owner;
    bool m_disabledOwner = false;
    bool m_open = false;
    QElapsedTimer m_sinceDrain;
};

// Puts the range and position on a progress bar. An empty range shows an
// empty bar rather than the busy indicator.
void showProgress(QProgressBar& bar, const ProgressBarState& state);

// Enter and Esc do nothing in a progress window: the user cannot close it.
bool swallowsDialogKey(const QKeyEvent& event);

} // namespace quarvel::ui
