// The Global Area Editor's pass over 10,000 areas, all selected, with a
// substitution and two flags, under the working window shown offscreen and
// drained at its paced interval; beside plainly reading and durably writing
// (write, flush, rename) the same file, the two timed in turns in one run.
#include "areas/AreaFile.h"
#include "areas/AreaList.h"
#include "areas/AreaListIo.h"
#include "editor/ui/AnsiOnScreen.h"
#include "platform/FileSystem.h"
#include "platform/SharedFile.h"
#include "props/GlobalEdit.h"
#include "widgets/CWorkingDlg.h"
#include "widgets/ProgressWindow.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace quarvel;

namespace {

constexpr int kAreas = 10000;
constexpr int kRounds = 9;

double millisecondsOf(auto&& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string systemDir()
{
    const std::string dir = (std::filesystem::temp_directory_path() / "quarvel-bench-global").string();
    std::filesystem::create_directories(dir);
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < kAreas; ++i) {
        AreaDefinition d;
        d.setName("Area " + std::to_string(i));
        d.setListingPath("C:\\BBS\\LISTS\\AREA" + std::to_string(i) + ".BBS");
        d.setFilesPath("C:\\FILES\\AREA" + std::to_string(i) + "\\");
        bytes.insert(bytes.end(), d.bytes().begin(), d.bytes().end());
    }
    auto file =
        SharedFile::open(areaFilePath(dir), FileAccess::Write, FileShare::Exclusive, FileCreation::CreateOrTruncate);
    (void)file->write(bytes.data(), bytes.size());
    return dir;
}

// Reads QUARVEL.PRO whole and writes it durably to a file beside it that
// then replaces the copy: the floor under any all-or-nothing rewrite.
void plainReadWrite(const std::string& dir)
{
    auto in = SharedFile::open(areaFilePath(dir), FileAccess::Read, FileShare::DenyWrite);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(*in->length()));
    (void)in->read(bytes.data(), bytes.size());
    const std::string temp = systemFilePath(dir, "PLAIN.BIN");
    auto out = SharedFile::open(temp, FileAccess::Write, FileShare::Exclusive, FileCreation::CreateOrTruncate);
    (void)out->write(bytes.data(), bytes.size());
    (void)out->flush();
    (void)out->replace(systemFilePath(dir, "PLAIN.PRO"));
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget owner;
    owner.resize(480, 400);
    owner.show();
    const std::string dir = systemDir();
    AreaList list;
    NullProgress none;
    (void)loadAreaList(list, dir, none, CodePages::defaults());
    list.selectRange(0, list.count() - 1);
    GlobalEditValues values;
    values.substFilesPath = true;
    values.filesReplace = "C:\\FILES";
    values.filesWith = "D:\\ARCHIVE";
    values.copyLocal = TriState::On;
    values.freeDownload = TriState::Off;

    std::vector<double> plain;
    std::vector<double> pass;
    std::vector<double> bare;
    for (int round = 0; round < kRounds; ++round) {
        plain.push_back(millisecondsOf([&] { plainReadWrite(dir); }));
        pass.push_back(millisecondsOf([&] {
            // Shown from the first row (a pass this short shows none by
            // default), so that its painting and draining are in the figure.
            ui::CWorkingDlg progress(&owner, ui::ansiOnScreen(CodePages::defaults()), 0);
            if (!rewriteSelectedAreas(dir, list, values, progress).ok())
                std::fprintf(stderr, "the pass failed\n");
        }));
        bare.push_back(millisecondsOf([&] { (void)rewriteSelectedAreas(dir, list, values, none); }));
    }
    const double p = median(plain);
    const double g = median(pass);
    std::printf("%d areas, all selected, a substitution and two flags (median of %d):\n", kAreas, kRounds);
    std::printf("  plain read + write + flush + rename  %8.2f ms\n", p);
    std::printf("  pass, no window                      %8.2f ms  (%.2fx)\n", median(bare), median(bare) / p);
    std::printf("  pass under CWorkingDlg, shown        %8.2f ms  (%.2fx)\n", g, g / p);
    std::filesystem::remove_all(dir);
    return 0;
}
