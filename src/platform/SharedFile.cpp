#include "platform/SharedFile.h"

#include "platform/FileSystem.h"

#include <algorithm>
#include <utility>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <cstring>
#include <vector>
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quarvel {

std::string fileErrorText(const std::string& verb, const std::string& path, const std::string& reason)
{
    return "Cannot " + verb + " " + path + ": " + reason;
}

SharedFile::SharedFile(SharedFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_lengthAtOpen(other.m_lengthAtOpen)
{
#ifdef _WIN32
    m_handle = other.m_handle;
    other.m_handle = nullptr;
#else
    m_fd = other.m_fd;
    other.m_fd = -1;
#endif
}

SharedFile& SharedFile::operator=(SharedFile&& other) noexcept
{
    if (this != &other) {
        (void)close();
        m_path = std::move(other.m_path);
        m_lengthAtOpen = other.m_lengthAtOpen;
#ifdef _WIN32
        m_handle = other.m_handle;
        other.m_handle = nullptr;
#else
        m_fd = other.m_fd;
        other.m_fd = -1;
#endif
    }
    return *this;
}

SharedFile::~SharedFile()
{
    (void)close();
}

#ifdef _WIN32

namespace {
std::string lastErrorText()
{
    const DWORD code = GetLastError();
    if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION)
        return "the file is in use by another program";
    char* text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string result = text ? text : "unknown error";
    LocalFree(text);
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r' || result.back() == '.'))
        result.pop_back();
    return result;
}
} // namespace

Result<SharedFile> SharedFile::open(const std::string& path, FileAccess access, FileShare share, FileCreation creation)
{
    DWORD desired = 0;
    if (access != FileAccess::Write)
        desired |= GENERIC_READ;
    if (access != FileAccess::Read)
        desired |= GENERIC_WRITE;
    if (creation == FileCreation::CreateOrTruncate)
        desired |= DELETE; // a new file may be renamed over its original while open (replace)
    // A replacer lets the file be renamed over while it holds it. Holding it
    // for writing keeps out other writers and replacers.
    const DWORD shareMode = share == FileShare::DenyWrite   ? FILE_SHARE_READ
                            : share == FileShare::Replacing ? FILE_SHARE_READ | FILE_SHARE_DELETE
                                                            : 0;
    const DWORD disposition = creation == FileCreation::CreateOrTruncate ? CREATE_ALWAYS
                              : creation == FileCreation::OpenOrCreate   ? OPEN_ALWAYS
                                                                         : OPEN_EXISTING;
    const std::wstring wide = widePath(path);
    HANDLE h = CreateFileW(wide.c_str(), desired, shareMode, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return Status::failure(fileErrorText("open", path, lastErrorText()));
    if (GetFileType(h) != FILE_TYPE_DISK) {
        CloseHandle(h);
        return Status::failure(fileErrorText("open", path, "it is not a regular file"));
    }
    SharedFile file;
    file.m_path = path;
    file.m_handle = h;
    if (LARGE_INTEGER size; GetFileSizeEx(h, &size))
        file.m_lengthAtOpen = static_cast<std::uint64_t>(size.QuadPart);
    return file;
}

bool SharedFile::isOpen() const
{
    return m_handle != nullptr;
}

namespace {
FileStamp fileStampOf(const BY_HANDLE_FILE_INFORMATION& info)
{
    FileStamp stamp;
    stamp.volume = info.dwVolumeSerialNumber;
    stamp.file = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    stamp.length = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    stamp.lastWrite = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime);
    return stamp;
}
} // namespace

Result<FileStamp> fileStampAt(const std::string& path)
{
    // No access asked for: the stamp can be read while another program
    // holds the file with any share mode.
    HANDLE h = CreateFileW(widePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return Status::failure(fileErrorText("read", path, lastErrorText()));
    BY_HANDLE_FILE_INFORMATION info;
    const BOOL got = GetFileInformationByHandle(h, &info);
    const std::string reason = got ? std::string() : lastErrorText();
    CloseHandle(h);
    if (!got)
        return Status::failure(fileErrorText("read", path, reason));
    return fileStampOf(info);
}

Result<FileStamp> SharedFile::stamp() const
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(m_handle, &info))
        return Status::failure(fileErrorText("read", m_path, lastErrorText()));
    return fileStampOf(info);
}

