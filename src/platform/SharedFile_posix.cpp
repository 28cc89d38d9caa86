// SharedFile on POSIX: the sharing modes as open-file-description locks.
#include "platform/SharedFile.h"

#include "platform/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#ifdef __linux__
#include <sys/xattr.h>
#endif
#include <unistd.h>
#include <utility>
#include <vector>

namespace quarvel {

namespace {
// The locks that stand for the sharing modes, now or never: a held
// conflicting lock is a sharing violation. They belong to the open file
// description, so two opens in one process exclude each other as two
// processes do.
//
// A reader (deny-write) and a replacer's hold read-lock the whole file, as
// any program's whole-file read lock does; a writer write-locks it. So a
// replacer shares the file with every reader and keeps writers out; other
// replacers are kept out by its new file (ReplacingWrite.h), on no byte of
// this file.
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

bool sharesReading(FileShare share, FileAccess access)
{
    return share == FileShare::Replacing || (share == FileShare::DenyWrite && access == FileAccess::Read);
}

bool lockFor(int fd, FileShare share, FileAccess access, int& err)
{
#ifndef F_OFD_SETLK
    // macOS and the BSDs have no OFD locks; flock locks are per open file
    // description there too, over the whole file.
    if (flock(fd, (sharesReading(share, access) ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0)
        return true;
    err = errno == EWOULDBLOCK ? EAGAIN : errno;
    return false;
#else
    // Writing denies other writers whatever the share mode asks, as a share
    // mode does: another deny-write holder would refuse this open.
    return setLock(fd, sharesReading(share, access) ? F_RDLCK : F_WRLCK, 0, 0, err);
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
                                                 folder       ? std::strerror(EISDIR)
                                                 : st.st_mode ? "it is not a regular file"
                                                              : std::strerror(e)));
        }
        // Root may write any file: one that grants writing to nobody is
        // refused to root too, as to every other user.
        if (access != FileAccess::Read && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            ::close(fd);
            return Status::failure(fileErrorText("open", path, std::strerror(EACCES)));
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
        file.m_file = fd;
        if (creation != FileCreation::CreateOrTruncate)
            file.m_lengthAtOpen = static_cast<std::uint64_t>(st.st_size);
        return file;
    }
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
    if (fstat(m_file, &st) != 0)
        return Status::failure(fileErrorText("read", m_path, std::strerror(errno)));
    return fileStampOf(st);
}

Result<std::uint64_t> SharedFile::length() const
{
    struct stat st {};
    if (fstat(m_file, &st) != 0)
        return Status::failure(fileErrorText("read", m_path, std::strerror(errno)));
    return static_cast<std::uint64_t>(st.st_size);
}

Status SharedFile::seek(std::uint64_t offset)
{
    if (lseek(m_file, static_cast<off_t>(offset), SEEK_SET) < 0)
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
    const ssize_t got = uninterrupted([&] { return ::read(m_file, buffer, size); });
    if (got < 0)
        return Status::failure(fileErrorText("read", m_path, std::strerror(errno)));
    return static_cast<std::size_t>(got);
}

Result<std::size_t> SharedFile::writeOnce(const void* buffer, std::size_t size)
{
    const ssize_t put = uninterrupted([&] { return ::write(m_file, buffer, size); });
    if (put < 0)
        return Status::failure(fileErrorText("write", m_path, std::strerror(errno)));
    return static_cast<std::size_t>(put);
}

Status SharedFile::truncate(std::uint64_t length)
{
    if (ftruncate(m_file, static_cast<off_t>(length)) != 0)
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

// Whether the original's owner and group can do on the new file, owned by
// newUid with group newGid and the original's mode, all they could do on
// the original: its owner, when no longer the file's, falls under the
// group's bits (as a member) or the others'; its group, when the new file
// has another, under the others'.
bool accessKept(const struct stat& original, uid_t newUid, gid_t newGid, bool& ownerKept, bool& groupKept)
{
    const unsigned owner = accessBits(original.st_mode, 6);
    const unsigned group = accessBits(original.st_mode, 3);
    const unsigned others = accessBits(original.st_mode, 0);
    ownerKept = true;
    if (newUid != original.st_uid) {
        const unsigned ownerNow = userInGroup(original.st_uid, newGid) ? group : others;
        ownerKept = (owner & ~ownerNow) == 0;
    }
    groupKept = newGid == original.st_gid || (group & ~others) == 0;
    return ownerKept && groupKept;
}
} // namespace

Status SharedFile::keepOwnerAndModeOf(const SharedFile& original)
{
    struct stat st {};
    if (fstat(original.m_file, &st) != 0)
        return Status::failure(fileErrorText("read", original.m_path, std::strerror(errno)));
    struct stat mine {};
    if (fstat(m_file, &mine) != 0)
        return Status::failure(fileErrorText("read", m_path, std::strerror(errno)));
    if (mine.st_uid != st.st_uid || mine.st_gid != st.st_gid) {
        // Only root may give a file away; a member of the original's group
        // may give it that group.
        if (fchown(m_file, st.st_uid, st.st_gid) != 0) {
            gid_t group = mine.st_gid;
            if (group != st.st_gid && fchown(m_file, static_cast<uid_t>(-1), st.st_gid) == 0)
                group = st.st_gid;
            bool ownerKept = true;
            bool groupKept = true;
            if (!accessKept(st, mine.st_uid, group, ownerKept, groupKept)) {
                std::string lost = ownerKept ? "" : "user " + userName(st.st_uid);
                if (!groupKept)
                    lost += (lost.empty() ? "group " : " and group ") + groupName(st.st_gid);
                return Status::failure(
                    fileErrorText("replace", original.m_path,
                                  "it belongs to user " + userName(st.st_uid) + " and group " + groupName(st.st_gid) +
                                      ", and a new file made by user " + userName(mine.st_uid) + " would take from " +
                                      lost + " access they have now; run as root, or as that user in that group"));
            }
        }
    }
    // After the owner: giving a file away clears its set-user and set-group bits.
    if (fchmod(m_file, st.st_mode & 07777) != 0)
        return Status::failure(fileErrorText("change", m_path, std::strerror(errno)));
    return keepAccessListOf(original);
}

Status SharedFile::keepAccessListOf([[maybe_unused]] const SharedFile& original)
{
#ifdef __linux__
    // The access ACL is one extended attribute, in the kernel's own form:
    // copied as it is, it grants whoever it granted (and sets the mode bits
    // it stands for, which are the original's). A file system without ACLs
    // has none to keep.
    static constexpr const char* kAccessList = "system.posix_acl_access";
    std::vector<char> list(256);
    ssize_t size = -1;
    for (;;) {
        size = fgetxattr(original.m_file, kAccessList, list.data(), list.size());
        if (size >= 0 || errno != ERANGE)
            break;
        const ssize_t needed = fgetxattr(original.m_file, kAccessList, nullptr, 0);
        if (needed < 0)
            break;
        list.resize(static_cast<std::size_t>(needed) + 64);
    }
    if (size < 0) {
        if (errno == ENODATA || errno == ENOTSUP)
            return Status::success();
        return Status::failure(fileErrorText("read", original.m_path, std::strerror(errno)));
    }
    if (fsetxattr(m_file, kAccessList, list.data(), static_cast<std::size_t>(size), 0) != 0)
        return Status::failure(fileErrorText("change", m_path, std::strerror(errno)));
#endif
    return Status::success();
}

Status SharedFile::useNewFileMode()
{
    // The umask can only be read by setting it: set back at once.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    if (fchmod(m_file, 0666 & ~mask) != 0)
        return Status::failure(fileErrorText("change", m_path, std::strerror(errno)));
    return Status::success();
}

namespace {
// What was found at a new file's name, which this run did not make: a new
// file that another run still holds is in use; anything else (a file left by
// a killed run, a link, a FIFO, another file planted there) is removed, a
// link itself and never what it points to. A file is checked through an open
// that follows no link and takes it for reading, which its maker's lock
// refuses while it lives. Called with the folder's names held (FolderNameLock).
Status removeLeftover(const std::string& path, bool& inUse)
{
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        return errno == ENOENT ? Status::success()
                               : Status::failure(fileErrorText("create", path, std::strerror(errno)));
    if (S_ISDIR(st.st_mode))
        return Status::failure(fileErrorText("create", path, std::strerror(EISDIR)));
    int held = -1;
    if (S_ISREG(st.st_mode)) {
        held = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        struct stat opened {};
        if (held < 0 || fstat(held, &opened) != 0 || opened.st_ino != st.st_ino || opened.st_dev != st.st_dev) {
            const int e = held < 0 ? errno : EAGAIN;
            if (held >= 0)
                ::close(held);
            return Status::failure(fileErrorText("create", path, e == EAGAIN ? lockFailureText(e) : std::strerror(e)));
        }
        int err = 0;
        if (!lockFor(held, FileShare::DenyWrite, FileAccess::Read, err)) {
            ::close(held);
            inUse = err == EAGAIN || err == EACCES;
            return Status::failure(fileErrorText("create", path, lockFailureText(err)));
        }
    }
    const int removed = ::unlink(path.c_str());
    const int e = errno;
    if (held >= 0)
        ::close(held);
    if (removed != 0 && e != ENOENT)
        return Status::failure(fileErrorText("create", path, std::strerror(e)));
    return Status::success();
}

// The new file at path, or the reason there is none; EEXIST when something
// is there already.
int makeNewFile(const std::string& path, int& fd)
{
    // Private until its mode is set; O_NOFOLLOW and O_EXCL: never a link
    // followed or a file someone else made and may still hold open.
    // Open for reading too: a read lock needs it (shareAs).
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0)
        return errno;
    int err = 0;
    if (!lockFor(fd, FileShare::Exclusive, FileAccess::Write, err)) {
        ::close(fd);
        fd = -1;
        return err;
    }
    return 0;
}
} // namespace

