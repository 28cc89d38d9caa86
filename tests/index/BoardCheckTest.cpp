// The health report of a board: each finding on a board that plants it and
// on no clean board, the order and texts of the findings, and the boards it
// cannot check.
#include "index/BoardCheck.h"

#include "areas/AreaFile.h"
#include "areas/GroupDefinitions.h"
#include "support/OtherProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <utility>

namespace quarvel {
// Stands in the namespace of CheckCode because googletest finds PrintTo by argument-dependent
// lookup; with it a failed comparison of Found values prints the names of the codes instead of raw
// enum values.
void PrintTo(CheckCode code, std::ostream* out)
{
    *out << checkCodeName(code);
}
} // namespace quarvel

namespace quarvel::test {
namespace {

namespace fs = std::filesystem;

// A board without a fault, its drive C in the folder C: DOS paths, some
// spelled in other case than on disk, a CD-ROM area whose files path is a
// control file, an area without paths, and empty records, one with bytes
// left behind that no finding looks at.
class Board {
public:
    // Findings number areas from 1, so areas[0] is area 1 and the seven records pushed here are
    // areas 1 to 7. Tests count on these positions: areas[4] is the CD-ROM area, reported as area
    // 5.
    Board()
    {
        // Creating these nested folders also creates C/BBS, where the listings below go.
        for (const char* folder : {"C/BBS/FILES/UTILS", "C/BBS/FILES/GAMES"})
            fs::create_directories(dir.file(folder));
        // utils.bbs is in lower case while its record says UTILS.BBS, so even the clean board
        // needs a case-blind lookup. FA_5.CTL is no listing but the files path of area 5.
        for (const char* file :
             {"C/BBS/utils.bbs", "C/BBS/GAMES.BBS", "C/BBS/CDROM.BBS", "C/BBS/CAFE.BBS", "C/BBS/FA_5.CTL"})
            dir.write(file, "FILE.ZIP A file\r\n");
        // Group numbers count from 1 into the groups member and 0 marks an unused slot: {1, 2, 0,
        // 0} names General and Sysops.
        areas.push_back(area("Utilities", "C:\\BBS\\UTILS.BBS", "C:\\BBS\\FILES\\UTILS\\", {1, 2, 0, 0}, 2));
        areas.push_back(area("Games", "c:\\bbs\\games.bbs", "C:\\BBS\\Files\\Games", {1, 0, 0, 0}, 0));
        areas.push_back(AreaDefinition());
        AreaDefinition leftovers;
        // Group 99 and date format 7 would each be a finding in a named area. This record has
        // neither name nor paths, so it must count as empty and stay silent.
        leftovers.setGroup(0, 99);
        leftovers.setDateFormat(7);
        areas.push_back(leftovers);
        areas.push_back(area("CD-ROM Shareware", "C:\\BBS\\CDROM.BBS", "C:\\BBS\\FA_5.CTL", {}, 1));
        areas.push_back(area("No Listing", "", "", {}, 0));
        // In the OEM code page byte 0x82 is é. The expected texts further down rely on this name
        // being converted before it is shown.
        areas.push_back(area("Caf\x82", "C:\\BBS\\CAFE.BBS", "", {2, 0, 0, 0}, 0));
    }

    // Static, so that a test can build records for its own list. An empty initializer for groups
    // fills all four slots with 0, meaning no group.
    static AreaDefinition area(const char* oemName, const char* listing, const char* files,
                               std::array<std::uint8_t, 4> groups, std::uint8_t dateFormat)
    {
        AreaDefinition record;
        record.setName(oemName);
        record.setListingPath(listing);
        record.setFilesPath(files);
        for (std::size_t slot = 0; slot < groups.size(); ++slot)
            record.setGroup(slot, groups[slot]);
        record.setDateFormat(dateFormat);
        return record;
    }

