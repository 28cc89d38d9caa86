// quarvel-demo: writes a demo BBS system directory (QUARVEL.PRO, FGROUPS.VK,
// listing files and file directories) with the same bytes on every run.
#include "DemoData.h"
#include "ListingWriter.h"
#include "areas/AreaDefinition.h"
#include "areas/AreaFile.h"
#include "areas/CodePage.h"
#include "areas/GroupDefinitions.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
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

// The board's files lie where a real board keeps them, in C:\VELKARAN\FILES,
// and the demo holds its drive C in the folder C: the drive map
// C=<demo>/C opens them. The CD-ROM area is on drive E:, which has no
// folder, as a disc that is not in the drive.
const fs::path kDriveC = "C";
const fs::path kFilesFolder = fs::path("VELKARAN") / "FILES";

// How the records spell the folders of the board's files.
enum class PathStyle {
    Dos,      // C:\VELKARAN\FILES\..., read through the drive map
    Relative, // C\VELKARAN\FILES\..., relative to the demo directory: the same
              // bytes on every system, for programs run in that directory
    Native,   // the Windows path of the demo's folder, where no map is used
};

struct StoredFolders {
    std::string files; // ends with a backslash
    std::string cdRom; // ends with a backslash
};

// The Windows path of a folder in the board's OEM code page, as the records
// store it, or nothing when a character of it has no place there.
std::optional<std::string> oemPathOf(const fs::path& folder, const CodePages& pages)
{
    const std::u8string utf8 = folder.u8string();
    const std::string text(utf8.begin(), utf8.end());
    std::string oem = pages.ansiToOem(pages.utf8ToAnsi(text));
    if (pages.ansiToUtf8(pages.oemToAnsi(oem)) != text)
        return std::nullopt;
    return oem;
}

std::optional<StoredFolders> storedFolders(PathStyle style, const fs::path& root, const CodePages& pages)
{
    switch (style) {
    case PathStyle::Native:
        if (const auto files = oemPathOf(root / kDriveC / kFilesFolder, pages))
            return StoredFolders{*files + "\\", "E:\\"};
        return std::nullopt;
    case PathStyle::Relative:
        return StoredFolders{"C\\VELKARAN\\FILES\\", "E\\"};
    case PathStyle::Dos:
        break;
    }
    return StoredFolders{"C:\\VELKARAN\\FILES\\", "E:\\"};
}

std::string lowered(std::string text)
{
    for (char& c : text)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
}

// A listing or file folder name as the disk has it.
std::string diskName(const DemoArea& area, const char* name)
{
    return (area.style & kDiskLowerCase) ? lowered(name) : std::string(name);
}

// A path as the record stores it: a DOS path of at most 79 bytes.
std::string storedPath(const StoredFolders& folders, const DemoArea& area, const std::string& name, bool folder)
{
    std::string text = ((area.style & kOnCdRom) ? folders.cdRom : folders.files) + name + (folder ? "\\" : "");
    if (area.style & kStoredLowerCase)
        text = lowered(text);
    if (text.size() > kAreaTextMaxLength)
        throw Failure{"path too long for an area record (79 bytes at most): " + text};
    return text;
}

bool isControlFile(const std::string& name)
{
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".CTL") == 0;
}

