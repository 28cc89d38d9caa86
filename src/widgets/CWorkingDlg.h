#pragma once
// "Quarvel/95 is working...": a modeless progress window with a clip, a text
// line, a bar and its percentage. Its owner takes no input while it lives.
#include "widgets/CProgressDlg.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QLabel;
class QProgressBar;
namespace quarvel::ui {

// How the bytes a pass hands to setText read on the screen. Only the window's
// creator knows the code page they are in; the window shows what this gives.
using ScreenText = std::function<QString(std::string_view bytes)>;

class CWorkingDlg : public CProgressDlg {
    Q_OBJECT
public:
    // screenText: the reading of the text line's bytes. It is asked only when
    // the line is repainted, for the last text set.
    CWorkingDlg(QWidget* parent, ScreenText screenText, qint64 showDelayMs = ProgressWindow::kShowDelayMs,
                ProgressClock clock = steadyProgressClock());

    void setText(std::string_view text) override;

protected:
    void showState() override;

private:
    ScreenText m_screenText;
    std::string m_text;
    bool m_textDirty = false;
    QLabel* m_textLabel = nullptr;
    QLabel* m_percentLabel = nullptr;
    QProgressBar* m_bar = nullptr;
};

} // namespace quarvel::ui

// Reachable by the bare name too, as the commands call it.
using quarvel::ui::CWorkingDlg;
