#pragma once
// One file rewritten whole next to programs that may be using it (the
// running BBS, a second editor): the new content goes to a new file beside
// it, which is flushed and renamed over it in one step, so a reader always
// sees the old file or the whole new one, and a failure or a kill at any
// moment leaves the old file as it was.
//
//     ReplacingWrite replace(path, "QUARVEL.BIN");
//     replace.holdOriginal(...);   // held from before the read ...
//     replace.readOriginal();
//     replace.createNewFile();
//     replace.newFile().write(...);
//     replace.commit();            // ... to after the rename
//
// The file replaced is held for reading and writing with the Replacing
// sharing mode from holdOriginal() until after the rename: others may read
// it, but no writer (an Edit Current of a second editor) and no second
// replacer can open it meanwhile, so none of them writes into a file about
// to be replaced, and two replacers never both start from the same version.
// (On Windows, where a file held open can be renamed over only with POSIX
// semantics, the hold ends just before the rename elsewhere, once the file is
// checked to be the version held; see SharedFile_win.cpp.) A file this user
// may not write is never replaced: the hold fails. The new file is made new
// and private (nothing left or planted at its name is ever opened or
// followed) and gets the original's owner, group and mode (on Windows its
// attributes). The destructor removes the new file of a replace that was not
// committed.
#include "platform/Result.h"
#include "platform/SharedFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

enum class ReplaceFailure {
    Original, // the file to replace could not be held: missing, in use, or not writable by this user
    Changed,  // it is not the version expected: another program wrote it or put another file in its place
    NewFile,  // the new file could not be made beside it, or given the original's owner and group
    Write,    // the original could not be read whole, or the new file written, flushed or put in place
};
// The failure's text names the file and the reason.
using ReplaceOutcome = Outcome<ReplaceFailure>;

enum class Original { MustExist, MayBeMissing };

class ReplacingWrite {
public:
    // path: the file to replace; through a symbolic link the file it points
    // to is replaced and the link stays. newFileName: the new file's name,
    // in the folder of the file replaced.
    ReplacingWrite(const std::string& path, std::string_view newFileName);
    ~ReplacingWrite();
    ReplacingWrite(const ReplacingWrite&) = delete;
    ReplacingWrite& operator=(const ReplacingWrite&) = delete;

    // The file replaced (a link resolved) and the new file.
    const std::string& path() const { return m_path; }
    const std::string& newPath() const { return m_newPath; }

    // Holds the file to replace. Original::MayBeMissing: where there is no
    // file yet, nothing is held and the commit puts the new file in place.
    // expected: the version the file must be (from an earlier read), checked
    // on the file held.
    ReplaceOutcome holdOriginal(Original original, const std::optional<FileStamp>& expected = std::nullopt);
    bool holdsOriginal() const { return m_original.isOpen(); }
    // The length of the file held (0 when there is none).
    std::uint64_t originalLength() const { return m_originalStamp.length; }
    // The whole file held; a file that ends before its length (cut by a
    // program that takes no lock) is a failure.
    Result<std::vector<std::uint8_t>> readOriginal();

    // Makes the new file, with the owner, group and mode of the file held
    // (or, with none, the mode of any new file).
    ReplaceOutcome createNewFile();
    // The new file, open for writing, after createNewFile().
    SharedFile& newFile() { return m_new; }

    // Flushes the new file, checks that the file held is still as it was
    // when held, and renames the new file over it; then lets both go and
    // makes the rename durable. On failure the original is as it was and
    // the new file is removed.
    ReplaceOutcome commit();

private:
    void discard();

    std::string m_path;
    std::string m_newPath;
    SharedFile m_original;
    FileStamp m_originalStamp;
    SharedFile m_new;
    bool m_committed = false;
};

} // namespace quarvel
