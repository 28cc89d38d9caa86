/*
 * Shows the progress of a sort through the ProgressSink calls. The model keeps the range and
 * position, showState() copies them to the bar, and the ProgressWindow opens, paces and closes the
 * dialog. Steps may be counted before create() or after destroy(), but they repaint only while the
 * window is open.
 */
#include "app/ui/CSortingDlg.h"

#include "app/ui/CAnimationLabel.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QProgressBar>

namespace quarvel::ui {

namespace {
// The template's 139 x 62 dialog units, and its controls, in pixels.
constexpr QSize kWindowSize(210, 102);
constexpr QRect kClipCell(41, 16, 129, 49);
constexpr QRect kBarRect(15, 78, 180, 13);
} // namespace

// The dialog gets no Qt parent, so the parent never deletes it; the QPointer turns null if the
// parent goes first.
CSortingDlg::CSortingDlg(QWidget* parent) : QDialog(nullptr), m_parent(parent), m_window(this)
{
    setWindowTitle(QStringLiteral("Quarvel/95 is sorting..."));
    setFixedSize(kWindowSize);
    m_animation = new CAnimationLabel(kSortingClip, this);
    m_animation->setObjectName("animation1124");
    QRect clip(QPoint(0, 0), m_animation->size());
    // The clip keeps its own size and is centred on the cell's middle, (105, 40).
    clip.moveCenter(kClipCell.center());
    m_animation->move(clip.topLeft());
    m_bar = new QProgressBar(this);
    m_bar->setObjectName("progress1123");
    m_bar->setTextVisible(false);
    m_bar->setGeometry(kBarRect);
    m_model.setStep(1);
    showState();
}

CSortingDlg::~CSortingDlg()
{
    // Enables a disabled owner again even if destroy() was never called.
    m_window.close();
}

bool CSortingDlg::create()
{
    if (!m_window.isOpen()) {
        m_animation->open();
        showState();
        m_window.open(m_parent);
    }
    return true;
}

void CSortingDlg::setRange(int low, int high)
{
    m_model.setRange(low, high);
}

int CSortingDlg::setStep(int step)
{
    return m_model.setStep(step);
}

int CSortingDlg::stepIt()
{
    const int before = m_model.stepIt();
    if (m_window.isOpen() && m_window.dueForDrain()) {
        showState();
        m_window.drain();
    }
    return before;
}

void CSortingDlg::destroy()
{
    if (m_window.isOpen()) {
        showState();
        m_window.close();
    }
}

void CSortingDlg::showState()
{
    showProgress(*m_bar, m_model.bar());
}

void CSortingDlg::keyPressEvent(QKeyEvent* event)
{
    if (swallowsDialogKey(*event)) {
        return;
    }
    QDialog::keyPressEvent(event);
}

void CSortingDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace quarvel::ui
