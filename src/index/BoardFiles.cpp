#include "index/BoardFiles.h"

#include "areas/AreaFile.h"
#include "areas/AreaVersions.h"
#include "areas/GroupDefinitions.h"
#include "index/FileIndexEntry.h"
#include "platform/FileSystem.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace quarvel {

namespace {

constexpr std::array kBoardFileNames = {kAreaFileName, kAreaTempFileName, kGroupFileName, kIndexFileName,
                                        kIndexTempFileName};
// How a kept version is named to the user.
constexpr std::string_view kAreaVersionsName = "kept version of QUARVEL.PRO (QUARVEL.Pnn)";

bool sameNameCaseBlind(std::string_view a, std::string_view b)
{
    auto capital = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (capital(a[i]) != capital(b[i]))
            return false;
    }
    return true;
}

// Whether both name one file or folder that exists; false when either cannot be looked at.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

// Where a write through path lands: the file a symbolic link there points
// to, also when that file is not there yet.
std::filesystem::path writtenPath(const std::string& path)
{
    const std::filesystem::path at = fileSystemPath(path);
    std::error_code error;
    if (!std::filesystem::is_symlink(at, error) || std::filesystem::exists(at, error))
        return fileSystemPath(linkTarget(path));
    const std::filesystem::path to = std::filesystem::read_symlink(at, error);
    return error || to.is_absolute() ? to : at.parent_path() / to;
}

} // namespace

std::optional<std::string_view> boardFileAt(std::string_view systemDir, const std::string& path)
{
    const std::filesystem::path target = writtenPath(path);
    // The folder the write would go to: a relative name's is the current one.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const bool inSystemDir = sameFile(folder, fileSystemPath(nativePath(systemDir)));
    for (std::string_view name : kBoardFileNames) {
        if (inSystemDir && sameNameCaseBlind(target.filename().string(), name))
            return name;
        if (sameFile(target, fileSystemPath(systemFilePath(systemDir, name))))
            return name;
    }
    // A version written over would no longer be the file it was.
    const std::string filename = target.filename().string();
    if (inSystemDir && (areaVersionNumberOf(filename) || sameNameCaseBlind(filename, kAreaVersionTempFileName)))
        return kAreaVersionsName;
    for (const AreaVersion& version : listAreaVersions(systemDir)) {
        if (sameFile(target, fileSystemPath(version.path)))
            return kAreaVersionsName;
    }
    return std::nullopt;
}

} // namespace quarvel
