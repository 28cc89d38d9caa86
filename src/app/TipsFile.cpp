/*
 * Finds the tips file and reads it as text. tipsFileCandidates() lists the paths in order, and
 * openTipsFile() takes the first that is a regular file both by name and once opened, returning
 * its stream, stamp and path together. The file is opened in binary, so positions are plain byte
 * offsets and FileTipsStream alone deals with line ends and Ctrl-Z. The platform helpers have the
 * same names and results on both sides of the #ifdef, so openTipsFile() needs no branches of its
 * own.
 */
#include "app/TipsFile.h"

#include <cstdio>

#include <sys/stat.h>
#include <sys/types.h>

#ifdef _WIN32
#include "platform/FileSystem.h" // widePath
#endif

namespace quarvel {

namespace {

constexpr int kCtrlZ = 0x1A;

// Owns the FILE* and closes it when it goes; a copy would close it twice, so copying is deleted.
class FileTipsStream : public TipsStream {
public:
    explicit FileTipsStream(std::FILE* file) : m_file(file) {}
    ~FileTipsStream() override { std::fclose(m_file); }
    FileTipsStream(const FileTipsStream&) = delete;
    FileTipsStream& operator=(const FileTipsStream&) = delete;

    int get() override
    {
        const int c = std::getc(m_file);
        if (c == '\r') {
            // Looks one character ahead: "a\r\nb" reads as 'a', '\n', 'b', while a lone '\r' is
            // passed on and the character after it is put back for the next call.
            const int next = std::getc(m_file);
            if (next == '\n')
                return '\n';
            if (next != EOF)
                std::ungetc(next, m_file);
            return '\r';
        }
        // Putting the byte back also moves tell() back onto it, so a position stored here ends the
        // text at once when read again.
        if (c == kCtrlZ) {
            std::ungetc(c, m_file); // the text ends here, however often it is read
            return -1;
        }
        // C promises only that EOF is negative, but the interface promises -1.
        return c == EOF ? -1 : c;
    }

    // fseek also clears the end-of-file state and drops a character put back by ungetc, which lets
    // a search go on from the start after reaching the end.
    bool seek(long offset) override { return std::fseek(m_file, offset, SEEK_SET) == 0; }
    long tell() const override { return std::ftell(m_file); }

private:
    std::FILE* m_file;
};

#ifdef _WIN32
using FileStatus = struct _stat64;
bool statusOf(const std::string& path, FileStatus& status)
{
    return _wstat64(widePath(path).c_str(), &status) == 0;
}
bool statusOf(std::FILE* file, FileStatus& status)
{
    return _fstat64(_fileno(file), &status) == 0;
}
std::FILE* openForReading(const std::string& path)
{
    // In text mode the C library would translate CR LF and Ctrl-Z itself, and offsets would no
    // longer be plain byte counts.
    return _wfopen(widePath(path).c_str(), L"rb");
}
bool isRegular(const FileStatus& status)
{
    return (status.st_mode & _S_IFMT) == _S_IFREG;
}
// Windows keeps the creation time in st_ctime; the last write is what tells
// that the tips changed.
std::time_t changeTime(const FileStatus& status)
{
    return status.st_mtime;
}
#else
using FileStatus = struct stat;
bool statusOf(const std::string& path, FileStatus& status)
{
    return stat(path.c_str(), &status) == 0;
}
bool statusOf(std::FILE* file, FileStatus& status)
{
    return fstat(fileno(file), &status) == 0;
}
std::FILE* openForReading(const std::string& path)
{
    return std::fopen(path.c_str(), "rb");
}
bool isRegular(const FileStatus& status)
{
    return S_ISREG(status.st_mode);
}
// On POSIX systems st_ctime also moves when an older file is copied in with its old modification
// time, so the change is still noticed.
std::time_t changeTime(const FileStatus& status)
{
    return status.st_ctime;
}
#endif

} // namespace

std::vector<std::string> tipsFileCandidates(const TipsFolders& folders)
{
    std::vector<std::string> candidates{kTipsFileName};
    for (const std::string* folder : {&folders.userData, &folders.prefixData, &folders.program}) {
        // An empty folder would otherwise turn into "/quarvel.tip", a file in the root.
        if (folder->empty())
            continue;
        const char last = folder->back();
        candidates.push_back(*folder + (last == '/' || last == '\\' ? "" : "/") + kTipsFileName);
    }
    return candidates;
}

std::optional<OpenTipsFile> openTipsFile(const std::vector<std::string>& candidates)
{
    for (const std::string& path : candidates) {
        // A directory or a pipe of that name is no tips file; a pipe would
        // also keep the open waiting for a writer.
        FileStatus status{};
        if (!statusOf(path, status) || !isRegular(status))
            continue;
        std::FILE* file = openForReading(path);
        if (file == nullptr)
            continue;
        // The name may have come to mean another file between the first check and the open. Asking
        // the open file settles it, and the stamp then belongs to the file that is read.
        if (!statusOf(file, status) || !isRegular(status)) {
            // No stream owns the handle yet, so it is closed by hand.
            std::fclose(file);
            continue;
        }
        return OpenTipsFile{std::make_unique<FileTipsStream>(file), formatTimeStamp(changeTime(status)), path};
    }
    return std::nullopt;
}

std::string formatTimeStamp(std::time_t time)
{
    char text[32] = {};
#ifdef _WIN32
    // The form of the Windows C library's ctime ("Fri Jul 04 07:06:40 1997"),
    // made from the local time: the runtimes' ctime_s differ in the times
    // they refuse (Wine's refuses the first second of 1970).
    std::tm local{};
    // The weekday and month index the tables below, so values outside them are refused here.
    if (localtime_s(&local, &time) != 0 || local.tm_wday < 0 || local.tm_wday > 6 || local.tm_mon < 0 ||
        local.tm_mon > 11)
        return {};
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // tm_year counts from 1900, so 97 prints as 1997.
    std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %d", kDays[local.tm_wday], kMonths[local.tm_mon],
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, local.tm_year + 1900);
#else
    if (ctime_r(&time, text) == nullptr)
        return {};
#endif
    std::string stamp(text);
    // ctime_r ends its text with '\n', which must not get into the stored stamp.
    while (!stamp.empty() && (stamp.back() == '\n' || stamp.back() == '\r' || stamp.back() == ' '))
        stamp.pop_back();
    return stamp;
}

} // namespace quarvel
