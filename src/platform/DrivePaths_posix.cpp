// Stored paths resolved on POSIX: through the drive map, each name found
// without regard to ASCII case where it is not spelled as on disk.
#include "platform/DrivePaths.h"

#include "platform/DrivePathsText.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace quarvel {

using namespace drive_paths;

bool drive_paths::isAbsoluteFolder(std::string_view folder)
{
    return !folder.empty() && folder.front() == '/';
}

namespace {

// The problem of a stored path on a drive or share the map does not name.
ResolvedPath unmapped(std::string_view stored)
{
    if (stored.size() >= 2 && isLetter(stored[0]) && stored[1] == ':')
        return {{}, PathProblem::DriveUnmapped, "drive " + capitals(stored.substr(0, 2)) + " is not mapped"};
    // The server and its share: \\SERVER\FILES of \\SERVER\FILES\NEW.
    std::size_t end = stored.find('\\', 2);
    end = end == std::string_view::npos ? stored.size() : stored.find('\\', end + 1);
    return {{}, PathProblem::DriveUnmapped, "share " + capitals(stored.substr(0, end)) + " is not mapped"};
}

bool pathExists(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

bool onDriveOrShare(std::string_view stored)
{
    return (stored.size() >= 2 && isLetter(stored[0]) && stored[1] == ':') ||
           (stored.size() > 2 && stored.substr(0, 2) == "\\\\");
}

} // namespace

ResolvedPath PathResolver::resolve(std::string_view asStored, LastName last)
{
    // Before the map: "C:\\..\\X" is C:\\X, never a folder beside the drive's.
    const std::string stored = dosDotsResolved(asStored);
    const bool oem = std::any_of(stored.begin(), stored.end(), [](char c) { return (c & 0x80) != 0; });
    if (!oem || m_oemCharacters == nullptr)
        return resolveBytes(stored, last);
    // The BBS names its files in its OEM page: a disk in UTF-8 (a copy, a
    // share) has them in the characters of those bytes, a DOS disk mounted
    // as it is has the bytes themselves.
    std::string characters;
    for (const char c : stored)
        appendUtf8(characters, m_oemCharacters[static_cast<unsigned char>(c)]);
    ResolvedPath named = resolveBytes(characters, last);
    if (named.ok() && pathExists(named.path))
        return named;
    ResolvedPath raw = resolveBytes(stored, last);
    return raw.ok() && pathExists(raw.path) ? raw : named;
}

ResolvedPath PathResolver::resolveBytes(std::string_view stored, LastName last)
{
    std::size_t taken = 0;
    if (const DriveMapping* m = m_map.mappingOf(stored, taken))
        return lookUp(m->folder, stored.substr(taken), last);
    if (onDriveOrShare(stored))
        return unmapped(stored);
    if (!stored.empty() && isSeparator(stored.front()))
        return lookUp("/", stored, last);
    return lookUp("", stored, last);
}

const PathResolver::Folder& PathResolver::folder(const std::string& path)
{
    Folder& f = m_folders[path];
    if (f.listed)
        return f;
    f.listed = true;
    DIR* dir = opendir(path.empty() ? "." : path.c_str());
    if (dir == nullptr)
        return f; // not listable: names are taken as spelled
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            f.byCapitals[capitals(name)].emplace_back(name);
    }
    closedir(dir);
    for (auto& [key, names] : f.byCapitals)
        std::sort(names.begin(), names.end()); // the same order on every system
    return f;
}

namespace {

void appendName(std::string& path, std::string_view name)
{
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += name;
}

// The next name of rest, which is then what follows it.
std::string_view takeName(std::string_view& rest)
{
    std::size_t end = 0;
    while (end < rest.size() && !isSeparator(rest[end]))
        ++end;
    const std::string_view name = rest.substr(0, end);
    rest = rest.substr(std::min(end + 1, rest.size()));
    return name;
}

} // namespace

