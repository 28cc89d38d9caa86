#pragma once
// "Quarvel/95 is working...": a modeless progress window with a clip, a text
// line, a bar and its percentage. Its owner takes no input while it lives.
#include "areas/CodePage.h"
#include "widgets/CProgressDlg.h"

#include <string>

class QLabel;
class QProgressBar;
namespace quarvel::ui {

class CWorkingDlg : public CProgressDlg {
    Q_OBJECT
public:
    // pages: the code pages the text line is shown from.
    CWorkingDlg(QWidget* parent, const CodePages& pages, qint64 showDelayMs = ProgressWindow::kShowDelayMs,
                ProgressClock clock = steadyProgressClock());

    void setText(std::string_view ansiText) override;

protected:
    void showState() override;

private:
    CodePages m_pages;
    std::string m_text;
    bool m_textDirty = false;
    QLabel* m_textLabel = nullptr;
    QLabel* m_percentLabel = nullptr;
    QProgressBar* m_bar = nullptr;
};

} // namespace quarvel::ui

// Reachable by the bare name too, as the commands call it.
using quarvel::ui::CWorkingDlg;
