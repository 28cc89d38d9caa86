#pragma once
// FGROUPS.VK: the BBS's group definitions, headerless 100-byte records, read
// only. Group number n (1..255) is the record at position n - 1; a record's
// name is its bytes up to the first NUL (OEM), a first byte 0 an empty slot.
#include "areas/CodePage.h"
#include "platform/Result.h"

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

// The records of FGROUPS.VK that a group number can reach, and how many the
// file holds in all.
struct GroupNames {
    // One ANSI display text per whole record, in file order, empty slots as
    // kEmptyDefinitionText; at most kMaxGroupNumber.
    std::vector<std::string> names;
    // The whole records of the file, those beyond group number 255 included.
    std::uint64_t recordCount = 0;
};

// Reads the first 255 records in one read (a group number is one byte, so a
// record after them cannot be chosen however large the file is) and counts
// the rest. Fails when the file cannot be opened or read.
Result<GroupNames> readGroupNames(std::string_view systemDir, const CodePages& pages);

// The entries a group chooser offers: the names, then, when the file holds
// more records than group numbers, one note saying so at position 255. No
// group number reaches that position, so a chooser shows it disabled.
std::vector<std::string> groupChooserEntries(GroupNames groups);
// The entries of a chooser that are groups: all but the note.
inline int choosableGroupEntries(const std::vector<std::string>& entries)
{
    return entries.size() < static_cast<std::size_t>(kMaxGroupNumber) ? static_cast<int>(entries.size())
                                                                      : kMaxGroupNumber;
}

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
