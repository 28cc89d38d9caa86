#pragma once
// The start-up picture: a window without frame or caption in the middle of
// the screen, shown modally before the launcher. It closes by itself when its
// time is up, or at once on Enter; Esc, Alt+F4 and the window manager's close
// leave it where it is.
#include <QBasicTimer>
#include <QDialog>

namespace quarvel::ui {

inline constexpr int kSplashMilliseconds = 3500;

class CSplashDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSplashDlg(QWidget* parent = nullptr, int milliseconds = kSplashMilliseconds);

    int period() const { return m_period; }

public slots:
    void reject() override; // nothing: the picture cannot be sent away

protected:
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int m_period;
    QBasicTimer m_timer;
};

} // namespace quarvel::ui

using quarvel::ui::CSplashDlg;
