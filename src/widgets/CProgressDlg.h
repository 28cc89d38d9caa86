#pragma once
// The base of the two progress windows: a modeless dialog that implements the
// progress calls, keeps its owner disabled while it shows, paces its
// repaints, shows itself only once a pass has lasted a moment (a pass over
// before then neither shows it nor disables the owner), and cannot be closed
// by the user (Enter, Esc and the close box do nothing). A subclass lays out
// its controls and shows the state.
#include "platform/ProgressSink.h"
#include "widgets/PacedProgressModel.h"
#include "widgets/ProgressWindow.h"

#include <QDialog>
#include <QPointer>

namespace quarvel::ui {

class CAnimationLabel;

class CProgressDlg : public QDialog, public quarvel::ProgressSink {
    Q_OBJECT
public:
    ~CProgressDlg() override;

    // How long a pass lasts before the window shows.
    qint64 showDelayMs() const { return m_window.showDelayMs(); }

    bool create() override;
    void setRange(int low, int high) override;
    int setStep(int step) override;
    int stepIt() override;
    void destroy() override;

public slots:
    void accept() override {}
    void reject() override {}

protected:
    CProgressDlg(QWidget* parent, qint64 showDelayMs, ProgressClock clock);
    // Puts the model's state on the controls.
    virtual void showState() = 0;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    const PacedProgressModel& model() const { return m_model; }
    PacedProgressModel& model() { return m_model; }
    void setAnimation(CAnimationLabel* animation) { m_animation = animation; }

private:
    // Starts the clip, puts the state on the controls and shows the window.
    void showWindow();

    QPointer<QWidget> m_parent;
    ProgressWindow m_window;
    PacedProgressModel m_model;
    CAnimationLabel* m_animation = nullptr;
};

} // namespace quarvel::ui
