#pragma once
// The text rules of stored DOS paths that DrivePaths.cpp and the resolver of
// each system (DrivePaths_posix.cpp, DrivePaths_win.cpp) share.
#include <algorithm>
#include <string>
#include <string_view>

namespace quarvel::drive_paths {

// Capitals of ASCII letters only, as DOS compares names.
inline char capital(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string capitals(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), capital);
    return out;
}

inline bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

inline bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

// stored with "." and ".." taken as DOS takes them: ".." never climbs above
// the root of a drive ("C:\..\X" is "C:\X"), of a share (\\SERVER\SHARE)
// or of the current drive ("\"), and "." names the folder it is in; only a
// relative path may begin with "..". Empty names go too.
std::string dosDotsResolved(std::string_view stored);

// Whether folder is an absolute folder of this system ("/srv/dos/c" on
// POSIX, "D:\DOS\C" on Windows); one definition per system.
bool isAbsoluteFolder(std::string_view folder);

} // namespace quarvel::drive_paths
