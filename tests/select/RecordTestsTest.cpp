// The three record tests against tables of records, all-zero records among them.
#include "select/RecordTests.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace quarvel::test {
namespace {

// Builds a record with a nonempty name, so that it is not an empty definition unless a test clears
// the first byte of the name.
AreaDefinition withGroups(std::array<std::uint8_t, 4> groups, std::uint8_t allGroups = 0)
{
    AreaDefinition record;
    record.setName("Area");
    for (std::size_t slot = 0; slot < groups.size(); ++slot)
        record.setGroup(slot, groups[slot]);
    record.setAllGroups(allGroups);
    return record;
}

TEST(GroupMatches, findsTheGroupNumberInAnySlotAndTheAllGroupsFlagWhenAsked)
{
    // A choice is a position in the group list, or -1 for none, and whether the all-groups flag
    // counts. The record stores position + 1, so position 0 looks for a 1 in the slots.
    struct Case {
        AreaDefinition record;
        GroupChoice choice;
        bool expected;
    };
    AreaDefinition emptyInGroup3 = withGroups({0, 0, 3, 0});
    emptyInGroup3.bytes()[0] = 0; // an empty definition is tested like any other
    // The slots are single bytes, so position 254 looks for 255, the highest number there is.
    // Position 255 would need 256, which must neither match a slot of 255 nor wrap to 0. A
    // position beyond that range, such as 300, still lets the all-groups flag match.
    const Case cases[] = {
        {withGroups({1, 0, 0, 0}), {0, false}, true},
        {withGroups({0, 1, 0, 0}), {0, false}, true},
        {withGroups({0, 0, 1, 0}), {0, false}, true},
        {withGroups({0, 0, 0, 1}), {0, false}, true},
        {withGroups({2, 3, 4, 5}), {0, false}, false},
        {withGroups({0, 0, 0, 0}, 1), {-1, true}, true},
        {withGroups({0, 0, 0, 0}, 7), {-1, true}, true}, // any nonzero flag
        {withGroups({0, 0, 0, 0}, 1), {-1, false}, false},
        {withGroups({0, 0, 0, 0}, 1), {4, false}, false},
        {withGroups({0, 0, 0, 0}, 1), {4, true}, true}, // either criterion suffices
        {withGroups({0, 5, 0, 0}, 0), {4, true}, true},
        {withGroups({0, 5, 0, 0}, 0), {-1, true}, false},
        {emptyInGroup3, {2, false}, true},
        {AreaDefinition{}, {-1, true}, false},
        {AreaDefinition{}, {0, false}, false}, // a 0 slot is no group, not group 1
        {withGroups({255, 0, 0, 0}), {254, false}, true},
        {withGroups({255, 255, 255, 255}, 0), {255, false}, false}, // the 256th entry has no number
        {withGroups({0, 0, 0, 0}, 1), {300, true}, true},
    };
    // The cases have no names, so a failure is identified by its index in the table, counted from
    // 0.
    int i = 0;
    for (const Case& c : cases)
        EXPECT_EQ(groupMatches(c.record, c.choice), c.expected) << "case " << i++;
}

TEST(LevelMatches, comparesAsUnsignedNumbersWithEqualityInEveryMode)
{
    // 32767 is the highest signed 16-bit value; 40000 and 65535 would turn negative if they were
    // compared as signed. The list is in ascending order, and matches are collected in that order,
    // so the expected lists must ascend too.
    const std::vector<unsigned> levels = {0, 5, 10, 11, 32767, 40000, 65535};
    struct Case {
        unsigned level;
        LevelMatch mode;
        std::vector<unsigned> expected;
    };
    // The limits 0 and 65535 show both ends: at most 0 finds only 0, and at least 0 finds
    // everything. 12 is not among the levels, so an exact match finds none.
    const Case cases[] = {
        {0, LevelMatch::LessOrEqual, {0}},
        {65535, LevelMatch::LessOrEqual, levels},
        {10, LevelMatch::Exact, {10}},
        {10, LevelMatch::LessOrEqual, {0, 5, 10}},
        {10, LevelMatch::GreaterOrEqual, {10, 11, 32767, 40000, 65535}},
        {40000, LevelMatch::Exact, {40000}},
        {40000, LevelMatch::GreaterOrEqual, {40000, 65535}},
        {0, LevelMatch::GreaterOrEqual, levels},
        {12, LevelMatch::Exact, {}},
    };
    for (const Case& c : cases) {
        std::vector<unsigned> matched;
        for (unsigned level : levels) {
            AreaDefinition record;
            // The cast loses nothing, as every level in the list fits in 16 bits.
            record.setAccessLevel(static_cast<std::uint16_t>(level));
            if (levelMatches(record, {c.level, c.mode}))
                matched.push_back(level);
        }
        EXPECT_EQ(matched, c.expected) << c.level << " mode " << static_cast<int>(c.mode);
    }
}

// The records of the type table: every combination of the three flags, with
// a flag byte of 2 standing in for "set" in some, and an all-zero record.
struct Flags {
    std::uint8_t copyLocal, freeDownload, excludeFromTops;
};
// The first eight rows are the eight combinations of set and clear; the last two use 2 to check
// that any nonzero byte counts as set.
const Flags kFlagTable[] = {
    {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}, {2, 0, 2}, {0, 2, 0},
};

// What a criterion says of a record, written from the dialog's wording.
int says(int criterion, bool whenZero, bool whenOne)
{
    // Gives -1 for Ignore (2), otherwise 1 or 0 for whether the record meets the first choice (0)
    // or the second (1).
    return criterion == 2 ? -1 : (criterion == 0 ? whenZero : whenOne);
}

// Runs all 54 choices against the ten flag rows and works out the expected answer separately by
// counting verdicts.
TEST(TypeMatches, everyCombinationWithOrAndAnd)
{
    for (int location = 0; location < 3; ++location) {
        for (int areaType = 0; areaType < 3; ++areaType) {
            for (int listing = 0; listing < 3; ++listing) {
                for (int combine = 0; combine < 2; ++combine) {
                    // The casts rely on the order of the enumerators: Ignore is 2 in each
                    // criterion, and Or is 0 in Combine. Reordering them would make the expected
                    // answers below wrong.
                    const TypeChoice choice{static_cast<LocationCriterion>(location),
                                            static_cast<AreaTypeCriterion>(areaType),
                                            static_cast<ListingCriterion>(listing), static_cast<Combine>(combine)};
                    for (const Flags& f : kFlagTable) {
                        AreaDefinition record;
                        record.setCopyLocal(f.copyLocal);
                        record.setFreeDownload(f.freeDownload);
                        record.setExcludeFromTops(f.excludeFromTops);
                        // A nonzero copyLocal byte marks a CD-ROM area, and zero a local one.
                        const bool cdRom = f.copyLocal != 0;
                        const bool free = f.freeDownload != 0;
                        const bool excluded = f.excludeFromTops != 0;
                        // "&CD-ROM only"/"&Local only", "Fr&ee areas"/"&Restricted",
                        // "In &TOPFILES"/"E&xcluded"; -1 for Ignore.
                        const int verdicts[] = {says(location, cdRom, !cdRom), says(areaType, free, !free),
                                                says(listing, !excluded, excluded)};
                        // judged counts the criteria that are not ignored, and yes those that are
                        // met. For a free CD-ROM area with CD-ROM only, Restricted and Ignore, the
                        // verdicts are 1, 0 and -1: judged is 2 and yes is 1, so Or matches and
                        // And does not.
                        int yes = 0;
                        int judged = 0;
                        for (int v : verdicts) {
                            judged += v >= 0;
                            yes += v == 1;
                        }
                        // Without judged > 0, And with all three criteria ignored would compare 0
                        // with 0 and match every record.
                        const bool expected = combine == 0 ? yes > 0 : (judged > 0 && yes == judged);
                        EXPECT_EQ(typeMatches(record, choice), expected)
                            << location << areaType << listing << " combine " << combine << " flags "
                            << int(f.copyLocal) << int(f.freeDownload) << int(f.excludeFromTops);
                    }
                }
            }
        }
    }
}

TEST(TypeMatches, anAllZeroRecordIsLocalRestrictedAndInTopFiles)
{
    // A default-constructed record has all its bytes zero, so each flag reads as clear.
    const AreaDefinition zero;
    // Each criterion is first tried alone with the other two ignored, then all three together with
    // And.
    EXPECT_TRUE(typeMatches(
        zero, {LocationCriterion::LocalOnly, AreaTypeCriterion::Ignore, ListingCriterion::Ignore, Combine::Or}));
    EXPECT_TRUE(typeMatches(
        zero, {LocationCriterion::Ignore, AreaTypeCriterion::Restricted, ListingCriterion::Ignore, Combine::Or}));
    EXPECT_TRUE(typeMatches(
        zero, {LocationCriterion::Ignore, AreaTypeCriterion::Ignore, ListingCriterion::InTopFiles, Combine::And}));
    EXPECT_TRUE(typeMatches(zero, {LocationCriterion::LocalOnly, AreaTypeCriterion::Restricted,
                                   ListingCriterion::InTopFiles, Combine::And}));
    // The dialog as it opens, with Or or And: nothing.
    EXPECT_FALSE(typeMatches(zero, TypeChoice{}));
    EXPECT_FALSE(typeMatches(
        zero, {LocationCriterion::Ignore, AreaTypeCriterion::Ignore, ListingCriterion::Ignore, Combine::And}));
}

} // namespace
} // namespace quarvel::test
