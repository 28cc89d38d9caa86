#pragma once
// Paths and whole-file operations of the platform layer.
#include "platform/Result.h"

#include <string>
#include <string_view>

namespace quarvel {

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

// Makes the entries of the folder that holds path durable (after a rename).
// On Windows the rename itself is written through: nothing to do.
void syncFolderOf(const std::string& path);

#ifdef _WIN32
std::wstring widePath(const std::string& utf8);
#endif

} // namespace quarvel