    // Writes the current members to disk and then checks the folder, so a test may change the
    // board and call this again. With groups empty no group file is written, but one from an
    // earlier call is not removed either: clear groups before the first call.
    std::vector<Finding> check()
    {
        std::vector<AreaRecordBytes> records;
        for (const AreaDefinition& record : areas)
            records.push_back(record.bytes());
        dir.write(std::string(kAreaFileName), recordsToBytes(records) + areaFileTail);
        if (!groups.empty()) {
            writeGroupFile(dir, groups);
            // Reads back the whole records just written and appends the tail, which is empty
            // unless a test plants a partial record.
            dir.write(std::string(kGroupFileName), dir.read(std::string(kGroupFileName)) + groupFileTail);
        }
        // mapText is put directly in front of the C entry, so it must bring its own semicolon:
        // "D=<folder>;" becomes "D=<folder>;C=<folder>". Drive E is in no map here, which is what
        // the drive-unmapped cases use.
        auto drives = DriveMap::parse(mapText + "C=" + dir.file("C"));
        EXPECT_TRUE(drives) << drives.message();
        auto findings = checkBoard(dir.path(), CodePages::defaults(), *drives, options);
        EXPECT_TRUE(findings) << findings.message();
        // EXPECT is used above because ASSERT needs a function returning void. When the check
        // fails the caller gets an empty list, but the test is already marked as failed.
        return findings ? *findings : std::vector<Finding>();
    }

    // Declared first and therefore destroyed last: writer, which may hold a file in this folder,
    // is destroyed before it.
    TempDir dir;
    std::vector<AreaDefinition> areas;
    std::vector<std::string> groups = {"General", "Sysops"}; // none: no FGROUPS.VK
    std::string areaFileTail, groupFileTail;                 // bytes after the whole records
    std::string mapText;                                     // more of the drive map, before C
    std::unique_ptr<HeldByOtherProcess> writer;              // a listing held open for writing
    CheckOptions options;
};

using Found = std::vector<std::pair<std::uint64_t, CheckCode>>;

// Keeps order and repeats, so comparing with a Found also checks the sorting and how often a code
// is reported, as with the two GroupUndefined of area 1 when there is no group file.
Found codesOf(const std::vector<Finding>& findings)
{
    Found found;
    for (const Finding& f : findings)
        found.emplace_back(f.area, f.code);
    return found;
}

std::string describe(const std::vector<Finding>& findings)
{
    std::string text;
    for (const Finding& f : findings)
        text += std::to_string(f.area) + " " + std::string(checkCodeName(f.code)) + " " + f.text + "\n";
    return text;
}

// The files of each folder against its listing, case-blind: a listing line
// that names a file the folder lacks, a file no line names; description
// lines, comments, subfolders, description files and the listing itself in
// its own folder are none of these. The clean board's listings name files
// its folders lack: the check of files is asked for, not made by default.
TEST(BoardCheck, theFilesOfEachFolderAgainstItsListing)
{
#ifdef _WIN32
    GTEST_SKIP() << "the board check resolves DOS paths through the drive map, which Windows does not use";
#endif
    Board board;
    // The listings of areas 5 and 7 name FILE.ZIP too, yet neither gives a finding: the files path
    // of area 5 is a file and not a folder, and area 7 has none.
    board.options.files = true;
    // FILE.ZIP and file.zip both match the one file.zip on disk, and the indented line and the
    // comment name no file, which leaves GONE.ZIP as the one missing file.
    board.dir.write("C/BBS/utils.bbs", "FILE.ZIP A file\r\n    more of its text\r\n; a comment\r\n"
                                       "GONE.ZIP  not there\r\nfile.zip  twice, in other case\r\n");
    // Of these four, Extra.txt alone is reported: file.zip is listed, and the other two are
    // description files.
    for (const char* file : {"file.zip", "Extra.txt", "files.bbs", "DESCRIPT.ION"})
        board.dir.write(std::string("C/BBS/FILES/UTILS/") + file, "");
    fs::create_directories(board.dir.file("C/BBS/FILES/UTILS/SUB"));
    // Moves the listing of area 2 into its own files folder, stored in upper case and written in
    // lower case. It must be recognised as the listing and not reported as an unlisted file.
    board.areas[1].setListingPath("C:\\BBS\\FILES\\GAMES\\GAMES.LST");
    board.dir.write("C/BBS/FILES/GAMES/games.lst", "GAME.ZIP A game\r\n");
    board.dir.write("C/BBS/FILES/GAMES/GAME.ZIP", "");
    const std::vector<Finding> findings = board.check();
    EXPECT_EQ(codesOf(findings), (Found{{1, CheckCode::FileMissing}, {1, CheckCode::FileUnlisted}}))
        << describe(findings);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].text, "GONE.ZIP is named by the listing but is not in C:\\BBS\\FILES\\UTILS\\: " +
                                    board.dir.file("C/BBS/FILES/UTILS") + "/");
    EXPECT_EQ(findings[1].text, "Extra.txt in C:\\BBS\\FILES\\UTILS\\ is not named by the listing C:\\BBS\\UTILS.BBS");
    EXPECT_EQ(checkCodeLevel(CheckCode::FileMissing), FindingLevel::Error);
    EXPECT_EQ(checkCodeLevel(CheckCode::FileUnlisted), FindingLevel::Warning);

