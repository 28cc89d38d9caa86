#pragma once
// The user texts of the Edit Current command and its sheet that the string
// table does not number.
#include <cstdint>
#include <string>
#include <string_view>

namespace quarvel::texts {

inline constexpr std::string_view kCannotLoadGroups = "Cannot load group definitions.";

// The row stands for a record that QUARVEL.PRO no longer holds.
inline std::string recordBeyondEnd(std::uint64_t recordIndex, std::uint64_t recordCount)
{
    return "QUARVEL.PRO holds " + std::to_string(recordCount) + (recordCount == 1 ? " area" : " areas") +
           " now, and this row stands for area " + std::to_string(recordIndex + 1) +
           ": another program has shortened the file since it was loaded. Nothing has been read or written.\n\n"
           "Choose Reload to load the areas again.";
}

} // namespace quarvel::texts
