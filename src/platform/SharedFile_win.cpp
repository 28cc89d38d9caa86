// SharedFile on Windows: the sharing modes as the native share modes.
//
// Each use asks for an access and grants a share; an open fails when its
// access is not shared by a holder, or its share does not cover a holder's
// access:
//
//   use                        access asked         share granted
//   reader (Read, DenyWrite)   read                 read, delete
//   writer, DenyWrite          write (and read)     read
//   anything Exclusive         as asked             nothing
//   replacer (Replacing)       read                 read, delete
//
// Readers share each other and a replacer; a writer shares no writer, and
// since no reader shares writing, no reader either, as the POSIX write lock
// does. No share mode tells a replacer from a reader: replacers exclude each
// other by their new file (ReplacingWrite.h), held sharing no delete, so no
// other run can remove it while it lives.
//
// A replace renames the new file over the held original by its handle, with
// POSIX semantics where the system has them (Windows 10 on NTFS): a file held
// open with delete shared (the replacer's hold, a reader of this program) is
// then renamed over, its holders keep the old file, and the hold lasts to
// the end. Elsewhere (FAT, older Windows, Wine) a file held open cannot be
// renamed over at all: the hold ends just before the rename, once the file
// is checked to be the version held. A program that holds the file without
// delete shared (the BBS reading it) keeps any rename out while it holds it:
// the replace waits a moment for it, then fails and replaces nothing.
#include "platform/SharedFile.h"

#include "platform/FileSystem.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <aclapi.h>

namespace quarvel {

namespace {

std::string errorText(DWORD code)
{
    return systemErrorText(code);
}

std::string lastErrorText()
{
    return errorText(GetLastError());
}

bool isFolder(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool runsUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

struct OpenMode {
    DWORD access;
    DWORD share;
};

OpenMode openModeOf(FileAccess access, FileShare share)
{
    if (share == FileShare::Replacing)
        return {GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE};
    DWORD desired = 0;
    if (access != FileAccess::Write)
        desired |= GENERIC_READ;
    if (access != FileAccess::Read)
        desired |= GENERIC_WRITE;
    if (share == FileShare::Exclusive)
        return {desired, 0};
    // Delete shared by readers: a replacer may hold the file beside them and
    // rename a new one over it.
    return {desired, access == FileAccess::Read ? DWORD{FILE_SHARE_READ | FILE_SHARE_DELETE} : DWORD{FILE_SHARE_READ}};
}

} // namespace

Result<SharedFile> SharedFile::open(const std::string& path, FileAccess access, FileShare share, FileCreation creation)
{
    OpenMode mode = openModeOf(access, share);
    if (creation == FileCreation::CreateOrTruncate)
        mode.access |= DELETE; // a new file may be renamed over its original while open (replace)
    const DWORD disposition = creation == FileCreation::CreateOrTruncate ? CREATE_ALWAYS
                              : creation == FileCreation::OpenOrCreate   ? OPEN_ALWAYS
                                                                         : OPEN_EXISTING;
    const std::wstring wide = widePath(path);
    HANDLE h = CreateFileW(wide.c_str(), mode.access, mode.share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        // A folder is refused as access denied: say what POSIX says.
        return Status::failure(fileErrorText(
            "open", path, code == ERROR_ACCESS_DENIED && isFolder(wide) ? "Is a directory" : errorText(code)));
    }
    SharedFile file;
    file.m_path = path;
    file.m_file = h;
    if (GetFileType(h) != FILE_TYPE_DISK)
        return Status::failure(fileErrorText("open", path, "it is not a regular file"));
    if (access != FileAccess::Read || share == FileShare::Replacing) {
        // A replacer's hold only reads, which a read-only file allows; and
        // Wine run by root writes one. A read-only file is refused to both,
        // as the POSIX open refuses a file this user may not write.
        BY_HANDLE_FILE_INFORMATION info;
        if (!GetFileInformationByHandle(h, &info))
            return Status::failure(fileErrorText("open", path, lastErrorText()));
        if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
            return Status::failure(fileErrorText("open", path, errorText(ERROR_ACCESS_DENIED)));
    }
    if (LARGE_INTEGER size; GetFileSizeEx(h, &size))
        file.m_lengthAtOpen = static_cast<std::uint64_t>(size.QuadPart);
    return file;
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
    if (!GetFileInformationByHandle(m_file, &info))
        return Status::failure(fileErrorText("read", m_path, lastErrorText()));
    return fileStampOf(info);
}

Result<std::uint64_t> SharedFile::length() const
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(m_file, &size))
        return Status::failure(fileErrorText("read", m_path, lastErrorText()));
    return static_cast<std::uint64_t>(size.QuadPart);
}

