// What SharedFile does the same on every system; the opens, locks and
// renames are in SharedFile_posix.cpp and SharedFile_win.cpp.
#include "platform/SharedFile.h"

#include <utility>

namespace quarvel {

std::string fileErrorText(const std::string& verb, const std::string& path, const std::string& reason)
{
    return "Cannot " + verb + " " + path + ": " + reason;
}

// The exchange leaves other with kNoFile, so its destructor closes nothing and the open file has
// exactly one owner.
SharedFile::SharedFile(SharedFile&& other) noexcept
    : m_path(std::move(other.m_path)), m_lengthAtOpen(other.m_lengthAtOpen),
      m_file(std::exchange(other.m_file, kNoFile))
{
}

SharedFile& SharedFile::operator=(SharedFile&& other) noexcept
{
    // Moving a file onto itself would otherwise close it and lose the handle. The old file is
    // closed before m_file is overwritten, or its handle and lock would leak.
    if (this != &other) {
        (void)close();
        m_path = std::move(other.m_path);
        m_lengthAtOpen = other.m_lengthAtOpen;
        m_file = std::exchange(other.m_file, kNoFile);
    }
    return *this;
}

// A failed close goes unreported here; a caller that must know calls close() first.
SharedFile::~SharedFile()
{
    (void)close();
}

bool SharedFile::isOpen() const
{
    return m_file != kNoFile;
}

Result<std::size_t> SharedFile::read(void* buffer, std::size_t size)
{
    std::size_t total = 0;
    // With size 100 and a first readOnce() of 60, the next asks for 40 at buffer + 60; a 0 then
    // ends the loop with total 60.
    while (total < size) {
        auto got = readOnce(static_cast<char*>(buffer) + total, size - total);
        if (!got)
            return got.status();
        if (*got == 0)
            break;
        total += *got;
    }
    return total;
}

Status SharedFile::readExactly(void* buffer, std::size_t size)
{
    auto got = read(buffer, size);
    if (!got)
        return got.status();
    // read() stops early only at the end of the file, so a smaller count means the file ended too
    // soon.
    if (*got != size)
        return Status::failure(fileErrorText("read", m_path, "it was cut short while being read"));
    return Status::success();
}

Result<std::string> readWholeFile(const std::string& path, std::uint64_t maxBytes, std::string_view tooLong)
{
    auto file = SharedFile::open(path, FileAccess::Read, FileShare::DenyWrite);
    if (!file)
        return file.status();
    auto length = file->length();
    if (!length)
        return length.status();
    // Checked before the string is allocated; a file of exactly maxBytes passes.
    if (*length > maxBytes)
        return Status::failure(std::string(tooLong));
    std::string bytes(static_cast<std::size_t>(*length), '\0');
    if (Status s = file->readExactly(bytes.data(), bytes.size()); !s)
        return s;
    return bytes;
}

Status SharedFile::write(const void* buffer, std::size_t size)
{
    std::size_t total = 0;
    // A failure partway leaves the pieces already written in the file.
    while (total < size) {
        auto put = writeOnce(static_cast<const char*>(buffer) + total, size - total);
        if (!put)
            return put.status();
        total += *put;
    }
    return Status::success();
}

} // namespace quarvel
