// The machine's memory and the free space of the current drive on Windows.
#include "platform/SystemFacts.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <direct.h>
#include <windows.h>

namespace quarvel {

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

SystemFacts systemFacts()
{
    return SystemFacts{physicalMemory(), currentDiskFree()};
}

std::optional<SystemCodePages> systemCodePages()
{
    return SystemCodePages{static_cast<int>(GetOEMCP()), static_cast<int>(GetACP())};
}

} // namespace quarvel
