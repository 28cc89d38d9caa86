#pragma once
// The names the fields of an area record go by wherever the command line
// writes or reads them as JSON (list --json, export, import), so that what
// one writes the other reads.
#include <string_view>

namespace quarvel::field_names {

inline constexpr std::string_view kNumber = "number"; // the record's position, from 1
inline constexpr std::string_view kEmpty = "empty";   // an empty definition
inline constexpr std::string_view kName = "name";
inline constexpr std::string_view kListingPath = "listingPath";
inline constexpr std::string_view kFilesPath = "filesPath";
inline constexpr std::string_view kAccessLevel = "accessLevel";
inline constexpr std::string_view kCopyLocal = "copyLocal";
inline constexpr std::string_view kMaxFilesPerDay = "maxFilesPerDay";
inline constexpr std::string_view kMaxKbPerDay = "maxKbPerDay";
inline constexpr std::string_view kExcludeFromTops = "excludeFromTops";
inline constexpr std::string_view kFreeDownload = "freeDownload";
inline constexpr std::string_view kGroups = "groups";
inline constexpr std::string_view kAllGroups = "allGroups";
inline constexpr std::string_view kMinAge = "minAge";
inline constexpr std::string_view kDateFormat = "dateFormat";

} // namespace quarvel::field_names
