#include "editor/Gathering.h"

#include <algorithm>

namespace quarvel {

GatheredOrder gatherAtAnchor(const std::vector<AreaListEntry>& rows, int anchor)
{
    // Three passes into one order of the final size: the rows above the
    // anchor, the block, the rest.
    const std::size_t split = anchor < 0 ? 0 : std::min(rows.size(), static_cast<std::size_t>(anchor));
    GatheredOrder result;
    result.order.reserve(rows.size());
    for (std::size_t i = 0; i < split; ++i) {
        if (!rows[i].selected)
            result.order.push_back(static_cast<int>(i));
    }
    result.blockStart = static_cast<int>(result.order.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].selected)
            result.order.push_back(static_cast<int>(i));
    }
    result.blockSize = static_cast<int>(result.order.size()) - result.blockStart;
    for (std::size_t i = split; i < rows.size(); ++i) {
        if (!rows[i].selected)
            result.order.push_back(static_cast<int>(i));
    }
    return result;
}

} // namespace quarvel
