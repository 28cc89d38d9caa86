/*
 * Lays out a fixed-size progress window by hand, its clip centred in a cell above a bar, and puts
 * the base class's progress model on that bar whenever the base asks for the state.
 */
#include "widgets/CSortingDlg.h"

#include "res/Texts.h"
#include "widgets/CAnimationLabel.h"

#include <QProgressBar>

namespace quarvel::ui {

namespace {
// The window's 139 x 62 dialog units, and its controls, in pixels.
constexpr QSize kWindowSize(210, 102);
constexpr QRect kClipCell(41, 16, 129, 49);
constexpr QRect kBarRect(15, 78, 180, 13);
} // namespace

CSortingDlg::CSortingDlg(QWidget* parent, qint64 showDelayMs, ProgressClock clock)
    : CProgressDlg(parent, showDelayMs, std::move(clock))
{
    setWindowTitle(QString::fromStdString(texts::sortingTitle()));
    setFixedSize(kWindowSize);
    auto* animation = new CAnimationLabel(kSortingClip, this);
    animation->setObjectName("animation");
    setAnimation(animation);
    QRect clip(QPoint(0, 0), animation->size());
    // The 80 x 48 clip, centred on (105, 40), lands with its top left at (66, 17).
    clip.moveCenter(kClipCell.center());
    animation->move(clip.topLeft());
    m_bar = new QProgressBar(this);
    m_bar->setObjectName("progressBar");
    m_bar->setTextVisible(false);
    m_bar->setGeometry(kBarRect);
    m_bar->setAccessibleName(windowTitle()); // the bar shows no text of its own
    // The bar moves by one per call, in place of the bar state's initial 10.
    model().setStep(1);
    showState();
}

void CSortingDlg::showState()
{
    showProgress(*m_bar, model().bar());
}

} // namespace quarvel::ui
