#include "widgets/CProgressDlg.h"

#include "widgets/CAnimationLabel.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace quarvel::ui {

// A window of its own (no Qt parent): a disabled parent would grey out its
// child windows, and the owner is disabled while this one shows.
CProgressDlg::CProgressDlg(QWidget* parent, qint64 showDelayMs, ProgressClock clock)
    : QDialog(nullptr), m_parent(parent), m_window(this, showDelayMs, std::move(clock))
{
}

CProgressDlg::~CProgressDlg()
{
    m_window.close();
}

bool CProgressDlg::create()
{
    if (!m_window.isOpen()) {
        m_window.open(m_parent);
        if (m_window.dueForShow())
            showWindow();
    }
    return true;
}

void CProgressDlg::setRange(int low, int high)
{
    m_model.setRange(low, high);
}

int CProgressDlg::setStep(int step)
{
    return m_model.setStep(step);
}

int CProgressDlg::stepIt()
{
    const int before = m_model.stepIt();
    if (!m_window.isOpen())
        return before;
    // Until the window shows, the owner takes input: no event is handled.
    if (!m_window.isShown()) {
        if (m_window.dueForShow())
            showWindow();
    } else if (m_window.dueForDrain()) {
        showState();
        m_window.drain();
    }
    return before;
}

void CProgressDlg::destroy()
{
    if (m_window.isOpen())
        showState();
    m_window.close();
}

// Disables the owner in the same go (see ProgressWindow::show).
void CProgressDlg::showWindow()
{
    if (m_animation)
        m_animation->open();
    showState();
    m_window.show();
    m_window.drain();
}

void CProgressDlg::keyPressEvent(QKeyEvent* event)
{
    if (swallowsDialogKey(*event))
        return;
    QDialog::keyPressEvent(event);
}

void CProgressDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace quarvel::ui
