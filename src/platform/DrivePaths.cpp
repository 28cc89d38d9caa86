#include "platform/DrivePaths.h"

#include "platform/FileSystem.h"

#include <algorithm>

#ifndef _WIN32
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace quarvel {

namespace {

char capital(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string capitals(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), capital);
    return out;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isAbsoluteFolder(std::string_view folder)
{
#ifdef _WIN32
    return folder.size() >= 3 && isLetter(folder[0]) && folder[1] == ':' && (folder[2] == '\\' || folder[2] == '/');
#else
    return !folder.empty() && folder.front() == '/';
#endif
}

// "C", "C:" -> "C:"; "\\SERVER\FILES" (a server and at least a share) ->
// itself in capitals, without a backslash at its end; else nothing.
std::optional<std::string> keyOf(std::string_view key)
{
    if ((key.size() == 1 || (key.size() == 2 && key[1] == ':')) && isLetter(key[0]))
        return std::string(1, capital(key[0])) + ":";
    if (key.size() < 3 || key.substr(0, 2) != "\\\\")
        return std::nullopt;
    while (key.size() > 2 && key.back() == '\\')
        key.remove_suffix(1);
    const std::string_view server = key.substr(2, key.find('\\', 2) - 2);
    if (server.empty() || key.size() <= 2 + server.size() + 1)
        return std::nullopt; // no share after the server
    return capitals(key);
}

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

} // namespace

Result<DriveMap> DriveMap::parse(std::string_view text)
{
    DriveMap map;
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        const std::string_view pair = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (pair.empty())
            continue;
        auto bad = [&](const char* why) {
            return Status::failure("bad drive map pair \"" + std::string(pair) + "\": " + why);
        };
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            return bad("it has no '='");
        const std::string_view key = trimmed(pair.substr(0, equals));
        std::string_view folder = trimmed(pair.substr(equals + 1));
        if (key.empty())
            return bad("the drive or share before '=' is empty");
        if (folder.empty())
            return bad("the folder after '=' is empty");
        const auto mapped = keyOf(key);
        if (!mapped)
            return bad("a drive is a letter (C or C:), a share is \\\\SERVER\\SHARE");
        if (!isAbsoluteFolder(folder))
            return bad("the folder is not an absolute path");
        while (folder.size() > 1 && isSeparator(folder.back()))
            folder.remove_suffix(1);
        // A key given twice: the last one holds, as in any settings file.
        std::erase_if(map.m_mappings, [&](const DriveMapping& m) { return m.key == *mapped; });
        map.m_mappings.push_back({*mapped, std::string(folder)});
    }
    return map;
}

const DriveMapping* DriveMap::mappingOf(std::string_view stored, std::size_t& taken) const
{
    const DriveMapping* best = nullptr;
    for (const DriveMapping& m : m_mappings) {
        if (stored.size() < m.key.size() || capitals(stored.substr(0, m.key.size())) != m.key)
            continue;
        // A share ends at a backslash or with the path: \\S\FILES is no
        // prefix of \\S\FILESNEW.
        const bool share = m.key.front() == '\\';
        if (share && stored.size() > m.key.size() && !isSeparator(stored[m.key.size()]))
            continue;
        if (best == nullptr || m.key.size() > best->key.size())
            best = &m;
    }
    taken = best ? best->key.size() : 0;
    return best;
}

#ifdef _WIN32

ResolvedPath PathResolver::resolve(std::string_view stored, LastName)
{
    return {std::string(stored), PathProblem::None, {}};
}

std::optional<std::string> PathResolver::storedPathOf(std::string_view) const
{
    return std::nullopt;
}

const PathResolver::Folder& PathResolver::folder(const std::string& path)
{
    return m_folders[path];
}

ResolvedPath PathResolver::lookUp(std::string base, std::string_view, LastName)
{
    return {std::move(base), PathProblem::None, {}};
}

PathResolver::FoundFolder PathResolver::findFolder(std::string base, std::string_view)
{
    return {{std::move(base), PathProblem::None, {}}, true, nullptr};
}

#else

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

bool onDriveOrShare(std::string_view stored)
{
    return (stored.size() >= 2 && isLetter(stored[0]) && stored[1] == ':') ||
           (stored.size() > 2 && stored.substr(0, 2) == "\\\\");
}

} // namespace

ResolvedPath PathResolver::resolve(std::string_view stored, LastName last)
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

using NamesByCapitals = std::unordered_map<std::string, std::vector<std::string>>;

// What stands for name in the folder at path with these names.
struct NameMatch {
    std::string_view name; // the name to take; empty when ambiguous
    bool missing = false;  // nothing matches: name as spelled, for the open to fail
    std::string ambiguity; // why none is taken
};

NameMatch matchName(const NamesByCapitals& names, std::string_view name, const std::string& path)
{
    const auto found = names.find(capitals(name));
    if (found == names.end())
        return {name, true, {}};
    const std::vector<std::string>& matches = found->second;
    if (matches.size() == 1 || std::find(matches.begin(), matches.end(), name) != matches.end())
        return {matches.size() == 1 ? std::string_view(matches.front()) : name, false, {}}; // an exact match wins
    std::string reason = std::string(name) + " is ambiguous in " + (path.empty() ? "." : path) + ":";
    for (std::size_t i = 0; i < matches.size(); ++i)
        reason += (i == 0 ? " " : ", ") + matches[i];
    return {{}, false, reason};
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
        const NameMatch match = matchName(folderFound.names->byCapitals, last, path);
        if (!match.ambiguity.empty())
            return {{}, PathProblem::Ambiguous, match.ambiguity};
        appendName(path, match.name);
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
        const NameMatch match = matchName(folder(path).byCapitals, name, path);
        if (!match.ambiguity.empty())
            return {{{}, PathProblem::Ambiguous, match.ambiguity}, false, nullptr};
        appendName(path, match.name);
        if (match.missing) {
            // Nothing of that name: the rest as spelled, for the open to fail.
            while (!rest.empty()) {
                if (const std::string_view next = takeName(rest); !next.empty())
                    appendName(path, next);
            }
            return {{path, PathProblem::None, {}}, false, nullptr};
        }
    }
    return {{path, PathProblem::None, {}}, true, nullptr};
}

std::optional<std::string> PathResolver::storedPathOf(std::string_view hostPath) const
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
    std::string rest(hostPath.substr(std::min(best->folder.size(), hostPath.size())));
    std::replace(rest.begin(), rest.end(), '/', '\\');
    if (rest.empty() || rest.front() != '\\')
        rest.insert(rest.begin(), '\\');
    return best->key + capitals(rest);
}

#endif

} // namespace quarvel
