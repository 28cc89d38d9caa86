/*
 * Builds a progress window as a column of clip, text line, percentage and bar. The base class
 * decides when the state is shown; setText only stores the bytes and marks them, and showState
 * turns them into screen text at the next showing. Texts that follow each other between two
 * showings thus cost one conversion, that of the last.
 */
#include "widgets/CWorkingDlg.h"

#include "res/Strings.h"
#include "widgets/CAnimationLabel.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace quarvel::ui {

namespace {
constexpr int kTextWidth = 280;
}

CWorkingDlg::CWorkingDlg(QWidget* parent, ScreenText screenText, qint64 showDelayMs, ProgressClock clock)
    : CProgressDlg(parent, showDelayMs, std::move(clock)), m_screenText(std::move(screenText))
{
    setWindowTitle(QString::fromStdString(loadString(strings::kWorkingCaption)));

    auto* animation = new CAnimationLabel(kWorkingClip, this);
    animation->setObjectName("animation");
    setAnimation(animation);
    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName("textLabel");
    m_textLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textLabel->setWordWrap(false);
    // Shown as it stands: a text that looks like HTML is not read as markup.
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setFixedWidth(kTextWidth);
    m_percentLabel = new QLabel(QString::fromLatin1(kInitialPercentText), this);
    m_percentLabel->setObjectName("percentLabel");
    m_percentLabel->setAlignment(Qt::AlignCenter);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName("progressBar");
    m_bar->setTextVisible(false);
    m_bar->setFixedWidth(kTextWidth);
    m_bar->setFixedHeight(16);
    m_bar->setAccessibleName(windowTitle()); // the bar shows no text of its own

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->setSpacing(6);
    layout->addWidget(animation, 0, Qt::AlignHCenter);
    layout->addWidget(m_textLabel);
    layout->addWidget(m_percentLabel);
    layout->addWidget(m_bar);
    // The window keeps to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    showState();
}

void CWorkingDlg::setText(std::string_view text)
{
    // A copy, as the view's bytes need not outlive this call.
    m_text.assign(text);
    m_textDirty = true;
}

void CWorkingDlg::showState()
{
    showProgress(*m_bar, model().bar());
    const QString percent = QString::fromStdString(model().text());
    if (m_percentLabel->text() != percent) {
        m_percentLabel->setText(percent);
    }
    // Stays false until the first setText, so the constructor's showState does not call
    // m_screenText.
    if (m_textDirty) {
        m_textLabel->setText(m_screenText(m_text));
        m_textDirty = false;
    }
}

} // namespace quarvel::ui
