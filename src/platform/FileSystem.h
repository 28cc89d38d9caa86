#pragma once
// Paths and whole-file operations of the platform layer.
#include "platform/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace quarvel {

// Paths are byte strings, as POSIX takes them; on Windows they are UTF-8 and
// the platform layer opens them through the wide API (widePath).

// The separator this system puts between names: '/' on POSIX, '\\' on Windows.
extern const char kNativeSeparator;

// systemDir joined to a file name with one separator. The BBS's own paths use
// backslashes; on POSIX they are turned into slashes (see nativePath).
std::string systemFilePath(std::string_view systemDir, std::string_view fileName);

// A path as stored in a record or typed by the user, made usable on this
// platform: on POSIX every backslash becomes a slash; elsewhere unchanged.
std::string nativePath(std::string_view stored);

bool isDirectory(const std::string& path);
bool fileExists(const std::string& path);
bool isRegularFile(const std::string& path);
// True only when nothing at all is at path (or a folder on the way is
// missing); a file that exists but cannot be looked at is not missing.
bool fileMissing(const std::string& path);

// Replaces target by source in one atomic step (rename over the target) and
// makes the rename durable. On failure target is as it was.
Status replaceFile(const std::string& source, const std::string& target);
Status removeFile(const std::string& path);

// The file a symbolic link at path points to, so that replacing it keeps the
// link; path itself when it is no link (or on Windows).
std::string linkTarget(const std::string& path);
// The path of fileName in the folder of path.
std::string siblingPath(const std::string& path, std::string_view fileName);

// Whether another program holds the file at path open without sharing
// delete (a DOS or Win32 BBS reading it), which keeps any rename over it out
// while it holds it: on Windows only; elsewhere a rename never waits for a
// holder.
bool renameKeptOutByHolder(const std::string& path);

// path with a random part put before the extension of its name
// ("X.tmp" -> "X.k3v9q2mz.tmp"), for a file with a name of its own.
std::string uniqueFileName(const std::string& path);

// While it lives, no other run of this program makes, removes or renames
// over a file in the folder of path through the platform layer (the new
// file of a replace, the rename that puts it in place): the steps that check
// a name and then change it are one step for them. Held for moments only;
// where the file system has no lock for a folder (NFS), it holds nothing.
class FolderNameLock {
public:
    explicit FolderNameLock(const std::string& path);
    ~FolderNameLock();
    FolderNameLock(const FolderNameLock&) = delete;
    FolderNameLock& operator=(const FolderNameLock&) = delete;

private:
    int m_folder = -1;
};

// Makes the entries of the folder that holds path durable (after a rename).
// On Windows the rename itself is written through: nothing to do.
void syncFolderOf(const std::string& path);

// path as the standard library's file streams and std::filesystem take it
// (from UTF-8 on Windows).
std::filesystem::path fileSystemPath(const std::string& path);

#ifdef _WIN32
std::wstring widePath(const std::string& utf8);
std::string utf8Path(const std::wstring& wide);
// The reason a system error code gives, in the words the POSIX build uses
// where there is one ("No such file or directory", "Permission denied").
std::string systemErrorText(unsigned long code);
// path as a program passes it to the system: a full path, of the current
// folder when relative (as a rename by handle takes it).
std::wstring fullPath(const std::wstring& path);
// The full path of the file that file (a handle) is, where that is not the
// one its path names in its folder: the last name is a link (a symbolic link,
// or one the system follows whatever is asked, as Wine does with a link of
// the host). Empty where it is the name's own file, or cannot be told.
std::wstring linkedPathOf(void* file, const std::wstring& path);
#endif

} // namespace quarvel
