/*
 * Applies one set of dialog values to area records, editing each record's bytes in place.
 * rewriteSelectedAreas passes applyGlobalChanges to the record pass as the step for one record,
 * and that in turn uses substituteFirst for the two path fields. A switch or an Unchanged state
 * guards each setting, so a value whose guard is off is never written.
 */
#include "props/GlobalEdit.h"

#include <algorithm>
#include <cstring>

namespace quarvel {

void substituteFirst(std::span<std::uint8_t, kAreaTextFieldSize> field, std::string_view replace, std::string_view with)
{
    const auto* bytes = reinterpret_cast<const char*>(field.data());
    // Without a NUL, find gives the end and the whole field counts as text.
    const std::string_view text(bytes, std::find(field.begin(), field.end(), 0) - field.begin());
    const std::size_t at = text.find(replace);
    if (at == std::string_view::npos)
        return;
    // The result needs its own storage because text is a view into the field, which is cleared
    // before the copy. Replacing "C:" by "D:\BBS" turns "C:\FILES" into "D:\BBS\FILES".
    std::string result(text.substr(0, at));
    result += with;
    result += text.substr(at + replace.size());
    result.resize(std::min(result.size(), kAreaTextMaxLength));
    std::fill(field.begin(), field.end(), 0);
    std::memcpy(field.data(), result.data(), result.size());
}

namespace {

std::span<std::uint8_t, kAreaTextFieldSize> textField(AreaDefinition& record, std::size_t offset)
{
    // The span refers to the record's own bytes, so writing through it changes the record. The
    // offset is not checked here and must leave room for a whole field.
    return std::span<std::uint8_t, kAreaTextFieldSize>(record.bytes().data() + offset, kAreaTextFieldSize);
}

} // namespace

void applyGlobalChanges(AreaDefinition& record, const GlobalEditValues& v)
{
    using O = AreaDefinition::Offsets;
    if (v.substListPath)
        substituteFirst(textField(record, O::listingPath), v.listReplace, v.listWith);
    if (v.substFilesPath)
        substituteFirst(textField(record, O::filesPath), v.filesReplace, v.filesWith);
    if (v.setMinAge)
        record.setMinAge(v.minAge);
    // The value is 32 bits wide and the cast keeps the low 16: 65536 would be stored as 0. The box
    // rules' maximum of 65535 keeps it in range; the next two limits work alike.
    if (v.setMaxFiles)
        record.setMaxFilesPerDay(static_cast<std::uint16_t>(v.maxFiles));
    if (v.setMaxKb)
        record.setMaxKbPerDay(static_cast<std::uint16_t>(v.maxKb));
    if (v.setAccessLevel)
        record.setAccessLevel(static_cast<std::uint16_t>(v.accessLevel));
    // Off and On are 0 and 1, so they serve directly as the flag byte; Unchanged is 2 and must not
    // reach the cast.
    if (v.allGroups != TriState::Unchanged)
        record.setAllGroups(static_cast<std::uint8_t>(v.allGroups));
    if (v.copyLocal != TriState::Unchanged)
        record.setCopyLocal(static_cast<std::uint8_t>(v.copyLocal));
    if (v.includeInTops != TriState::Unchanged) // the record stores the opposite
        record.setExcludeFromTops(v.includeInTops == TriState::Off ? 1 : 0);
    if (v.freeDownload != TriState::Unchanged)
        record.setFreeDownload(static_cast<std::uint8_t>(v.freeDownload));
    for (std::size_t slot = 0; slot < kAreaGroupSlots; ++slot) {
        // Position 0 stores 1. The note at position 255 gives 256, which the cast to one byte
        // turns into 0, no group.
        if (v.groupUsed[slot]) // list position p is group p + 1; none (-1) is 0
            record.setGroup(slot, static_cast<std::uint8_t>(v.groupIndex[slot] + 1));
    }
}

GlobalPassOutcome rewriteSelectedAreas(std::string_view systemDir, const AreaList& list, const GlobalEditValues& values,
                                       ProgressSink& progress, const std::optional<FileStamp>& rowsFrom,
                                       KeptVersions kept)
{
    return rewriteSelectedRecords(
        systemDir, list, [&values](AreaDefinition& record) { applyGlobalChanges(record, values); }, progress, rowsFrom,
        {}, kept);
}

} // namespace quarvel
