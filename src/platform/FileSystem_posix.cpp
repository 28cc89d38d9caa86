// Paths and whole-file operations on POSIX.
#include "platform/FileSystem.h"

#include "platform/SharedFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel {

// A const at namespace scope is private to its file by default; the extern declaration in the
// header is what lets other files link to this one.
const char kNativeSeparator = '/';

std::string nativePath(std::string_view stored)
{
    std::string path(stored);
    for (char& c : path)
        c = c == '\\' ? '/' : c; // a select, which the compiler does a vector at a time
    return path;
}

std::filesystem::path fileSystemPath(const std::string& path)
{
    return std::filesystem::path(path); // the bytes as they are
}

bool isDirectory(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool fileExists(const std::string& path)
{
    // stat follows symbolic links, so a dangling link counts as absent, while a device or a pipe
    // counts as existing.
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
    // ENOTDIR covers a path such as "a/b" where "a" is a plain file. Other errors, such as a
    // folder that may not be searched, give false.
    return errno == ENOENT || errno == ENOTDIR;
}

namespace {
std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// A run holds a folder's names for moments: a lock held longer is another
// program's, and the steps go on without it.
constexpr int kFolderLockTries = 200;
constexpr useconds_t kFolderLockPauseUs = 10000;
} // namespace

FolderNameLock::FolderNameLock(const std::string& path)
    : m_folder(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (m_folder < 0)
        return;
    for (int attempt = 1; ::flock(m_folder, LOCK_EX | LOCK_NB) != 0; ++attempt) {
        if (errno != EWOULDBLOCK || attempt == kFolderLockTries) {
            ::close(m_folder);
            m_folder = -1;
            return;
        }
        ::usleep(kFolderLockPauseUs);
    }
}

FolderNameLock::~FolderNameLock()
{
    if (m_folder >= 0)
        ::close(m_folder);
}

void syncFolderOf(const std::string& path)
{
    const std::string dir = folderOf(path);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)fsync(fd);
        ::close(fd);
    }
}

Status replaceFile(const std::string& source, const std::string& target)
{
    // rename works only within one file system, so source has to be on the same one as target.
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
    // realpath allocated the buffer, so it is copied before being freed.
    std::string resolved = real;
    std::free(real);
    return resolved;
}

bool renameKeptOutByHolder(const std::string&)
{
    return false;
}

Status removeFile(const std::string& path)
{
    // std::remove also deletes an empty folder here, unlike the Windows version.
    if (std::remove(path.c_str()) != 0)
        return Status::failure(fileErrorText("delete", path, std::strerror(errno)));
    return Status::success();
}

} // namespace quarvel
