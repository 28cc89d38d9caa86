// quarvel-demo: writes a demo BBS system directory (QUARVEL.PRO, FGROUPS.VK,
// listing files and file directories) with the same bytes on every run.
#include "DemoData.h"
#include "ListingWriter.h"
#include "areas/AreaDefinition.h"
#include "areas/AreaFile.h"
#include "areas/CodePage.h"
#include "areas/GroupDefinitions.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace fs = std::filesystem;
using namespace quarvel;
using namespace quarvel::demo;

namespace {

struct Failure {
    std::string message;
};

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file)
        throw Failure{"cannot write " + path.string()};
}

// With --relative every path is stored relative to the demo directory, in
// the DOS form (LISTINGS\BBSINFO.BBS): the same bytes on every system and in
// every folder, for the programs run in the demo directory.
bool g_relative = false;

// A path as the record stores it: at most 79 bytes. The absolute path when
// it fits, so that the demo works from any current directory; else the path
// relative to the demo directory (which then resolves when the programs run
// in it), so that a checkout in a deep folder still gets its demo.
std::string storedPath(const fs::path& path, const fs::path& root, bool directory)
{
    if (g_relative) {
        std::string text = path.lexically_relative(root).generic_string() + (directory ? "/" : "");
        std::replace(text.begin(), text.end(), '/', '\\');
        return text;
    }
    const std::string separator(1, static_cast<char>(fs::path::preferred_separator));
    std::string text = path.string() + (directory ? separator : "");
    if (text.size() <= kAreaTextMaxLength)
        return text;
    text = path.lexically_relative(root).string() + (directory ? separator : "");
    if (text.size() > kAreaTextMaxLength)
        throw Failure{"path too long for an area record (79 bytes at most): " + text};
    return text;
}

AreaDefinition makeArea(const DemoArea& area, const fs::path& root, const CodePages& pages)
{
    AreaDefinition record;
    if (!area.name && !area.listing)
        return record; // a free slot, all zero
    record.setName(pages.ansiToOem(pages.utf8ToAnsi(area.name ? area.name : "Old Games Area")));
    if (!area.name)
        record.bytes()[AreaDefinition::Offsets::name] = 0; // deleted: the rest stays behind
    record.setListingPath(storedPath(root / "LISTINGS" / area.listing, root, false));
    const std::string filesDir = area.filesDir;
    const bool controlFile = filesDir.size() > 4 && filesDir.compare(filesDir.size() - 4, 4, ".CTL") == 0;
    record.setFilesPath(storedPath(root / "FILES" / filesDir, root, !controlFile));
    record.setAccessLevel(area.accessLevel);
    record.setCopyLocal(area.copyLocal);
    record.setMaxFilesPerDay(area.maxFilesPerDay);
    record.setMaxKbPerDay(area.maxKbPerDay);
    record.setExcludeFromTops(area.excludeFromTops);
    record.setFreeDownload(area.freeDownload);
    for (std::size_t slot = 0; slot < kAreaGroupSlots; ++slot)
        record.setGroup(slot, area.groups[slot]);
    record.setAllGroups(area.allGroups);
    record.setMinAge(area.minAge);
    record.setDateFormat(area.dateFormat);
    return record;
}

void writeAreaFiles(const DemoArea& area, const fs::path& root, const CodePages& pages)
{
    if (!area.listing)
        return;
    if (!(area.style & kMissing))
        writeFile(root / "LISTINGS" / area.listing, renderListing(area, pages));
    const fs::path files = root / "FILES" / area.filesDir;
    if (files.extension() == ".CTL") {
        fs::create_directories(root / "FILES" / "CDROM" / "GARBO");
        writeFile(files, storedPath(root / "FILES" / "CDROM" / "GARBO", root, false) + "\r\n");
    } else {
        fs::create_directories(files);
    }
}

std::string groupFileBytes(const CodePages& pages)
{
    std::string bytes;
    for (const char* name : demoGroups()) {
        std::string record = name ? pages.ansiToOem(pages.utf8ToAnsi(name)) : std::string();
        record.resize(kGroupRecordSize, '\0'); // the name, its NUL, then zero padding
        bytes += record;
    }
    return bytes;
}

int writeDemo(const fs::path& root, bool force)
{
    const CodePages pages = CodePages::make(437, 1252);
    fs::create_directories(root / "LISTINGS");
    fs::create_directories(root / "FILES");
    const fs::path areaFile = root / std::string(kAreaFileName);
    if (fs::exists(areaFile) && !force) {
        std::cerr << "quarvel-demo: " << areaFile.string() << " exists; give --force to overwrite it\n";
        return 1;
    }
    std::string records;
    for (const DemoArea& area : demoAreas()) {
        const AreaRecordBytes bytes = encodeAreaDefinition(makeArea(area, root, pages));
        records.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        writeAreaFiles(area, root, pages);
    }
    writeFile(root / std::string(kGroupFileName), groupFileBytes(pages));
    writeFile(areaFile, records);
    std::cout << "quarvel-demo: wrote " << demoAreas().size() << " areas and " << demoGroups().size() << " groups to "
              << root.string() << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    bool force = false;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--force") {
            force = true;
        } else if (arg == "--relative") {
            g_relative = true;
        } else if (arg == "-h" || arg == "--help") {
            std::cout << "Usage: quarvel-demo [--force] [--relative] DIR\n"
                         "Writes a demo Velkaran system directory to DIR; --force overwrites its QUARVEL.PRO;\n"
                         "--relative stores its paths relative to DIR, for programs run in it.\n";
            return 0;
        } else if (dir.empty() && !arg.empty() && arg[0] != '-') {
            dir = arg;
        } else {
            std::cerr << "quarvel-demo: unexpected argument '" << arg
                      << "'\nUsage: quarvel-demo [--force] [--relative] DIR\n";
            return 2;
        }
    }
    if (dir.empty()) {
        std::cerr << "Usage: quarvel-demo [--force] [--relative] DIR\n";
        return 2;
    }
    try {
        return writeDemo(fs::absolute(dir).lexically_normal(), force);
    } catch (const Failure& failure) {
        std::cerr << "quarvel-demo: " << failure.message << "\n";
    } catch (const fs::filesystem_error& error) {
        std::cerr << "quarvel-demo: " << error.what() << "\n";
    }
    return 1;
}
