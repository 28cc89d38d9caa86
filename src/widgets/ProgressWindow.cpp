#include "widgets/ProgressWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <ctime>

namespace quarvel::ui {

ProgressClock steadyProgressClock()
{
#ifdef CLOCK_MONOTONIC_COARSE
    // Asked at every step of a pass over thousands of records, for a delay of
    // 150 ms and a pace of 15: the coarse clock (a few ms fine) reads in a
    // fraction of the time of the precise one.
    return [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
        return static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
    };
#else
    return [] {
        return static_cast<qint64>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count());
    };
#endif
}

ProgressWindow::ProgressWindow(QDialog* dialog, qint64 showDelayMs, ProgressClock clock)
    : m_dialog(dialog), m_showDelayMs(showDelayMs), m_clock(std::move(clock))
{
    m_dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_dialog->setModal(false);
}

void ProgressWindow::open(QWidget* parent)
{
    m_owner = parent != nullptr ? parent->window() : nullptr;
    m_disabledOwner = false;
    m_open = true;
    m_openedNs = m_drainedNs = m_clock();
}

bool ProgressWindow::dueForShow() const
{
    return m_open && !m_shown && m_clock() - m_openedNs >= m_showDelayMs * 1000000;
}

namespace {

// The window system maps a new window in its own time, and the window is
// painted when it reports it exposed. Until then a step that runs long would
// keep nothing on the screen, so the events are handled (the owner is
// disabled by now) until it is there or the wait is over.
void waitUntilExposed(QWidget& dialog, int waitMs)
{
    QWindow* window = dialog.windowHandle();
    if (window == nullptr || window->isExposed())
        return;
    const QDeadlineTimer deadline(waitMs);
    QTimer wake; // keeps each wait for events short
    wake.start(1);
    while (!window->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

void ProgressWindow::show()
{
    if (!m_open || m_shown) {
        return;
    }
    // The owner is disabled only together with showing this window, so that
    // it is never grayed out with nothing on the screen to say why.
    if (m_owner != nullptr && m_owner->isEnabled()) {
        m_owner->setEnabled(false);
        m_disabledOwner = true;
    }
    m_dialog->adjustSize();
    const QScreen* screen = m_owner != nullptr ? m_owner->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        QRect frame = m_dialog->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        m_dialog->move(frame.topLeft());
    }
    m_dialog->show();
    // A window of its own above the owner, so that disabling the owner does
    // not gray this one out with it.
    if (m_owner != nullptr && m_owner->windowHandle() != nullptr && m_dialog->windowHandle() != nullptr) {
        m_dialog->windowHandle()->setTransientParent(m_owner->windowHandle());
    }
    m_shown = true;
    waitUntilExposed(*m_dialog, kExposeWaitMs);
}

void ProgressWindow::close()
{
    if (!m_open) {
        return;
    }
    if (m_shown) {
        // The last picture is drawn while the owner is still disabled, so no
        // input reaches it before the command that made this window is done.
        drain();
        m_dialog->hide();
        m_shown = false;
    }
    m_open = false;
    if (m_disabledOwner && m_owner != nullptr) {
        m_owner->setEnabled(true);
    }
    m_disabledOwner = false;
    m_owner = nullptr;
}

bool ProgressWindow::dueForDrain() const
{
    return m_clock() - m_drainedNs >= kDrainIntervalMs * 1000000;
}

void ProgressWindow::drain()
{
    QCoreApplication::processEvents();
    m_drainedNs = m_clock();
}

void showProgress(QProgressBar& bar, const ProgressBarState& state)
{
    const int high = state.high() > state.low() ? state.high() : state.low() + 1;
    if (bar.minimum() != state.low() || bar.maximum() != high) {
        bar.setRange(state.low(), high);
    }
    bar.setValue(state.position());
}

bool swallowsDialogKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Escape;
}

} // namespace quarvel::ui
