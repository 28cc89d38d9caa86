/*
 * Shows a frameless picture, centred on the screen, until its time runs out or Enter is pressed.
 * Both ways end in accept(); reject() does nothing and closeEvent() refuses, so Esc or a request
 * to close leaves the picture up.
 */
#include "app/ui/CSplashDlg.h"

#include "widgets/ResourcePaths.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace quarvel::ui {

CSplashDlg::CSplashDlg(QWidget* parent, int milliseconds) : QDialog(parent), m_period(milliseconds)
{
    setObjectName(QStringLiteral("splash"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("splashPicture"));
    picture->setPixmap(loadPixmap(kSplashPath, devicePixelRatioF()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CSplashDlg::showEvent(QShowEvent* event)
{
    // QDialog's own handler may place the window itself, so the centring has to come after it.
    QDialog::showEvent(event);
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    // With 1920x1040 available at 0,0 and a 400x300 window, the centres are 959,519 and 199,149,
    // so the window moves to 760,370.
    if (screen != nullptr)
        move(screen->availableGeometry().center() - rect().center());
    // The time counts from the moment the window is there.
    m_timer.start(m_period, Qt::PreciseTimer, this);
}

void CSplashDlg::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        QDialog::timerEvent(event);
        return;
    }
    // A QBasicTimer fires again after each period until it is stopped; here one run is enough.
    m_timer.stop();
    accept();
}

void CSplashDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event); // Esc ends in reject(), which does nothing
}

void CSplashDlg::reject() {}

void CSplashDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace quarvel::ui
