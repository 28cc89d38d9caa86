#pragma once
// The Global Area Editor without its pixels: what the operator asked to
// change, the change of one record, and the pass that applies it to every
// selected area of QUARVEL.PRO at once.
#include "areas/AreaDefinition.h"
#include "areas/AreaList.h"
#include "areas/AreaRecordIo.h"
#include "platform/ProgressSink.h"
#include "platform/Result.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

// A three-state check box: switch a flag off in every selected area, switch
// it on, or leave each area's flag as it is.
enum class TriState : std::uint8_t { Off = 0, On = 1, Unchanged = 2 };

// The dialog's values, as the dialog starts them. Texts are the bytes to
// compare with and to store, as typed in the OEM code page.
struct GlobalEditValues {
    std::array<int, kAreaGroupSlots> groupIndex{}; // list positions, -1 for none
    TriState allGroups = TriState::Unchanged;
    TriState copyLocal = TriState::Unchanged;
    TriState freeDownload = TriState::Unchanged;
    TriState includeInTops = TriState::Unchanged;
    std::array<bool, kAreaGroupSlots> groupUsed{};
    bool setAccessLevel = false;
    bool substListPath = false;
    bool substFilesPath = false;
    bool setMaxKb = false;
    bool setMaxFiles = false;
    bool setMinAge = false;
    std::string listReplace;
    std::string listWith;
    std::string filesReplace;
    std::string filesWith;
    std::uint32_t maxKb = 0;
    std::uint32_t maxFiles = 0;
    std::uint8_t minAge = 0;
    std::uint32_t accessLevel = 0;
};

// Replaces the first occurrence of replace in the field's text (up to its
// NUL), comparing bytes exactly, by with. The new text is stored cut to 79
// characters with NUL bytes to the end of the field; without an occurrence
// the field is not touched. An empty replace matches at the start.
void substituteFirst(std::span<std::uint8_t, kAreaTextFieldSize> field, std::string_view replace,
                     std::string_view with);

// Changes one record as the values ask, in the dialog's order; every other
// byte stays as it was.
void applyGlobalChanges(AreaDefinition& record, const GlobalEditValues& values);

// The Global Area Editor's dialog as the command asks for it: the values the
// operator confirmed with Apply, or nothing for Cancel. groups:
// groupChooserEntries, the display text of each record of FGROUPS.VK in file
// order, empty slots as kEmptyDefinitionText; list position p is group p + 1,
// and a position 255 (a note) is no group. Each group list starts on the
// first group.
class GlobalEditPort {
public:
    virtual ~GlobalEditPort() = default;
    virtual std::optional<GlobalEditValues> askGlobalEdit(const std::vector<std::string>& groups) = 0;
};

// The pass over the selected areas (see rewriteSelectedRecords), each
// changed as values ask. Gives the stamp of the new QUARVEL.PRO.
using GlobalPassFailure = RecordIoFailure;
using GlobalPassOutcome = RecordIoOutcome<FileStamp>;
GlobalPassOutcome rewriteSelectedAreas(std::string_view systemDir, const AreaList& list, const GlobalEditValues& values,
                                       ProgressSink& progress, const std::optional<FileStamp>& rowsFrom = std::nullopt,
                                       KeptVersions kept = {});

} // namespace quarvel
