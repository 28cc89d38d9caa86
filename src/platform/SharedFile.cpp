#include "platform/SharedFile.h"

#include "platform/FileSystem.h"

#include <algorithm>
#include <utility>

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
    const DWORD shareMode = share == FileShare::DenyWrite ? FILE_SHARE_READ : 0;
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

Status SharedFile::copyPermissionsFrom(const SharedFile&)
{
    return Status::success(); // a new file inherits the folder's access rights
}

Status SharedFile::flush()
{
    if (!FlushFileBuffers(m_handle))
        return Status::failure(fileErrorText("write", m_path, lastErrorText()));
    return Status::success();
}

void SharedFile::startWriteback(std::uint64_t, std::uint64_t) {}

Status SharedFile::replace(const std::string& target)
{
    const std::wstring wide = widePath(target);
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + wide.size() * sizeof(wchar_t));
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->ReplaceIfExists = TRUE;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(wide.size() * sizeof(wchar_t));
    std::memcpy(info->FileName, wide.data(), info->FileNameLength);
    if (!SetFileInformationByHandle(m_handle, FileRenameInfo, info, static_cast<DWORD>(buffer.size())))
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
// Locks the whole file, now or never: a held conflicting lock is a sharing
// violation. Both kinds of lock belong to the open file description, so two
// opens in one process exclude each other as two processes do.
bool lockWholeFile(int fd, short type, int& err)
{
#ifndef F_OFD_SETLK
    // macOS and the BSDs have no OFD locks; flock locks are per open file
    // description there.
    if (flock(fd, (type == F_WRLCK ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0)
        return true;
    err = errno == EWOULDBLOCK ? EAGAIN : errno;
    return false;
#else
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    if (fcntl(fd, F_OFD_SETLK, &lock) == 0)
        return true;
    err = errno;
    return false;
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
    // Writing denies other writers whatever the share mode asks, as a share
    // mode does: another deny-write holder would refuse this open.
    const short type = (share == FileShare::Exclusive || access != FileAccess::Read) ? F_WRLCK : F_RDLCK;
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
        if (!lockWholeFile(fd, type, err)) {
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

Status SharedFile::copyPermissionsFrom(const SharedFile& other)
{
    struct stat st {};
    if (fstat(other.m_fd, &st) != 0)
        return Status::failure(fileErrorText("read", other.m_path, std::strerror(errno)));
    (void)!fchown(m_fd, st.st_uid, st.st_gid); // only root may give a file away; the mode still follows
    if (fchmod(m_fd, st.st_mode & 07777) != 0)
        return Status::failure(fileErrorText("change", m_path, std::strerror(errno)));
    return Status::success();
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

Status SharedFile::replace(const std::string& target)
{
    if (std::rename(m_path.c_str(), target.c_str()) != 0)
        return Status::failure(fileErrorText("replace", target, std::strerror(errno)));
    m_path = target;
    syncFolderOf(target);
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