Result<SharedFile> SharedFile::createNew(const std::string& path, bool* inUse)
{
    // Made and locked, or checked and removed, while no other run of this
    // program changes the folder's names: none can take a file between its
    // making and its lock for one left behind.
    const FolderNameLock names(path);
    for (int attempt = 1;; ++attempt) {
        int fd = -1;
        const int e = makeNewFile(path, fd);
        if (e == EEXIST && attempt < kOpenTries) {
            bool held = false;
            if (Status removed = removeLeftover(path, held); !removed) {
                if (inUse != nullptr)
                    *inUse = held;
                return removed;
            }
            continue;
        }
        if (fd < 0)
            return Status::failure(fileErrorText("create", path, e == EAGAIN ? lockFailureText(e) : std::strerror(e)));
        SharedFile file;
        file.m_path = path;
        file.m_file = fd;
        return file;
    }
}

Result<SharedFile> SharedFile::createOfItsOwn(const std::string& path)
{
    for (int attempt = 1;; ++attempt) {
        const std::string name = uniqueFileName(path);
        int fd = -1;
        const int e = makeNewFile(name, fd);
        if (e == EEXIST && attempt < kOpenTries)
            continue; // another file's name: left alone, and another drawn
        if (fd < 0)
            return Status::failure(fileErrorText("create", name, e == EAGAIN ? lockFailureText(e) : std::strerror(e)));
        SharedFile file;
        file.m_path = name;
        file.m_file = fd;
        return file;
    }
}

