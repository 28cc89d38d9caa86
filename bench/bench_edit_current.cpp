// Edit Current on 100 and on 10,000 areas, in two halves: from the command to
// the sheet shown (selection check, one record read, the group lists, the
// page values), and from OK to the row refreshed (the values back into the
// record, one record written, the row replaced). Neither passes over the
// list or the file, so both should cost the same at both sizes. The sheet
// half is also given as a ratio to one open, read and close of a record, the
// least any Edit Current must do.
#include "NoDialogs.h"
#include "areas/AreaDefinition.h"
#include "areas/AreaFile.h"
#include "areas/GroupDefinitions.h"
#include "editor/AreaEditorController.h"
#include "platform/SharedFile.h"
#include "props/AreaPropertySheet.h"
#include "script/ScriptServices.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace quarvel;
using Clock = std::chrono::steady_clock;

class QuietPrompt : public UserPrompt {
public:
    MessageAnswer show(const Message&) override { return MessageAnswer::Yes; }
    void beep() override {}
};

// Notes when the sheet is shown and when OK is pressed; renames the area.
class TimedSheet : public AreaPropertySheet {
public:
    std::optional<AreaPageValues> editArea(const AreaSheetRequest& request) override
    {
        shown = Clock::now();
        AreaPageValues v = request.values;
        v.location.name = (flip = !flip) ? "Renamed area" : "Area again";
        ok = Clock::now();
        return v;
    }
    Clock::time_point shown;
    Clock::time_point ok;
    bool flip = false;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One open of QUARVEL.PRO as Edit Current opens it, one record read, close.
double recordReadMicros(const std::string& dir, int areas, int rounds)
{
    std::vector<double> times;
    AreaRecordBytes bytes{};
    for (int round = 0; round < rounds; ++round) {
        const Clock::time_point start = Clock::now();
        {
            auto file = SharedFile::open(areaFilePath(dir), FileAccess::Read, FileShare::DenyWrite);
            if (!file || !file->seek(static_cast<std::uint64_t>((round * 7919) % areas) * kAreaRecordSize) ||
                !file->read(bytes.data(), bytes.size()))
                std::abort();
        }
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return median(times);
}

void measure(const std::string& dir, int areas)
{
    {
        std::ofstream pro(dir + "/QUARVEL.PRO", std::ios::binary | std::ios::trunc);
        for (int i = 0; i < areas; ++i) {
            AreaDefinition r;
            r.setName("Area " + std::to_string(i));
            r.setListingPath("C:\\BBS\\LISTS\\AREA" + std::to_string(i) + ".BBS");
            r.setGroup(0, static_cast<std::uint8_t>(1 + i % 20));
            pro.write(reinterpret_cast<const char*>(r.bytes().data()), kAreaRecordSize);
        }
        std::ofstream groups(dir + "/FGROUPS.VK", std::ios::binary | std::ios::trunc);
        for (int g = 0; g < 40; ++g) {
            std::string record = "Group " + std::to_string(g);
            record.resize(kGroupRecordSize, '\0'); // the name, its NUL, then zero padding
            groups << record;
        }
    }
    QuietPrompt prompt;
    ScriptView view;
    SilentProgressFactory progress;
    FindMemory memory;
    TimedSheet sheet;
    NoDialogs dialogs;
    AreaEditorController controller(dir, {prompt, progress, view, memory, sheet, dialogs, dialogs, dialogs, dialogs});
    controller.open();
    std::vector<double> toSheet;
    std::vector<double> toRow;
    constexpr int kRounds = 3000;
    for (int round = 0; round < kRounds; ++round) {
        controller.clickRow((round * 7919) % areas); // rows all over the list
        const Clock::time_point start = Clock::now();
        controller.editCurrentArea();
        const Clock::time_point end = Clock::now();
        toSheet.push_back(std::chrono::duration<double, std::micro>(sheet.shown - start).count());
        toRow.push_back(std::chrono::duration<double, std::micro>(end - sheet.ok).count());
    }
    const double sheetShown = median(toSheet);
    const double oneRecord = recordReadMicros(dir, areas, kRounds);
    std::printf("%6d areas: command -> sheet shown %7.1f us, OK -> row refreshed %7.1f us (medians of %d)\n", areas,
                sheetShown, median(toRow), kRounds);
    std::printf("%6d areas: one record opened, read, closed %7.1f us; sheet shown / that %5.2fx\n", areas, oneRecord,
                sheetShown / oneRecord);
}

} // namespace

int main()
{
    char pattern[] = "/tmp/quarvel-bench-edit-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir)
        return 1;
    for (int areas : {100, 10000})
        measure(dir, areas);
    for (const char* name : {"/QUARVEL.PRO", "/FGROUPS.VK"})
        std::remove((std::string(dir) + name).c_str());
    rmdir(dir);
    return 0;
}