Result<std::uint64_t> SharedFile::length() const
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(m_handle, &size))
        return Status::failure(fileErrorText("read", m_path, lastErrorText()));
    return static_cast<std::uint64_t>(size.QuadPart);
}

Status SharedFile::seek(std::uint64_t offset)
{
    LARGE_INTEGER pos;
    pos.QuadPart = static_cast<LONGLONG>(offset);
    if (!SetFilePointerEx(m_handle, pos, nullptr, FILE_BEGIN))
        return Status::failure(fileErrorText("seek in", m_path, lastErrorText()));
    return Status::success();
}

Result<std::size_t> SharedFile::readOnce(void* buffer, std::size_t size)
{
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!ReadFile(m_handle, buffer, want, &got, nullptr))
        return Status::failure(fileErrorText("read", m_path, lastErrorText()));
    return static_cast<std::size_t>(got);
}

Result<std::size_t> SharedFile::writeOnce(const void* buffer, std::size_t size)
{
    DWORD put = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!WriteFile(m_handle, buffer, want, &put, nullptr) || (put == 0 && size != 0))
        return Status::failure(fileErrorText("write", m_path, lastErrorText()));
    return static_cast<std::size_t>(put);
}

Status SharedFile::truncate(std::uint64_t length)
{
    if (Status s = seek(length); !s)
        return s;
    if (!SetEndOfFile(m_handle))
        return Status::failure(fileErrorText("write", m_path, lastErrorText()));
    return Status::success();
}

Status SharedFile::keepOwnerAndModeOf(const SharedFile&)
{
    return Status::success(); // a new file inherits the folder's access rights
}

Result<SharedFile> SharedFile::createNew(const std::string& path)
{
    const std::wstring wide = widePath(path);
    for (int attempt = 1;; ++attempt) {
        // DELETE: the new file is renamed over its original while open.
        HANDLE h = CreateFileW(wide.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD code = GetLastError();
            // Something left or planted there is deleted (a link itself, not
            // what it points to), then the file is made anew.
            if ((code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) && attempt < 8 && DeleteFileW(wide.c_str()))
                continue;
            SetLastError(code);
            return Status::failure(fileErrorText("create", path, lastErrorText()));
        }
        SharedFile file;
        file.m_path = path;
        file.m_handle = h;
        return file;
    }
}

Status SharedFile::shareAs(FileShare)
{
    return Status::success(); // a share mode is the open's for good
}

Status SharedFile::useNewFileMode()
{
    return Status::success(); // the folder's access rights apply already
}

bool SharedFile::isAt(const std::string& path) const
{
    auto here = fileStampAt(path);
    auto mine = stamp();
    return here && mine && here->volume == mine->volume && here->file == mine->file;
}

Status SharedFile::flush()
{
    if (!FlushFileBuffers(m_handle))
        return Status::failure(fileErrorText("write", m_path, lastErrorText()));
    return Status::success();
}

void SharedFile::startWriteback(std::uint64_t, std::uint64_t) {}

namespace {
bool renameByHandle(HANDLE h, const std::wstring& target)
{
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + target.size() * sizeof(wchar_t));
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->ReplaceIfExists = TRUE;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(target.size() * sizeof(wchar_t));
    std::memcpy(info->FileName, target.data(), info->FileNameLength);
    return SetFileInformationByHandle(h, FileRenameInfo, info, static_cast<DWORD>(buffer.size())) != 0;
}
} // namespace

