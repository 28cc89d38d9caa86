#pragma once
// The values of the four pages of the Edit Current sheet, as the pages hold
// them: texts in the ANSI code page, list positions (-1: no choice) and check
// states (0 or 1).
#include <array>
#include <string>
#include <string_view>

namespace quarvel {

inline constexpr int kNoChoice = -1;
inline constexpr std::string_view kAccessFlagsText = "not implemented yet";

struct LocationValues {
    std::string name; // ANSI
    std::string listingPath;
    std::string filesPath;
    int dateFormat = 0; // 0 MM/DD/YY, 1 DD/MM/YY, 2 YY/MM/DD
    bool operator==(const LocationValues&) const = default;
};

struct SecurityValues {
    long accessLevel = 0;
    long minAge = 0;
    bool operator==(const SecurityValues&) const = default;
};

struct PropertiesValues {
    int copyLocal = 0;
    int freeDownload = 0;
    int includeInTops = 0;
    long maxFiles = 0;
    long maxKb = 0;
    bool operator==(const PropertiesValues&) const = default;
};

inline constexpr int kGroupSlots = 4;

struct GroupsValues {
    int allGroups = 0;
    std::array<int, kGroupSlots> groupUsed{0, 0, 0, 0};
    std::array<int, kGroupSlots> groupIndex{kNoChoice, kNoChoice, kNoChoice, kNoChoice};
    bool operator==(const GroupsValues&) const = default;
};

// The sheet's pages in their tab order.
struct AreaPageValues {
    LocationValues location;
    SecurityValues security;
    PropertiesValues properties;
    GroupsValues groups;
    bool operator==(const AreaPageValues&) const = default;
};

enum class SheetPage { Location, Security, Properties, Groups };
inline constexpr int kSheetPageCount = 4;

} // namespace quarvel
