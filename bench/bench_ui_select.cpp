// Select by Group, Access Level and Type on 10,000 areas in the File Areas
// window, offscreen: from the dialog's "&Select" to the selection painted,
// against one plain read of QUARVEL.PRO plus selecting the same rows in the
// core list, measured in the same run: each run of the command is followed by
// one run of the plain read, so that both meet the machine in the same state.
// Two layouts of the file: matches scattered at random over the list (about
// every other row, the worst case for the view's selection ranges) and
// matches in blocks of 500 areas, as a list arranged by group is. Also counts
// the rows the list paints afterwards: only rows it shows whose selection
// changed.
#include "DefaultPrompt.h"
#include "NoSettings.h"
#include "areas/AreaDefinition.h"
#include "areas/AreaList.h"
#include "areas/GroupDefinitions.h"
#include "editor/ui/CAreaEditorDlg.h"
#include "platform/SharedFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPaintEvent>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace quarvel;

namespace {

constexpr int kAreas = 10000;
constexpr int kRuns = 21;
constexpr int kBlock = 500;
using Clock = std::chrono::steady_clock;

// Each command below selects about half of the rows: at random, or every
// other block of kBlock areas.
void writeAreas(const std::string& dir, bool blocks)
{
    std::mt19937 random(7);
    std::ofstream out(dir + "/QUARVEL.PRO", std::ios::binary | std::ios::trunc);
    for (int i = 0; i < kAreas; ++i) {
        const bool odd = blocks ? (i / kBlock) % 2 == 1 : random() % 2 == 1;
        AreaDefinition d;
        d.setName("Area " + std::to_string(i));
        d.setAccessLevel(static_cast<std::uint16_t>(odd ? 32768 + random() % 32768 : random() % 32768));
        d.setGroup(random() % 4, odd ? 2 : 1);
        d.setCopyLocal(odd ? 1 : 0);
        d.setFreeDownload(static_cast<std::uint8_t>(random() % 2));
        d.setExcludeFromTops(static_cast<std::uint8_t>(random() % 2));
        out.write(reinterpret_cast<const char*>(d.bytes().data()), static_cast<std::streamsize>(kAreaRecordSize));
    }
    std::ofstream groups(dir + "/FGROUPS.VK", std::ios::binary | std::ios::trunc);
    for (const char* name : {"Sysop", "Games"}) {
        std::string record(kGroupRecordSize, '\0');
        record.replace(0, std::char_traits<char>::length(name), name);
        groups << record;
    }
}

// Counts the rows that the list's paint events cover.
class PaintCounter : public QObject {
public:
    PaintCounter(QListView& view) : QObject(&view), m_rowHeight(std::max(1, view.sizeHintForRow(0)))
    {
        view.viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                painted += (r.height() + m_rowHeight - 1) / m_rowHeight;
        }
        return false;
    }
    int painted = 0;

private:
    int m_rowHeight;
};

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double ms(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Runs set on the next modal dialog, notes the time and presses the button.
void pressWhenOpen(const std::function<void(QDialog&)>& set, const char* button, Clock::time_point& pressed)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, set, button, &pressed] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        set(*dialog);
        pressed = Clock::now();
        dialog->findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
    });
    timer->start(0);
}

// One plain read of the file and the same rows selected in the core list.
double plainReadAndSelect(const std::string& dir, const std::vector<int>& rows)
{
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(kAreas) * kAreaRecordSize);
    AreaList list;
    list.replaceRows(std::vector<AreaListEntry>(kAreas));
    const auto start = Clock::now();
    auto file = SharedFile::open(dir + "/QUARVEL.PRO", FileAccess::Read, FileShare::DenyWrite);
    (void)file->read(buffer.data(), buffer.size());
    (void)file->close();
    list.selectRows(rows);
    return ms(start, Clock::now());
}

struct Figures {
    double window;
    double core;
    int selected;
    int painted;
};

// From the press of the button to the list painted, each run starting from
// row 0 alone selected, and after each the plain read.
Figures runInWindow(ui::CAreaEditorDlg& dlg, const std::string& dir, PaintCounter& counter, EditorCommand command,
                    const std::function<void(QDialog&)>& set, const char* button = "selectButton")
{
    std::vector<double> times;
    std::vector<double> core;
    Figures f{};
    for (int run = 0; run < kRuns; ++run) {
        dlg.controller().clickRow(0);
        dlg.listView()->viewport()->repaint();
        QApplication::processEvents();
        Clock::time_point pressed;
        pressWhenOpen(set, button, pressed);
        counter.painted = 0;
        dlg.controller().runCommand(command);
        QApplication::processEvents(); // the view's update, painted
        times.push_back(ms(pressed, Clock::now()));
        f.selected = dlg.controller().list().selectedCount();
        f.painted = counter.painted;
        core.push_back(plainReadAndSelect(dir, dlg.controller().list().selectedRows()));
    }
    f.window = median(times);
    f.core = median(core);
    return f;
}

struct Command {
    const char* name;
    EditorCommand command;
    std::function<void(QDialog&)> set;
};

const Command kCommands[] = {
    {"Select by Group (group 2)", EditorCommand::SelectByGroup,
     [](QDialog& d) { d.findChild<QListWidget*>(QStringLiteral("groupList"))->setCurrentRow(1); }},
    {"Select by Access Level (>= 32768)", EditorCommand::SelectByLevel,
     [](QDialog& d) {
         d.findChild<QLineEdit*>(QStringLiteral("accessLevelEdit"))->setText(QStringLiteral("32768"));
         d.findChild<QAbstractButton*>(QStringLiteral("greaterOrEqualRadio"))->click();
     }},
    {"Select by Type (CD-ROM only)", EditorCommand::SelectByType,
     [](QDialog& d) { d.findChild<QAbstractButton*>(QStringLiteral("cdRomOnlyButton"))->click(); }},
};

void runLayout(const std::string& dir, bool blocks)
{
    writeAreas(dir, blocks);
    DefaultPrompt prompt;
    FindMemory memory;
    NoSettings settings;
    const CodePages pages = CodePages::defaults();
    auto dlg = std::make_unique<ui::CAreaEditorDlg>(dir, ui::DesktopServices{prompt, settings, memory, pages});
    dlg->resize(520, 480);
    dlg->show();
    QApplication::processEvents();
    QListView* view = dlg->listView();
    auto* counter = new PaintCounter(*view);
    const int shownRows = view->viewport()->height() / std::max(1, view->sizeHintForRow(0)) + 1;
    std::printf("%s; the list shows about %d rows\n", blocks ? "matches in blocks of 500 areas" : "matches at random",
                shownRows);
    for (const Command& c : kCommands) {
        const Figures f = runInWindow(*dlg, dir, *counter, c.command, c.set);
        std::printf("  %-34s %5d rows   read+select %6.2f ms   window %6.2f ms   ratio %5.2fx   rows painted %d\n",
                    c.name, f.selected, f.core, f.window, f.window / f.core, f.painted);
    }
    const Figures cancel = runInWindow(
        *dlg, dir, *counter, EditorCommand::SelectByType, [](QDialog&) {}, "cancelButton");
    std::printf("  %-34s                                      window %6.2f ms             rows painted %d\n",
                "Cancel (closing steps only)", cancel.window, cancel.painted);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string dir = (std::filesystem::temp_directory_path() / "quarvel-bench-ui-select").string();
    std::filesystem::create_directories(dir);
    std::printf("Select by on %d areas, from \"&Select\" to the list painted, median of %d runs\n", kAreas, kRuns);
    runLayout(dir, false);
    runLayout(dir, true);
    std::filesystem::remove_all(dir);
    return 0;
}
