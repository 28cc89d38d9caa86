/*
 * Turns a folder tree into area records, one for each folder where a listing file is found and its
 * paths fit. The start folder is made absolute and checked against the drive map before the walk
 * begins, so a failure returns no partial result. The walk keeps its own stack of pending folders,
 * lists each one, and converts the paths to stored form and then to OEM bytes. A folder that
 * yields no area is counted instead and the walk goes on; the closing message is built from those
 * counts.
 */
#include "editor/FolderAreas.h"

#include "areas/OemHostNames.h"
#include "platform/FileSystem.h"
#include "res/Texts.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace quarvel {

namespace {

namespace fs = std::filesystem;

char capital(char c)
{
    // Only a to z change; bytes of accented or multibyte characters stay as they are, so names
    // differing in the case of such letters do not match.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string capitals(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), capital);
    return out;
}

// Names in the order DOS tools list them: by their capitals, ties by bytes.
bool caseBlindBefore(const std::string& a, const std::string& b)
{
    const std::string ca = capitals(a);
    const std::string cb = capitals(b);
    return ca != cb ? ca < cb : a < b;
}

std::string hostName(const fs::path& name)
{
#ifdef _WIN32
    return utf8Path(name.wstring());
#else
    return name.string();
#endif
}

std::string joined(const std::string& folder, const std::string& name)
{
    // A root such as "C:/" already ends in a separator, and a second one is not added.
    if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\'))
        return folder + name;
    return folder + '/' + name;
}

struct Listed {
    std::vector<std::string> subfolders; // in folder order
    std::optional<std::string> listing;  // the listing's name as the folder spells it
    bool readable = true;
};

Listed listFolder(const std::string& folder, std::string_view listingName)
{
    Listed listed;
    std::error_code error;
    fs::directory_iterator it(fileSystemPath(folder), error);
    if (error) {
        listed.readable = false;
        return listed;
    }
    const std::string wanted = capitals(listingName);
    // A failed increment makes the iterator equal to end, so the loop stops and the error is seen
    // only after it; names gathered until then are kept.
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        const std::string name = hostName(it->path().filename());
        std::error_code statusError;
        // The link itself is looked at here, so a link to a folder is not a directory and is never
        // walked. The regular-file test below does follow links, so a linked listing counts.
        const fs::file_status status = it->symlink_status(statusError);
        if (statusError)
            continue;
        if (fs::is_directory(status)) {
            listed.subfolders.push_back(name);
        } else if (capitals(name) == wanted && it->is_regular_file(statusError)) {
            // A folder that holds FILES.BBS beside files.bbs: the spelling asked for first.
            if (!listed.listing || name == listingName)
                listed.listing = name;
        }
    }
    if (error)
        listed.readable = false;
    std::sort(listed.subfolders.begin(), listed.subfolders.end(), caseBlindBefore);
    return listed;
}

std::string lastName(std::string folder)
{
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    const std::size_t slash = folder.find_last_of("/\\");
    std::string name = slash == std::string::npos ? folder : folder.substr(slash + 1);
    // "C:/" has been trimmed to "C:" by now, while "C:/BBS/" gives "BBS".
    if (name.size() == 2 && name[1] == ':')
        return folder; // a drive's root: its letter names it
    return name;
}

// The folder as an absolute path without a separator at its end, as the
// drive map's folders are written.
std::string absoluteFolder(const std::string& folder)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(fileSystemPath(folder), error);
    if (error)
        return folder;
    std::string path = hostName(absolute.lexically_normal());
    // "C:\" keeps its separator, because "C:" alone means the current folder of that drive.
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\') && !(path.size() == 3 && path[1] == ':'))
        path.pop_back();
    return path;
}

} // namespace

Result<FolderAreas> collectFolderAreas(const AreaFolderChoice& choice, PathResolver& paths, const CodePages& pages)
{
    if (!isDirectory(choice.folder))
        return Status::failure(texts::folderNotAFolder(choice.folder));
    const std::string top = absoluteFolder(choice.folder);
    if (!paths.storedPathOf(top))
        return Status::failure(texts::folderOutsideDriveMap(top));
    const OemHostNames oem(pages);
    FolderAreas found;
    // Depth first without recursion: a tree as deep as the disk allows.
    std::vector<std::string> pending{top};
    while (!pending.empty()) {
        const std::string folder = std::move(pending.back());
        pending.pop_back();
        Listed listed = listFolder(folder, choice.listingName);
        if (!listed.readable)
            ++found.unreadable;
        // The stack hands out its last entry first: for subfolders A and B, B is pushed before A,
        // so A and its whole tree come before B.
        for (auto sub = listed.subfolders.rbegin(); sub != listed.subfolders.rend(); ++sub)
            pending.push_back(joined(folder, *sub));
        if (!listed.listing) {
            // A folder that could not be fully read is not also counted as lacking a listing.
            if (listed.readable)
                ++found.withoutListing;
            continue;
        }
        const auto listingPath = paths.storedPathOf(joined(folder, *listed.listing));
        auto filesPath = paths.storedPathOf(folder);
        if (filesPath && filesPath->back() != '\\')
            *filesPath += '\\';
        const auto listingOem = listingPath ? oem.exact(*listingPath) : std::nullopt;
        const auto filesOem = filesPath ? oem.exact(*filesPath) : std::nullopt;
        // Lengths are measured after conversion, in the OEM bytes the record stores, and the files
        // path includes its added backslash.
        if (!listingOem || !filesOem || listingOem->size() > kAreaTextMaxLength ||
            filesOem->size() > kAreaTextMaxLength) {
            ++found.unnamed;
            continue;
        }
        AreaDefinition area;
        area.setName(oem.lookAlike(lastName(folder)));
        area.setListingPath(*listingOem);
        area.setFilesPath(*filesOem);
        area.setCopyLocal(choice.cdRom ? 1 : 0);
        found.areas.push_back(area);
    }
    return found;
}

std::string folderAreasAdded(const FolderAreas& found, std::string_view folder, std::string_view listingName)
{
    // The unreadable count can overlap the areas: a folder whose listing was found before reading
    // failed adds to both.
    return texts::folderAreasAdded(found.areas.size(), folder, static_cast<std::uint64_t>(found.withoutListing),
                                   listingName, static_cast<std::uint64_t>(found.unnamed),
                                   static_cast<std::uint64_t>(found.unreadable));
}

} // namespace quarvel
