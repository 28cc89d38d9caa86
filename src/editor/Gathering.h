#pragma once
// The result of Move Selected and of the sorted move, computed in one pass.
#include "areas/AreaList.h"

#include <vector>

namespace quarvel {

struct GatheredRows {
    std::vector<AreaListEntry> rows;
    int blockStart = 0; // the first row of the gathered block
    int blockSize = 0;
};

// The first k unselected rows, k being the number of unselected rows above
// anchor, then every selected row in its order, then the other unselected
// rows. Each row keeps its text and sourceIndex; the gathered rows come out
// unselected. An anchor past the last row puts the block at the end, so no
// row is ever lost.
GatheredRows gatherAtAnchor(const std::vector<AreaListEntry>& rows, int anchor);

} // namespace quarvel
