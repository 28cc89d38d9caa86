// Paths and whole-file operations on Windows: UTF-8 paths through the wide API.
#include "platform/FileSystem.h"

#include "platform/SharedFile.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace quarvel {

const char kNativeSeparator = '\\';

std::string nativePath(std::string_view stored)
{
    return std::string(stored); // Windows takes the BBS's backslashes
}

std::wstring widePath(const std::string& utf8)
{
    // The first call gives the number of wide characters and the second fills them in. As the
    // length is passed, no final NUL is counted and the string gets its exact size: the six UTF-8
    // bytes of "é.txt" give n = 5. For an empty path both calls return 0 and the result is empty.
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string utf8Path(const std::wstring& wide)
{
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n, nullptr, nullptr);
    return utf8;
}

std::filesystem::path fileSystemPath(const std::string& path)
{
    return std::filesystem::path(widePath(path));
}

std::string systemErrorText(unsigned long code)
{
    switch (code) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return "the file is in use by another program";
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return "No such file or directory";
    case ERROR_ACCESS_DENIED:
        return "Permission denied";
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return "File exists";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "No space left on device";
    case ERROR_WRITE_PROTECT:
        return "Read-only file system";
    case ERROR_DIRECTORY:
        return "Not a directory";
    case ERROR_FILENAME_EXCED_RANGE:
        return "File name too long";
    default:
        break;
    }
    // Others in the system's words, with the code to look up.
    wchar_t* text = nullptr;
    // The system allocates the buffer and stores its address in text, hence the cast of a pointer
    // to a pointer and the LocalFree below. Inserts are ignored because no arguments are passed
    // for a message that has a %1.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string result = length > 0 ? utf8Path(std::wstring(text, length)) : std::string();
    LocalFree(text);
    // System messages tend to end in a full stop and a line break, which go so that the code can
    // follow on the same line, as in "The handle is invalid (error 6)".
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r' || result.back() == '.'))
        result.pop_back();
    return (result.empty() ? std::string("system error") : result) + " (error " + std::to_string(code) + ")";
}

bool isDirectory(const std::string& path)
{
    const DWORD a = GetFileAttributesW(widePath(path).c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit too, so it is ruled out first;
    // otherwise a missing path would pass for a folder.
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool fileExists(const std::string& path)
{
    const DWORD a = GetFileAttributesW(widePath(path).c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool isRegularFile(const std::string& path)
{
    // The attributes do not tell a device (NUL, CON) from a file; its handle
    // does. No access is asked: nothing is read, and no holder refuses it.
    HANDLE h = CreateFileW(widePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info;
    // The backup flag lets the open succeed on a folder as well, so the directory bit is tested
    // besides the handle type.
    const bool file = GetFileType(h) == FILE_TYPE_DISK && GetFileInformationByHandle(h, &info) &&
                      !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    CloseHandle(h);
    return file;
}

bool fileMissing(const std::string& path)
{
    if (GetFileAttributesW(widePath(path).c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD code = GetLastError();
    // An unreachable share gives another code and does not count as missing, though
    // systemErrorText words it like a missing file.
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

Status replaceFile(const std::string& source, const std::string& target)
{
    // Without MOVEFILE_COPY_ALLOWED a target on another volume makes the move fail, rather than
    // turning it into a copy that could stop halfway.
    if (!MoveFileExW(widePath(source).c_str(), widePath(target).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Status::failure(fileErrorText("replace", target, systemErrorText(GetLastError())));
    return Status::success();
}

std::wstring fullPath(const std::wstring& path)
{
    // Without a buffer the call returns the room needed including the final NUL; the second call
    // returns the length without it. For C:\a.txt size is 9 and length 8.
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return path;
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    // A length of size or more means the full path grew between the two calls, as when the current
    // folder changed; the path then goes back as it came.
    if (length == 0 || length >= size)
        return path;
    full.resize(length);
    return full;
}

namespace {
// The path the system gives an open file, without its \\?\ prefix; empty
// where it gives none.
std::wstring finalPathOf(HANDLE h)
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(h, path.data(), static_cast<DWORD>(path.size()), 0);
    // A buffer that is too small makes the call return the room it needs, so one more try is made
    // with that; if it still does not fit, the result is empty.
    if (length >= path.size()) {
        path.resize(length + 1);
        length = GetFinalPathNameByHandleW(h, path.data(), static_cast<DWORD>(path.size()), 0);
    }
    if (length == 0 || length >= path.size())
        return {};
    path.resize(length);
    // Tested before the shorter prefix, which it also starts with. Cutting 7 characters leaves one
    // backslash in front, and one is added: \\?\UNC\srv\d\x becomes \\srv\d\x.
    if (path.rfind(L"\\\\?\\UNC\\", 0) == 0)
        return L"\\" + path.substr(7);
    if (path.rfind(L"\\\\?\\", 0) == 0)
        return path.substr(4);
    return path;
}
} // namespace

// Compares where the handle really is with the folder's own final path plus the last name. Links
// among the folders are thus resolved on both sides and do not count: if C:\data leads to D:\real,
// C:\data\x gives D:\real\x twice and the result is empty. If x itself leads to E:\y, that path is
// returned.
std::wstring linkedPathOf(void* file, const std::wstring& path)
{
    const std::wstring full = fullPath(path);
    const std::size_t cut = full.find_last_of(L"\\/");
    if (cut == std::wstring::npos)
        return {};
    const std::wstring folder = full.substr(0, cut + 1);
    HANDLE h = CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return {};
    std::wstring expected = finalPathOf(h);
    CloseHandle(h);
    const std::wstring reached = finalPathOf(static_cast<HANDLE>(file));
    if (expected.empty() || reached.empty())
        return {};
    // The final path of a root already ends in a backslash, that of other folders does not.
    if (expected.back() != L'\\')
        expected += L'\\';
    expected += full.substr(cut + 1);
    const bool same = CompareStringOrdinal(expected.c_str(), static_cast<int>(expected.size()), reached.c_str(),
                                           static_cast<int>(reached.size()), TRUE) == CSTR_EQUAL;
    return same ? std::wstring() : reached;
}

std::string linkTarget(const std::string& path)
{
    const std::wstring wide = widePath(path);
    HANDLE h = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return path; // missing or dangling: opening it fails and says so
    // The handle was opened without FILE_FLAG_OPEN_REPARSE_POINT, so it stands for the file a link
    // leads to; it must stay open until its path has been read.
    const std::wstring linked = linkedPathOf(h, wide);
    CloseHandle(h);
    return linked.empty() ? path : utf8Path(linked);
}

// Windows makes, removes and renames the new file through its own handle:
// no name is checked apart from the step that changes it.
FolderNameLock::FolderNameLock(const std::string&) {}
FolderNameLock::~FolderNameLock() = default;

void syncFolderOf(const std::string&) {}

bool renameKeptOutByHolder(const std::string& path)
{
    // An open that asks for delete alone is refused exactly where a holder
    // shares no delete; this program's own holds all share it.
    HANDLE h = CreateFileW(widePath(path).c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, 0, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        // Closing deletes nothing: DELETE was asked for as an access right, and no deletion was
        // marked on the handle.
        CloseHandle(h);
        return false;
    }
    // Other failures, a missing file among them, are not a holder's doing and give false.
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

Status removeFile(const std::string& path)
{
    // DeleteFileW refuses a folder, and on a symbolic link it removes the link and not its target.
    if (!DeleteFileW(widePath(path).c_str()))
        return Status::failure(fileErrorText("delete", path, systemErrorText(GetLastError())));
    return Status::success();
}

} // namespace quarvel
