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
// The file replaced is held for reading with the Replacing sharing mode
// from holdOriginal() until after the rename: others may read it, but no
// writer (an Edit Current of a second editor) can open it meanwhile, so none
// writes into a file about to be replaced. Replacers of one file exclude
// each other by its new file, which holdOriginal() makes first and holds to
// the rename, whether or not the file replaced exists yet: a second replacer
// finds it held and fails as the file being in use, and two replacers never
// both start from the same version (a missing file included). No byte of
// the file replaced bears that exclusion, so a reader's lock of the whole
// file keeps no replacer out. The rename puts in place only the new file
// this run made, and only over the file it holds (or where there is still
// none); otherwise it refuses and leaves the other's file.
// (On Windows, where a file held open can be renamed over only with POSIX
// semantics, the hold ends just before the rename elsewhere, once the file is
// checked to be the version held; see SharedFile_win.cpp.) A file this user
// may not write, or one that grants writing to nobody, is never replaced,
// whoever runs the program: the hold fails. The new file is made new and
// private (nothing left or planted at its name is ever opened for writing or
// followed) and gets the original's owner, group, mode and access ACL (on
// Windows its attributes and access rights). The destructor removes the new
// file of a replace that was not committed.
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

// The new file's name: the one given, where whatever a killed run left is
// removed (QUARVEL.BIN), or one of its own made from it (uniqueFileName), for
// a folder where a file at the given name may be another program's: nothing
// found is removed. A new file of its own keeps out no second replacer
// before the commit; the commit still puts in place only over the version
// held, or where there is still none.
enum class NewFileName { Given, OfItsOwn };

class ReplacingWrite {
public:
    // path: the file to replace; through a symbolic link the file it points
    // to is replaced and the link stays. newFileName: the new file's name,
    // in the folder of the file replaced.
    ReplacingWrite(const std::string& path, std::string_view newFileName, NewFileName naming = NewFileName::Given);
    ~ReplacingWrite();
    ReplacingWrite(const ReplacingWrite&) = delete;
    ReplacingWrite& operator=(const ReplacingWrite&) = delete;

    // The file replaced (a link resolved) and the new file (with a name of
    // its own, known once it is made).
    const std::string& path() const { return m_path; }
    const std::string& newPath() const { return m_newPath; }

    // Makes the new file (see NewFileName) and holds the file to replace.
    // Original::MayBeMissing: where there is no file yet, only the new file
    // is held and the commit puts it in place. A new file held by another
    // replacer is ReplaceFailure::Original; one that cannot be made for
    // another reason is left to createNewFile() to report.
    // expected: the version the file must be (from an earlier read), checked
    // on the file held.
    ReplaceOutcome holdOriginal(Original original, const std::optional<FileStamp>& expected = std::nullopt);
    bool holdsOriginal() const { return m_original.isOpen(); }
    // The file held, for a copy that is to take its owner and mode.
    const SharedFile& original() const { return m_original; }
    // The length of the file held (0 when there is none).
    std::uint64_t originalLength() const { return m_originalStamp.length; }
    // The whole file held; a file that ends before its length (cut by a
    // program that takes no lock) is a failure.
    Result<std::vector<std::uint8_t>> readOriginal();

    // Makes the new file where holdOriginal() did not, and gives it the
    // owner, group, mode and access ACL of the file held (or, with none, the
    // mode of any new file).
    ReplaceOutcome createNewFile();
    // The new file, open for writing, after createNewFile().
    SharedFile& newFile() { return m_new; }

    // Flushes the new file, checks that the file held is still as it was
    // when held, and renames the new file over it; then lets both go and
    // makes the rename durable. On failure the original is as it was and
    // the new file is removed.
    ReplaceOutcome commit();

private:
    ReplaceOutcome makeNewFile();
    void discard();

    std::string m_path;
    std::string m_newPath;
    NewFileName m_naming;
    SharedFile m_original;
    FileStamp m_originalStamp;
    SharedFile m_new;
    bool m_committed = false;
};

} // namespace quarvel