Status SharedFile::shareAs(FileShare share)
{
#ifdef F_OFD_SETLK
    // Changing a held lock's type is one step: nobody can take the file in
    // between.
    int err = 0;
    if (!setLock(m_file, share == FileShare::Exclusive ? F_WRLCK : F_RDLCK, 0, 0, err))
        return Status::failure(fileErrorText("lock", m_path, lockFailureText(err)));
#else
    (void)share; // a flock lock cannot be changed without a moment unlocked
#endif
    return Status::success();
}

bool SharedFile::isAt(const std::string& path) const
{
    struct stat st {};
    return fstat(m_file, &st) == 0 && pathNamesFile(path, st);
}

Status SharedFile::flush()
{
    if (fsync(m_file) != 0)
        return Status::failure(fileErrorText("write", m_path, std::strerror(errno)));
    return Status::success();
}

void SharedFile::startWriteback(std::uint64_t offset, std::uint64_t length)
{
#ifdef SYNC_FILE_RANGE_WRITE
    (void)sync_file_range(m_file, static_cast<off_t>(offset), static_cast<off_t>(length), SYNC_FILE_RANGE_WRITE);
#else
    (void)offset;
    (void)length;
#endif
}

Status SharedFile::replace(const std::string& target, SharedFile* heldTarget)
{
    // A held file can be renamed over here: its holder keeps the old file.
    // Where there was none, nothing made there since is replaced.
    int renamed = -1;
#ifdef RENAME_NOREPLACE
    if (heldTarget == nullptr || !heldTarget->isOpen()) {
        renamed = ::renameat2(AT_FDCWD, m_path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
        if (renamed != 0 && errno == EEXIST)
            return Status::failure(fileErrorText("replace", target, "another program has made it meanwhile"));
    }
#else
    (void)heldTarget;
#endif
    // A file system that cannot rename without replacing: the caller has
    // checked that the target is still missing.
    if (renamed != 0 && std::rename(m_path.c_str(), target.c_str()) != 0)
        return Status::failure(fileErrorText("replace", target, std::strerror(errno)));
    m_path = target;
    return Status::success();
}

Status SharedFile::close()
{
    if (m_file == kNoFile)
        return Status::success();
    const int rc = ::close(m_file);
    const int err = errno;
    m_file = kNoFile;
    if (rc != 0)
        return Status::failure(fileErrorText("close", m_path, std::strerror(err)));
    return Status::success();
}

Status SharedFile::remove()
{
    // Unlinked while still held, and only when the name is still this file's.
    Status removed = Status::success();
    if (isAt(m_path) && ::unlink(m_path.c_str()) != 0 && errno != ENOENT)
        removed = Status::failure(fileErrorText("delete", m_path, std::strerror(errno)));
    const Status closed = close();
    return removed ? closed : removed;
}

} // namespace quarvel
