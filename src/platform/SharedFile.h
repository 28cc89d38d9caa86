#pragma once
// A file opened for one operation with a sharing mode that other processes (the
// running BBS, a second editor) see. On POSIX the sharing mode is an
// open-file-description lock over the whole file: a read lock denies writers,
// a write lock denies everyone. On Windows it is the native share mode
// (SharedFile_win.cpp). An open that cannot get its lock fails as a sharing
// violation does. An open for writing of a file that grants writing to nobody
// fails as for any user, whoever runs the program (root too).
//
// Only regular files are opened: a folder, a pipe or a device (a FIFO that
// would block, /dev/zero that never ends) fails with a clear reason. An open
// never waits for another program. A writer holds its lock on the file that
// the path names once the lock is held: a file renamed over the path
// meanwhile (by a Save of another editor) is opened again.
#include "platform/Result.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace quarvel {

enum class FileAccess { Read, Write, ReadWrite };
// OpenOrCreate keeps what the file holds, for a writer that overwrites it in
// place and cuts it to its new length at the end.
enum class FileCreation { OpenExisting, CreateOrTruncate, OpenOrCreate };
// DenyWrite: others may read but not write. Exclusive: nobody else may open
// it. Replacing: the hold of a file being replaced whole; others may read it,
// but nobody may write it. It shares the file with readers and with other
// replacers' holds alike: replacers exclude each other by their new file
// (ReplacingWrite.h), on no byte of this one.
enum class FileShare { DenyWrite, Exclusive, Replacing };

// What tells one version of a file from another: which file it is, its
// length and the time of its last write. Two equal stamps: no program wrote
// to the file or put another one in its place in between (as far as the file
// system's clock can tell).
struct FileStamp {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    std::uint64_t length = 0;
    std::int64_t lastWrite = 0; // in the file system's own unit
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path now, read without opening it for reading or
// writing (a symbolic link is followed).
Result<FileStamp> fileStampAt(const std::string& path);

class SharedFile {
public:
    SharedFile() = default;
    SharedFile(const SharedFile&) = delete;
    SharedFile& operator=(const SharedFile&) = delete;
    SharedFile(SharedFile&& other) noexcept;
    SharedFile& operator=(SharedFile&& other) noexcept;
    ~SharedFile();

    static Result<SharedFile> open(const std::string& path, FileAccess access, FileShare share,
                                   FileCreation creation = FileCreation::OpenExisting);
    // A new file at path, made by this call and open to this process alone
    // (for writing, exclusive, readable by its owner only until its mode is
    // set). Whatever is at path already (a file left by a killed run, a
    // symbolic link, another file planted there) is removed first, a link as
    // a link, never followed; a folder there is a failure, and so is a new
    // file that another run of this program still holds: inUse then tells so.
    static Result<SharedFile> createNew(const std::string& path, bool* inUse = nullptr);
    // A new file as createNew makes it, at a name of its own beside path
    // (uniqueFileName): nothing that is there already is opened or removed.
    // path() tells the name.
    static Result<SharedFile> createOfItsOwn(const std::string& path);

    bool isOpen() const;
    const std::string& path() const { return m_path; }

    Result<std::uint64_t> length() const;
    Result<FileStamp> stamp() const;
    // The length the file had when it was opened (0 for a file created or
    // truncated by the open).
    std::uint64_t lengthAtOpen() const { return m_lengthAtOpen; }
    Status seek(std::uint64_t offset);
    // Reads up to size bytes at the current position; gives the number read,
    // fewer only at the end of the file.
    Result<std::size_t> read(void* buffer, std::size_t size);
    // Reads all size bytes at the current position; a file that ends
    // before them (cut by a program that takes no lock) is a failure that
    // says so.
    Status readExactly(void* buffer, std::size_t size);
    // One read of the system: up to size bytes, and fewer may come before
    // the end of the file too; 0 only at the end.
    Result<std::size_t> readOnce(void* buffer, std::size_t size);
    // Writes all size bytes at the current position or fails.
    Status write(const void* buffer, std::size_t size);
    // One write of the system: gives how many bytes it took, which may be
    // fewer than size; fails only when it took none.
    Result<std::size_t> writeOnce(const void* buffer, std::size_t size);
    // Cuts the file to length bytes (or extends it with zeros).
    Status truncate(std::uint64_t length);
    // Gives this file the owner, group and access permissions of original,
    // so that a replacement allows whoever the original allowed. Where this
    // process may not give the file away (a user other than root), the file
    // keeps this user as its owner and takes the original's group; when the
    // original's owner or group would then lose any access, it fails and
    // says whose file it is. The original's access ACL comes along. On
    // Windows the file takes the original's access rights (its DACL) and its
    // hidden, system and archive attributes.
    Status keepOwnerAndModeOf(const SharedFile& original);
    // Gives this file the permissions an ordinary new file gets (read and
    // write for all, less the process's umask): for a file made private
    // that has no original to take them from.
    Status useNewFileMode();
    // Takes the sharing mode share in place of the one of the open, in one
    // step: no other program can take the file in between. Where the system
    // cannot change a held sharing mode, the file keeps the one it has.
    Status shareAs(FileShare share);
    // Whether path names this open file now (and not a file renamed over it
    // since, or nothing).
    bool isAt(const std::string& path) const;
    // Flushes the file's data to the disk.
    Status flush();
    // Asks the system to start writing the given bytes to the disk now,
    // without waiting, so that a later flush() has less left to wait for.
    // Only a hint: where the system has no such call it does nothing.
    void startWriteback(std::uint64_t offset, std::uint64_t length);
    // Renames this open file over target in one atomic step; the file stays
    // open, and its lock held, so no second writer can open the same file
    // between the last write and the rename. The caller makes the rename
    // durable (syncFolderOf). heldTarget: target as this process holds it
    // open, where the system cannot rename over a file held open (it is then
    // closed just before the rename). On failure target is as it was.
    Status replace(const std::string& target, SharedFile* heldTarget = nullptr);
    // Removes this open file from its folder, where the path it was opened
    // or renamed at still names it (never a file put there since), and
    // closes it.
    Status remove();
    Status close();

private:
    // Gives this file the access list of original (a POSIX access ACL; on
    // Windows its DACL), so that the users and groups it names keep what it
    // grants them.
    Status keepAccessListOf(const SharedFile& original);

#ifdef _WIN32
    using NativeFile = void*; // a HANDLE
    static constexpr NativeFile kNoFile = nullptr;
#else
    using NativeFile = int; // a file descriptor
    static constexpr NativeFile kNoFile = -1;
#endif
    std::string m_path;
    std::uint64_t m_lengthAtOpen = 0;
    NativeFile m_file = kNoFile;
};

// The whole of the file at path, opened for reading under deny-write sharing,
// so that no writer changes it meanwhile: its length, then exactly that many
// bytes (a file cut short while being read, by a program that takes no lock,
// is refused). A file longer than maxBytes is refused with the text tooLong
// before any byte is read.
Result<std::string> readWholeFile(const std::string& path,
                                  std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max(),
                                  std::string_view tooLong = {});

// "Cannot open FILE: REASON" style texts share one form.
std::string fileErrorText(const std::string& verb, const std::string& path, const std::string& reason);

} // namespace quarvel