Status SharedFile::replace(const std::string& target, SharedFile* heldTarget)
{
    const std::wstring wide = widePath(target);
    bool renamed = renameByHandle(m_handle, wide);
    // A file held open cannot be renamed over: the hold ends just before.
    if (!renamed && heldTarget != nullptr && heldTarget->isOpen()) {
        (void)heldTarget->close();
        renamed = renameByHandle(m_handle, wide);
    }
    if (!renamed)
        return Status::failure(fileErrorText("replace", target, lastErrorText()));
    if (!FlushFileBuffers(m_handle))
        return Status::failure(fileErrorText("write", target, lastErrorText()));
    m_path = target;
    return Status::success();
}

Status SharedFile::close()
{
    if (m_handle == nullptr)
        return Status::success();
    const BOOL ok = CloseHandle(m_handle);
    m_handle = nullptr;
    if (!ok)
        return Status::failure(fileErrorText("close", m_path, lastErrorText()));
    return Status::success();
}

#else

namespace {
// The locks that stand for the sharing modes, now or never: a held
// conflicting lock is a sharing violation. They belong to the open file
// description, so two opens in one process exclude each other as two
// processes do.
//
// A reader (deny-write) read-locks the bytes below kReplaceByte; a writer
// write-locks the whole file. A replacer read-locks what a reader does and
// write-locks the one byte at kReplaceByte, far beyond any end of file: it
// shares the file with readers and excludes writers and other replacers.
constexpr off_t kReplaceByte = off_t{1} << 62;

#ifdef F_OFD_SETLK
bool setLock(int fd, short type, off_t start, off_t length, int& err)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    if (fcntl(fd, F_OFD_SETLK, &lock) == 0)
        return true;
    err = errno;
    return false;
}
#endif

bool lockFor(int fd, FileShare share, FileAccess access, int& err)
{
#ifndef F_OFD_SETLK
    // macOS and the BSDs have no OFD locks; flock locks are per open file
    // description there, over the whole file only: a replacer excludes
    // readers too.
    const bool shared = share == FileShare::DenyWrite && access == FileAccess::Read;
    if (flock(fd, (shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0)
        return true;
    err = errno == EWOULDBLOCK ? EAGAIN : errno;
    return false;
#else
    if (share == FileShare::Replacing) {
        // The replace byte first: a second replacer fails there, before it
        // has touched the readers' range. Changing a held lock's type is one
        // step, so a file that turns replacer keeps out writers throughout.
        if (!setLock(fd, F_WRLCK, kReplaceByte, 1, err))
            return false;
        if (setLock(fd, F_RDLCK, 0, kReplaceByte, err))
            return true;
        int ignored = 0;
        (void)setLock(fd, F_UNLCK, kReplaceByte, 1, ignored);
        return false;
    }
    // Writing denies other writers whatever the share mode asks, as a share
    // mode does: another deny-write holder would refuse this open.
    if (share == FileShare::Exclusive || access != FileAccess::Read)
        return setLock(fd, F_WRLCK, 0, 0, err);
    return setLock(fd, F_RDLCK, 0, kReplaceByte, err);
#endif
}
} // namespace

namespace {
std::string lockFailureText(int err)
{
    return (err == EAGAIN || err == EACCES) ? "the file is in use by another program" : std::strerror(err);
}

// Whether path still names the file open as fd: false when another program
// renamed a file over the path (or removed it) since it was opened.
bool pathNamesFile(const std::string& path, const struct stat& opened)
{
    struct stat now {};
    return stat(path.c_str(), &now) == 0 && now.st_dev == opened.st_dev && now.st_ino == opened.st_ino;
}

// A few tries are plenty: each one lost means another program replaced the
// file just then.
constexpr int kOpenTries = 8;
} // namespace

Result<SharedFile> SharedFile::open(const std::string& path, FileAccess access, FileShare share, FileCreation creation)
{
    // Non-blocking, so that a FIFO cannot hold the open; a regular file
    // ignores the flag.
    int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    flags |= access == FileAccess::Read ? O_RDONLY : access == FileAccess::Write ? O_WRONLY : O_RDWR;
    if (creation != FileCreation::OpenExisting)
        flags |= O_CREAT; // truncated only once the lock is held
    for (int attempt = 1;; ++attempt) {
        const int fd = ::open(path.c_str(), flags, 0666);
        if (fd < 0)
            return Status::failure(fileErrorText("open", path, std::strerror(errno)));
        struct stat st {};
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            const int e = errno;
            const bool folder = S_ISDIR(st.st_mode);
            ::close(fd);
            return Status::failure(fileErrorText("open", path,
                                                 folder ? std::strerror(EISDIR)
                                                 : st.st_mode ? "it is not a regular file"
                                                              : std::strerror(e)));
        }
        int err = 0;
        if (!lockFor(fd, share, access, err)) {
            ::close(fd);
            return Status::failure(fileErrorText("open", path, lockFailureText(err)));
        }
        // A reader that got a file just replaced reads a whole old version,
        // which is harmless; a writer must have the file the path names, or
        // its writes (or its truncation) would go to a file already replaced.
        if (access != FileAccess::Read && !pathNamesFile(path, st)) {
            ::close(fd);
            if (attempt < kOpenTries)
                continue;
            return Status::failure(fileErrorText("open", path, lockFailureText(EAGAIN)));
        }
        if (creation == FileCreation::CreateOrTruncate && ftruncate(fd, 0) != 0) {
            const int e = errno;
            ::close(fd);
            return Status::failure(fileErrorText("create", path, std::strerror(e)));
        }
        SharedFile file;
        file.m_path = path;
        file.m_fd = fd;
        if (creation != FileCreation::CreateOrTruncate)
            file.m_lengthAtOpen = static_cast<std::uint64_t>(st.st_size);
        return file;
    }
}

