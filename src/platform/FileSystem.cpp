#include "platform/FileSystem.h"

#include "platform/SharedFile.h"

#include <string>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quarvel {

namespace {
// Windows takes either slash; on POSIX nativePath has already turned every
// backslash into a slash.
bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}
constexpr char kSeparator =
#ifdef _WIN32
    '\\';
#else
    '/';
#endif
} // namespace

std::string nativePath(std::string_view stored)
{
    std::string path(stored);
#ifndef _WIN32
    for (char& c : path)
        c = c == '\\' ? '/' : c; // a select, which the compiler does a vector at a time
#endif
    return path;
}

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
        path += kSeparator;
    path += fileName;
    return path;
}

#ifdef _WIN32

std::wstring widePath(const std::string& utf8)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

bool isDirectory(const std::string& path)
{
    const DWORD a = GetFileAttributesW(widePath(path).c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool fileExists(const std::string& path)
{
    const DWORD a = GetFileAttributesW(widePath(path).c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool isRegularFile(const std::string& path)
{
    const DWORD a = GetFileAttributesW(widePath(path).c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

bool fileMissing(const std::string& path)
{
    if (GetFileAttributesW(widePath(path).c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD code = GetLastError();
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

Status replaceFile(const std::string& source, const std::string& target)
{
    if (!MoveFileExW(widePath(source).c_str(), widePath(target).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Status::failure(fileErrorText("replace", target, "error " + std::to_string(GetLastError())));
    return Status::success();
}

std::string linkTarget(const std::string& path)
{
    return path;
}

void syncFolderOf(const std::string&) {}

Status removeFile(const std::string& path)
{
    if (!DeleteFileW(widePath(path).c_str()))
        return Status::failure(fileErrorText("delete", path, "error " + std::to_string(GetLastError())));
    return Status::success();
}

#else

bool isDirectory(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool fileExists(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool isRegularFile(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool fileMissing(const std::string& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) == 0)
        return false;
    return errno == ENOENT || errno == ENOTDIR;
}

void syncFolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)fsync(fd);
        ::close(fd);
    }
}

Status replaceFile(const std::string& source, const std::string& target)
{
    if (std::rename(source.c_str(), target.c_str()) != 0)
        return Status::failure(fileErrorText("replace", target, std::strerror(errno)));
    syncFolderOf(target); // the new directory entry is made durable too
    return Status::success();
}

std::string linkTarget(const std::string& path)
{
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char* real = realpath(path.c_str(), nullptr);
    if (real == nullptr)
        return path; // a dangling link: opening it fails and says so
    std::string resolved = real;
    std::free(real);
    return resolved;
}

Status removeFile(const std::string& path)
{
    if (std::remove(path.c_str()) != 0)
        return Status::failure(fileErrorText("delete", path, std::strerror(errno)));
    return Status::success();
}

#endif

} // namespace quarvel