Status SharedFile::seek(std::uint64_t offset)
{
    LARGE_INTEGER pos;
    pos.QuadPart = static_cast<LONGLONG>(offset);
    if (!SetFilePointerEx(m_file, pos, nullptr, FILE_BEGIN))
        return Status::failure(fileErrorText("seek in", m_path, lastErrorText()));
    return Status::success();
}

Result<std::size_t> SharedFile::readOnce(void* buffer, std::size_t size)
{
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!ReadFile(m_file, buffer, want, &got, nullptr))
        return Status::failure(fileErrorText("read", m_path, lastErrorText()));
    return static_cast<std::size_t>(got);
}

Result<std::size_t> SharedFile::writeOnce(const void* buffer, std::size_t size)
{
    DWORD put = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!WriteFile(m_file, buffer, want, &put, nullptr) || (put == 0 && size != 0))
        return Status::failure(fileErrorText("write", m_path, lastErrorText()));
    return static_cast<std::size_t>(put);
}

Status SharedFile::truncate(std::uint64_t length)
{
    // SetEndOfFile cuts at the file pointer: the position is kept, as
    // ftruncate keeps it.
    LARGE_INTEGER here{};
    const LARGE_INTEGER zero{};
    if (!SetFilePointerEx(m_file, zero, &here, FILE_CURRENT))
        return Status::failure(fileErrorText("seek in", m_path, lastErrorText()));
    if (Status s = seek(length); !s)
        return s;
    const bool cut = SetEndOfFile(m_file) != 0;
    const std::string reason = cut ? std::string() : lastErrorText();
    (void)SetFilePointerEx(m_file, here, nullptr, FILE_BEGIN);
    if (!cut)
        return Status::failure(fileErrorText("write", m_path, reason));
    return Status::success();
}

Status SharedFile::keepOwnerAndModeOf(const SharedFile& original)
{
    // A new file takes the access rights the folder passes on, as every file
    // made there; of the original it keeps the attributes that the BBS or
    // the sysop may have set (hidden, system, archive). It is never read-only:
    // such a file is not replaced.
    FILE_BASIC_INFO held{};
    if (!GetFileInformationByHandleEx(original.m_file, FileBasicInfo, &held, sizeof held))
        return Status::failure(fileErrorText("read", original.m_path, lastErrorText()));
    constexpr DWORD kKept =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    FILE_BASIC_INFO mine{}; // times of zero: left as they are
    mine.FileAttributes = held.FileAttributes & kKept;
    if (mine.FileAttributes == 0)
        mine.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    if (!SetFileInformationByHandle(m_file, FileBasicInfo, &mine, sizeof mine))
        return Status::failure(fileErrorText("change", m_path, lastErrorText()));
    return keepAccessListOf(original);
}

Status SharedFile::keepAccessListOf(const SharedFile& original)
{
    // The original's DACL, as ReplaceFileW keeps it: whom the sysop granted
    // what keeps it. Inherited entries come from the folder again, as the
    // original's did. A file system without access lists (FAT) has none to
    // give. Wine makes a DACL up from the host's mode bits and back, giving
    // the group the owner's bits and execute to all: a 0600 file would come
    // back 0775, so there the new file keeps Wine's own mode for new files.
    if (runsUnderWine())
        return Status::success();
    PACL list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(original.m_file, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &list, nullptr,
                        &descriptor) != ERROR_SUCCESS)
        return Status::success();
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    const bool isProtected =
        GetSecurityDescriptorControl(descriptor, &control, &revision) && (control & SE_DACL_PROTECTED);
    const SECURITY_INFORMATION what = DACL_SECURITY_INFORMATION | (isProtected ? PROTECTED_DACL_SECURITY_INFORMATION
                                                                               : UNPROTECTED_DACL_SECURITY_INFORMATION);
    const DWORD code = list == nullptr ? DWORD{ERROR_SUCCESS}
                                       : SetSecurityInfo(m_file, SE_FILE_OBJECT, what, nullptr, nullptr, list, nullptr);
    LocalFree(descriptor);
    if (code != ERROR_SUCCESS)
        return Status::failure(fileErrorText("change", m_path, errorText(code)));
    return Status::success();
}

