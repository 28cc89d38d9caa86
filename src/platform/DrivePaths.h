#pragma once
// The DOS paths a board's records hold (C:\BBS\FILES\AREA1.BBS,
// \\SERVER\FILES\NEW) made host paths: the drive map names the folder that
// stands for each drive letter or share, and the resolver turns a stored
// path into the path to open, finding names without regard to ASCII case as
// DOS does. On Windows paths open as stored and the map is not used. Their
// bytes are read in the board's OEM code page, as the BBS names its files:
// on Windows always, on POSIX first (a disk that names files in UTF-8), then
// as the bytes themselves (a DOS disk mounted as it is).
#include "platform/Result.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quarvel {

// The environment variable and the settings entry ([Paths] Drives) of the map.
inline constexpr std::string_view kDriveMapVariable = "QUARVEL_DRIVES";

struct DriveMapping {
    std::string key;    // "C:" or a share "\\SERVER\FILES", in capitals
    std::string folder; // absolute, without a separator at its end (but "/")
};

class DriveMap {
public:
    DriveMap() = default;
    // KEY=FOLDER pairs separated by ';': KEY a drive letter ("C" or "C:") or a
    // share prefix ("\\SERVER\FILES"), both case-blind; FOLDER an absolute
    // path. "C=/srv/dos/c;\\SERVER\FILES=/mnt/files". A bad pair fails,
    // naming it.
    static Result<DriveMap> parse(std::string_view text);

    bool empty() const { return m_mappings.empty(); }
    const std::vector<DriveMapping>& mappings() const { return m_mappings; }
    // The mapping of the letter or the longest share that begins stored, or
    // none; taken: the length of stored the key stands for.
    const DriveMapping* mappingOf(std::string_view stored, std::size_t& taken) const;

private:
    std::vector<DriveMapping> m_mappings;
};

// No map at all: paths open as stored (backslashes made slashes).
inline const DriveMap kNoDriveMap{};

enum class PathProblem {
    None,
    DriveUnmapped, // a drive letter or share that the map does not name
    Ambiguous,     // a name that matches two or more names differing only in case
};

struct ResolvedPath {
    std::string path; // the host path to open; empty unless problem is None
    PathProblem problem = PathProblem::None;
    std::string reason; // "drive E: is not mapped", or which names are ambiguous
    bool ok() const { return problem == PathProblem::None; }
};

// Resolves stored paths through a map. The folders it lists to find names
// case-blind are kept for its lifetime (one index build, one check): make a
// new one to see the disk anew.
class PathResolver {
public:
    PathResolver() = default;
    // oemCharacters: the 256 characters of the board's OEM code page, that
    // a stored path's bytes stand for where the system names files in
    // Unicode (Windows) or UTF-8 (POSIX: looked for first, then the bytes
    // as they are); none: on Windows the system's own OEM code page, on
    // POSIX the bytes alone.
    explicit PathResolver(DriveMap map, const char16_t* oemCharacters = nullptr)
        : m_map(std::move(map)), m_oemCharacters(oemCharacters)
    {
    }

    const DriveMap& map() const { return m_map; }

    // The host path stored names. A mapped letter or share opens under its
    // folder; an unmapped one is a problem; a path without either keeps its
    // form (backslashes become slashes; relative stays relative, to the
    // current directory). Where a name on the way does not exist as
    // spelled, the one name of its folder that matches it case-blind is
    // taken; an exact match wins; two or more is a problem. A path to
    // nothing is given as spelled: opening it says so.
    //
    // LastName::AsSpelledUnlessKnown: the last name is taken as spelled
    // unless the names of its folder are known already (from an earlier
    // path in it). For a caller that opens the path and, only when that
    // fails, resolves it again case-blind: a board whose paths match the
    // disk then costs no folder listing, and one whose case differs costs
    // one failed open per folder.
    enum class LastName { CaseBlind, AsSpelledUnlessKnown };
    ResolvedPath resolve(std::string_view stored, LastName last = LastName::CaseBlind);

    // The stored form of a host path under a mapped folder: the letter or
    // share, then the rest with backslashes, in capitals, as the path boxes
    // take them; but a name whose capitals would lead elsewhere (its folder
    // holds NEW.BBS beside new.bbs, or cannot be listed) keeps its case.
    // Nothing outside every mapped folder, which the BBS cannot reach. On
    // Windows, where paths open as stored, the path itself.
    std::optional<std::string> storedPathOf(std::string_view hostPath);

private:
    struct Folder {
        bool listed = false;
        // Each name of the folder under its capitals.
        std::unordered_map<std::string, std::vector<std::string>> byCapitals;
    };
    // A folder of stored paths as found: most listings share a few, so
    // each is looked up once.
    struct FoundFolder {
        ResolvedPath found;
        bool exists = true;            // false: not there; the rest is spelled as stored
        const Folder* names = nullptr; // its names, once listed
    };
    const Folder& folder(const std::string& path);
    ResolvedPath resolveBytes(std::string_view stored, LastName last);
    ResolvedPath lookUp(std::string base, std::string_view rest, LastName last);
    FoundFolder findFolder(std::string base, std::string_view rest);

    DriveMap m_map;
    const char16_t* m_oemCharacters = nullptr;
    std::unordered_map<std::string, Folder> m_folders;
    std::unordered_map<std::string, FoundFolder> m_found; // by base and stored folder
};

} // namespace quarvel