    // The same files are still on disk, so the empty result shows that both findings depend on the
    // option.
    board.options.files = false;
    EXPECT_TRUE(board.check().empty());
}

// One change to a fresh clean board and the complete list of findings it must cause; a finding too
// many fails the case just as a missing one does.
struct PlantCase {
    const char* name;
    std::function<void(Board&)> plant;
    Found found; // in area order, then by code
};

// The same on every system, Windows included: paths stored as the host names
// them, and a listing in the folder whose name no listing line gives.
TEST(BoardCheck, theFilesOfAFolderStoredAsTheHostNamesIt)
{
    TempDir dir;
    ASSERT_TRUE(dir.makeFolder("F"));
    // A.ZIP matches a.zip, C.ZIP has no file, and B.ZIP has no line. AREA.LST has no line either,
    // but is passed over as the listing itself.
    dir.write("F/AREA.LST", "A.ZIP  in other case on disk\r\nC.ZIP  not there\r\n");
    dir.write("F/a.zip", "");
    dir.write("F/B.ZIP", "");
    AreaDefinition area;
    area.setName("Host paths");
    area.setListingPath(dir.file("F/AREA.LST"));
    area.setFilesPath(dir.file("F"));
    dir.write(std::string(kAreaFileName), recordsToBytes({area.bytes()}));
    // The drive map is empty, so the stored host paths must be usable without it.
    auto findings = checkBoard(dir.path(), CodePages::defaults(), DriveMap(), {.files = true});
    ASSERT_TRUE(findings) << findings.message();
    EXPECT_EQ(codesOf(*findings), (Found{{1, CheckCode::FileMissing}, {1, CheckCode::FileUnlisted}}))
        << describe(*findings);
    ASSERT_EQ(findings->size(), 2u);
    EXPECT_EQ(findings->at(0).text.substr(0, 5), "C.ZIP");
    EXPECT_EQ(findings->at(1).text.substr(0, 5), "B.ZIP");
}

