// The File Areas controller's list-wide commands on 1,000 and 10,000 rows.
// Each should stay well under 10 ms at 10,000 rows and grow linearly (the
// sort as n log n).
#include "NoDialogs.h"
#include "areas/AreaDefinition.h"
#include "editor/AreaEditorController.h"
#include "script/ScriptServices.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace quarvel;

// Times five list-wide commands of one controller, each on a fresh Window filled with made-up
// rows. A benchmark hands run a setup, which fills the list and may place the caret, and a
// command, which is called once per iteration. The rows go straight into the controller's list, so
// no area file is needed, and questions put to the prompt are answered with Yes so that a command
// can carry on.
class YesPrompt : public UserPrompt {
public:
    MessageAnswer show(const Message&) override { return MessageAnswer::Yes; }
    void beep() override {}
};

struct Window {
    YesPrompt prompt;
    ScriptView view;
    SilentProgressFactory progress;
    FindMemory memory;
    NoDialogs dialogs;
    // The controller is given the members above, so it must stay declared last: members are built
    // in order of declaration and destroyed in reverse.
    AreaEditorController controller{"", {prompt, progress, view, memory, dialogs, dialogs, dialogs, dialogs, dialogs}};

    // n rows with scattered names; every second row selected (or marker) as asked.
    void fill(int n, bool selectHalf, bool markerHalf)
    {
        std::vector<AreaListEntry> rows(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            auto& row = rows[static_cast<std::size_t>(i)];
            // The unsigned product wraps at 2^32, which scatters the names yet gives the same ones
            // in each run: row 1 becomes "Area 35761 files" and row 2 "Area 4226 files".
            const unsigned key = static_cast<unsigned>(i) * 2654435761u;
            row.text = (markerHalf && i % 2) ? std::string(kEmptyDefinitionText)
                                             : "Area " + std::to_string(key % 100000u) + " files";
            row.sourceIndex = static_cast<std::uint32_t>(i);
            // Even rows are selected while odd rows become markers, so with both asked for no
            // selected row is a marker.
            row.selected = selectHalf && i % 2 == 0;
        }
        controller.list().replaceRows(std::move(rows));
    }

    // The caret is set on the list itself, so the controller is told to bring its selection state
    // up to date afterwards.
    void anchorAt(int row)
    {
        controller.list().setCaret(row);
        controller.updateSelectionState();
    }
};

template <class Setup, class Command> void run(benchmark::State& state, Setup setup, Command command)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // The command changes the list, so each iteration needs a new window; building and filling
        // it happens while the clock is paused.
        Window w;
        setup(w, n);
        state.ResumeTiming();
        command(w.controller);
        benchmark::DoNotOptimize(w.controller.list().count());
    }
    // Complexity() fits its curve against this number, so it must be the row count.
    state.SetComplexityN(n);
}

void sortedMoveOfAllRows(benchmark::State& state)
{
    run(
        state,
        [](Window& w, int n) {
            w.fill(n, false, false);
            w.controller.list().setAllSelected(true);
            w.anchorAt(0);
        },
        [](AreaEditorController& c) { c.sortedMoveSelected(true); });
}

// The caret row n / 2 is even for both sizes and so is itself selected. With 1,000 rows it is row
// 500, with 250 selected rows above it and 250 from it on.
void moveSelectedOfHalf(benchmark::State& state)
{
    run(
        state,
        [](Window& w, int n) {
            w.fill(n, true, false);
            w.anchorAt(n / 2);
        },
        [](AreaEditorController& c) { c.moveSelectedAreas(); });
}

void packOfHalfMarkers(benchmark::State& state)
{
    run(
        state, [](Window& w, int n) { w.fill(n, false, true); }, [](AreaEditorController& c) { c.packAllAreas(); });
}

void deleteOfHalf(benchmark::State& state)
{
    run(
        state, [](Window& w, int n) { w.fill(n, true, false); },
        [](AreaEditorController& c) { c.deleteSelectedAreas(); });
}

void clearOfHalf(benchmark::State& state)
{
    run(
        state, [](Window& w, int n) { w.fill(n, true, false); },
        [](AreaEditorController& c) { c.clearSelectedAreas(); });
}

} // namespace

// From 1,000 to 10,000 rows, n log n grows about 13.3 times, against 10 times for the linear
// commands below.
BENCHMARK(sortedMoveOfAllRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK(moveSelectedOfHalf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(packOfHalfMarkers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(deleteOfHalf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(clearOfHalf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
