#pragma once
// What the About box tells of the machine: its physical memory and the free
// space of the file system that holds the current directory; and the
// system's own code pages.
#include <cstdint>
#include <optional>
#include <string>

namespace quarvel {

// Free space as the file system counts it, and where that file system is.
struct DiskFreeSpace {
    std::uint64_t availableClusters = 0;
    std::uint64_t sectorsPerCluster = 0;
    std::uint64_t bytesPerSector = 0;
    // The drive ("C:") on Windows; elsewhere the mount point ("/home").
    std::string location;

    // The product of the three counts; the largest value when it overflows.
    std::uint64_t freeBytes() const;
};

struct SystemFacts {
    std::optional<std::uint64_t> totalPhysicalMemory; // bytes: all installed memory, not the free part
    std::optional<DiskFreeSpace> diskFree;            // none when the free space cannot be had
};

// The facts of this machine and of the current directory now.
SystemFacts systemFacts();

// The code pages the system itself uses for DOS programs and for Windows
// programs (GetOEMCP, GetACP): the pages of a board's names where no setting
// names them. None off Windows, which has no such pages.
struct SystemCodePages {
    int oem = 0;
    int ansi = 0;
};
std::optional<SystemCodePages> systemCodePages();

} // namespace quarvel