Status SharedFile::useNewFileMode()
{
    return Status::success(); // the folder's access rights apply already
}

namespace {

// FILE_DISPOSITION_INFO_EX with its flags, as FileDispositionInfoEx takes
// it (Windows 10 1809 on; newer than the MinGW headers declare).
constexpr auto kFileDispositionInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(21);
struct DispositionInfoEx {
    DWORD flags;
};
constexpr DWORD kDispositionDelete = 0x1;
constexpr DWORD kDispositionIgnoreReadOnly = 0x10;

// A read-only file with one name, not a link, made writable and deleted by
// its name: for a system that grants no change of attributes through a
// handle of a read-only file (Wine, to a user who is not root). Where the
// delete fails after all, the file is read-only again.
bool removeReadOnlyByName(const std::wstring& path)
{
    HANDLE h = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info;
    const bool plain = GetFileInformationByHandle(h, &info) && info.nNumberOfLinks == 1 &&
                       (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) &&
                       !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) &&
                       linkedPathOf(h, path).empty();
    CloseHandle(h);
    if (!plain)
        return false;
    DWORD writable = info.dwFileAttributes & ~DWORD{FILE_ATTRIBUTE_READONLY};
    if (writable == 0)
        writable = FILE_ATTRIBUTE_NORMAL;
    if (!SetFileAttributesW(path.c_str(), writable))
        return false;
    if (DeleteFileW(path.c_str()))
        return true;
    SetFileAttributesW(path.c_str(), info.dwFileAttributes);
    return false;
}

// Deletes the file open as h (and only that name of it), a read-only one
// included: as a folder this user may write lets POSIX remove it.
bool removeByHandle(HANDLE h, const BY_HANDLE_FILE_INFORMATION& info)
{
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    if (!(info.dwFileAttributes & FILE_ATTRIBUTE_READONLY))
        return SetFileInformationByHandle(h, FileDispositionInfo, &disposition, sizeof disposition) != 0;
    DispositionInfoEx ignoring{kDispositionDelete | kDispositionIgnoreReadOnly};
    if (SetFileInformationByHandle(h, kFileDispositionInfoEx, &ignoring, sizeof ignoring))
        return true;
    // Where the flag is unknown: no longer read-only, then deleted. A file of
    // more than one name is left alone: its attribute is its other names' too.
    if (info.nNumberOfLinks != 1)
        return false;
    FILE_BASIC_INFO basic{}; // times of zero: left as they are
    basic.FileAttributes = info.dwFileAttributes & ~DWORD{FILE_ATTRIBUTE_READONLY};
    if (basic.FileAttributes == 0)
        basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    return SetFileInformationByHandle(h, FileBasicInfo, &basic, sizeof basic) &&
           SetFileInformationByHandle(h, FileDispositionInfo, &disposition, sizeof disposition);
}

// Removes what was found at a new file's name, which this run did not make:
// a file left by a killed run, or a link itself and never what it points to.
// A new file that another run still holds shares no delete: it is in use.
// A link the system follows whatever is asked (Wine's view of a link of the
// host) cannot be removed without its target: it is refused and left.
Status removeLeftover(const std::wstring& wide, const std::string& path, bool& inUse)
{
    HANDLE h = CreateFileW(wide.c_str(), DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND)
            return Status::success();
        if (code == ERROR_ACCESS_DENIED && removeReadOnlyByName(wide))
            return Status::success();
        inUse = code == ERROR_SHARING_VIOLATION;
        return Status::failure(fileErrorText("create", path, errorText(code)));
    }
    BY_HANDLE_FILE_INFORMATION info;
    std::string refusal;
    if (!GetFileInformationByHandle(h, &info))
        refusal = lastErrorText();
    else if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        ; // the link itself is open: deleted as a link
    else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        refusal = "Is a directory";
    else if (!linkedPathOf(h, wide).empty())
        refusal = "a link to another file is there, which this system would remove with it; remove the link";
    const bool removed = refusal.empty() && removeByHandle(h, info);
    if (refusal.empty() && !removed)
        refusal = lastErrorText();
    CloseHandle(h);
    if (!refusal.empty())
        return Status::failure(fileErrorText("create", path, refusal));
    return Status::success();
}

