#pragma once
// The order of Move Selected and of the sorted move, computed in one pass.
#include "areas/AreaList.h"

#include <vector>

namespace quarvel {

struct GatheredOrder {
    std::vector<int> order; // row i of the result is row order[i] of the list
    int blockStart = 0;     // the first row of the gathered block
    int blockSize = 0;
};

// The first k unselected rows, k being the number of unselected rows above
// anchor, then every selected row in its order, then the other unselected
// rows. An anchor past the last row puts the block at the end, so no row is
// ever lost.
GatheredOrder gatherAtAnchor(const std::vector<AreaListEntry>& rows, int anchor);

} // namespace quarvel