bool SharedFile::isOpen() const
{
    return m_fd >= 0;
}

namespace {
FileStamp fileStampOf(const struct stat& st)
{
    FileStamp stamp;
    stamp.volume = static_cast<std::uint64_t>(st.st_dev);
    stamp.file = static_cast<std::uint64_t>(st.st_ino);
    stamp.length = static_cast<std::uint64_t>(st.st_size);
#ifdef __APPLE__
    const struct timespec& written = st.st_mtimespec;
#else
    const struct timespec& written = st.st_mtim;
#endif
    stamp.lastWrite = static_cast<std::int64_t>(written.tv_sec) * 1000000000 + written.tv_nsec;
    return stamp;
}
} // namespace

Result<FileStamp> fileStampAt(const std::string& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return Status::failure(fileErrorText("read", path, std::strerror(errno)));
    return fileStampOf(st);
}

Result<FileStamp> SharedFile::stamp() const
{
    struct stat st {};
    if (fstat(m_fd, &st) != 0)
        return Status::failure(fileErrorText("read", m_path, std::strerror(errno)));
    return fileStampOf(st);
}

Result<std::uint64_t> SharedFile::length() const
{
    struct stat st {};
    if (fstat(m_fd, &st) != 0)
        return Status::failure(fileErrorText("read", m_path, std::strerror(errno)));
    return static_cast<std::uint64_t>(st.st_size);
}

Status SharedFile::seek(std::uint64_t offset)
{
    if (lseek(m_fd, static_cast<off_t>(offset), SEEK_SET) < 0)
        return Status::failure(fileErrorText("seek in", m_path, std::strerror(errno)));
    return Status::success();
}

namespace {
// A system call that a signal interrupted is made again.
template <class Call> ssize_t uninterrupted(Call call)
{
    ssize_t n = 0;
    do {
        n = call();
    } while (n < 0 && errno == EINTR);
    return n;
}
} // namespace

Result<std::size_t> SharedFile::readOnce(void* buffer, std::size_t size)
{
    const ssize_t got = uninterrupted([&] { return ::read(m_fd, buffer, size); });
    if (got < 0)
        return Status::failure(fileErrorText("read", m_path, std::strerror(errno)));
    return static_cast<std::size_t>(got);
}

Result<std::size_t> SharedFile::writeOnce(const void* buffer, std::size_t size)
{
    const ssize_t put = uninterrupted([&] { return ::write(m_fd, buffer, size); });
    if (put < 0)
        return Status::failure(fileErrorText("write", m_path, std::strerror(errno)));
    return static_cast<std::size_t>(put);
}