// The new file at wide, or the system's reason there is none. DELETE: it is
// renamed over its original while open, or removed by its handle; no other
// program may delete it (which tells a live one from a leftover). Readers are
// let in: from the rename on, it is the file the BBS opens. The access
// rights: given those of its original (keepAccessListOf).
HANDLE makeNewFile(const std::wstring& wide)
{
    return CreateFileW(wide.c_str(), GENERIC_WRITE | DELETE | READ_CONTROL | WRITE_DAC, FILE_SHARE_READ, nullptr,
                       CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

} // namespace

Result<SharedFile> SharedFile::createNew(const std::string& path, bool* inUse)
{
    const std::wstring wide = widePath(path);
    for (int attempt = 1;; ++attempt) {
        HANDLE h = makeNewFile(wide);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD code = GetLastError();
            if (isFolder(wide))
                return Status::failure(fileErrorText("create", path, "Is a directory"));
            if ((code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) || attempt == 8)
                return Status::failure(fileErrorText("create", path, errorText(code)));
            bool held = false;
            if (Status removed = removeLeftover(wide, path, held); !removed) {
                if (inUse != nullptr)
                    *inUse = held;
                return removed;
            }
            continue;
        }
        SharedFile file;
        file.m_path = path;
        file.m_file = h;
        return file;
    }
}

Result<SharedFile> SharedFile::createOfItsOwn(const std::string& path)
{
    for (int attempt = 1;; ++attempt) {
        const std::string name = uniqueFileName(path);
        HANDLE h = makeNewFile(widePath(name));
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD code = GetLastError();
            if ((code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) && attempt < 8)
                continue; // another file's name: left alone, and another drawn
            return Status::failure(fileErrorText("create", name, errorText(code)));
        }
        SharedFile file;
        file.m_path = name;
        file.m_file = h;
        return file;
    }
}

Status SharedFile::shareAs(FileShare)
{
    return Status::success(); // the share mode is the open's for good
}

bool SharedFile::isAt(const std::string& path) const
{
    auto here = fileStampAt(path);
    auto mine = stamp();
    return here && mine && here->volume == mine->volume && here->file == mine->file;
}

Status SharedFile::flush()
{
    if (!FlushFileBuffers(m_file))
        return Status::failure(fileErrorText("write", m_path, lastErrorText()));
    return Status::success();
}

void SharedFile::startWriteback(std::uint64_t, std::uint64_t) {}

namespace {

// FILE_RENAME_INFO with its flags, as FileRenameInfoEx takes it (newer
// than the MinGW headers): the flags share the place of ReplaceIfExists.
constexpr auto kFileRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);
constexpr DWORD kRenameReplaceIfExists = 0x1;
constexpr DWORD kRenamePosixSemantics = 0x2;

// NoReplace: only where nothing is at the target.
enum class Rename { Classic, PosixSemantics, NoReplace };

DWORD renameByHandle(HANDLE h, const std::wstring& target, Rename how)
{
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + target.size() * sizeof(wchar_t));
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    FILE_INFO_BY_HANDLE_CLASS kind = FileRenameInfo;
    if (how == Rename::PosixSemantics) {
        const DWORD flags = kRenameReplaceIfExists | kRenamePosixSemantics;
        std::memcpy(buffer.data(), &flags, sizeof flags);
        kind = kFileRenameInfoEx;
    } else {
        info->ReplaceIfExists = how == Rename::Classic;
    }
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(target.size() * sizeof(wchar_t));
    std::memcpy(info->FileName, target.data(), info->FileNameLength);
    if (SetFileInformationByHandle(h, kind, info, static_cast<DWORD>(buffer.size())))
        return NO_ERROR;
    return GetLastError();
}

} // namespace

