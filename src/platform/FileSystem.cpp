// The path operations that are the same on every system; the rest is in
// FileSystem_posix.cpp and FileSystem_win.cpp.
#include "platform/FileSystem.h"

#include <random>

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

std::string uniqueFileName(const std::string& path)
{
    static constexpr std::string_view kLetters = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device random;
    std::string part = ".";
    for (int i = 0; i < 8; ++i)
        part += kLetters[random() % kLetters.size()];
    std::size_t name = path.size();
    while (name > 0 && !isSeparator(path[name - 1]))
        --name;
    const std::size_t dot = path.rfind('.');
    const std::size_t at = dot == std::string::npos || dot <= name ? path.size() : dot;
    return path.substr(0, at) + part + path.substr(at);
}

} // namespace quarvel
