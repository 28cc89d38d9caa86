#include "platform/SystemFacts.h"

#include <limits>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <direct.h>
#include <windows.h>
#else
#include <cstdlib>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace quarvel {

std::uint64_t DiskFreeSpace::freeBytes() const
{
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t bytes = availableClusters;
    for (const std::uint64_t factor : {sectorsPerCluster, bytesPerSector}) {
        if (factor != 0 && bytes > kMax / factor)
            return kMax;
        bytes *= factor;
    }
    return bytes;
}

#ifdef _WIN32

namespace {

std::optional<std::uint64_t> physicalMemory()
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status))
        return std::nullopt;
    return status.ullTotalPhys;
}

// The current drive: 1 for A, 2 for B and so on; 0 for a directory on a
// network path, which has no drive letter and no free space to tell.
std::optional<DiskFreeSpace> currentDiskFree()
{
    const int drive = _getdrive();
    if (drive <= 0 || drive > 26)
        return std::nullopt;
    _diskfree_t info{};
    if (_getdiskfree(static_cast<unsigned>(drive), &info) != 0)
        return std::nullopt;
    DiskFreeSpace space;
    space.availableClusters = info.avail_clusters;
    space.sectorsPerCluster = info.sectors_per_cluster;
    space.bytesPerSector = info.bytes_per_sector;
    space.location = std::string(1, static_cast<char>('A' + drive - 1)) + ":";
    return space;
}

} // namespace

#else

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

#endif

SystemFacts systemFacts()
{
    return SystemFacts{physicalMemory(), currentDiskFree()};
}

} // namespace quarvel