// base: a folder taken as it is ("" the current one); rest: the stored names
// below it, separated by either slash. The folder part is found once for
// every path that shares it; then the last name in it.
ResolvedPath PathResolver::lookUp(std::string base, std::string_view rest, LastName lastName)
{
    std::size_t cut = rest.size();
    while (cut > 0 && !isSeparator(rest[cut - 1]))
        --cut;
    const std::string_view last = rest.substr(cut);
    std::string key = base;
    key += '\0';
    key += rest.substr(0, cut);
    auto at = m_found.find(key);
    if (at == m_found.end())
        at = m_found.emplace(std::move(key), findFolder(std::move(base), rest.substr(0, cut))).first;
    FoundFolder& folderFound = at->second;
    if (!folderFound.found.ok())
        return folderFound.found;
    std::string path = folderFound.found.path;
    const bool plain = last.empty() || last == "." || last == "..";
    if (!plain && folderFound.names == nullptr && folderFound.exists && lastName == LastName::CaseBlind)
        folderFound.names = &folder(path);
    if (plain || folderFound.names == nullptr) {
        appendName(path, last);
    } else {
        const auto names = folderFound.names->byCapitals.find(capitals(last));
        if (names == folderFound.names->byCapitals.end() ||
            std::find(names->second.begin(), names->second.end(), last) != names->second.end()) {
            appendName(path, last); // an exact match wins; nothing there: as spelled, for the open to fail
        } else if (names->second.size() == 1) {
            appendName(path, names->second.front());
        } else {
            std::string reason = std::string(last) + " is ambiguous in " + (path.empty() ? "." : path) + ":";
            for (std::size_t i = 0; i < names->second.size(); ++i)
                reason += (i == 0 ? " " : ", ") + names->second[i];
            return {{}, PathProblem::Ambiguous, reason};
        }
    }
    if (path.empty())
        path = ".";
    return {path, PathProblem::None, {}};
}

PathResolver::FoundFolder PathResolver::findFolder(std::string base, std::string_view rest)
{
    std::string path = base;
    // Most folders are spelled as on disk: one look, and no folder listed.
    for (std::string_view names = rest; !names.empty();) {
        if (const std::string_view name = takeName(names); !name.empty())
            appendName(path, name);
    }
    struct stat st {};
    if (path.empty() || (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
        return {{path, PathProblem::None, {}}, true, nullptr};
    path = std::move(base);
    while (!rest.empty()) {
        const std::string_view name = takeName(rest);
        if (name.empty())
            continue;
        if (name == "." || name == "..") {
            appendName(path, name);
            continue;
        }
        const Folder& here = folder(path);
        const auto found = here.byCapitals.find(capitals(name));
        if (found == here.byCapitals.end()) {
            // Nothing of that name: the rest as spelled, for the open to fail.
            appendName(path, name);
            while (!rest.empty()) {
                if (const std::string_view next = takeName(rest); !next.empty())
                    appendName(path, next);
            }
            return {{path, PathProblem::None, {}}, false, nullptr};
        }
        const std::vector<std::string>& names = found->second;
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            appendName(path, name); // an exact match wins
        } else if (names.size() == 1) {
            appendName(path, names.front());
        } else {
            std::string reason = std::string(name) + " is ambiguous in " + (path.empty() ? "." : path) + ":";
            for (std::size_t i = 0; i < names.size(); ++i)
                reason += (i == 0 ? " " : ", ") + names[i];
            return {{{}, PathProblem::Ambiguous, reason}, false, nullptr};
        }
    }
    return {{path, PathProblem::None, {}}, true, nullptr};
}

std::optional<std::string> PathResolver::storedPathOf(std::string_view hostPath)
{
    const DriveMapping* best = nullptr;
    for (const DriveMapping& m : m_map.mappings()) {
        const std::string_view folder = m.folder;
        const bool under = hostPath.substr(0, folder.size()) == folder &&
                           (hostPath.size() == folder.size() || folder == "/" || hostPath[folder.size()] == '/');
        if (under && (best == nullptr || folder.size() > best->folder.size()))
            best = &m;
    }
    if (best == nullptr)
        return std::nullopt;
    std::string_view rest = hostPath.substr(std::min(best->folder.size(), hostPath.size()));
    std::string stored = best->key;
    std::string folderSoFar = best->folder;
    while (!rest.empty()) {
        const std::string_view name = takeName(rest);
        if (name.empty())
            continue;
        // Capitals only where the case-blind lookup gives this very name back.
        const std::string capital = capitals(name);
        const auto& byCapitals = folder(folderSoFar).byCapitals;
        const auto same = byCapitals.find(capital);
        const bool alone = same != byCapitals.end() && same->second.size() == 1 && same->second.front() == name;
        stored += '\\';
        stored += alone || name == "." || name == ".." ? capital : std::string(name);
        appendName(folderSoFar, name);
    }
    if (stored == best->key)
        stored += '\\';
    return stored;
}

} // namespace quarvel
