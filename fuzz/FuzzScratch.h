#pragma once
// What the fuzz targets that read files share: a folder of the run's own,
// removed when the run ends, and files in it that are rewritten in place for
// each input (a write and a cut to the input's length on a descriptor held
// open), so that no input pays for making, opening or removing a file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel::fuzz {

class ScratchDir {
public:
    // In TMPDIR, else /tmp.
    explicit ScratchDir(const char* name)
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + name + "-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        m_path = pattern;
    }
    ~ScratchDir() { rmdir(m_path.c_str()); }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const char* name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

class ScratchFile {
public:
    ScratchFile(const ScratchDir& dir, const char* name) : m_path(dir.file(name))
    {
        m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (m_fd < 0)
            std::abort();
    }
    ~ScratchFile()
    {
        ::close(m_fd);
        unlink(m_path.c_str());
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return m_path; }

    // The file holds exactly these bytes afterwards.
    void rewrite(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        for (std::size_t done = 0; done < size;) {
            const ssize_t wrote = pwrite(m_fd, bytes + done, size - done, static_cast<off_t>(done));
            if (wrote <= 0)
                std::abort();
            done += static_cast<std::size_t>(wrote);
        }
        if (ftruncate(m_fd, static_cast<off_t>(size)) != 0)
            std::abort();
    }

private:
    std::string m_path;
    int m_fd = -1;
};

} // namespace quarvel::fuzz