namespace {

// A BBS reads a file for a moment: a rename it keeps out is tried again a
// few times before the replace gives up.
constexpr int kRenameTries = 10;
constexpr DWORD kRenamePauseMs = 50;

// Why a rename over an existing target was refused: another program holds
// it, or this user may not replace it.
std::string renameRefusal(const std::wstring& target, DWORD code)
{
    if (code == ERROR_SHARING_VIOLATION)
        return errorText(code);
    if (code != ERROR_ACCESS_DENIED)
        return errorText(code);
    HANDLE h = CreateFileW(target.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return errorText(GetLastError() == ERROR_SHARING_VIOLATION ? ERROR_SHARING_VIOLATION : code);
    CloseHandle(h); // deletable: it was held open, which a plain rename cannot pass
    return errorText(ERROR_SHARING_VIOLATION);
}

} // namespace

namespace {
// The rename over a file this process held (heldTarget): with POSIX
// semantics, or once the hold ended; a program holding the target without
// delete shared is waited for a moment.
DWORD renameOverHeld(HANDLE h, const std::wstring& wide, const std::string& target, SharedFile& heldTarget,
                     std::string& refusal)
{
    std::optional<FileStamp> held; // the version held, once its hold has ended
    for (int attempt = 1;; ++attempt) {
        DWORD code = renameByHandle(h, wide, Rename::PosixSemantics);
        if (code != NO_ERROR && heldTarget.isOpen()) {
            // No POSIX semantics here: the hold ends before the rename.
            auto stamp = heldTarget.stamp();
            if (!stamp) {
                refusal = stamp.message();
                return ERROR_GEN_FAILURE;
            }
            held = *stamp;
            (void)heldTarget.close();
        }
        if (code != NO_ERROR && held) {
            // Whatever wrote the file since (a program that takes no lock,
            // or one that slipped in once the hold ended) is not lost unseen.
            auto now = fileStampAt(target);
            if (!now || *now != *held) {
                refusal = fileErrorText("replace", target, "it has been changed by another program");
                return ERROR_GEN_FAILURE;
            }
        }
        if (code != NO_ERROR)
            code = renameByHandle(h, wide, Rename::Classic);
        if (code == NO_ERROR)
            return NO_ERROR;
        const bool refused = (code == ERROR_SHARING_VIOLATION || code == ERROR_ACCESS_DENIED) && !fileMissing(target);
        if (!refused) {
            refusal = fileErrorText("replace", target, errorText(code));
            return code;
        }
        if (attempt == kRenameTries) {
            refusal = fileErrorText("replace", target, renameRefusal(wide, code));
            return code;
        }
        Sleep(kRenamePauseMs);
    }
}
} // namespace

Status SharedFile::replace(const std::string& target, SharedFile* heldTarget)
{
    const std::wstring wide = fullPath(widePath(target));
    if (heldTarget != nullptr && heldTarget->isOpen()) {
        std::string refusal;
        if (renameOverHeld(m_file, wide, target, *heldTarget, refusal) != NO_ERROR)
            return Status::failure(refusal);
    } else if (const DWORD code = renameByHandle(m_file, wide, Rename::NoReplace); code != NO_ERROR) {
        // There was none: nothing made there since is replaced.
        const bool made = code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS;
        return Status::failure(
            fileErrorText("replace", target, made ? "another program has made it meanwhile" : errorText(code)));
    }
    if (!FlushFileBuffers(m_file))
        return Status::failure(fileErrorText("write", target, lastErrorText()));
    m_path = target;
    return Status::success();
}

Status SharedFile::remove()
{
    // Deleted by its handle: this file, whatever is at its name now.
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    Status removed = Status::success();
    if (!SetFileInformationByHandle(m_file, FileDispositionInfo, &disposition, sizeof disposition))
        removed = Status::failure(fileErrorText("delete", m_path, lastErrorText()));
    const Status closed = close();
    return removed ? closed : removed;
}

Status SharedFile::close()
{
    if (m_file == kNoFile)
        return Status::success();
    const BOOL ok = CloseHandle(m_file);
    m_file = kNoFile;
    if (!ok)
        return Status::failure(fileErrorText("close", m_path, lastErrorText()));
    return Status::success();
}

} // namespace quarvel
