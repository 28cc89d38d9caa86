// The record <-> page values mapping of the Edit Current sheet.
#include "props/AreaPageMapping.h"
#include "areas/CodePage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <random>

namespace quarvel::test {
namespace {

// The code pages of the names: the pair without a setting.
const CodePages& pages()
{
    // Built on the first call and kept for the whole run, so the reference stays valid and each
    // test converts names with the same pair.
    static const CodePages defaults = CodePages::defaults();
    return defaults;
}

// The base record of most tests here. Slots 1 and 3 are left without a group on purpose: the
// mapping test expects them unused, and the table of changes checks slot 1 without a choice and
// gives slot 3 its first group. Setting them here would break those cases.
AreaDefinition plainRecord()
{
    AreaDefinition r;
    r.setName("Games");
    r.setListingPath("C:\\BBS\\GAMES.BBS");
    r.setFilesPath("C:\\FILES\\GAMES\\");
    r.setDateFormat(1);
    // 40000 here, like 65535 and 32768 below, does not fit a signed 16-bit number, so a mapping
    // that went through one would show a negative value.
    r.setAccessLevel(40000);
    r.setMinAge(18);
    r.setCopyLocal(1);
    // The record stores an exclusion and the page shows an inclusion, so this 1 is expected on the
    // page as 0.
    r.setExcludeFromTops(1);
    r.setFreeDownload(0);
    r.setMaxFilesPerDay(65535);
    r.setMaxKbPerDay(32768);
    r.setGroup(0, 3);
    r.setGroup(2, 7);
    r.setAllGroups(1);
    return r;
}

TEST(PageValuesFromRecord, followTheMappingTable)
{
    const AreaPageValues v = pageValuesFromRecord(plainRecord(), 10, pages());
    EXPECT_EQ(v.location, (LocationValues{"Games", "C:\\BBS\\GAMES.BBS", "C:\\FILES\\GAMES\\", 1}));
    EXPECT_EQ(v.security, (SecurityValues{40000, 18}));
    // Limits are unsigned: values above 32767 come in as themselves.
    EXPECT_EQ(v.properties, (PropertiesValues{1, 0, 0, 65535, 32768}));
    GroupsValues groups;
    groups.allGroups = 1;
    groups.groupUsed = {1, 0, 1, 0};
    // Stored groups count from 1 and list entries from 0: group 3 becomes index 2 and group 7
    // index 6. A slot that stores 0 is unused and has no choice.
    groups.groupIndex = {2, kNoChoice, 6, kNoChoice};
    EXPECT_EQ(v.groups, groups);
}

TEST(PageValuesFromRecord, showNoChoiceForWhatTheListsCannotShow)
{
    AreaDefinition r = plainRecord();
    r.setDateFormat(7);
    r.setGroup(1, 11);    // the lists hold 10 entries
    r.setName("Caf\x82"); // OEM 0x82 is e acute
    const AreaPageValues v = pageValuesFromRecord(r, 10, pages());
    EXPECT_EQ(v.location.dateFormat, kNoChoice);
    // The slot still counts as used although no entry can be selected: group 11 would need index
    // 10, and ten entries end at index 9.
    EXPECT_EQ(v.groups.groupUsed[1], 1);
    EXPECT_EQ(v.groups.groupIndex[1], kNoChoice);
    EXPECT_EQ(v.location.name, "Caf\xE9");
    // Without the group file every used slot shows no choice.
    const AreaPageValues unread = pageValuesFromRecord(r, std::nullopt, pages());
    // Slots 0, 1 and 2 hold groups 3, 11 and 7, and stay checked even though there is no list to
    // find them in.
    EXPECT_EQ(unread.groups.groupUsed, (std::array<int, 4>{1, 1, 1, 0}));
    EXPECT_EQ(unread.groups.groupIndex, (std::array<int, 4>{-1, -1, -1, -1}));
}

// OK without a change writes back exactly what was read, whatever the bytes:
// odd flag bytes, date formats and groups the lists cannot show, names the
// code-page round trip changes, texts without a terminator.
TEST(RecordFromPageValues, unchangedValuesGiveBackEveryByte)
{
    // A fixed seed gives the same 500 records on each run, so the n printed by a failure leads
    // back to the same bytes.
    std::mt19937 random(7);
    for (int n = 0; n < 500; ++n) {
        AreaDefinition r;
        for (auto& b : r.bytes())
            b = static_cast<std::uint8_t>(random());
        if (n % 3 == 0)
            r.setName("\xC9\xCD\xBB Box \xB3"); // box drawing: no ANSI equivalents
        // A list of five entries and no list at all show the same stored groups differently;
        // neither may alter the record.
        for (const std::optional<std::size_t> groups : {std::optional<std::size_t>(5), std::optional<std::size_t>()}) {
            const AreaPageValues shown = pageValuesFromRecord(r, groups, pages());
            AreaDefinition back = r;
            // The same values serve as edited and as shown, so no field counts as changed and
            // nothing may be converted back into the record.
            recordFromPageValues(shown, shown, back, pages());
            ASSERT_EQ(back.bytes(), r.bytes()) << n;
        }
    }
}

TEST(RecordFromPageValues, changedValuesAreStoredAsTheTableSays)
{
    // Each case edits the page values and, separately, makes the expected change directly on a
    // copy of the record. The lambdas capture nothing, which lets them convert to plain function
    // pointers.
    struct Case {
        const char* name;
        void (*edit)(AreaPageValues&);
        void (*expect)(AreaDefinition&);
    };
    const Case cases[] = {
        {"nameClearedToEmpty", [](AreaPageValues& v) { v.location.name.clear(); },
         [](AreaDefinition& r) { r.bytes()[0] = 0; }},
        {"nameConvertedToOem", [](AreaPageValues& v) { v.location.name = "Caf\xE9"; },
         [](AreaDefinition& r) { r.setName("Caf\x82"); }},
        {"pathsByteForByte", [](AreaPageValues& v) { v.location.listingPath = "d:\\\xE9.bbs"; },
         [](AreaDefinition& r) { r.setListingPath("d:\\\xE9.bbs"); }},
        {"dateFormatChosen", [](AreaPageValues& v) { v.location.dateFormat = 2; },
         [](AreaDefinition& r) { r.setDateFormat(2); }},
        {"dateFormatWithoutChoiceKeepsTheStoredOne", [](AreaPageValues& v) { v.location.dateFormat = kNoChoice; },
         [](AreaDefinition&) {}},
        {"accessLevelAndAge",
         [](AreaPageValues& v) {
             v.security.accessLevel = 65535;
             v.security.minAge = 255;
         },
         [](AreaDefinition& r) {
             r.setAccessLevel(65535);
             r.setMinAge(255);
         }},
        {"includeInTopsIsTheInverse", [](AreaPageValues& v) { v.properties.includeInTops = 1; },
         [](AreaDefinition& r) { r.setExcludeFromTops(0); }},
        {"flagsAndLimits",
         [](AreaPageValues& v) {
             v.properties.copyLocal = 0;
             v.properties.freeDownload = 1;
             v.properties.maxFiles = 0;
             v.properties.maxKb = 65535;
         },
         [](AreaDefinition& r) {
             r.setCopyLocal(0);
             r.setFreeDownload(1);
             r.setMaxFilesPerDay(0);
             r.setMaxKbPerDay(65535);
         }},
        {"slotUncheckedStoresZeroWhateverTheListShows", [](AreaPageValues& v) { v.groups.groupUsed[0] = 0; },
         [](AreaDefinition& r) { r.setGroup(0, 0); }},
        {"slotCheckedWithoutChoiceStoresZero", [](AreaPageValues& v) { v.groups.groupUsed[1] = 1; },
         [](AreaDefinition&) {}},
        {"firstEntryStoresOne",
         [](AreaPageValues& v) {
             // Index 0 must be stored as 1, since a stored 0 means that the slot has no group.
             v.groups.groupUsed[3] = 1;
             v.groups.groupIndex[3] = 0;
         },
         [](AreaDefinition& r) { r.setGroup(3, 1); }},
        {"allGroupsAlone", [](AreaPageValues& v) { v.groups.allGroups = 0; },
         [](AreaDefinition& r) { r.setAllGroups(0); }},
    };
    for (const Case& c : cases) {
        const AreaDefinition original = plainRecord();
        const AreaPageValues shown = pageValuesFromRecord(original, 10, pages());
        AreaPageValues edited = shown;
        c.edit(edited);
        AreaDefinition written = original;
        recordFromPageValues(edited, shown, written, pages());
        AreaDefinition expected = original;
        c.expect(expected);
        // Whole records are compared, so a case also fails when an edit disturbs a field it did
        // not touch.
        EXPECT_EQ(written.bytes(), expected.bytes()) << c.name;
    }
}

TEST(RecordFromPageValues, keepsTheBytesBehindAShortenedText)
{
    const AreaRecordBytes pattern = makeRecord("A long area name", "C:\\A\\VERY\\LONG\\PATH.BBS", 9);
    const AreaDefinition original(pattern);
    const AreaPageValues shown = pageValuesFromRecord(original, 0, pages());
    AreaPageValues edited = shown;
    edited.location.name = "Short";
    edited.location.listingPath = "X";
    AreaDefinition written = original;
    recordFromPageValues(edited, shown, written, pages());
    AreaRecordBytes expected = pattern;
    // Six bytes are the five letters and the terminator; whatever the pattern holds from byte 6 on
    // must survive.
    std::copy_n("Short", 6, expected.begin());
    std::copy_n("X", 2, expected.begin() + AreaDefinition::Offsets::listingPath);
    EXPECT_EQ(written.bytes(), expected);
}

// A slot whose stored group no list entry shows keeps it until the operator
// changes the slot; unchecking it stores 0.
TEST(RecordFromPageValues, anUnlistedGroupStaysUntilItsSlotIsChanged)
{
    AreaDefinition original = plainRecord();
    original.setGroup(1, 200);
    const AreaPageValues shown = pageValuesFromRecord(original, 10, pages());
    AreaPageValues edited = shown;
    edited.groups.groupUsed[0] = 0; // another slot changes
    AreaDefinition written = original;
    // Slot 1 is equal in edited and shown, so its 200 stays although the page had no choice for
    // it; slot 0 differs and is stored as 0.
    recordFromPageValues(edited, shown, written, pages());
    EXPECT_EQ(written.group(1), 200);
    EXPECT_EQ(written.group(0), 0);
    edited.groups.groupUsed[1] = 0;
    // The comparison is still with the values first shown, so slot 0 is written again with the
    // same result and slot 1 now counts as changed.
    recordFromPageValues(edited, shown, written, pages());
    EXPECT_EQ(written.group(1), 0);
}

} // namespace
} // namespace quarvel::test
