// The File Areas window on 10,000 areas, offscreen: a click on a row with the
// status bar following the list and with it cut off (its counts must cost
// no more than a tenth of a click), and Undo and Redo of a sorted move of
// every row with the list repainted (within 16 ms).
#include "DefaultPrompt.h"
#include "NoSettings.h"
#include "areas/AreaDefinition.h"
#include "editor/ui/AreaListBinding.h"
#include "editor/ui/CAreaEditorDlg.h"
#include "editor/ui/CAreaStatusBar.h"

#include <QApplication>
#include <QListView>
#include <QMouseEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace quarvel;

namespace {

constexpr int kAreas = 10000;
using Clock = std::chrono::steady_clock;

void writeAreas(const std::string& dir)
{
    static const char* words[] = {"Games", "utilities", "Music", "graphics", "Docs", "Sources", "_Uploads", "Text"};
    std::mt19937 random(42);
    std::ofstream out(dir + "/QUARVEL.PRO", std::ios::binary | std::ios::trunc);
    for (int i = 0; i < kAreas; ++i) {
        AreaDefinition definition;
        definition.setName(std::string(words[random() % 8]) + " " + std::to_string(random() % 100000));
        const AreaRecordBytes bytes = encodeAreaDefinition(definition);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double millisOf(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Window {
    DefaultPrompt prompt;
    FindMemory memory;
    NoSettings settings;
    CodePages pages = CodePages::defaults();
    ui::CAreaEditorDlg dlg;
    explicit Window(const std::string& dir) : dlg(dir, ui::DesktopServices{prompt, settings, memory, pages})
    {
        dlg.show();
        QApplication::processEvents();
    }
    void paint()
    {
        dlg.listView()->viewport()->repaint();
        QApplication::processEvents();
    }
    // A click of the left button on a row the list shows, as the mouse gives it.
    void click(int row, Qt::KeyboardModifiers modifiers)
    {
        QWidget* viewport = dlg.listView()->viewport();
        const QPointF at = dlg.listView()->visualRect(dlg.listView()->model()->index(row, 0)).center();
        const QPointF global = viewport->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, modifiers);
        QApplication::sendEvent(viewport, &release);
        QApplication::processEvents(); // the status bar's refresh and the repaint
    }
};

// The median of a click, in blocks that take turns with and without the
// status bar, so that both meet the same machine. A plain click keeps one
// row selected; a Ctrl+click changes the number selected each time.
void clicks(Window& w, const char* name, Qt::KeyboardModifiers modifiers)
{
    auto* binding = w.dlg.findChild<ui::AreaListBinding*>();
    ui::CAreaStatusBar* bar = w.dlg.statusBar();
    std::vector<double> with;
    std::vector<double> without;
    for (int block = 0; block < 10; ++block) {
        const bool following = block % 2 == 0;
        if (following)
            QObject::connect(binding, &ui::AreaListBinding::listChanged, bar, &ui::CAreaStatusBar::listChanged);
        else
            QObject::disconnect(binding, &ui::AreaListBinding::listChanged, bar, &ui::CAreaStatusBar::listChanged);
        for (int i = 0; i < 200; ++i)
            (following ? with : without).push_back(millisOf([&] { w.click(2 + i % 9, modifiers); }) * 1000);
    }
    QObject::connect(binding, &ui::AreaListBinding::listChanged, bar, &ui::CAreaStatusBar::listChanged);
    const double a = median(with);
    const double b = median(without);
    std::printf("%-27s with the status bar %8.1f us   without %8.1f us   ratio %5.3fx\n", name, a, b, a / b);
}

void undoOfASortedMove(const std::string& dir)
{
    std::vector<double> sorting;
    std::vector<double> undoing;
    std::vector<double> redoing;
    for (int run = 0; run < 5; ++run) {
        Window w(dir);
        w.dlg.controller().selectAll();
        w.paint();
        sorting.push_back(millisOf([&] {
            w.dlg.controller().sortAscending();
            w.paint();
        }));
        undoing.push_back(millisOf([&] {
            w.dlg.controller().undo();
            w.paint();
        }));
        redoing.push_back(millisOf([&] {
            w.dlg.controller().redo();
            w.paint();
        }));
    }
    std::printf("sorted move of all rows     %8.2f ms   undo %6.2f ms   redo %6.2f ms (each with the list painted)\n",
                median(sorting), median(undoing), median(redoing));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string dir = (std::filesystem::temp_directory_path() / "quarvel-bench-ui-desktop").string();
    std::filesystem::create_directories(dir);
    writeAreas(dir);
    std::printf("File Areas window, %d areas\n", kAreas);
    {
        Window w(dir);
        w.paint();
        clicks(w, "click on a row", Qt::NoModifier);
        clicks(w, "Ctrl+click on a row", Qt::ControlModifier);
    }
    undoOfASortedMove(dir);
    std::filesystem::remove_all(dir);
    return 0;
}
