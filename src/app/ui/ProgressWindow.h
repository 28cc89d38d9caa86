#pragma once
// What the two progress windows share: the owner they disable while they
// live, their placement, and the pacing of repaints. A long pass makes
// thousands of steps; the window drains the event queue and repaints at most
// once per kDrainInterval, and always at create and destroy.
#include <QElapsedTimer>
#include <QPointer>

class QDialog;
class QWidget;

namespace quarvel::ui {

class ProgressWindow {
public:
    static constexpr qint64 kDrainIntervalMs = 15;

    explicit ProgressWindow(QDialog* dialog);

    // Shows the dialog centred over its owner and disables the owner.
    void open();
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

}  // namespace quarvel::ui
