// The path operations that are the same on every system; the rest is in
// FileSystem_posix.cpp and FileSystem_win.cpp.
#include "platform/FileSystem.h"

namespace quarvel {

namespace {
// Windows takes either slash; on POSIX nativePath has already turned every
// backslash into a slash.
bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}
} // namespace

std::string siblingPath(const std::string& path, std::string_view fileName)
{
    std::size_t cut = path.size();
    while (cut > 0 && !isSeparator(path[cut - 1]))
        --cut;
    return path.substr(0, cut) + std::string(fileName);
}

std::string systemFilePath(std::string_view systemDir, std::string_view fileName)
{
    std::string path = nativePath(systemDir);
    if (path.empty() || !isSeparator(path.back()))
        path += kNativeSeparator;
    path += fileName;
    return path;
}

} // namespace quarvel
