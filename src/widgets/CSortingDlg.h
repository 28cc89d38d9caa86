#pragma once
// "Quarvel/95 is sorting...": the sorted move's progress window, a clip and a
// bar. It has no text line: setText is ignored.
#include "widgets/CProgressDlg.h"

class QProgressBar;
namespace quarvel::ui {

class CSortingDlg : public CProgressDlg {
    Q_OBJECT
public:
    explicit CSortingDlg(QWidget* parent, qint64 showDelayMs = ProgressWindow::kShowDelayMs,
                         ProgressClock clock = steadyProgressClock());

    void setText(std::string_view) override {}

protected:
    void showState() override;

private:
    QProgressBar* m_bar = nullptr;
};

} // namespace quarvel::ui

// Reachable by the bare name too, as the commands call it.
using quarvel::ui::CSortingDlg;
