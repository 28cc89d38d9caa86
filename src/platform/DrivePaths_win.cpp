// Stored paths on Windows: they open as stored (a drive letter, a share or a
// relative path is Windows's own), with no map and no case-blind lookup, as
// the file system finds names without regard to case. Their bytes are
// characters of the board's OEM code page, made the UTF-8 of the platform
// layer's paths.
#include "platform/DrivePaths.h"

#include "platform/DrivePathsText.h"
#include "platform/FileSystem.h"

#include <algorithm>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace quarvel {

using namespace drive_paths;

bool drive_paths::isAbsoluteFolder(std::string_view folder)
{
    return folder.size() >= 3 && isLetter(folder[0]) && folder[1] == ':' && isSeparator(folder[2]);
}

namespace {

// The stored bytes as UTF-8: through the page given, else the system's
// own OEM code page.
std::string hostPathOf(std::string_view stored, const char16_t* oemCharacters)
{
    if (std::all_of(stored.begin(), stored.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(stored);
    std::wstring wide;
    if (oemCharacters != nullptr) {
        for (const char c : stored)
            wide += static_cast<wchar_t>(oemCharacters[static_cast<unsigned char>(c)]);
    } else {
        const int n = MultiByteToWideChar(CP_OEMCP, 0, stored.data(), static_cast<int>(stored.size()), nullptr, 0);
        wide.resize(static_cast<std::size_t>(n));
        MultiByteToWideChar(CP_OEMCP, 0, stored.data(), static_cast<int>(stored.size()), wide.data(), n);
    }
    return utf8Path(wide);
}

} // namespace

ResolvedPath PathResolver::resolve(std::string_view stored, LastName)
{
    return {hostPathOf(stored, m_oemCharacters), PathProblem::None, {}};
}

std::optional<std::string> PathResolver::storedPathOf(std::string_view hostPath)
{
    std::string stored(hostPath);
    std::replace(stored.begin(), stored.end(), '/', '\\');
    return stored;
}

} // namespace quarvel
