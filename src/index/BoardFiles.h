#pragma once
// The files of a board in its system directory, which the BBS and this
// program read and replace: a file written by other means over one of them
// (an export sent to QUARVEL.PRO by mistake) would break the board.
#include <optional>
#include <string>
#include <string_view>

namespace quarvel {

// The name of the board's file ("QUARVEL.PRO", "FGROUPS.VK", "FILESIDX.VK",
// the new files QUARVEL.BIN and FILESIDX.BIN, a kept version QUARVEL.Pnn or
// the copy QUARVEL.P00 it is made from) that a write to path would
// write: the same file under another name (a hard or symbolic link, another
// spelling of the folder), or that name in the system directory in any case,
// the file there or not. Nothing for any other path.
std::optional<std::string_view> boardFileAt(std::string_view systemDir, const std::string& path);

} // namespace quarvel
