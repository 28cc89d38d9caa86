#pragma once
// Renders an area's listing file (FILES.BBS style) as the bytes stored on disk.
#include "DemoData.h"

#include <string>

namespace quarvel {
class CodePages;
}

namespace quarvel::demo {

// Texts go to the OEM page of pages; the layout follows area.style.
std::string renderListing(const DemoArea& area, const CodePages& pages);

} // namespace quarvel::demo
