/*
 * Carries an area record to the sheet's values and back. The way back compares the edited values
 * with those first shown and calls a setter only where they differ, so shown must be what the
 * pages were given for this same record. That comparison is what lets the way out simplify odd
 * stored values without losing them.
 */
#include "props/AreaPageMapping.h"

#include "areas/CodePage.h"
#include "areas/GroupDefinitions.h"

namespace quarvel {

namespace {

constexpr int kDateFormatChoices = 3;

// Any nonzero byte shows as 1. A stored 0x59 therefore shows checked, and stays 0x59 unless the
// operator changes the box.
int checkState(std::uint8_t byte)
{
    return byte != 0 ? 1 : 0;
}

std::uint8_t lowByte(long value)
{
    // Going through unsigned long makes the cut well defined for negative values too: -1 gives
    // 0xFF and 256 gives 0.
    return static_cast<std::uint8_t>(static_cast<unsigned long>(value) & 0xFFu);
}

std::uint16_t low16(long value)
{
    return static_cast<std::uint16_t>(static_cast<unsigned long>(value) & 0xFFFFu);
}

} // namespace

AreaPageValues pageValuesFromRecord(const AreaDefinition& record, std::optional<std::size_t> groupEntries,
                                    const CodePages& pages)
{
    AreaPageValues v;
    // Only the name passes through the code pages; the two paths are taken as stored.
    v.location.name = pages.oemToAnsi(record.name());
    v.location.listingPath = record.listingPath();
    v.location.filesPath = record.filesPath();
    const int dateFormat = record.dateFormat();
    v.location.dateFormat = dateFormat < kDateFormatChoices ? dateFormat : kNoChoice;

    v.security.accessLevel = record.accessLevel();
    v.security.minAge = record.minAge();

    v.properties.copyLocal = checkState(record.copyLocal());
    v.properties.freeDownload = checkState(record.freeDownload());
    // The record stores an exclusion and the page shows an inclusion, so the flag is inverted here
    // and again on the way back.
    v.properties.includeInTops = record.excludeFromTops() == 0 ? 1 : 0;
    v.properties.maxFiles = record.maxFilesPerDay();
    v.properties.maxKb = record.maxKbPerDay();

    v.groups.allGroups = checkState(record.allGroups());
    for (std::size_t slot = 0; slot < kAreaGroupSlots; ++slot) {
        const auto position = positionFromGroupNumber(record.group(slot));
        if (!position)
            continue; // the page's initial values: unused, no choice
        v.groups.groupUsed[slot] = 1;
        // Positions count from 0, so with 40 entries position 39 is listed and 40 is not. Without
        // a group count nothing is listed, yet the slot still shows as used.
        const bool listed = groupEntries && static_cast<std::size_t>(*position) < *groupEntries;
        v.groups.groupIndex[slot] = listed ? *position : kNoChoice;
    }
    return v;
}

void recordFromPageValues(const AreaPageValues& edited, const AreaPageValues& shown, AreaDefinition& record,
                          const CodePages& pages)
{
    const LocationValues& loc = edited.location;
    // Compared in ANSI, before conversion, so an untouched name never goes through ansiToOem.
    if (loc.name != shown.location.name)
        record.setName(pages.ansiToOem(loc.name));
    if (loc.listingPath != shown.location.listingPath)
        record.setListingPath(loc.listingPath);
    if (loc.filesPath != shown.location.filesPath)
        record.setFilesPath(loc.filesPath);
    // The second test keeps kNoChoice from being cut to a byte and stored as a format.
    if (loc.dateFormat != shown.location.dateFormat && loc.dateFormat != kNoChoice)
        record.setDateFormat(lowByte(loc.dateFormat));

    const SecurityValues& sec = edited.security;
    if (sec.accessLevel != shown.security.accessLevel)
        record.setAccessLevel(low16(sec.accessLevel));
    if (sec.minAge != shown.security.minAge)
        record.setMinAge(lowByte(sec.minAge));

    const PropertiesValues& prop = edited.properties;
    if (prop.copyLocal != shown.properties.copyLocal)
        record.setCopyLocal(lowByte(prop.copyLocal));
    if (prop.freeDownload != shown.properties.freeDownload)
        record.setFreeDownload(lowByte(prop.freeDownload));
    if (prop.includeInTops != shown.properties.includeInTops)
        record.setExcludeFromTops(prop.includeInTops == 0 ? 1 : 0);
    if (prop.maxFiles != shown.properties.maxFiles)
        record.setMaxFilesPerDay(low16(prop.maxFiles));
    if (prop.maxKb != shown.properties.maxKb)
        record.setMaxKbPerDay(low16(prop.maxKb));

    const GroupsValues& grp = edited.groups;
    if (grp.allGroups != shown.groups.allGroups)
        record.setAllGroups(lowByte(grp.allGroups));
    for (std::size_t slot = 0; slot < kAreaGroupSlots; ++slot) {
        const int used = grp.groupUsed[slot];
        const int index = grp.groupIndex[slot];
        // A slot is one stored number shown as two values, so a change in either one rewrites it.
        if (used == shown.groups.groupUsed[slot] && index == shown.groups.groupIndex[slot])
            continue;
        // An unchecked slot stores 0, whatever its list still has selected.
        record.setGroup(slot, used == 1 ? groupNumberFromPosition(index) : std::uint8_t{0});
    }
}

} // namespace quarvel