AreaDefinition makeArea(const DemoArea& area, const StoredFolders& folders, const CodePages& pages)
{
    AreaDefinition record;
    if (!area.name && !area.listing)
        return record; // a free slot, all zero
    record.setName(pages.ansiToOem(pages.utf8ToAnsi(area.name ? area.name : "Old Games Area")));
    if (!area.name)
        record.bytes()[AreaDefinition::Offsets::name] = 0; // deleted: the rest stays behind
    record.setListingPath(storedPath(folders, area, area.listing, false));
    record.setFilesPath(storedPath(folders, area, area.filesDir, !isControlFile(area.filesDir)));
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

void writeAreaFiles(const DemoArea& area, const fs::path& filesFolder, const StoredFolders& folders,
                    const CodePages& pages)
{
    if (!area.listing || (area.style & kOnCdRom))
        return;
    if (!(area.style & kMissing))
        writeFile(filesFolder / diskName(area, area.listing), renderListing(area, pages));
    if (isControlFile(area.filesDir)) {
        // A CD-ROM control file names the folder the disc's files are in.
        fs::create_directories(filesFolder / "CDROM" / "GARBO");
        writeFile(filesFolder / area.filesDir, folders.files + "CDROM\\GARBO\\\r\n");
    } else {
        fs::create_directories(filesFolder / diskName(area, area.filesDir));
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

// The records of every demo area, their paths in the folders given.
std::string areaRecords(const StoredFolders& folders, const CodePages& pages)
{
    std::string records;
    for (const DemoArea& area : demoAreas()) {
        const AreaRecordBytes bytes = encodeAreaDefinition(makeArea(area, folders, pages));
        records.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    return records;
}

int writeDemo(const fs::path& root, PathStyle style, bool force)
{
    const CodePages pages = CodePages::make(437, 1252);
    const fs::path filesFolder = root / kDriveC / kFilesFolder;
    const fs::path areaFile = root / std::string(kAreaFileName);
    if (fs::exists(areaFile) && !force) {
        std::cerr << "quarvel-demo: " << areaFile.string() << " exists; give --force to overwrite it\n";
        return 1;
    }
    std::optional<StoredFolders> folders = storedFolders(style, root, pages);
    std::string records;
    if (style == PathStyle::Native) {
        // The records keep 79 bytes of a path, in the board's code page:
        // a demo in a deep folder, or one named in letters the page does
        // not have, stores its paths relative to its directory instead.
        try {
            if (folders)
                records = areaRecords(*folders, pages);
        } catch (const Failure&) {
        }
        if (records.empty()) {
            style = PathStyle::Relative;
            folders = storedFolders(style, root, pages);
            std::cout << "quarvel-demo: the path of " << root.string()
                      << " does not fit an area record: its paths are stored relative to it\n";
        }
    }
    if (records.empty())
        records = areaRecords(*folders, pages);
    fs::create_directories(filesFolder);
    for (const DemoArea& area : demoAreas())
        writeAreaFiles(area, filesFolder, *folders, pages);
    writeFile(root / std::string(kGroupFileName), groupFileBytes(pages));
    writeFile(areaFile, records);
    std::cout << "quarvel-demo: wrote " << demoAreas().size() << " areas and " << demoGroups().size() << " groups to "
              << root.string() << "\n";
#ifdef _WIN32
    if (style == PathStyle::Dos)
        std::cout << "quarvel-demo: its paths name drive C: as a BBS's records do: C:\\VELKARAN must be "
                  << (root / kDriveC / "VELKARAN").string() << "\n";
#else
    if (style == PathStyle::Dos)
        std::cout << "quarvel-demo: its drive C is " << (root / kDriveC).string()
                  << ": set QUARVEL_DRIVES=C=" << (root / kDriveC).string() << "\n";
#endif
    else if (style == PathStyle::Relative)
        std::cout << "quarvel-demo: its paths are relative to " << root.string() << ": run the programs in it\n";
    return 0;
}

#ifdef _WIN32
// Windows opens stored paths as they are, with no drive map.
constexpr PathStyle kDefaultStyle = PathStyle::Native;
constexpr const char* kDefaultStyleText = "the paths of DIR as Windows names them";
#else
constexpr PathStyle kDefaultStyle = PathStyle::Dos;
constexpr const char* kDefaultStyleText = "DOS paths on drive C:, which is DIR/C through a drive map";
#endif

void printUsage(std::ostream& out)
{
    out << "Usage: quarvel-demo [--force] [--relative | --dos] DIR\n";
}

} // namespace

int main(int argc, char** argv)
{
    bool force = false;
    PathStyle style = kDefaultStyle;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--force") {
            force = true;
        } else if (arg == "--relative") {
            style = PathStyle::Relative;
        } else if (arg == "--dos") {
            style = PathStyle::Dos;
        } else if (arg == "-h" || arg == "--help") {
            printUsage(std::cout);
            std::cout
                << "Writes a demo Velkaran system directory to DIR. Its records hold " << kDefaultStyleText
                << ";\n"
                   "with --relative, DOS paths relative to DIR (C\\VELKARAN\\FILES\\...), the same bytes on "
                   "every system,\n"
                   "for programs run in DIR; with --dos, DOS paths on drive C: (C:\\VELKARAN\\FILES\\...) on every "
                   "system,\n"
                   "the board of a real BBS. --force overwrites its QUARVEL.PRO.\n";
            return 0;
        } else if (dir.empty() && !arg.empty() && arg[0] != '-') {
            dir = arg;
        } else {
            std::cerr << "quarvel-demo: unexpected argument '" << arg << "'\n";
            printUsage(std::cerr);
            return 2;
        }
    }
    if (dir.empty()) {
        printUsage(std::cerr);
        return 2;
    }
    try {
        return writeDemo(fs::absolute(dir).lexically_normal(), style, force);
    } catch (const Failure& failure) {
        std::cerr << "quarvel-demo: " << failure.message << "\n";
    } catch (const fs::filesystem_error& error) {
        std::cerr << "quarvel-demo: " << error.what() << "\n";
    }
    return 1;
}
