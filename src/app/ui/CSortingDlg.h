#pragma once
// "Quarvel/95 is sorting...": the sorted move's progress window, a clip and a
// bar. It has no text line: setText is ignored.
#include "app/ProgressRule.h"
#include "app/ui/ProgressWindow.h"
#include "platform/ProgressSink.h"

#include <QDialog>
#include <QPointer>

class QProgressBar;
namespace quarvel::ui {

class CAnimationLabel;

class CSortingDlg : public QDialog, public quarvel::ProgressSink {
    Q_OBJECT
public:
    explicit CSortingDlg(QWidget* parent);
    ~CSortingDlg() override;

    bool create() override;
    void setRange(int low, int high) override;
    int setStep(int step) override;
    void setText(std::string_view) override {}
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
    QProgressBar* m_bar = nullptr;
    CAnimationLabel* m_animation = nullptr;
};

} // namespace quarvel::ui

// Reachable by the bare name too, as the contract names it.
using quarvel::ui::CSortingDlg;
