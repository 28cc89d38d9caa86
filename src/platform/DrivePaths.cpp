// The drive map, the same on every system; each system resolves stored
// paths in its own file (DrivePaths_posix.cpp, DrivePaths_win.cpp).
#include "platform/DrivePaths.h"

#include "platform/DrivePathsText.h"

namespace quarvel {

using namespace drive_paths;

namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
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

std::string drive_paths::dosDotsResolved(std::string_view stored)
{
    // The root the names hang from, kept as stored.
    std::size_t rootEnd = 0;
    if (stored.size() >= 2 && isLetter(stored[0]) && stored[1] == ':') {
        // "C:..\X" climbs from the drive's current folder, which no stored
        // path knows: its root stands for it, as the map's folder does.
        rootEnd = stored.size() > 2 && isSeparator(stored[2]) ? 3 : 2;
    } else if (stored.size() > 2 && isSeparator(stored[0]) && isSeparator(stored[1])) {
        std::size_t end = 2; // past the server and its share
        for (int names = 0; names < 2 && end < stored.size(); ++names) {
            while (end < stored.size() && !isSeparator(stored[end]))
                ++end;
            if (names == 0 && end < stored.size())
                ++end;
        }
        rootEnd = end < stored.size() ? end + 1 : end;
    } else if (!stored.empty() && isSeparator(stored[0])) {
        rootEnd = 1;
    }
    const bool rooted = rootEnd > 0;
    std::vector<std::string_view> names;
    for (std::size_t at = rootEnd; at < stored.size();) {
        std::size_t end = at;
        while (end < stored.size() && !isSeparator(stored[end]))
            ++end;
        const std::string_view name = stored.substr(at, end - at);
        at = end + 1;
        if (name.empty() || name == ".")
            continue;
        if (name != "..")
            names.push_back(name);
        else if (!names.empty() && names.back() != "..")
            names.pop_back();
        else if (!rooted)
            names.push_back(name);
    }
    std::string out(stored.substr(0, rootEnd));
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            out += '\\';
        out += names[i];
    }
    if (!names.empty() && isSeparator(stored.back()))
        out += '\\';
    return out;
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

} // namespace quarvel