Status SharedFile::truncate(std::uint64_t length)
{
    if (ftruncate(m_fd, static_cast<off_t>(length)) != 0)
        return Status::failure(fileErrorText("write", m_path, std::strerror(errno)));
    return Status::success();
}

namespace {
std::string userName(uid_t uid)
{
    if (const passwd* user = getpwuid(uid))
        return user->pw_name;
    return std::to_string(uid);
}

std::string groupName(gid_t gid)
{
    if (const group* g = getgrgid(gid))
        return g->gr_name;
    return std::to_string(gid);
}

bool userInGroup(uid_t uid, gid_t gid)
{
    const passwd* user = getpwuid(uid);
    if (user == nullptr)
        return false;
    if (user->pw_gid == gid)
        return true;
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const std::string name = user->pw_name; // getgrouplist may reuse getpwuid's storage
    if (getgrouplist(name.c_str(), user->pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<std::size_t>(count));
        if (getgrouplist(name.c_str(), user->pw_gid, groups.data(), &count) < 0)
            return false;
    }
    groups.resize(static_cast<std::size_t>(count));
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

// The rwx bits that apply to a user of the given class in mode.
unsigned accessBits(mode_t mode, int shift)
{
    return (static_cast<unsigned>(mode) >> shift) & 07u;
}

// Whether the original's owner and group can do on a file owned by newUid
// (group and mode as the original's) all they could do on the original.
bool accessKept(const struct stat& original, uid_t newUid)
{
    if (newUid == original.st_uid)
        return true;
    const unsigned owner = accessBits(original.st_mode, 6);
    const unsigned group = accessBits(original.st_mode, 3);
    const unsigned others = accessBits(original.st_mode, 0);
    // The original's owner now falls under the group's bits (as a member)
    // or the others' bits.
    const unsigned ownerNow = userInGroup(original.st_uid, original.st_gid) ? group : others;
    return (owner & ~ownerNow) == 0;
}
} // namespace

Status SharedFile::keepOwnerAndModeOf(const SharedFile& original)
{
    struct stat st {};
    if (fstat(original.m_fd, &st) != 0)
        return Status::failure(fileErrorText("read", original.m_path, std::strerror(errno)));
    struct stat mine {};
    if (fstat(m_fd, &mine) != 0)
        return Status::failure(fileErrorText("read", m_path, std::strerror(errno)));
    if (mine.st_uid != st.st_uid || mine.st_gid != st.st_gid) {
        // Only root may give a file away; a member of the original's group
        // may give it that group.
        if (fchown(m_fd, st.st_uid, st.st_gid) != 0) {
            const bool groupKept = mine.st_gid == st.st_gid || fchown(m_fd, static_cast<uid_t>(-1), st.st_gid) == 0;
            if (!groupKept || !accessKept(st, mine.st_uid))
                return Status::failure(
                    fileErrorText("replace", original.m_path,
                                  "it belongs to user " + userName(st.st_uid) + " and group " + groupName(st.st_gid) +
                                      ", which a new file made by user " + userName(mine.st_uid) +
                                      " cannot keep; run as that user, or let the group write the file"));
        }
    }
    // After the owner: giving a file away clears its set-user and set-group bits.
    if (fchmod(m_fd, st.st_mode & 07777) != 0)
        return Status::failure(fileErrorText("change", m_path, std::strerror(errno)));
    return Status::success();
}

Status SharedFile::useNewFileMode()
{
    // The umask can only be read by setting it: set back at once.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    if (fchmod(m_fd, 0666 & ~mask) != 0)
        return Status::failure(fileErrorText("change", m_path, std::strerror(errno)));
    return Status::success();
}

Result<SharedFile> SharedFile::createNew(const std::string& path)
{
    // Private until its mode is set; O_NOFOLLOW and O_EXCL: never a link
    // followed or a file someone else made and may still hold open.
    // Open for reading too: a read lock needs it (shareAs).
    const int flags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;
    for (int attempt = 1;; ++attempt) {
        const int fd = ::open(path.c_str(), flags, 0600);
        if (fd < 0) {
            const int e = errno;
            struct stat st {};
            if (e != EEXIST || attempt == kOpenTries || lstat(path.c_str(), &st) != 0)
                return Status::failure(fileErrorText("create", path, std::strerror(e)));
            if (S_ISDIR(st.st_mode))
                return Status::failure(fileErrorText("create", path, std::strerror(EISDIR)));
            if (::unlink(path.c_str()) != 0 && errno != ENOENT)
                return Status::failure(fileErrorText("create", path, std::strerror(errno)));
            continue;
        }
        int err = 0;
        if (!lockFor(fd, FileShare::Exclusive, FileAccess::Write, err)) {
            ::close(fd);
            return Status::failure(fileErrorText("create", path, lockFailureText(err)));
        }
        SharedFile file;
        file.m_path = path;
        file.m_fd = fd;
        return file;
    }
}

Status SharedFile::shareAs(FileShare share)
{
#ifdef F_OFD_SETLK
    int err = 0;
    bool done = true;
    if (share == FileShare::Replacing) {
        // From any lock this file holds: the replace byte kept or taken
        // first, the readers' range then shared, the rest let go.
        done = setLock(m_fd, F_WRLCK, kReplaceByte, 1, err) && setLock(m_fd, F_RDLCK, 0, kReplaceByte, err) &&
               setLock(m_fd, F_UNLCK, kReplaceByte + 1, 0, err);
    } else if (share == FileShare::Exclusive) {
        done = setLock(m_fd, F_WRLCK, 0, 0, err);
    } else {
        done = setLock(m_fd, F_RDLCK, 0, kReplaceByte, err) && setLock(m_fd, F_UNLCK, kReplaceByte, 0, err);
    }
    if (!done)
        return Status::failure(fileErrorText("lock", m_path, lockFailureText(err)));
#else
    (void)share; // a flock lock cannot be changed without a moment unlocked
#endif
    return Status::success();
}

bool SharedFile::isAt(const std::string& path) const
{
    struct stat st {};
    return fstat(m_fd, &st) == 0 && pathNamesFile(path, st);
}

Status SharedFile::flush()
{
    if (fsync(m_fd) != 0)
        return Status::failure(fileErrorText("write", m_path, std::strerror(errno)));
    return Status::success();
}

void SharedFile::startWriteback(std::uint64_t offset, std::uint64_t length)
{
#ifdef SYNC_FILE_RANGE_WRITE
    (void)sync_file_range(m_fd, static_cast<off_t>(offset), static_cast<off_t>(length), SYNC_FILE_RANGE_WRITE);
#else
    (void)offset;
    (void)length;
#endif
}

Status SharedFile::replace(const std::string& target, SharedFile*)
{
    // A held file can be renamed over here: its holder keeps the old file.
    if (std::rename(m_path.c_str(), target.c_str()) != 0)
        return Status::failure(fileErrorText("replace", target, std::strerror(errno)));
    m_path = target;
    return Status::success();
}

Status SharedFile::close()
{
    if (m_fd < 0)
        return Status::success();
    const int rc = ::close(m_fd);
    const int err = errno;
    m_fd = -1;
    if (rc != 0)
        return Status::failure(fileErrorText("close", m_path, std::strerror(err)));
    return Status::success();
}

#endif

Result<std::size_t> SharedFile::read(void* buffer, std::size_t size)
{
    std::size_t total = 0;
    while (total < size) {
        auto got = readOnce(static_cast<char*>(buffer) + total, size - total);
        if (!got)
            return got.status();
        if (*got == 0)
            break;
        total += *got;
    }
    return total;
}

Status SharedFile::write(const void* buffer, std::size_t size)
{
    std::size_t total = 0;
    while (total < size) {
        auto put = writeOnce(static_cast<const char*>(buffer) + total, size - total);
        if (!put)
            return put.status();
        total += *put;
    }
    return Status::success();
}

} // namespace quarvel
