#pragma once
// The user texts that the string table does not number.
#include <string_view>

namespace quarvel::texts {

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

// The launcher's index build that failed; the reason follows.
inline constexpr std::string_view kIndexNotBuilt = "The filebase index was not built.";

// The Global Area Editor without FGROUPS.VK.
inline constexpr std::string_view kGroupDefinitionsUnloadable = "Unable to load group definitions.";

} // namespace quarvel::texts
