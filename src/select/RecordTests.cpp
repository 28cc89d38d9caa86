/*
 * Decides whether an area record meets the choice made in one of the Select by dialogs. Each test
 * reads only the record and the choice and changes neither. typeMatches gathers up to three
 * separate verdicts and joins them, leaving out the criteria set to Ignore.
 */
#include "select/RecordTests.h"

#include <optional>

namespace quarvel {

namespace {

// A criterion's verdict on a record, or nothing when it is set to Ignore.
std::optional<bool> locationVerdict(const AreaDefinition& record, LocationCriterion criterion)
{
    switch (criterion) {
    case LocationCriterion::CdRomOnly:
        return record.copyLocal() != 0;
    case LocationCriterion::LocalOnly:
        return record.copyLocal() == 0;
    case LocationCriterion::Ignore:
        break;
    }
    return std::nullopt;
}

std::optional<bool> areaTypeVerdict(const AreaDefinition& record, AreaTypeCriterion criterion)
{
    switch (criterion) {
    case AreaTypeCriterion::FreeAreas:
        return record.freeDownload() != 0;
    case AreaTypeCriterion::Restricted:
        return record.freeDownload() == 0;
    case AreaTypeCriterion::Ignore:
        break;
    }
    return std::nullopt;
}

std::optional<bool> listingVerdict(const AreaDefinition& record, ListingCriterion criterion)
{
    switch (criterion) {
    case ListingCriterion::InTopFiles:
        return record.excludeFromTops() == 0;
    case ListingCriterion::Excluded:
        return record.excludeFromTops() != 0;
    case ListingCriterion::Ignore:
        break;
    }
    return std::nullopt;
}

} // namespace

bool groupMatches(const AreaDefinition& record, const GroupChoice& choice)
{
    // This flag is enough by itself, so a choice with no group can still match records open to all
    // groups.
    if (choice.includeAllGroups && record.allGroups() != 0)
        return true;
    // Without this return, -1 would become 0 below and match a slot holding 0.
    if (choice.selectedGroup < 0)
        return false;
    // A slot holds 1 to 255: a position of 255 or more matches no slot.
    for (std::size_t slot = 0; slot < kAreaGroupSlots; ++slot) {
        // Slots count groups from 1 and the list from 0, so position 0 looks for group 1.
        if (record.group(slot) == choice.selectedGroup + 1)
            return true;
    }
    return false;
}

bool levelMatches(const AreaDefinition& record, const LevelChoice& choice)
{
    const unsigned level = record.accessLevel();
    // Equality satisfies all three modes, so the comparisons below can be strict.
    if (level == choice.level)
        return true;
    if (choice.matchMode == LevelMatch::LessOrEqual)
        return level < choice.level;
    if (choice.matchMode == LevelMatch::GreaterOrEqual)
        return level > choice.level;
    return false;
}

bool typeMatches(const AreaDefinition& record, const TypeChoice& choice)
{
    const std::optional<bool> verdicts[] = {
        locationVerdict(record, choice.location),
        areaTypeVerdict(record, choice.areaType),
        listingVerdict(record, choice.listingStatus),
    };
    bool any = false;
    bool all = true;
    bool judged = false;
    for (const std::optional<bool>& verdict : verdicts) {
        if (!verdict)
            continue;
        judged = true;
        any = any || *verdict;
        all = all && *verdict;
    }
    // all starts as true, so judged is needed to keep a choice with every criterion ignored from
    // matching every record. With verdicts true, ignored and false, And gives false and Or gives
    // true.
    if (choice.combine == Combine::And)
        return judged && all;
    return any;
}

} // namespace quarvel
