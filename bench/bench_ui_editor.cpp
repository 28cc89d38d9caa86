// The File Areas window on 10,000 areas, offscreen: opening (Load with the
// model and view filled and painted), Save, Pack (5,000 empty definitions)
// and a sorted move of all rows, each against the same operation in the core
// alone (loadAreaList / saveAreaList / the controller without a window).
#include "DefaultPrompt.h"
#include "NoDialogs.h"
#include "NoSettings.h"
#include "areas/AreaDefinition.h"
#include "areas/AreaListIo.h"
#include "editor/AreaEditorController.h"
#include "editor/ui/CAreaEditorDlg.h"
#include "script/ScriptServices.h"

#include <QApplication>
#include <QListView>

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

// Four scenarios run in turn over one temporary directory. For each, writeAreas lays down the area
// file, millis times the operation first on the core and then through the window, and report
// prints both medians with their ratio. The scenarios depend on the file layout written before
// them, so their order matters: opening and Save share the full file, Pack needs the one with
// holes, and the sorted move needs the full one again.
constexpr int kAreas = 10000;
// Odd, so that the sorted times have a true middle element: index 5 / 2 = 2, with two runs on
// either side.
constexpr int kRuns = 5;

// Writes QUARVEL.PRO; with holes, every other record is an empty definition.
void writeAreas(const std::string& dir, bool holes)
{
    static const char* words[] = {"Games", "utilities", "Music", "graphics", "Docs", "Sources", "_Uploads", "Text"};
    // The fixed seed makes the generated names repeat from one run of the program to the next, so
    // timings stay comparable.
    std::mt19937 random(42);
    std::ofstream out(dir + "/QUARVEL.PRO", std::ios::binary | std::ios::trunc);
    for (int i = 0; i < kAreas; ++i) {
        AreaDefinition definition;
        // With holes, rows 1, 3, 5 and so on keep a default-constructed definition, which gives
        // 5,000 of the 10,000.
        if (!(holes && i % 2 == 1))
            definition.setName(std::string(words[random() % 8]) + " " + std::to_string(random() % 100000));
        const AreaRecordBytes bytes = encodeAreaDefinition(definition);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
}

// Only work is on the clock; setUp runs before each timing starts, so state that work uses up can
// be rebuilt there at no cost to the figure. The median shrugs off one slow run: 9, 3, 4, 3, 5
// sorts to 3, 3, 4, 5, 9 and yields 4.
double millis(const std::function<void()>& setUp, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        setUp();
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(const char* name, double core, double window)
{
    std::printf("%-34s core %9.2f ms   window %9.2f ms   ratio %5.2fx\n", name, core, window, window / core);
}

// The controller is declared last because members are constructed in declaration order: the
// services passed to it must exist before it and outlive it. One NoDialogs object fills all five
// dialog slots.
struct CoreEditor {
    DefaultPrompt prompt;
    ScriptView view;
    SilentProgressFactory progress;
    FindMemory memory;
    NoDialogs dialogs;
    AreaEditorController controller;
    explicit CoreEditor(const std::string& dir)
        : controller(dir,
                     AreaEditorServices{prompt, progress, view, memory, dialogs, dialogs, dialogs, dialogs, dialogs})
    {
    }
};

// The dialog comes last for the same reason as the controller in CoreEditor; pages in particular
// must have run its initializer before dlg receives it.
struct WindowEditor {
    DefaultPrompt prompt; // Pack's message takes its OK
    FindMemory memory;
    NoSettings settings;
    CodePages pages = CodePages::defaults();
    ui::CAreaEditorDlg dlg;
    explicit WindowEditor(const std::string& dir) : dlg(dir, ui::DesktopServices{prompt, settings, memory, pages}) {}
    void open()
    {
        dlg.show();
        QApplication::processEvents();
    }
    // repaint() paints at once instead of queueing an update, so the drawing falls inside the
    // timed work; the drain then handles events still posted.
    void paint()
    {
        dlg.listView()->viewport()->repaint();
        QApplication::processEvents();
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string dir = (std::filesystem::temp_directory_path() / "quarvel-bench-ui-editor").string();
    std::filesystem::create_directories(dir);
    std::printf("File Areas window, %d areas, median of %d runs\n", kAreas, kRuns);

    writeAreas(dir, false);
    {
        AreaList list;
        const double core = millis([&] { list.reset(); },
                                   [&] {
                                       NullProgress progress;
                                       (void)loadAreaList(list, dir, progress, CodePages::defaults());
                                   });
        std::unique_ptr<WindowEditor> w;
        // The previous window is destroyed here, off the clock; otherwise the assignment in the
        // timed part would include tearing it down.
        const double window = millis([&] { w.reset(); },
                                     [&] {
                                         w = std::make_unique<WindowEditor>(dir);
                                         w->open();
                                         w->paint();
                                     });
        report("open (Load, list filled, painted)", core, window);
    }
    {
        // One editor serves all five saves, with no edits between them, hence the empty setUp.
        CoreEditor c(dir);
        c.controller.open();
        const double core = millis([] {}, [&] { c.controller.save(); });
        WindowEditor w(dir);
        w.open();
        const double window = millis([] {},
                                     [&] {
                                         w.dlg.controller().save();
                                         w.paint();
                                     });
        report("Save", core, window);
    }

    writeAreas(dir, true);
    {
        std::unique_ptr<CoreEditor> c;
        const double core = millis(
            [&] {
                // Packing changes the list, so each run gets a newly opened editor. The assignment
                // builds the new one before destroying the old, both untimed.
                c = std::make_unique<CoreEditor>(dir);
                c->controller.open();
            },
            [&] { c->controller.packAllAreas(); });
        std::unique_ptr<WindowEditor> w;
        const double window = millis(
            [&] {
                w = std::make_unique<WindowEditor>(dir);
                w->open();
            },
            [&] {
                w->dlg.controller().packAllAreas();
                w->paint();
            });
        report("Pack (5,000 empty definitions)", core, window);
    }

    writeAreas(dir, false);
    {
        std::unique_ptr<CoreEditor> c;
        const double core = millis(
            [&] {
                // A list already sorted by the previous run would be a different workload, so each
                // run starts from a newly opened editor.
                c = std::make_unique<CoreEditor>(dir);
                c->controller.open();
                c->controller.selectAll(); // the anchor is the caret, row 0
            },
            [&] { c->controller.sortedMoveSelected(true); });
        std::unique_ptr<WindowEditor> w;
        const double window = millis(
            [&] {
                w = std::make_unique<WindowEditor>(dir);
                w->open();
                // Events are not drained after this, so any repaint the selection queues is paid
                // for in the timed part.
                w->dlg.controller().selectAll();
            },
            [&] {
                w->dlg.controller().sortedMoveSelected(true);
                w->paint();
            });
        report("sorted move of all rows", core, window);
    }
    // Each editor and window lived in a block that has ended, so none still exists when the
    // directory goes.
    std::filesystem::remove_all(dir);
    return 0;
}
