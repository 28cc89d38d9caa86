#pragma once
// FGROUPS.VK: the BBS's group definitions, headerless 100-byte records, read
// only. Group number n (1..255) is the record at position n - 1.
#include "areas/CodePage.h"
#include "platform/Result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

inline constexpr std::size_t kGroupRecordSize = 100;
inline constexpr std::string_view kGroupFileName = "FGROUPS.VK";
inline constexpr int kMaxGroupNumber = 255;

struct GroupDefinition {
    std::array<std::uint8_t, kGroupRecordSize> bytes{};
    bool isEmpty() const { return bytes[0] == 0; }
    // The name up to its terminator, at most the whole record (OEM bytes).
    std::string groupName() const;
};

// One ANSI display text per whole record, in file order, empty slots as
// kEmptyDefinitionText. Fails when the file cannot be opened or read.
Result<std::vector<std::string>> readGroupNames(std::string_view systemDir, const CodePages& pages);

// The entries a group chooser offers: only the first 255 records have a group
// number that fits the record's byte.
std::vector<std::string> groupChooserEntries(const std::vector<std::string>& names);

// Chooser position p <-> stored group number p + 1; 0 means no group.
inline std::uint8_t groupNumberFromPosition(int position)
{
    return (position >= 0 && position < kMaxGroupNumber) ? static_cast<std::uint8_t>(position + 1) : 0;
}
inline std::optional<int> positionFromGroupNumber(std::uint8_t number)
{
    if (number == 0)
        return std::nullopt;
    return number - 1;
}

} // namespace quarvel
