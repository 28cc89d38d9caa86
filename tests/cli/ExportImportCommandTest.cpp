// export and import: QUARVEL.PRO back byte for byte through the JSON form,
// every kind of bad value refused with the file untouched, the BBS's hold
// respected, and the CSV form for spreadsheets.
#include "CliRunner.h"
#include "platform/FileSystem.h"
#include "platform/JsonReader.h"
#include "support/OtherProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace quarvel::test {
namespace {

// Runs the export and import commands on temporary system directories and checks the exit code,
// both output streams and the bytes left on disk. Area files of random bytes go out as JSON or
// CSV, and JSON comes back in, through cli(), which hands a directory, arguments and standard
// input to the program. For refusals, goodRecordWith() spoils one piece of kGoodRecord,
// documentOf() wraps it, badCases() pairs the document with its message and BadImport imports it.
// Exit code 1 is a run that failed or was refused, 2 a usage error. Tests share no directory, but
// within a test order matters: an import changes what the next run reads.
CliRun cli(const TempDir& dir, std::vector<std::string> args, const std::string& input = {})
{
    // The directory option goes in front, so a caller's list may begin with another general option
    // such as --codepage, or with the verb itself.
    args.insert(args.begin(), {"-d", dir.path()});
    // No environment variables, no terminal on stderr and an output that can be written; input is
    // what an import of "-" reads.
    return runQuarvelCli(args, {}, false, false, input);
}

// Eight seeds cross the code pages with the ways out and in. Seeds 3 and 6 go through areas.json;
// 1, 4 and 7 name standard output as "-"; 2, 5 and 8 give no --output at all. The last two groups
// are imported from standard input.
TEST(ExportImport, ExportThenImportGivesQuarvelProBackByteForByte)
{
    // Picked by seed % 4, so seed 1 exports in 850 and seed 4 in 437, and each page comes up twice
    // in eight seeds.
    const char* pages[] = {"437", "850", "852", "866"};
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        TempDir dir;
        // The arguments are seed, whole records and bytes of a partial record behind them. Seed 3
        // gives 71 records and 93 bytes (3 * 31 % 266), seed 2 gives 64 records and no tail. The
        // remainder keeps the tail shorter than a record, which is 266 bytes.
        const std::string bytes = randomAreaFile(seed, 50 + seed * 7, seed % 2 ? seed * 31 % 266 : 0);
        dir.write("QUARVEL.PRO", bytes);
        const std::string page = pages[seed % 4];
        const bool toFile = seed % 3 == 0;
        std::vector<std::string> exportArgs = {"--codepage", page, "export"};
        if (toFile)
            exportArgs.insert(exportArgs.end(), {"--output", dir.file("areas.json")});
        else if (seed % 3 == 1)
            exportArgs.insert(exportArgs.end(), {"--output", "-"}); // standard output, as import's "-"
        // The export has to run before QUARVEL.PRO is overwritten below. Without that overwriting,
        // an import that did nothing would pass the comparison.
        const CliRun exported = cli(dir, exportArgs);
        ASSERT_EQ(exported.code, 0) << exported.err;
        dir.write("QUARVEL.PRO", randomAreaFile(seed + 100, 3, 0)); // what the import replaces
        // The file names its code page: --codepage does not change the bytes.
        const CliRun imported = toFile ? cli(dir, {"import", dir.file("areas.json")})
                                       : cli(dir, {"--codepage", "866", "import", "-"}, exported.out);
        ASSERT_EQ(imported.code, 0) << imported.err.substr(0, 2000);
        EXPECT_EQ(dir.read("QUARVEL.PRO"), bytes) << "seed " << seed;
        // Neither name may be left behind once both commands have succeeded.
        EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
        EXPECT_FALSE(dir.exists("areas.json.tmp"));
        // rfind() with position 0 matches only at the very start, so the report must open with
        // these words; the counts after them vary with the seed.
        EXPECT_EQ(imported.out.rfind("QUARVEL.PRO now holds ", 0), 0u) << imported.out;
    }
}

// A document of one record; record and top are put in as written.
std::string documentOf(const std::string& record, const std::string& top = "\"format\": \"quarvel-areas\", "
                                                                           "\"version\": 1, \"codePage\": \"437\"")
{
    return "{" + top + ",\n \"areas\": [\n" + record + "\n]}";
}

// Gives every field an area that is not empty must have, and no raw part. Keep it on one line, or
// the line numbers in the expected messages shift. Its number 7 differs from its index 0 on
// purpose of the messages, which show both: "areas[0] (number 7)". The pieces that
// goodRecordWith() looks for must stay spelt as they are here.
const std::string kGoodRecord =
    "{\"number\": 7, \"empty\": false, \"name\": \"Games\", \"listingPath\": \"C:\\\\G.BBS\", \"filesPath\": "
    "\"C:\\\\G\\\\\", \"accessLevel\": 10, \"copyLocal\": 0, \"maxFilesPerDay\": 0, \"maxKbPerDay\": 0, "
    "\"excludeFromTops\": 0, \"freeDownload\": 0, \"groups\": [1, 0, 0, 0], \"allGroups\": 0, \"minAge\": 0, "
    "\"dateFormat\": 0}";

