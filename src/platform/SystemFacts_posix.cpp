// The machine's memory and the free space of the current directory on POSIX.
#include "platform/SystemFacts.h"

#include <cstdlib>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace quarvel {

namespace {

std::optional<std::uint64_t> physicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

// The mount point of the file system that holds dir: the highest directory
// above it on the same device.
std::string mountPointOf(const std::string& dir)
{
    struct stat here {};
    if (stat(dir.c_str(), &here) != 0)
        return dir;
    std::string path = dir;
    while (path != "/") {
        const std::string::size_type slash = path.rfind('/');
        const std::string parent = slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
        struct stat above {};
        if (stat(parent.c_str(), &above) != 0 || above.st_dev != here.st_dev)
            break;
        path = parent;
    }
    return path;
}

std::optional<DiskFreeSpace> currentDiskFree()
{
    char* cwd = realpath(".", nullptr);
    if (cwd == nullptr)
        return std::nullopt;
    const std::string dir(cwd);
    std::free(cwd);
    struct statvfs fs {};
    if (statvfs(dir.c_str(), &fs) != 0)
        return std::nullopt;
    DiskFreeSpace space;
    space.availableClusters = fs.f_bavail; // the blocks an ordinary user may take
    space.sectorsPerCluster = 1;
    space.bytesPerSector = fs.f_frsize;
    space.location = mountPointOf(dir);
    return space;
}

} // namespace

SystemFacts systemFacts()
{
    return SystemFacts{physicalMemory(), currentDiskFree()};
}

std::optional<SystemCodePages> systemCodePages()
{
    return std::nullopt;
}

} // namespace quarvel
