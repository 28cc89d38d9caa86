#pragma once
// "Quarvel/95 is working...": a modeless progress window with a clip, a text
// line, a bar and its percentage. Its owner takes no input while it lives.
#include "app/ProgressRule.h"
#include "app/ui/ProgressWindow.h"
#include "platform/ProgressSink.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;
namespace quarvel::ui {

class CAnimationLabel;

class CWorkingDlg : public QDialog, public quarvel::ProgressSink {
    Q_OBJECT
public:
    // captionId 0 gives the standard caption (string 104).
    explicit CWorkingDlg(QWidget* parent, int captionId = 0);
    ~CWorkingDlg() override;

    bool create() override;
    void setRange(int low, int high) override;
    int setStep(int step) override;
    void setText(std::string_view ansiText) override;
    int stepIt() override;
    void destroy() override;

public slots:
    void accept() override {}
    void reject() override {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showState();

    QPointer<QWidget> m_parent;
    ProgressWindow m_window;
    quarvel::ProgressModel m_model;
    std::string m_text;
    bool m_textDirty = false;
    QLabel* m_textLabel = nullptr;
    QLabel* m_percentLabel = nullptr;
    QProgressBar* m_bar = nullptr;
    CAnimationLabel* m_animation = nullptr;
};

} // namespace quarvel::ui

// Reachable by the bare name too, as the contract names it.
using quarvel::ui::CWorkingDlg;
