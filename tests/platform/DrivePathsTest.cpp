// The drive map and the resolver of stored DOS paths.
#include "platform/DrivePaths.h"

#include "areas/CodePage.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

namespace quarvel::test {
namespace {

// An absolute folder of this system: "/srv/dos/c", on Windows "D:\\srv\\dos\\c".
std::string hostFolder(std::string folder)
{
#ifdef _WIN32
    std::replace(folder.begin(), folder.end(), '/', '\\');
    return "D:" + folder;
#else
    return folder;
#endif
}

// Loose spellings that the parser takes. The text splits at its semicolons into five pieces, of
// which the two empty ones at the end are passed over, so three mappings remain, in the order
// written. Spaces around a pair, a colon after the letter and a backslash after the share do not
// matter.
TEST(DriveMap, takesLettersAndSharesCaseBlind)
{
    auto map = DriveMap::parse(" c=" + hostFolder("/srv/dos/c/") + " ; D:=" + hostFolder("/mnt/cdrom") +
                               ";\\\\server\\files\\=" + hostFolder("/mnt/files") + ";;");
    ASSERT_TRUE(map) << map.message();
    // An assertion that ends the test, since the lines below index the list up to 2.
    ASSERT_EQ(map->mappings().size(), 3u);
    EXPECT_EQ(map->mappings()[0].key, "C:");
    // The folder was given with a slash at its end, which is cut, so that a path can be joined to
    // it with exactly one.
    EXPECT_EQ(map->mappings()[0].folder, hostFolder("/srv/dos/c"));
    EXPECT_EQ(map->mappings()[1].key, "D:");
    EXPECT_EQ(map->mappings()[2].key, "\\\\SERVER\\FILES");
    EXPECT_EQ(map->mappings()[2].folder, hostFolder("/mnt/files"));
    // An empty text is a valid map without mappings, not an error.
    EXPECT_TRUE(DriveMap::parse("")->empty());
}

TEST(DriveMap, aBadPairIsNamed)
{
    // In turn: no equals sign, no key, no folder, two letters, a digit, a server without a share,
    // a folder that is not absolute, and a second pair that is bad behind a first one.
    for (const char* bad : {"C", "=/x", "C=", "CD=/x", "1=/x", "\\\\SERVER=/x", "C=relative/path", "C=/x;D"}) {
        auto map = DriveMap::parse(bad);
        ASSERT_FALSE(map) << bad;
        EXPECT_NE(map.message().find("bad drive map pair"), std::string::npos) << map.message();
    }
    // The message quotes the pair at fault, not the whole text: the first pair is good, so only Q
    // is named.
    EXPECT_NE(DriveMap::parse("C=" + hostFolder("/x") + ";Q").message().find("\"Q\""), std::string::npos);
}

// One row of the table below. A row that resolves leaves out the last two fields and takes their
// defaults.
struct ResolveCase {
    const char* name;
    const char* stored;
    const char* path; // relative to the board's folder; "" with a problem
    PathProblem problem = PathProblem::None;
    // A part of the expected reason, compared only when a problem is expected. Left empty in such
    // a row it would match whatever reason came back.
    const char* reason = "";
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ResolveCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ResolveCase& c, std::ostream* out)
{
    *out << c.name;
}

class Resolver : public ::testing::TestWithParam<ResolveCase> {
protected:
    void SetUp() override
    {
#ifdef _WIN32
        GTEST_SKIP() << "Windows finds names without regard to case itself: stored paths open as they are, "
                        "with no drive map (Resolver.aStoredPathOpensAsTheBbsNamesItsFile)";
#endif
        // Parents come before their children, because create_directory makes one level only.
        for (const char* folder : {"c", "c/BBS", "c/BBS/Files", "c/BBS/twice", "share", "share/New"})
            ASSERT_TRUE(std::filesystem::create_directory(fileSystemPath(dir.file(folder))));
        // The names that differ only in case are deliberate, and need a file system that keeps
        // them apart: AREA2.BBS has one rival, for the exact match, and LIST.BBS has two, for the
        // ambiguous lookup.
        for (const char* file :
             {"c/BBS/Files/area1.bbs", "c/BBS/Files/AREA2.BBS", "c/BBS/Files/Area2.bbs", "c/BBS/twice/LIST.BBS",
              "c/BBS/twice/list.bbs", "c/BBS/twice/List.bbs", "share/New/FILES.BBS"})
            dir.write(file, "x");
    }
    TempDir dir;
};

TEST_P(Resolver, findsTheFileAStoredPathNames)
{
    const ResolveCase& c = GetParam();
    auto map = DriveMap::parse("C=" + dir.file("c") + ";\\\\SERVER\\FILES=" + dir.file("share"));
    ASSERT_TRUE(map);
    PathResolver resolver(std::move(*map));
    std::string stored = c.stored;
    // The table is built before the temporary folder exists, so its rows write "@" for it. Cutting
    // one character keeps the slash: "@/C/bbs" becomes the folder's path followed by "/C/bbs".
    if (stored.rfind("@/", 0) == 0) // the board's folder, as a host path
        stored = dir.path() + stored.substr(1);
    const ResolvedPath got = resolver.resolve(stored);
    EXPECT_EQ(got.problem, c.problem) << got.reason;
    // A result carries either a path or a problem: with a problem the path must be empty, so that
    // no caller opens a half-resolved name.
    if (c.problem == PathProblem::None) {
        EXPECT_EQ(got.path, dir.path() + "/" + c.path);
    } else {
        EXPECT_EQ(got.path, "");
        EXPECT_NE(got.reason.find(c.reason), std::string::npos) << got.reason;
    }
}

// Each row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores. In the missing-file row BBS is found, and the rest keeps its stored
// spelling. In the last row three of the four ".." undo AREA1.BBS, FILES and BBS; the fourth stops
// at the drive's root, which leaves the mapped folder and a slash.
INSTANTIATE_TEST_SUITE_P(
    Cases, Resolver,
    ::testing::Values(
        ResolveCase{"letterAsStored", "C:\\BBS\\Files\\area1.bbs", "c/BBS/Files/area1.bbs"},
        ResolveCase{"letterCaseBlind", "c:\\bbs\\FILES\\AREA1.BBS", "c/BBS/Files/area1.bbs"},
        ResolveCase{"exactMatchWins", "C:\\BBS\\FILES\\AREA2.BBS", "c/BBS/Files/AREA2.BBS"},
        ResolveCase{"ambiguousWithoutAnExactMatch", "C:\\BBS\\TWICE\\LisT.BBS", "", PathProblem::Ambiguous,
                    "LisT.BBS is ambiguous in"},
        ResolveCase{"uncUnderItsShare", "\\\\server\\files\\NEW\\files.bbs", "share/New/FILES.BBS"},
        ResolveCase{"missingIsSpelledForTheOpen", "C:\\BBS\\NONE\\X.BBS", "c/BBS/NONE/X.BBS"},
        ResolveCase{"unmappedLetter", "E:\\CDROM\\FILES.BBS", "", PathProblem::DriveUnmapped, "drive E: is not mapped"},
        ResolveCase{"unmappedShare", "\\\\OTHER\\DISK\\A.BBS", "", PathProblem::DriveUnmapped,
                    "share \\\\OTHER\\DISK is not mapped"},
        ResolveCase{"hostPathCaseBlind", "@/C/bbs/files/AREA1.BBS", "c/BBS/Files/area1.bbs"},
        // DOS stops ".." at the root of the drive or share, before the map.
        ResolveCase{"dotDotStopsAtTheDrivesRoot", "C:\\..\\..\\BBS\\FILES\\AREA1.BBS", "c/BBS/Files/area1.bbs"},
        ResolveCase{"dotDotWithoutABackslash", "C:..\\BBS\\.\\TWICE\\..\\FILES\\AREA1.BBS", "c/BBS/Files/area1.bbs"},
        ResolveCase{"dotDotStopsAtTheSharesRoot", "\\\\SERVER\\FILES\\NEW\\..\\..\\..\\NEW\\FILES.BBS",
                    "share/New/FILES.BBS"},
        ResolveCase{"dotDotLastClimbsFromTheFile", "C:\\BBS\\FILES\\AREA1.BBS\\..\\..\\..\\..", "c/"}),
    [](const ::testing::TestParamInfo<ResolveCase>& p) { return std::string(p.param.name); });

TEST(Resolver, aRelativePathResolvesInTheCurrentFolder)
{
    TempDir dir;
    ASSERT_TRUE(std::filesystem::create_directory(fileSystemPath(dir.file("Lists"))));
    dir.write("Lists/Games.bbs", "x");
    const auto here = std::filesystem::current_path();
    // The current folder belongs to the whole process. It is put back before the expectations, and
    // no assertion stands in between, as one that failed would return early and leave later tests
    // in this folder.
    std::filesystem::current_path(fileSystemPath(dir.path()));
    PathResolver resolver;
    const ResolvedPath got = resolver.resolve("LISTS\\GAMES.BBS");
    // Asked while the folder is still current, since the path returned is relative.
    const bool names = isRegularFile(got.path);
    std::filesystem::current_path(here);
    EXPECT_TRUE(names) << got.path;
#ifndef _WIN32
    EXPECT_EQ(got.path, "Lists/Games.bbs"); // Windows takes the stored spelling
#endif
}

// A stored path is bytes of the BBS's OEM code page, and a file the BBS
// names with them is found: where files are named in Unicode (Windows) or
// UTF-8 (POSIX) the name of the characters they stand for; on POSIX, where
// only the bytes are there (a DOS disk mounted as it is), those.
TEST(Resolver, aStoredPathOpensAsTheBbsNamesItsFile)
{
    // The literal is split because a hex escape takes in every hex digit that follows: the B and E
    // of BER would become part of it.
    const std::string stored = "LISTS\\\x9A"
                               "BER-\x84.BBS"; // "Über-ä.BBS" in 437 and 850
    for (const int oem : {437, 850}) {
        const CodePages pages = CodePages::make(oem, 1252);
        PathResolver resolver(kNoDriveMap, pages.oemCharacters());
        const ResolvedPath got = resolver.resolve(stored);
        ASSERT_TRUE(got.ok()) << got.reason;
#ifdef _WIN32
        EXPECT_EQ(got.path, "LISTS\\\u00DCBER-\u00E4.BBS") << oem;
#else
        EXPECT_EQ(got.path, "LISTS/\u00DCBER-\u00E4.BBS") << oem; // nothing there: named for the open to fail
#endif
    }
}

TEST(Resolver, anOemNameIsLookedUpInUtf8ThenAsItsBytes)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows names files in Unicode only (Resolver.aStoredPathOpensAsTheBbsNamesItsFile)";
#endif
    TempDir dir;
    for (const char* folder : {"c", "c/SPIELE", "c/DOS"})
        ASSERT_TRUE(std::filesystem::create_directory(fileSystemPath(dir.file(folder))));
    dir.write("c/SPIELE/\u00DCber.bbs", "x"); // in UTF-8, case apart
    dir.write("c/DOS/\x9A"
              "BER.BBS",
              "x"); // the DOS bytes
    dir.write("c/DOS/\u00DC"
              "BER.BBS",
              "x"); // and both: UTF-8 first
    dir.write("c/SPIELE/\x9A"
              "BRIG.BBS",
              "x"); // the bytes alone
    auto map = DriveMap::parse("C=" + dir.file("c"));
    ASSERT_TRUE(map);
    PathResolver resolver(std::move(*map), CodePages::defaults().oemCharacters());
    // In turn: a UTF-8 name found although its case differs, UTF-8 chosen where both spellings
    // exist, the raw bytes where only they exist, and a file that exists in neither form, which is
    // given its UTF-8 name.
    const struct {
        const char* stored;
        std::string path;
    } cases[] = {
        {"C:\\SPIELE\\\x9A"
         "BER.BBS",
         "c/SPIELE/\u00DCber.bbs"},
        {"C:\\DOS\\\x9A"
         "BER.BBS",
         "c/DOS/\u00DC"
         "BER.BBS"},
        {"C:\\SPIELE\\\x9A"
         "BRIG.BBS",
         "c/SPIELE/\x9A"
         "BRIG.BBS"},
        {"C:\\SPIELE\\\x9A"
         "BEL.BBS",
         "c/SPIELE/\u00DC"
         "BEL.BBS"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolver.resolve(c.stored).path, dir.path() + "/" + c.path) << c.stored;
}

// What is stored opens the file chosen: in capitals where the lookup finds
// the name so, in its own case where the folder holds another name that
// differs only in case.
TEST(Resolver, storesAChosenFileUnderAMappedFolderAsItsDosPath)
{
#ifdef _WIN32
    GTEST_SKIP() << "on Windows a chosen file is stored as the Windows path it is: no drive map";
#endif
    TempDir dir;
    for (const char* folder : {"c", "c/Bbs", "c/cd", "f", "f/new", "cx"})
        ASSERT_TRUE(dir.makeFolder(folder));
    for (const char* file : {"c/Bbs/Files.bbs", "c/cd/games.bbs", "f/new/a.bbs", "c/Bbs/new.bbs", "c/Bbs/NEW.BBS",
                             "c/Bbs/Area.bbs", "c/Bbs/area.BBS", "cx/a.bbs"})
        dir.write(file, "");
    // The folder of D: lies inside that of C:, so a file in c/cd could be stored under either
    // letter.
    auto map = DriveMap::parse("C=" + dir.file("c") + ";D=" + dir.file("c/cd") + ";\\\\S\\F=" + dir.file("f"));
    ASSERT_TRUE(map) << map.message();
    PathResolver resolver(std::move(*map));
    // Capitals are decided name by name: for c/Bbs/new.bbs the folder becomes BBS, but the file
    // keeps its case, because NEW.BBS would open its neighbour. Area.bbs and area.BBS keep theirs
    // too, as AREA.BBS would match both and be ambiguous.
    const std::pair<const char*, const char*> cases[] = {
        {"c/Bbs/Files.bbs", "C:\\BBS\\FILES.BBS"}, {"c/cd/games.bbs", "D:\\GAMES.BBS"}, // the longest folder
        {"f/new/a.bbs", "\\\\S\\F\\NEW\\A.BBS"},   {"c/Bbs/new.bbs", "C:\\BBS\\new.bbs"},
        {"c/Bbs/NEW.BBS", "C:\\BBS\\NEW.BBS"},     {"c/Bbs/Area.bbs", "C:\\BBS\\Area.bbs"},
        {"c/Bbs/area.BBS", "C:\\BBS\\area.BBS"},
    };
    for (const auto& [file, stored] : cases) {
        EXPECT_EQ(resolver.storedPathOf(dir.file(file)), std::optional<std::string>(stored)) << file;
        // The way back: a second resolver with the same map must lead from the stored path to the
        // very file chosen.
        EXPECT_EQ(PathResolver(resolver.map()).resolve(stored).path, dir.file(file)) << stored;
    }
    // The path of cx begins with the characters of the mapped folder c, yet lies outside it: a
    // mapping must match whole folder names.
    EXPECT_EQ(resolver.storedPathOf(dir.file("cx/a.bbs")), std::nullopt);
    EXPECT_EQ(resolver.storedPathOf("/home/sysop/a.bbs"), std::nullopt);
}

} // namespace
} // namespace quarvel::test
