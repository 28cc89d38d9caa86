#include "editor/Gathering.h"

#include <algorithm>

namespace quarvel {

GatheredRows gatherAtAnchor(const std::vector<AreaListEntry>& rows, int anchor)
{
    // Three passes into one vector of the final size: the rows above the
    // anchor, the block, the rest.
    const std::size_t split = anchor < 0 ? 0 : std::min(rows.size(), static_cast<std::size_t>(anchor));
    GatheredRows result;
    result.rows.reserve(rows.size());
    for (std::size_t i = 0; i < split; ++i) {
        if (!rows[i].selected)
            result.rows.push_back(rows[i]);
    }
    result.blockStart = static_cast<int>(result.rows.size());
    for (const AreaListEntry& row : rows) {
        if (row.selected) {
            result.rows.push_back(row);
            result.rows.back().selected = false;
        }
    }
    result.blockSize = static_cast<int>(result.rows.size()) - result.blockStart;
    for (std::size_t i = split; i < rows.size(); ++i) {
        if (!rows[i].selected)
            result.rows.push_back(rows[i]);
    }
    return result;
}

} // namespace quarvel
