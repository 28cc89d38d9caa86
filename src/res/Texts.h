#pragma once
// The user texts that the string table does not number, in one place: the
// messages, lines and titles this program adds to the numbered ones. Texts
// are UTF-8.
#include <cstdint>
#include <string>
#include <string_view>

namespace quarvel::texts {

// The tips file.

// A tips file without a tip.
inline constexpr std::string_view kNoTipsInFile =
    "The tips file holds no tips: each of its lines is empty, indented, or a comment (a line that begins with "
    "a semicolon).";

// Work on QUARVEL.PRO.

// Save after a Load that failed: the list does not hold the file's areas.
inline constexpr std::string_view kSaveWithoutLoad =
    "The areas were not loaded from QUARVEL.PRO: it could not be read when the window opened or at the last "
    "Reload. Saving now would replace every area definition in it with this list, so nothing has been saved.\n\n"
    "Choose Reload to load the areas first.";

// A command that works on QUARVEL.PRO by record position, in the same state.
inline constexpr std::string_view kFileWorkWithoutLoad =
    "The areas were not loaded from QUARVEL.PRO: it could not be read when the window opened or at the last "
    "Reload. The rows of the list do not stand for its records, so nothing has been changed.\n\n"
    "Choose Reload to load the areas first.";

// A Save that failed while writing; reason names the file.
std::string areasNotSaved(std::string_view reason);

// The filebase index.

// The launcher's index build that failed; the reason follows.
inline constexpr std::string_view kIndexNotBuilt = "The filebase index was not built.";

// Edit Current and its sheet.

inline constexpr std::string_view kCannotLoadGroups = "Cannot load group definitions.";

// The row stands for a record that QUARVEL.PRO no longer holds.
std::string recordBeyondEnd(std::uint64_t recordIndex, std::uint64_t recordCount);

// The Global Area Editor.

// The Global Area Editor without FGROUPS.VK.
inline constexpr std::string_view kGroupDefinitionsUnloadable = "Unable to load group definitions.";

// The Select by commands.

// FGROUPS.VK could not be read when Select by Group opened (the spelling is
// the one sysops know).
inline constexpr std::string_view kGroupFileUnreadable = "Could not open the group defintion file.";

// The Select by Access Level edit holds something other than a level.
inline constexpr std::string_view kLevelEntryRefused = "Enter the access level as a whole number from 0 to 65535.";

// A read error part way through a Select by scan, after the reason.
inline constexpr std::string_view kSelectScanStopped =
    "The search stopped there: only the areas found before the error are selected.";

} // namespace quarvel::texts
