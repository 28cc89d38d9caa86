#pragma once
// The two measured values of the About box, as it shows them.
#include "platform/SystemFacts.h"

#include <string>

namespace quarvel {

// The total physical memory in whole kilobytes: "16384 KB"
// (strings::kMemoryFormat).
std::string aboutMemoryText(const SystemFacts& facts);
// The free space in whole kilobytes and where it is: "200 KB Free on C:"
// (strings::kDiskFreeFormat), elsewhere than Windows "... KB Free on /home";
// "Unavailable" (strings::kUnavailable) when it cannot be had.
std::string aboutDiskText(const SystemFacts& facts);

} // namespace quarvel
