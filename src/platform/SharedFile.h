#pragma once
// A file opened for one operation with a sharing mode that other processes (the
// running BBS, a second editor) see. On POSIX the sharing mode is an
// open-file-description lock over the whole file: a read lock denies writers,
// a write lock denies everyone. On Windows it is the native share mode. An
// open that cannot get its lock fails as a sharing violation does.
#include "platform/Result.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace quarvel {

enum class FileAccess { Read, Write, ReadWrite };
enum class FileCreation { OpenExisting, CreateOrTruncate };
// DenyWrite: others may read but not write. Exclusive: nobody else may open it.
enum class FileShare { DenyWrite, Exclusive };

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

    bool isOpen() const;
    const std::string& path() const { return m_path; }

    Result<std::uint64_t> length() const;
    Status seek(std::uint64_t offset);
    // Reads up to size bytes at the current position; gives the number read,
    // fewer only at the end of the file.
    Result<std::size_t> read(void* buffer, std::size_t size);
    // Writes all size bytes at the current position or fails.
    Status write(const void* buffer, std::size_t size);
    // Cuts the file to length bytes (or extends it with zeros).
    Status truncate(std::uint64_t length);
    // Gives this file the access permissions (and, where allowed, the owner)
    // of other, so that a replacement keeps what the original allowed.
    Status copyPermissionsFrom(const SharedFile& other);
    // Flushes the file's data to the disk.
    Status flush();
    Status close();

private:
    std::string m_path;
#ifdef _WIN32
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};

// "Cannot open FILE: REASON" style texts share one form.
std::string fileErrorText(const std::string& verb, const std::string& path, const std::string& reason);

}  // namespace quarvel
