#include "editor/Gathering.h"

namespace quarvel {

GatheredRows gatherAtAnchor(const std::vector<AreaListEntry>& rows, int anchor)
{
    std::vector<AreaListEntry> before;
    std::vector<AreaListEntry> block;
    std::vector<AreaListEntry> after;
    before.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const AreaListEntry& row = rows[i];
        if (row.selected) {
            block.push_back(row);
            block.back().selected = false;
        } else if (static_cast<long long>(i) < anchor) {
            before.push_back(row);
        } else {
            after.push_back(row);
        }
    }
    GatheredRows result;
    result.blockStart = static_cast<int>(before.size());
    result.blockSize = static_cast<int>(block.size());
    result.rows = std::move(before);
    result.rows.insert(result.rows.end(), std::make_move_iterator(block.begin()), std::make_move_iterator(block.end()));
    result.rows.insert(result.rows.end(), std::make_move_iterator(after.begin()), std::make_move_iterator(after.end()));
    return result;
}

} // namespace quarvel
