// A progress window through 10,000 steps with a text per step, offscreen:
// the paced CWorkingDlg and CSortingDlg against no window at all, and against
// a window that drains and repaints at every step, as a naive loop would.
// The windows are shown from the first step here (no show delay), so that
// their painting is measured; a pass this short shows none by default.
#include "editor/ui/AnsiOnScreen.h"
#include "widgets/CSortingDlg.h"
#include "widgets/CWorkingDlg.h"
#include "widgets/ProgressWindow.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

using namespace quarvel;

namespace {

constexpr int kSteps = 10000;
constexpr qint64 kShownAtOnce = 0; // the show delay of the windows that are measured painting

double millisecondsOf(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void runSteps(ProgressSink& sink)
{
    sink.create();
    sink.setRange(0, kSteps);
    sink.setStep(1);
    for (int i = 0; i < kSteps; ++i) {
        sink.setText("Area number " + std::to_string(i));
        sink.stepIt();
    }
    sink.destroy();
}

// Every step sets the texts, repaints and drains, as a window without pacing does.
void runUnpaced(QWidget* owner)
{
    ui::CWorkingDlg dlg(owner, ui::ansiOnScreen(CodePages::defaults()), kShownAtOnce);
    dlg.create();
    auto* text = dlg.findChild<QLabel*>("textLabel");
    auto* bar = dlg.findChild<QProgressBar*>("progressBar");
    bar->setRange(0, kSteps);
    for (int i = 0; i < kSteps; ++i) {
        text->setText(QString("Area number %1").arg(i));
        bar->setValue(i + 1);
        dlg.repaint();
        QCoreApplication::processEvents();
    }
    dlg.destroy();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    NullProgress none;
    const double delayed = millisecondsOf([&] {
        ui::CWorkingDlg dlg(&owner, ui::ansiOnScreen(CodePages::defaults()));
        runSteps(dlg);
    });
    const double bare = millisecondsOf([&] { runSteps(none); });
    const double working = millisecondsOf([&] {
        ui::CWorkingDlg dlg(&owner, ui::ansiOnScreen(CodePages::defaults()), kShownAtOnce);
        runSteps(dlg);
    });
    const double sorting = millisecondsOf([&] {
        ui::CSortingDlg dlg(&owner, kShownAtOnce);
        runSteps(dlg);
    });
    const double unpaced = millisecondsOf([&] { runUnpaced(&owner); });
    std::printf("%d steps, each with a text:\n", kSteps);
    std::printf("  no window            %8.1f ms\n", bare);
    std::printf("  CWorkingDlg (paced)  %8.1f ms\n", working);
    std::printf("  CSortingDlg (paced)  %8.1f ms\n", sorting);
    std::printf("  drain at every step  %8.1f ms\n", unpaced);
    std::printf("  CWorkingDlg, shown only after %lld ms: %.1f ms\n",
                static_cast<long long>(ui::ProgressWindow::kShowDelayMs), delayed);
    return 0;
}
