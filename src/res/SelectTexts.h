#pragma once
// The user texts of the Select by commands that the string table does not
// number.
#include <string_view>

namespace quarvel::texts {

// FGROUPS.VK could not be read when Select by Group opened (the spelling is
// the one sysops know).
inline constexpr std::string_view kGroupFileUnreadable = "Could not open the group defintion file.";

// The Select by Access Level edit holds something other than a level.
inline constexpr std::string_view kLevelEntryRefused = "Enter the access level as a whole number from 0 to 65535.";

// A read error part way through a Select by scan, after the reason.
inline constexpr std::string_view kSelectScanStopped =
    "The search stopped there: only the areas found before the error are selected.";

} // namespace quarvel::texts