// kGoodRecord with `from` replaced by `to`.
std::string goodRecordWith(const std::string& from, const std::string& to)
{
    // A copy, so that one case's change does not reach the next. Only the first place where `from`
    // occurs is replaced, so it has to be long enough to single out its field: "\"minAge\": 0"
    // rather than "0".
    std::string record = kGoodRecord;
    const auto at = record.find(from);
    // A `from` that is not found would leave a good record in a case meant to be bad. EXPECT and
    // not ASSERT, since ASSERT returns without a value and this function returns a string.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? record : record.replace(at, from.size(), to);
}

// One document that import must refuse. The name ends up in the test's name, so it must be unique
// and made of letters, digits and underscores. The message is looked for as a part of stderr, so
// it may stop before the end of the real one.
struct BadCase {
    std::string name;
    std::string document;
    std::string message; // found in stderr
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in BadCase's namespace.
// Without it a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const BadCase& c, std::ostream* out)
{
    *out << c.name;
}

// Each entry is meant to hold a single fault, so that the message found is the one for that fault.
// Entries made by field() change one piece of the record; the others are written out because the
// fault is in the record's shape, the root or the JSON itself.
std::vector<BadCase> badCases()
{
    // The place told before a fault in the record. A case whose number is itself bad, or whose
    // record is no object, has no "(number 7)" and spells its prefix out.
    const std::string at = "line 3: areas[0] (number 7): ";
    const auto field = [&](std::string name, const std::string& from, const std::string& to, std::string message) {
        return BadCase{std::move(name), documentOf(goodRecordWith(from, to)), at + message};
    };
    // One byte too many: the name has 80 bytes in a record and one of them goes to the terminator,
    // unless raw.nameUnterminated says otherwise.
    const std::string name80 = std::string(80, 'N');
    // Lengths in the raw parts are counted in bytes, two hex digits each. The tail of "Games" is
    // 80 - 5 - 1 = 74 bytes. The record of "01" and 530 zeros has the full 532 digits, 266 bytes,
    // so only its first byte is at fault. A partialTail of 532 digits would be a whole record, one
    // byte more than a tail may have. Range cases mostly sit just past the limit, such as 65536
    // and 256.
    return {
        field("levelTooHigh", "\"accessLevel\": 10", "\"accessLevel\": 65536",
              "accessLevel: must be a whole number from 0 to 65535, not 65536"),
        field("levelNegative", "\"accessLevel\": 10", "\"accessLevel\": -1", "accessLevel: must be a whole number"),
        field("levelFraction", "\"accessLevel\": 10", "\"accessLevel\": 1.5",
              "accessLevel: must be a whole number from 0 to 65535, not 1.5"),
        field("levelAsText", "\"accessLevel\": 10", "\"accessLevel\": \"10\"",
              "accessLevel: must be a whole number from 0 to 65535, not \"10\""),
        field("kbTooHigh", "\"maxKbPerDay\": 0", "\"maxKbPerDay\": 70000", "maxKbPerDay: must be a whole number"),
        field("ageTooHigh", "\"minAge\": 0", "\"minAge\": 256", "minAge: must be a whole number from 0 to 255"),
        field("flagAsBoolean", "\"copyLocal\": 0", "\"copyLocal\": true",
              "copyLocal: must be a whole number from 0 to "
              "255, not true"),
        field("dateFormatTooHigh", "\"dateFormat\": 0", "\"dateFormat\": 256", "dateFormat: must be"),
        field("threeGroups", "[1, 0, 0, 0]", "[1, 0, 0]", "groups: must be an array of 4 group numbers"),
        field("groupTooHigh", "[1, 0, 0, 0]", "[1, 0, 0, 256]", "groups[3]: must be a whole number from 0 to 255"),
        field("nameTooLong", "\"Games\"", "\"" + name80 + "\"", "name: is 80 bytes in code page 437; at most 79 fit"),
        field("characterNotInPage", "\"Games\"", "\"Euro \\u20ac\"",
              "name: the character \"\xE2\x82\xAC\" (U+20AC) "
              "is not in code page 437"),
        field("nulInText", "\"C:\\\\G.BBS\"", "\"C:\\u0000\"", "listingPath: holds U+0000"),
        field("emptyName", "\"Games\"", "\"\"", "name: is empty"),
        field("nameAsNumber", "\"Games\"", "5", "name: must be a string, not 5"),
        field("missingField", "\"minAge\": 0, ", "",
              "missing fields (an area that is not empty gives every one): "
              "minAge"),
        field("misspeltField", "\"minAge\"", "\"minimumAge\"", "minimumAge: not a field of an area"),
        field("emptyNotBoolean", "\"empty\": false", "\"empty\": 0", "empty: must be true or false"),
        field("opaqueTooShort", "\"dateFormat\": 0", "\"dateFormat\": 0, \"raw\": {\"opaque242\": \"0102\"}",
              "raw.opaque242: must be 4 bytes as 8 hex digits, not \"0102\""),
        field("opaqueNotHex", "\"dateFormat\": 0", "\"dateFormat\": 0, \"raw\": {\"opaque264\": \"zz00\"}",
              "raw.opaque264: must be 2 bytes as 4 hex digits"),
        field("tailOfWrongLength", "\"dateFormat\": 0", "\"dateFormat\": 0, \"raw\": {\"nameTail\": \"00\"}",
              "raw.nameTail: must be the 74 bytes behind the terminator of a 5-byte name, not 1"),
        field("unterminatedButShort", "\"dateFormat\": 0", "\"dateFormat\": 0, \"raw\": {\"nameUnterminated\": true}",
              "name: is 5 bytes in code page 437, but raw.nameUnterminated says it fills its 80 bytes"),
        field("unknownRawPart", "\"dateFormat\": 0", "\"dateFormat\": 0, \"raw\": {\"opaque999\": \"00\"}",
              "raw.opaque999: not a raw part of an area"),
        {"numberNotPositive", documentOf(goodRecordWith("\"number\": 7", "\"number\": 0")),
         "line 3: areas[0]: number: must be a whole number from 1, not 0"},
        {"emptyWithFields", documentOf("{\"number\": 7, \"empty\": true, \"name\": \"Games\"}"),
         at + "name: an empty definition has no fields"},
        {"emptyRecordNotEmpty",
         documentOf("{\"number\": 7, \"empty\": true, \"raw\": {\"record\": \"01" + std::string(530, '0') + "\"}}"),
         at + "raw.record: must begin with 00"},
        {"emptyRecordTooShort", documentOf("{\"number\": 7, \"empty\": true, \"raw\": {\"record\": \"0000\"}}"),
         at + "raw.record: must be 266 bytes as 532 hex digits"},
        {"recordNotAnObject", documentOf("[1]"), "line 3: areas[0]: must be an object, not an array"},
        {"otherFormat", documentOf(kGoodRecord, "\"format\": \"csv\", \"version\": 1, \"codePage\": \"437\""),
         "line 1: format: must be \"quarvel-areas\""},
        {"laterVersion",
         documentOf(kGoodRecord, "\"format\": \"quarvel-areas\", \"version\": 2, \"codePage\": \"437\""),
         "line 1: version: this program reads version 1, not 2"},
        {"ansiCodePage",
         documentOf(kGoodRecord, "\"format\": \"quarvel-areas\", \"version\": 1, \"codePage\": \"1252\""),
         "line 1: codePage: \"1252\" is no OEM code page this program knows"},
        {"codePageAsNumber",
         documentOf(kGoodRecord, "\"format\": \"quarvel-areas\", \"version\": 1, \"codePage\": 437"),
         "line 1: codePage: must be the OEM code page as a string"},
        {"unknownTopKey",
         documentOf(kGoodRecord, "\"format\": \"quarvel-areas\", \"version\": 1, \"codePage\": \"437\", \"x\": 1"),
         "line 1: x: not a key of this format"},
        {"partialTailOfARecord",
         documentOf(kGoodRecord, "\"format\": \"quarvel-areas\", \"version\": 1, \"codePage\": \"437\", "
                                 "\"partialTail\": \"" +
                                     std::string(532, '0') + "\""),
         "partialTail: must be fewer than 266 bytes"},
        {"noAreas", "{\"format\": \"quarvel-areas\", \"version\": 1, \"codePage\": \"437\"}",
         "line 1: areas: must be an array of the records"},
        {"notJson", documentOf(kGoodRecord + ","), "line 4, column 1: expected a value"},
        {"notAnObject", "[]", "line 1: the document must be an object"},
        {"csvTable", "\xEF\xBB\xBFnumber,empty,name\r\n1,0,Games\r\n",
         "line 1: not an export in JSON, which begins with '{' (a table of export --csv is not read back)"},
    };
}

// Adds nothing to the fixture; it ties the suite to BadCase, so that each entry of badCases() runs
// as a test of its own.
class BadImport : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadImport, IsRefusedWithItsMessageAndTheFileUntouched)
{
    const BadCase& c = GetParam();
    TempDir dir;
    // Five whole records that have nothing to do with the document, so a write of any part of it
    // would show in the comparison.
    const std::string bytes = randomAreaFile(3, 5, 0);
    dir.write("QUARVEL.PRO", bytes);
    dir.write("areas.json", c.document);
    // A dry run has to refuse what a real import refuses, with the same words. Both use one
    // directory, which works because neither may change it.
    for (const char* mode : {"", "--dry-run"}) {
        std::vector<std::string> args = {"import", dir.file("areas.json")};
        // The empty mode stands for no option. Passed on as it is, it would be an empty argument,
        // and import takes only one file.
        if (*mode)
            args.push_back(mode);
        const CliRun run = cli(dir, args);
        EXPECT_EQ(run.code, 1) << mode;
        EXPECT_NE(run.err.find(" was not imported, and nothing has been changed:\n"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // The refusal goes to stderr alone; standard output is kept for the report of an import
        // that was done or would be.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(dir.read("QUARVEL.PRO"), bytes);
        EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
    }
}

// The last argument names each test after its case, as in
// Cli/BadImport.IsRefusedWithItsMessageAndTheFileUntouched/levelTooHigh; without it they would be
// numbered.
INSTANTIATE_TEST_SUITE_P(Cli, BadImport, ::testing::ValuesIn(badCases()),
                         [](const ::testing::TestParamInfo<BadCase>& param) { return param.param.name; });

// The records are read as they come once the format, version and code page
// are known; a document that gives its code page after them is read with it
// all the same, and the root's problems are told before the records' either
// way.
TEST(ExportImport, TheRootsMembersMayComeInAnyOrder)
{
    // The single backslash puts the character itself into the document. The case
    // characterNotInPage has two, which leaves a JSON escape for the parser to read.
    const std::string record = goodRecordWith("\"Games\"", "\"Caf\u00d8\"");
    // The code page comes after the records, which therefore cannot be turned into bytes at the
    // point where they are met.
    const std::string late =
        "{\"format\": \"quarvel-areas\", \"version\": 1,\n \"areas\": [\n" + record + "\n],\n \"codePage\": \"850\"}";
    TempDir dir;
    const CliRun run = cli(dir, {"import", "-"}, late);
    ASSERT_EQ(run.code, 0) << run.err;
    // The name is the first field of a record. The length 5 is given so that the terminator is
    // compared too; without it the string would end in front of the \0.
    EXPECT_EQ(dir.read("QUARVEL.PRO").substr(0, 5), std::string("Caf\x9D\0", 5)); // Ø in code page 850, not in 437
    EXPECT_EQ(dir.read("QUARVEL.PRO").size(), kAreaRecordSize);

    // The same two faults, an unknown root key and a bad minAge, with the format, version and code
    // page once in front of the records and once behind them. In both documents the unknown key
    // comes after the bad record, so the expected order of messages is not the order of the text.
    for (const bool early : {true, false}) {
        const std::string bad = goodRecordWith("\"minAge\": 0", "\"minAge\": 300");
        const std::string top = "\"format\": \"quarvel-areas\", \"version\": 1, \"codePage\": \"437\"";
        const std::string doc = early ? "{" + top + ",\n \"areas\": [\n" + bad + "\n],\n \"extra\": 1}"
                                      : "{\"areas\": [\n" + bad + "\n],\n \"extra\": 1, " + top + "}";
        const CliRun refused = cli(dir, {"import", "-"}, doc);
        EXPECT_EQ(refused.code, 1);
        const auto extra = refused.err.find(": extra: not a key of this format");
        const auto minAge = refused.err.find(": areas[0] (number 7): minAge:");
        EXPECT_NE(extra, std::string::npos) << refused.err;
        // npos is the largest value of its type, so this comparison also holds when minAge is not
        // found; the check after it rules that out.
        EXPECT_LT(extra, minAge) << refused.err;
        EXPECT_NE(minAge, std::string::npos) << refused.err;
    }
}

TEST(ExportImport, ManyProblemsAreToldUpToALimitAndCounted)
{
    TempDir dir;
    std::string records;
    // Thirty records with one fault each. They all have the number 7, and the count below leaves
    // no room for a further problem on that account.
    for (int i = 0; i < 30; ++i)
        records += (i ? ",\n" : "") + goodRecordWith("\"minAge\": 0", "\"minAge\": 300");
    const CliRun run = cli(dir, {"import", "-"}, documentOf(records));
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("line 22: areas[19] (number 7): minAge:"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("areas[20]"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("\n... and 10 more\n"), std::string::npos) << run.err;
    // There was no area file before, and a refused import must not make one.
    EXPECT_FALSE(dir.exists("QUARVEL.PRO"));
}

TEST(ExportImport, MoreRecordsThanVelkaranTakesAreRefused)
{
    TempDir dir;
    std::string records;
    // The shortest record there is: an empty one needs neither number nor raw part. One more than
    // the limit is made.
    for (int i = 0; i < 10001; ++i)
        records += i ? ",{\"empty\": true}" : "{\"empty\": true}";
    const CliRun run = cli(dir, {"import", "-"}, documentOf(records));
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("areas: holds 10001 records; QUARVEL.PRO holds at most 10000"), std::string::npos)
        << run.err;
    // Takes off the last record with the comma in front of it, which leaves exactly 10,000: the
    // limit itself is still accepted.
    records.resize(records.size() - std::string(",{\"empty\": true}").size());
    EXPECT_EQ(cli(dir, {"import", "-"}, documentOf(records)).code, 0);
    // An empty record without a raw part is written as zeros, so the file is 10,000 times the
    // record size and holds nothing else.
    EXPECT_EQ(dir.read("QUARVEL.PRO"), std::string(10000 * kAreaRecordSize, '\0'));
}

// A document of small values, far more than an export of 10,000 areas holds
// (under the size limit, as 64 MB of them are), is refused from its outline
// before its values are built, which would take some 100 bytes each.
TEST(ExportImport, MoreValuesThanAnExportHoldsAreRefusedBeforeTheyAreBuilt)
{
    TempDir dir;
    std::string zeros = "0";
    for (int i = 1; i < 400000; ++i)
        zeros += ",0";
    // The 400,008 values told are the 400,000 zeros and eight around them: the root, format,
    // version, codePage, the areas array, the record, its "empty" and the array "x". Keys are not
    // counted. That "x" is no field of an area is not what the refusal is about.
    const CliRun run = cli(dir, {"import", "-"}, documentOf("{\"empty\": true, \"x\": [" + zeros + "]}"));
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("line 1: the document holds 400008 values; an export of 10000 areas holds at most "),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(dir.exists("QUARVEL.PRO"));
}

// An export is never written over a file of the board, whatever the name it
// is reached by: usage error 2, naming the file, and every file as it was.
TEST(ExportImport, ExportOverTheBoardsOwnFilesIsRefused)
{
    // Each file gets content of its own, so that a write to any of them shows in the comparisons
    // at the end.
    TempDir dir;
    dir.write("QUARVEL.PRO", randomAreaFile(5, 4, 0));
    dir.write("FGROUPS.VK", std::string(200, 'g'));
    dir.write("FILESIDX.VK", std::string(40, 'i'));
    // A second directory for the links: their paths say nothing of the board, so only following
    // the link or comparing the files themselves can tell where they lead.
    TempDir elsewhere;
    struct Target {
        std::string output;
        const char* boardFile;
    };
    // The first five need nothing but a path; the ones made with links must stay behind them,
    // because the Windows branch below cuts the list at five. Some of these files do not exist, so
    // the refusal cannot rest on finding one there.
    std::vector<Target> targets = {
        {dir.file("QUARVEL.PRO"), "QUARVEL.PRO"},
        {dir.file("fgroups.vk"), "FGROUPS.VK"},                          // the BBS's name in another case
        {dir.file("FILESIDX.BIN"), "FILESIDX.BIN"},                      // a new file, not there now
        {dir.path() + "/./FILESIDX.VK", "FILESIDX.VK"},                  // another spelling of the folder
        {dir.file("quarvel.p02"), "kept version of QUARVEL.PRO"},        // a version, not there now
        {elsewhere.file("link.json"), "QUARVEL.PRO"},                    // a hard link
        {elsewhere.file("symlink.json"), "FGROUPS.VK"},                  // a symbolic link
        {elsewhere.file("dangling.json"), "QUARVEL.BIN"},                // a link to a board file not there yet
        {elsewhere.file("version.json"), "kept version of QUARVEL.PRO"}, // a hard link to a version
    };
    // Has to be written before the links are made, since a hard link needs an existing file.
    dir.write("QUARVEL.P01", "kept");
#ifndef _WIN32
    ASSERT_EQ(link(dir.file("QUARVEL.PRO").c_str(), elsewhere.file("link.json").c_str()), 0);
    ASSERT_EQ(symlink(dir.file("FGROUPS.VK").c_str(), elsewhere.file("symlink.json").c_str()), 0);
    // A symbolic link may point to a file that is not there. Opening it for writing would create
    // QUARVEL.BIN in the board's directory, which is checked for below.
    ASSERT_EQ(symlink(dir.file("QUARVEL.BIN").c_str(), elsewhere.file("dangling.json").c_str()), 0);
    ASSERT_EQ(link(dir.file("QUARVEL.P01").c_str(), elsewhere.file("version.json").c_str()), 0);
#else
    // Keeps the entries that need no link; the others would name files that were never made.
    targets.resize(5);
#endif
    const std::string before = dir.read("QUARVEL.PRO");
    for (const Target& target : targets) {
        const CliRun run = cli(dir, {"export", "--output", target.output});
        EXPECT_EQ(run.code, 2) << target.output << ": " << run.err;
        // The message repeats the output as it was given, not the path it leads to, and then names
        // the board's file.
        EXPECT_NE(run.err.find("cannot export to " + target.output + ": it is the board's " + target.boardFile),
                  std::string::npos)
            << run.err;
    }
    EXPECT_EQ(dir.read("QUARVEL.PRO"), before);
    EXPECT_EQ(dir.read("FGROUPS.VK"), std::string(200, 'g'));
    EXPECT_EQ(dir.read("FILESIDX.VK"), std::string(40, 'i'));
    // These two were only named as targets, so they must not have come into being.
    EXPECT_FALSE(dir.exists("FILESIDX.BIN"));
    EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
    EXPECT_EQ(dir.read("QUARVEL.P01"), "kept");
    // A file of its own in the system directory is written.
    EXPECT_EQ(cli(dir, {"export", "--output", dir.file("QUARVEL.JSON")}).code, 0);
}

TEST(ExportImport, DryRunTellsTheChangesByNumberAndWritesNothing)
{
    TempDir dir;
    // Six whole records and 20 bytes of a partial one, so the report has something to say on both.
    const std::string bytes = randomAreaFile(11, 6, 20);
    dir.write("QUARVEL.PRO", bytes);
    const CliRun exported = cli(dir, {"export"});
    ASSERT_EQ(exported.code, 0) << exported.err;
    // Parsed only to learn on which line each record begins; the text itself is copied from the
    // export.
    auto doc = parseJson(exported.out);
    ASSERT_TRUE(doc) << doc.message();
    // Records 2, 3 and 5 become another area; two are added; no partial tail.
    std::string areas;
    // Builds eight records: indexes 0, 3 and 5 are copied from the export, 1, 2 and 4 are
    // replaced, and 6 and 7 go beyond the old end.
    for (int i = 0; i < 8; ++i) {
        const bool other = i == 1 || i == 2 || i == 4 || i >= 6;
        std::string record = other ? kGoodRecord : "";
        if (!other) {
            // The exported record as written: its line of the export.
            const int line = doc->find("areas")->items()[static_cast<std::size_t>(i)].line();
            // Lines count from 1, so line - 1 steps from one line break to the next lead to the
            // start of the record. This relies on the export giving each record a line of its own.
            std::size_t start = 0;
            for (int l = 1; l < line; ++l)
                start = exported.out.find('\n', start) + 1;
            record = exported.out.substr(start, exported.out.find('\n', start) - start);
            // In the export a comma follows each record but the last. It is taken off because the
            // separators are put in again below.
            if (record.back() == ',')
                record.pop_back();
        }
        areas += (i ? ",\n" : "") + record;
    }
    // documentOf() gives no partialTail, so importing this drops the 20 bytes at the end; that is
    // the change of the partial record in the reports.
    dir.write("new.json", documentOf(areas));
    const CliRun dry = cli(dir, {"import", dir.file("new.json"), "--dry-run"});
    ASSERT_EQ(dry.code, 0) << dry.err;
    // The numbers are positions in the file, counted from 1. The replaced and added records all
    // say "number": 7, yet they are told as 2-3, 5 and 7-8.
    EXPECT_EQ(dry.out, "QUARVEL.PRO would hold 8 records (6 now): 3 changed (2-3, 5), 2 added (7-8), none removed; "
                       "the partial record at its end would change.\n");
    EXPECT_EQ(dir.read("QUARVEL.PRO"), bytes);
    // Has to run before the real import, as it still expects six records. With one record given,
    // the first is changed and 2 to 6 fall away.
    const CliRun fewer = cli(dir, {"import", "-", "--dry-run"}, documentOf(kGoodRecord));
    EXPECT_EQ(fewer.out, "QUARVEL.PRO would hold 1 record (6 now): 1 changed (1), none added, 5 removed (2-6); the "
                         "partial record at its end would change.\n");
    const CliRun real = cli(dir, {"import", dir.file("new.json")});
    ASSERT_EQ(real.code, 0) << real.err;
    EXPECT_EQ(real.out, "QUARVEL.PRO now holds 8 records (6 before): 3 changed (2-3, 5), 2 added (7-8), none "
                        "removed; the partial record at its end has changed.\n");
    // Record 1 was copied from the export and must come back with the same bytes; the size after
    // it shows that the partial record is gone.
    EXPECT_EQ(dir.read("QUARVEL.PRO").substr(0, kAreaRecordSize), bytes.substr(0, kAreaRecordSize));
    EXPECT_EQ(dir.read("QUARVEL.PRO").size(), 8 * kAreaRecordSize);
}

TEST(ExportImport, ImportIsRefusedWhileTheBbsHoldsTheFile)
{
    TempDir dir;
    const std::string bytes = randomAreaFile(12, 4, 0);
    dir.write("QUARVEL.PRO", bytes);
    // Taken while the file is free. The file is then given other areas, so that an import that
    // went through in spite of the hold would show.
    const std::string json = cli(dir, {"export"}).out;
    dir.write("QUARVEL.PRO", randomAreaFile(13, 4, 0));
    const std::string held = dir.read("QUARVEL.PRO");
    {
        // Lasts until the end of the block. Other programs may still read the file but not write
        // it, which is why the test can compare its bytes while it is held.
        HeldByOtherProcess bbs(dir.file("QUARVEL.PRO"), FileAccess::ReadWrite, FileShare::DenyWrite);
        // If the hold was not gained, the import below would succeed for a reason that has nothing
        // to do with this test.
        ASSERT_TRUE(bbs.holding());
        const CliRun run = cli(dir, {"import", "-"}, json);
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.err.find("You cannot import areas while a user is online. Nothing has been changed.\n"),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("QUARVEL.PRO"), std::string::npos);
        EXPECT_EQ(dir.read("QUARVEL.PRO"), held);
        EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
    }
    // The same document goes through now, so the refusal came from the hold and not from the JSON.
    EXPECT_EQ(cli(dir, {"import", "-"}, json).code, 0); // once the user is gone
    EXPECT_EQ(dir.read("QUARVEL.PRO"), bytes);
}

// A file that grants writing to nobody (Windows: read-only) is refused to
// whoever runs the program, root included, as CI runs: import into
// QUARVEL.PRO, the index over FILESIDX.VK and an export over its file each
// exit 1 and leave the file and its mode as they were.
TEST(ExportImport, AFileNobodyMayWriteIsNeverReplaced)
{
    TempDir dir;
    dir.write("QUARVEL.PRO", randomAreaFile(16, 3, 0));
    // Exported while everything can be written, to be the input of the import below. The other two
    // runs get it as well and have no use for it.
    const std::string json = cli(dir, {"export"}).out;
    dir.write("FILESIDX.VK", "old index");
    dir.write("out.json", "old export");
    namespace fs = std::filesystem;
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // Each pair is the file made read-only and the command that would replace it. They run in this
    // order in one directory, so a file wrongly replaced by one run would be met by the next.
    const std::vector<std::pair<std::string, std::vector<std::string>>> runs = {
        {"QUARVEL.PRO", {"import", "-"}}, {"FILESIDX.VK", {"index"}}, {"out.json", {"export", "--output", "out.json"}}};
    for (const auto& [file, args] : runs) {
        const std::string before = dir.read(file);
        fs::permissions(fileSystemPath(dir.file(file)), readOnly, fs::perm_options::replace);
        std::vector<std::string> inDir = args;
        // The table is made without the directory's path. The bare name would be looked for in the
        // working directory and not beside the other files.
        if (inDir.back() == "out.json")
            inDir.back() = dir.file("out.json");
        const CliRun run = cli(dir, inDir, json);
        EXPECT_EQ(run.code, 1) << file << ": " << run.err;
        EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << file << ": " << run.err;
        EXPECT_EQ(dir.read(file), before) << file;
        // The mask leaves the file type out, so this compares the mode bits alone. A new file put
        // in the old one's place would be likely to differ here.
        EXPECT_EQ(fs::status(fileSystemPath(dir.file(file))).permissions() & fs::perms::mask, readOnly) << file;
        // Gives the owner writing back once the checks are done; Windows does not delete a
        // read-only file.
        fs::permissions(fileSystemPath(dir.file(file)), fs::perms::owner_write, fs::perm_options::add);
    }
    EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
    EXPECT_FALSE(dir.exists("FILESIDX.BIN"));
}

TEST(ExportImport, ImportKeepsThePermissionsAndTheLinkAndMakesAMissingFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no POSIX mode, and the links this test makes are POSIX ones";
#else
    TempDir dir;
    const std::string bytes = randomAreaFile(14, 4, 0);
    dir.write("QUARVEL.PRO", bytes);
    const std::string json = cli(dir, {"export"}).out;
    // The real file gets a directory and a name of its own, so that it is reached from the system
    // directory only through the link.
    ASSERT_EQ(::mkdir(dir.file("real").c_str(), 0755), 0);
    dir.write("real/AREAS.DAT", "old");
    // With the usual umask of 022 a new file gets 0644, so 0640 shows whether the import carried
    // the old mode over.
    ASSERT_EQ(::chmod(dir.file("real/AREAS.DAT").c_str(), 0640), 0);
    // The export above was the last use of the plain file; its name now becomes a link to
    // real/AREAS.DAT.
    ASSERT_EQ(::unlink(dir.file("QUARVEL.PRO").c_str()), 0);
    ASSERT_EQ(::symlink(dir.file("real/AREAS.DAT").c_str(), dir.file("QUARVEL.PRO").c_str()), 0);
    ASSERT_EQ(cli(dir, {"import", "-"}, json).code, 0);
    struct stat link {};
    // lstat() looks at the link itself, where stat() would follow it. Had the import renamed a new
    // file onto QUARVEL.PRO, a plain file would be here and AREAS.DAT would still say "old".
    ASSERT_EQ(::lstat(dir.file("QUARVEL.PRO").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    EXPECT_EQ(dir.read("real/AREAS.DAT"), bytes);
    struct stat target {};
    ASSERT_EQ(::stat(dir.file("real/AREAS.DAT").c_str(), &target), 0);
    EXPECT_EQ(target.st_mode & 0777, 0640u);
    // Looked for beside the real file, where a new file left behind by following the link would
    // be.
    EXPECT_FALSE(dir.exists("real/QUARVEL.BIN"));

    // A directory without QUARVEL.PRO: import makes the file, and its report counts 0 records
    // before.
    TempDir fresh;
    const CliRun made = cli(fresh, {"import", "-"}, json);
    ASSERT_EQ(made.code, 0) << made.err;
    EXPECT_EQ(fresh.read("QUARVEL.PRO"), bytes);
    EXPECT_EQ(made.out, "QUARVEL.PRO now holds 4 records (0 before): none changed, 4 added (1-4), none removed.\n");
#endif
}

// The file is written a block of records at a time: a board of many blocks
// whose last is cut short by a partial record, and one that ends on a
// block's edge, give the bytes standard output shows.
TEST(ExportImport, JsonOutputFileHoldsWhatStandardOutputShows)
{
    // Whole records and tail bytes. The last pair is a file of five bytes, which has no whole
    // record and still must export alike both ways. The first pair names its type so that the
    // others can be given in braces.
    for (const auto& [records, tail] : {std::pair<std::uint32_t, std::uint32_t>{2100, 100}, {1024, 0}, {0, 5}}) {
        TempDir dir;
        dir.write("QUARVEL.PRO", randomAreaFile(records + 1, records, tail));
        const CliRun written = cli(dir, {"export", "--output", dir.file("areas.json")});
        ASSERT_EQ(written.code, 0) << written.err;
        const CliRun printed = cli(dir, {"export"});
        ASSERT_EQ(printed.code, 0) << printed.err;
        EXPECT_EQ(dir.read("areas.json"), printed.out) << records << " records";
    }
}

TEST(ExportImport, OutputIsReplacedAsSaveReplacesItsFile)
{
    TempDir dir;
    dir.write("QUARVEL.PRO", randomAreaFile(15, 3, 0));
    dir.write("out.csv", "old");
    dir.write("out.csv.tmp", "another program's"); // the new file has a name of its own
    // A mode that a new file does not usually get, so it can be seen whether the replaced output
    // keeps it.
    ASSERT_EQ(::chmod(dir.file("out.csv").c_str(), 0600), 0);
    // The joined form --output=FILE, where the other tests give the name as an argument of its
    // own.
    const CliRun run = cli(dir, {"export", "--csv", "--output=" + dir.file("out.csv")});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "");
    std::string printed = cli(dir, {"export", "--csv"}).out;
#ifdef _WIN32
    std::erase(printed, '\r'); // standard output ends its lines with CR LF there
    std::string written = dir.read("out.csv");
    std::erase(written, '\r');
    EXPECT_EQ(written, printed);
#else
    EXPECT_EQ(dir.read("out.csv"), printed);
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("out.csv").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
#endif
    EXPECT_EQ(dir.read("out.csv.tmp"), "another program's");
    // Counts what is in the directory, since a new file left behind could have any name. Three are
    // expected: QUARVEL.PRO, out.csv and the other program's out.csv.tmp. The count has to come
    // before more exports are tried.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(fileSystemPath(dir.path())))
        ++files;
    EXPECT_EQ(files, 3u) << "the new file left behind";

    // A folder that is not there is a failure of the run, exit 1, and not a usage error like the
    // board's own files.
    const CliRun nowhere = cli(dir, {"export", "--output", dir.file("no/such/folder/a.json")});
    EXPECT_EQ(nowhere.code, 1);
    EXPECT_NE(nowhere.err.find("The areas were not exported: "), std::string::npos) << nowhere.err;
    TempDir none;
    const CliRun missing = cli(none, {"export"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("QUARVEL.PRO"), std::string::npos) << missing.err;
}

TEST(ExportImport, ArgumentsAndHelp)
{
    TempDir dir;
    dir.write("QUARVEL.PRO", "");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The names "a" and "b" are never made. Exit code 2 therefore shows that the arguments are
    // judged before a missing file could fail the run with 1.
    const Case cases[] = {
        {{"export", "--json", "--csv"}, "--json and --csv exclude each other"},
        {{"export", "--output"}, "--output needs a file name"},
        {{"export", "--output", "a", "--output", "b"}, "--output given twice"},
        {{"export", "--xml"}, "unknown argument '--xml'"},
        {{"import"}, "no file given"},
        {{"import", "a", "b"}, "only one file may be given"},
        {{"import", "a", "--force"}, "unknown argument '--force'"},
    };
    for (const Case& c : cases) {
        const CliRun run = cli(dir, c.args);
        EXPECT_EQ(run.code, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_NE(cli(dir, {"export", "--help"}).out.find("It is one way only: import does not read it."),
              std::string::npos);
    EXPECT_NE(cli(dir, {"import", "--help"}).out.find("--dry-run"), std::string::npos);
    // Run without cli(), as the general help needs no system directory. The line break and spaces
    // in the searches match an entry in the list of verbs, not a mention of the word in the text.
    const std::string help = runQuarvelCli({"--help"}).out;
    EXPECT_NE(help.find("\n  export    "), std::string::npos) << help;
    EXPECT_NE(help.find("\n  import    "), std::string::npos) << help;
    // A directory is a well-formed argument, so the run fails with 1 when it comes to reading it.
    const CliRun folder = cli(dir, {"import", dir.path()});
    EXPECT_EQ(folder.code, 1);
    EXPECT_NE(folder.err.find("was not imported"), std::string::npos) << folder.err;
}

// list --json and export name the fields alike, so that a script reads both.
TEST(ExportImport, ExportNamesTheFieldsAsListJsonDoes)
{
    TempDir dir;
    AreaDefinition record;
    // An area without a name would be an empty definition, which has no fields to compare.
    record.setName("Games");
    dir.write("QUARVEL.PRO", recordsToBytes({record.bytes()}));
    auto listed = parseJson(cli(dir, {"list", "--json"}).out);
    auto exported = parseJson(cli(dir, {"export"}).out);
    ASSERT_TRUE(listed && exported);
    // list gives an array of areas at the root, while export keeps them under "areas"; from each
    // the keys of the first record are taken.
    std::vector<std::string> listKeys;
    for (const JsonMember& m : listed->items().at(0).members())
        listKeys.push_back(m.key);
    std::vector<std::string> exportKeys;
    for (const JsonMember& m : exported->find("areas")->items().at(0).members())
        exportKeys.push_back(m.key);
    // Comparing the lists in order means that the fields must also come in the same sequence, not
    // just have the same names.
    EXPECT_EQ(exportKeys, listKeys);
}

} // namespace
} // namespace quarvel::test
