#pragma once
// The record tests of the three Select by commands, each a pure function of
// one area record and the values its dialog was confirmed with.
#include "areas/AreaDefinition.h"

namespace quarvel {

// Select by Group: the chosen list position (group number position + 1), or
// -1 for none, and the "&Include areas..." box.
struct GroupChoice {
    int selectedGroup = -1;
    bool includeAllGroups = false;
};

// Select by Access Level: the positions of the three Match buttons.
enum class LevelMatch { Exact = 0, LessOrEqual = 1, GreaterOrEqual = 2 };

struct LevelChoice {
    unsigned level = 0; // 0 to 65535
    LevelMatch matchMode = LevelMatch::Exact;
};

// Select by Type: each criterion is the position of the button that is on in
// its row; position 2 is Ignore in every row.
enum class LocationCriterion { CdRomOnly = 0, LocalOnly = 1, Ignore = 2 };
enum class AreaTypeCriterion { FreeAreas = 0, Restricted = 1, Ignore = 2 };
enum class ListingCriterion { InTopFiles = 0, Excluded = 1, Ignore = 2 };
enum class Combine { Or = 0, And = 1 };

struct TypeChoice {
    LocationCriterion location = LocationCriterion::Ignore;
    AreaTypeCriterion areaType = AreaTypeCriterion::Ignore;
    ListingCriterion listingStatus = ListingCriterion::Ignore;
    Combine combine = Combine::Or;
};

// The record has allGroups set and the box is on, or one of its four group
// slots holds the chosen group's number. Empty definitions are not skipped.
bool groupMatches(const AreaDefinition& record, const GroupChoice& choice);

// accessLevel equals the level, or is below it (LessOrEqual) or above it
// (GreaterOrEqual), compared as unsigned numbers.
bool levelMatches(const AreaDefinition& record, const LevelChoice& choice);

// Or: at least one criterion matches. And: every criterion that is not Ignore
// matches, and at least one is not Ignore; with all three at Ignore neither
// selects anything. Any nonzero flag byte counts as set.
bool typeMatches(const AreaDefinition& record, const TypeChoice& choice);

} // namespace quarvel
