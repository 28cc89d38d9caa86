/*
 * Shows the progress of a long job with a clip, a text line, a percentage and a bar. Callers
 * change only the model and the stored text; showState() carries both to the widgets, at create(),
 * at destroy() and at steps where the ProgressWindow says a drain is due. A step between two
 * drains thus costs little more than counting.
 */
#include "app/ui/CWorkingDlg.h"

#include "app/ui/CAnimationLabel.h"
#include "areas/CodePage.h"
#include "res/Strings.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace quarvel::ui {

namespace {
constexpr int kTextWidth = 280;
}

CWorkingDlg::CWorkingDlg(QWidget* parent, int captionId) : QDialog(nullptr), m_parent(parent), m_window(this)
{
    setWindowTitle(QString::fromStdString(loadString(captionId != 0 ? captionId : strings::kWorkingCaption)));

    m_animation = new CAnimationLabel(kWorkingClip, this);
    m_animation->setObjectName("animation1105");
    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName("text1005");
    m_textLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textLabel->setWordWrap(false);
    // Plain text keeps a "<" in the line from being read as markup.
    m_textLabel->setTextFormat(Qt::PlainText);
    // With wrapping off and the width fixed, a long line is cut off and the window keeps its size.
    m_textLabel->setFixedWidth(kTextWidth);
    m_percentLabel = new QLabel(QString::fromLatin1(kInitialPercentText), this);
    m_percentLabel->setObjectName("percent1004");
    m_percentLabel->setAlignment(Qt::AlignCenter);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName("progress1003");
    m_bar->setTextVisible(false);
    m_bar->setFixedWidth(kTextWidth);
    m_bar->setFixedHeight(16);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(6);
    layout->addWidget(m_animation, 0, Qt::AlignHCenter);
    layout->addWidget(m_textLabel);
    layout->addWidget(m_percentLabel);
    layout->addWidget(m_bar);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    showState();
}

CWorkingDlg::~CWorkingDlg()
{
    // The owner must not stay disabled when the dialog goes without destroy().
    m_window.close();
}

bool CWorkingDlg::create()
{
    if (!m_window.isOpen()) {
        m_animation->open();
        showState();
        m_window.open(m_parent);
    }
    return true;
}

void CWorkingDlg::setRange(int low, int high)
{
    m_model.setRange(low, high);
}

int CWorkingDlg::setStep(int step)
{
    return m_model.setStep(step);
}

void CWorkingDlg::setText(std::string_view ansiText)
{
    // The view may not outlive this call, so the bytes are copied.
    m_text.assign(ansiText);
    m_textDirty = true;
}

int CWorkingDlg::stepIt()
{
    const int before = m_model.stepIt();
    if (m_window.isOpen() && m_window.dueForDrain()) {
        showState();
        m_window.drain();
    }
    return before;
}

void CWorkingDlg::destroy()
{
    if (m_window.isOpen()) {
        // Steps since the last drain may not be on the screen yet.
        showState();
        m_window.close();
    }
}

void CWorkingDlg::showState()
{
    showProgress(*m_bar, m_model.bar());
    const QString percent = QString::fromStdString(m_model.text());
    if (m_percentLabel->text() != percent) {
        m_percentLabel->setText(percent);
    }
    // Conversion waits until here: of ten texts set between two drains, only the last is
    // converted.
    if (m_textDirty) {
        m_textLabel->setText(QString::fromStdString(CodePages::active().ansiToUtf8(m_text)));
        m_textDirty = false;
    }
}

void CWorkingDlg::keyPressEvent(QKeyEvent* event)
{
    if (swallowsDialogKey(*event)) {
        return;
    }
    QDialog::keyPressEvent(event);
}

void CWorkingDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace quarvel::ui