// The other tests build on this one: a finding on a changed Board can be put down to the change
// only while the unchanged Board gives none.
TEST(BoardCheck, aCleanBoardHasNoFinding)
{
#ifdef _WIN32
    GTEST_SKIP() << "the board check resolves DOS paths through the drive map, which Windows does not use";
#endif
    Board board;
    const auto findings = board.check();
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(BoardCheck, eachFindingOnTheBoardThatPlantsIt)
{
#ifdef _WIN32
    GTEST_SKIP() << "the board check resolves DOS paths through the drive map, which Windows does not use";
#endif
    using C = CheckCode;
    const std::vector<PlantCase> cases = {
        {"listing-missing: no such file",
         [](Board& b) { b.areas[0].setListingPath("C:\\BBS\\GONE.BBS"); },
         {{1, C::ListingMissing}}},
        {"no listing-missing: the BBS's OEM name of a listing, in UTF-8 on disk",
         [](Board& b) {
             b.dir.write("C/BBS/\u00DC"
                         "BER.BBS",
                         "FILE.ZIP A file\r\n");
             // The literal is split because a \x escape takes in every hex digit that follows, and
             // B and E are hex digits. Byte 0x9A is Ü in the OEM page, so the path must find the
             // UTF-8 name written above.
             b.areas[0].setListingPath("C:\\BBS\\\x9A"
                                       "BER.BBS");
         },
         {}},
        {"listing-missing: a folder",
         [](Board& b) { b.areas[1].setListingPath("C:\\BBS\\FILES"); },
         {{2, C::ListingMissing}}},
        {"listing-unreadable: held open for writing by another program",
         [](Board& b) {
             b.writer = std::make_unique<HeldByOtherProcess>(b.dir.file("C/BBS/GAMES.BBS"), FileAccess::ReadWrite,
                                                             FileShare::DenyWrite);
             // A failed ASSERT leaves just this lambda; the loop still runs the check on the board
             // and compares its findings.
             ASSERT_TRUE(b.writer->holding());
         },
         {{2, C::ListingUnreadable}}},
        {"drive-unmapped, and no listing-missing",
         [](Board& b) { b.areas[0].setListingPath("E:\\UTILS.BBS"); },
         {{1, C::DriveUnmapped}}},
        {"drive-unmapped: a share",
         [](Board& b) { b.areas[1].setFilesPath("\\\\SERVER\\CD\\GAMES\\"); },
         {{2, C::DriveUnmapped}}},
        {"name-ambiguous: a listing", [](Board& b) { b.dir.write("C/BBS/Games.bbs", ""); }, {{2, C::NameAmbiguous}}},
        {"name-ambiguous: a folder on the files path",
         [](Board& b) { fs::create_directories(b.dir.file("C/BBS/files")); },
         {{2, C::NameAmbiguous}}},
        {"files-path-missing",
         [](Board& b) { b.areas[4].setFilesPath("C:\\BBS\\FA_6.CTL"); },
         {{5, C::FilesPathMissing}}},
        {"group-undefined, once a group",
         [](Board& b) {
             // The slots become {1, 3, 0, 3}. With two groups defined, 3 is undefined, and though
             // it stands in two slots it is reported once.
             b.areas[1].setGroup(1, 3);
             b.areas[1].setGroup(3, 3);
         },
         {{2, C::GroupUndefined}}},
        {"group-undefined: an empty record",
         [](Board& b) {
             // The empty record still takes number 2, so Sysops moves to 3. Areas 1 and 7, which
             // use group 2, now point at a record without a name.
             b.groups = {"General", "", "Sysops"};
         },
         {{1, C::GroupUndefined}, {7, C::GroupUndefined}}},
        {"group-undefined: no FGROUPS.VK",
         [](Board& b) { b.groups.clear(); },
         {{1, C::GroupUndefined}, {1, C::GroupUndefined}, {2, C::GroupUndefined}, {7, C::GroupUndefined}}},
        {"date-format", [](Board& b) { b.areas[6].setDateFormat(3); }, {{7, C::DateFormat}}},
        {"name-empty: a deleted area's path left behind",
         [](Board& b) { b.areas[2].setFilesPath("C:\\BBS\\FILES\\OLD\\"); },
         {{3, C::NameEmpty}}},
        {"name-empty, and nothing else of the record",
         [](Board& b) {
             // Clearing the first byte empties the name and leaves the rest of the record. The
             // path on drive E would be a drive-unmapped finding if the check went on past the
             // empty name.
             b.areas[0].bytes()[0] = 0;
             b.areas[0].setListingPath("E:\\GONE.BBS");
         },
         {{1, C::NameEmpty}}},
        {"name-duplicate, case-blind",
         [](Board& b) { b.areas[5].setName("GAMES"); },
         {{2, C::NameDuplicate}, {6, C::NameDuplicate}}},
        {"listing-shared: spelled otherwise",
         [](Board& b) { b.areas[4].setListingPath("C:\\bbs\\Games.BBS"); },
         {{2, C::ListingShared}, {5, C::ListingShared}}},
        {"listing-shared: through another drive",
         [](Board& b) {
             // D and C lead to the same host folder, so areas 1 and 7 share utils.bbs though their
             // stored paths differ. Sharing must be judged by the resolved file, not by the
             // spelling.
             b.mapText = "D=" + b.dir.file("C") + ";";
             b.areas[6].setListingPath("D:\\BBS\\UTILS.BBS");
         },
         {{1, C::ListingShared}, {7, C::ListingShared}}},
        {"partial-record: QUARVEL.PRO",
         [](Board& b) { b.areaFileTail = std::string(100, 'x'); },
         {{0, C::PartialRecord}}},
        {"partial-record: FGROUPS.VK", [](Board& b) { b.groupFileTail = "Half"; }, {{0, C::PartialRecord}}},
    };
    std::set<CheckCode> planted;
    for (const PlantCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new board for each case, so that plants do not add up.
        Board board;
        c.plant(board);
        const auto findings = board.check();
        EXPECT_EQ(codesOf(findings), c.found) << describe(findings);
        for (const auto& [area, code] : c.found)
            planted.insert(code);
    }
    // Holds while the codes run from 0 without gaps up to PartialRecord. A code added before it
    // needs a case above; FileMissing and FileUnlisted, tested with the files option, have to come
    // after it.
    EXPECT_EQ(planted.size(), static_cast<std::size_t>(CheckCode::PartialRecord) + 1) << "a code no case plants";
}

TEST(BoardCheck, findingsComeByAreaThenCodeAndSayWhatIsWrong)
{
#ifdef _WIN32
    GTEST_SKIP() << "the board check resolves DOS paths through the drive map, which Windows does not use";
#endif
    Board board;
    board.areaFileTail = std::string(100, 'x');
    board.areas[0].setDateFormat(9);
    // Slots 0 and 1 keep the valid groups 1 and 2, so just group 12 is reported.
    board.areas[0].setGroup(3, 12);
    board.areas[0].setListingPath("C:\\BBS\\GONE.BBS");
    board.areas[1].setFilesPath("E:\\GAMES\\");
    // Differs from the name of area 7 in case alone, so both areas get a finding, each naming the
    // other.
    board.areas[5].setName("CAF\x82");
    const auto findings = board.check();
    using C = CheckCode;
    // Area 0 stands for findings about a whole file and sorts first. The ASSERT also guards the
    // indexing below, which needs all seven findings.
    ASSERT_EQ(codesOf(findings), (Found{{0, C::PartialRecord},
                                        {1, C::DateFormat},
                                        {1, C::GroupUndefined},
                                        {1, C::ListingMissing},
                                        {2, C::DriveUnmapped},
                                        {6, C::NameDuplicate},
                                        {7, C::NameDuplicate}}))
        << describe(findings);
    EXPECT_EQ(findings[0].text, board.dir.file("QUARVEL.PRO") +
                                    " ends in a partial record of 100 bytes after 7 whole records; it is not read");
    EXPECT_EQ(findings[1].text, "date format 9 is none of 0 (MM/DD/YY), 1 (DD/MM/YY) and 2 (YY/MM/DD)");
    EXPECT_EQ(findings[2].text, "group 12 has no record in FGROUPS.VK, which holds 2 groups");
    EXPECT_EQ(findings[3].text, "listing C:\\BBS\\GONE.BBS: " + board.dir.file("C/BBS/GONE.BBS") + " does not exist");
    EXPECT_EQ(findings[4].text, "files path E:\\GAMES\\: drive E: is not mapped");
    // Names as list shows them: from the OEM page to the ANSI one, in UTF-8.
    EXPECT_EQ(findings[5].text, "the name \"CAF\xC3\xA9\" is also the name of area 7");
    EXPECT_EQ(findings[6].text, "the name \"Caf\xC3\xA9\" is also the name of area 6");
    EXPECT_EQ(checkCodeLevel(C::DateFormat), FindingLevel::Warning);
    EXPECT_EQ(checkCodeLevel(C::ListingMissing), FindingLevel::Error);
}

// Many areas on one listing or one name: each finding tells how many others
// there are and names the first few, so that the report grows with the
// number of areas, not with its square.
TEST(BoardCheck, aSharedListingOrNameNamesTheFirstFewOthers)
{
#ifdef _WIN32
    GTEST_SKIP() << "the board check resolves DOS paths through the drive map, which Windows does not use";
#endif
    Board board;
    board.areas.clear();
    // Three areas are called Games and three GAMES, one name to a case-blind comparison. Each of
    // the six gets a listing finding and then a name finding, 12 in all, so area n has findings
    // 2n-2 and 2n-1.
    for (int i = 0; i < 6; ++i)
        board.areas.push_back(Board::area(i < 3 ? "Games" : "GAMES", "C:\\BBS\\GAMES.BBS", "", {}, 0));
    const auto findings = board.check();
    ASSERT_EQ(findings.size(), 12u) << describe(findings);
    const std::string listing = "listing C:\\BBS\\GAMES.BBS: " + board.dir.file("C/BBS/GAMES.BBS");
    EXPECT_EQ(findings[0].text, listing + " is also the listing of 5 other areas, the first 2, 3 and 4");
    EXPECT_EQ(findings[1].text, "the name \"Games\" is also the name of 5 other areas, the first 2, 3 and 4");
    // Area 2 leaves itself out, so its first three others are 1, 3 and 4.
    EXPECT_EQ(findings[2].text, listing + " is also the listing of 5 other areas, the first 1, 3 and 4");
    EXPECT_EQ(findings[11].text, "the name \"GAMES\" is also the name of 5 other areas, the first 1, 2 and 3");

    // Up to three others are all named, as before.
    board.areas.resize(4);
    // check() writes the shortened area file anew. Four areas give eight findings, and four[6] is
    // the listing finding of area 4, whose three others are named without a count.
    const auto four = board.check();
    ASSERT_EQ(four.size(), 8u) << describe(four);
    EXPECT_EQ(four[0].text, listing + " is also the listing of areas 2, 3 and 4");
    EXPECT_EQ(four[6].text, listing + " is also the listing of areas 1, 2 and 3");
}

// An unreadable listing is a finding, but without the area file there is nothing to report on, so
// checkBoard itself fails, with a message that names the file.
TEST(BoardCheck, aBoardWhoseAreaFileCannotBeReadIsNotChecked)
{
    TempDir dir;
    auto missing = checkBoard(dir.path(), CodePages::defaults(), DriveMap());
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.message().find("QUARVEL.PRO"), std::string::npos) << missing.message();

    writeAreaFile(dir, {"Utilities"});
    // Another process holds the file open and denies writing to others, as a running BBS might.
    HeldByOtherProcess bbs(dir.file("QUARVEL.PRO"), FileAccess::ReadWrite, FileShare::DenyWrite);
    ASSERT_TRUE(bbs.holding());
    auto held = checkBoard(dir.path(), CodePages::defaults(), DriveMap());
    ASSERT_FALSE(held);
    EXPECT_NE(held.message().find("QUARVEL.PRO"), std::string::npos) << held.message();
    // The same file passes once released, which shows that the failure came from the hold and not
    // from the contents.
    bbs.release();
    EXPECT_TRUE(checkBoard(dir.path(), CodePages::defaults(), DriveMap()));
}

} // namespace
} // namespace quarvel::test
