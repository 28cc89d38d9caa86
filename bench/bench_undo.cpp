// The undo history of the File Areas controller on 1,000 and 10,000 rows:
// what a step costs to take (time and memory) for a one-row command and for
// the list-wide ones, what Undo and Redo cost, and the history's bounds.
// A one-row command's step must not grow with the list; Undo of a sorted
// move of 10,000 rows must stay within 16 ms.
#include "NoDialogs.h"
#include "areas/AreaDefinition.h"
#include "editor/AreaEditorController.h"
#include "script/ScriptServices.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace quarvel;

namespace {

class YesPrompt : public UserPrompt {
public:
    MessageAnswer show(const Message&) override { return MessageAnswer::Yes; }
    void beep() override {}
};

std::vector<AreaListEntry> makeRows(int n)
{
    std::vector<AreaListEntry> rows(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        auto& row = rows[static_cast<std::size_t>(i)];
        const unsigned key = static_cast<unsigned>(i) * 2654435761u;
        row.text = "Area " + std::to_string(key % 100000u) + " files";
        row.sourceIndex = static_cast<std::uint32_t>(i);
    }
    return rows;
}

struct Editor {
    YesPrompt prompt;
    ScriptView view;
    SilentProgressFactory progress;
    FindMemory memory;
    NoDialogs dialogs;
    AreaEditorController controller{"", {prompt, progress, view, memory, dialogs, dialogs, dialogs, dialogs, dialogs}};

    explicit Editor(int n) { controller.list().replaceRows(makeRows(n)); }
    AreaList& list() { return controller.list(); }
};

using Clock = std::chrono::steady_clock;

double microsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A one-row command: Move Area Up and Down in turn on row 10 (near the top,
// where the command's own search for the selected row ends at once), each
// changing two rows.
void oneRowStep(int n)
{
    Editor e(n);
    e.controller.clickRow(10);
    std::vector<double> times;
    for (int i = 0; i < 99; ++i) {
        const auto start = Clock::now();
        if (i % 2 == 0)
            e.controller.moveAreaUp();
        else
            e.controller.moveAreaDown();
        times.push_back(microsSince(start));
    }
    const auto& history = e.controller.history();
    std::printf("  %6d rows  Move Area Up/Down    %7.2f us a command, step %6zu bytes\n", n, median(times),
                history.bytes() / history.stepCount());
    std::vector<double> undo;
    while (e.controller.canUndo()) {
        const auto start = Clock::now();
        e.controller.undo();
        undo.push_back(microsSince(start));
    }
    std::printf("  %6d rows  Undo of it           %7.2f us\n", n, median(undo));
}

// A list-wide command: the command, its Undo and its Redo, each timed once
// on a fresh list, the median of five.
void wideStep(int n, const char* name, const std::function<void(Editor&)>& setUp,
              const std::function<void(Editor&)>& command)
{
    std::vector<double> doing;
    std::vector<double> undoing;
    std::vector<double> redoing;
    std::size_t bytes = 0;
    for (int run = 0; run < 5; ++run) {
        Editor e(n);
        setUp(e);
        auto start = Clock::now();
        command(e);
        doing.push_back(microsSince(start));
        bytes = e.controller.history().bytes();
        start = Clock::now();
        e.controller.undo();
        undoing.push_back(microsSince(start));
        start = Clock::now();
        e.controller.redo();
        redoing.push_back(microsSince(start));
    }
    std::printf("  %6d rows  %-20s %8.3f ms, undo %7.3f ms, redo %7.3f ms, step %8zu bytes\n", n, name,
                median(doing) / 1000, median(undoing) / 1000, median(redoing) / 1000, bytes);
}

void wideSteps(int n)
{
    const auto selectAll = [](Editor& e) { e.controller.selectAll(); }; // the anchor on row 0
    const auto half = [](Editor& e) {
        for (int row = 0; row < e.list().count(); row += 2)
            e.list().setSelected(row, true);
        e.controller.updateSelectionState();
    };
    wideStep(n, "sorted move, all", selectAll, [](Editor& e) { e.controller.sortAscending(); });
    wideStep(n, "Move Selected, half", half, [](Editor& e) { e.controller.moveSelectedAreas(); });
    wideStep(n, "Delete, half", half, [](Editor& e) { e.controller.deleteSelectedAreas(); });
    wideStep(n, "Clear, half", half, [](Editor& e) { e.controller.clearSelectedAreas(); });
}

// The history's bounds: 150 sorted moves of 10,000 rows (the bound of 100
// steps), and 60 steps that each give all 10,000 rows new texts (the bound
// of 64 MB).
void bounds()
{
    Editor e(10000);
    for (int i = 0; i < 150; ++i) {
        e.controller.selectAll();
        if (i % 2 == 0)
            e.controller.sortAscending();
        else
            e.controller.sortDescending();
    }
    const UndoHistory& sorted = e.controller.history();
    std::printf("  150 sorted moves of 10,000 rows:         %3zu steps kept, %6.2f MB\n", sorted.stepCount(),
                static_cast<double>(sorted.bytes()) / (1 << 20));

    AreaList list;
    list.replaceRows(makeRows(10000));
    UndoHistory history(list);
    for (int round = 0; round < 60; ++round) {
        history.beginStep({});
        for (int row = 0; row < list.count(); ++row) {
            AreaListEntry entry = list.entry(row);
            entry.text = "Round " + std::to_string(round) + " row " + std::to_string(row);
            history.step().setRowContent(list, row, std::move(entry));
        }
        history.endStep({});
    }
    std::printf("  60 steps renaming all 10,000 rows:       %3zu steps kept, %6.2f MB (bound %zu MB)\n",
                history.stepCount(), static_cast<double>(history.bytes()) / (1 << 20), UndoHistory::kMaxBytes >> 20);
}

} // namespace

int main()
{
    std::printf("Undo history of the File Areas controller\n");
    for (int n : {1000, 10000})
        oneRowStep(n);
    for (int n : {1000, 10000})
        wideSteps(n);
    bounds();
    return 0;
}
