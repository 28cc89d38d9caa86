// What the system facts compute the same everywhere; the figures themselves
// come from SystemFacts_posix.cpp and SystemFacts_win.cpp.
#include "platform/SystemFacts.h"

#include <limits>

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

} // namespace quarvel
