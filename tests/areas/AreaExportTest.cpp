// Export and import in the core: the JSON form gives back every byte of any
// file, and the CSV form reads as a spreadsheet would read it.
#include "areas/AreaExport.h"
#include "areas/AreaFile.h"
#include "areas/AreaImport.h"
#include "areas/CodePage.h"
#include "platform/Json.h"
#include "platform/SharedFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <span>

namespace quarvel::test {
namespace {

// Passes the string's bytes with their count, so zero bytes inside a record or in the partial
// record at the end stay part of the file instead of ending it.
AreaFileImage imageOf(const std::string& bytes)
{
    return areaFileImageOf(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// The page is given to areasJson alone; parseAreasJson has to find it in the text, which is why
// the page it returns is compared along with the image.
TEST(AreaExport, JsonGivesEveryByteOfRandomFilesBackInEveryOemPage)
{
    for (int page : CodePages::knownOemPages()) {
        const auto oem = OemUnicodeMap::forPage(page);
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            // The last argument is the length of the partial record after the 64 whole ones: seed
            // 1 gives 33 bytes, seed 8 gives 264. The page is part of the seed, so the pages do
            // not all run on the same files.
            const std::string bytes =
                randomAreaFile(seed * 977 + static_cast<std::uint32_t>(page), 64, seed * 33 % 266);
            const AreaFileImage image = imageOf(bytes);
            auto back = parseAreasJson(areasJson(image, *oem));
            // An assertion that ends the test, because the lines below dereference the result. The
            // message is cut to 2000 characters.
            ASSERT_TRUE(back) << page << "/" << seed << ": " << back.message().substr(0, 2000);
            EXPECT_EQ(back->codePage, page);
            EXPECT_TRUE(back->image == image) << page << "/" << seed;
        }
    }
}

// Each text is the JSON string of its characters in the page, whatever its
// bytes: the ones that stand for ASCII as they are, DEL, quotes, backslashes
// and the page's own characters as jsonString writes them.
TEST(AreaExport, JsonWritesEveryByteOfATextAsItsCharacter)
{
    for (int page : CodePages::knownOemPages()) {
        const auto oem = OemUnicodeMap::forPage(page);
        // Starts at 1 because a zero byte would end the text. Each pass takes the next
        // kAreaTextMaxLength byte values, the last one stopping at 255, so together they put every
        // value but 0 through the field.
        for (int first = 1; first < 256; first += kAreaTextMaxLength) {
            std::string text;
            for (int b = first; b < first + static_cast<int>(kAreaTextMaxLength) && b < 256; ++b)
                text += static_cast<char>(b);
            AreaRecordBytes bytes{};
            // Copied straight into the record's bytes, so what areasJson reads is exactly these
            // values, with no setter in between.
            std::copy(text.begin(), text.end(), bytes.begin() + AreaDefinition::Offsets::filesPath);
            // A record whose name starts with a zero byte is exported as empty, without its text
            // fields; one letter is enough to have filesPath written.
            bytes[0] = 'A';
            AreaFileImage image;
            image.records.push_back(decodeAreaDefinition(bytes.data()));
            const std::string json = areasJson(image, *oem);
            // The comma belongs to the search: it shows that the string ends there and nothing
            // follows the last character.
            EXPECT_NE(json.find("\"filesPath\": " + jsonString(oem->toUtf8(text)) + ","), std::string::npos)
                << "page " << page << ", bytes from " << first;
        }
    }
}

TEST(AreaExport, ImportWritesTheFileItWasExportedFrom)
{
    TempDir dir;
    const std::string bytes = randomAreaFile(42, 300, 123);
    dir.write("QUARVEL.PRO", bytes);
    auto image = readAreaFileImage(areaFilePath(dir.path()));
    ASSERT_TRUE(image) << image.message();
    const std::string json = areasJson(*image, *OemUnicodeMap::forPage(437));
    // Ten other records and no partial record, so the import has to replace the records, lengthen
    // the file and add the 123 bytes at its end.
    dir.write("QUARVEL.PRO", randomAreaFile(7, 10, 0)); // what the import replaces
    auto parsed = parseAreasJson(json);
    ASSERT_TRUE(parsed) << parsed.message();
    const ImportOutcome imported = importAreaFile(dir.path(), parsed->image);
    ASSERT_TRUE(imported) << imported.message();
    EXPECT_EQ(dir.read("QUARVEL.PRO"), bytes);
    EXPECT_FALSE(dir.exists("QUARVEL.BIN"));
    // The outcome counts whole records: 10 in the file just written over, 300 in the parsed image.
    // The partial record is reported apart from them.
    EXPECT_EQ(imported->recordsBefore, 10u);
    EXPECT_EQ(imported->recordsAfter, 300u);
    EXPECT_TRUE(imported->partialTailChanged);

    // The same records again: nothing to change, and the file is left as it
    // is, its time too.
    const auto stamp = fileStampAt(areaFilePath(dir.path()));
    // Checked before the second import, since value() below needs a stamp to compare with.
    ASSERT_TRUE(stamp);
    const ImportOutcome again = importAreaFile(dir.path(), parsed->image);
    ASSERT_TRUE(again) << again.message();
    EXPECT_TRUE(again->changed.empty());
    EXPECT_FALSE(again->partialTailChanged);
    EXPECT_EQ(fileStampAt(areaFilePath(dir.path())).value(), stamp.value());
    EXPECT_EQ(dir.read("QUARVEL.PRO"), bytes);
}

TEST(AreaExport, JsonShowsTheFieldsAndHidesZeroRawBytes)
{
    AreaDefinition plain;
    plain.setName("Caf\x82");
    plain.setListingPath("C:\\FILES\\CAFE.BBS");
    plain.setAccessLevel(10);
    // Groups count from 0 here: index 1 is the second number of the exported "groups": [0, 7, 0,
    // 0].
    plain.setGroup(1, 7);
    AreaDefinition odd = plain;
    // Writes 'x' and its terminator over "Ca" and leaves the rest of the old name: 'f' stays at
    // offset 2, and the next line replaces the 0x82 at offset 3.
    odd.setName("x");
    odd.bytes()[3] = 0x41;   // behind the name's terminator, after the 'f' of "Caf\x82"
    odd.bytes()[243] = 0xAB; // opaque242
    std::fill_n(odd.bytes().begin() + 160, 80, std::uint8_t{'D'}); // filesPath with no terminator
    // The first byte stays zero, which makes the slot empty, while the byte at offset 5 must still
    // survive the round trip.
    AreaRecordBytes freeSlot{};
    freeSlot[5] = 0x01; // a leftover
    const AreaFileImage image{{plain, odd, AreaDefinition(), AreaDefinition(freeSlot)}, {0xFE}};
    const std::string json = areasJson(image, *OemUnicodeMap::forPage(437));
    EXPECT_NE(json.find("{\n  \"format\": \"quarvel-areas\",\n  \"version\": 1,\n  \"codePage\": \"437\",\n"),
              std::string::npos)
        << json;
    // The closing brace right after dateFormat shows that a record with nothing hidden gets no
    // "raw" member.
    EXPECT_NE(json.find("    {\"number\": 1, \"empty\": false, \"name\": \"Caf\xC3\xA9\", \"listingPath\": "
                        "\"C:\\\\FILES\\\\CAFE.BBS\", \"filesPath\": \"\", \"accessLevel\": 10, \"copyLocal\": 0, "
                        "\"maxFilesPerDay\": 0, \"maxKbPerDay\": 0, \"excludeFromTops\": 0, \"freeDownload\": 0, "
                        "\"groups\": [0, 7, 0, 0], \"allGroups\": 0, \"minAge\": 0, \"dateFormat\": 0},\n"),
              std::string::npos)
        << json;
    // The name field has 80 bytes. 'x' and its terminator take two, which leaves 78 for the tail:
    // 0x66 ('f'), 0x41 and 76 zeros, each as two hex digits.
    const std::string tail = "6641" + std::string(2 * 76, '0');
    // The byte set at offset 243 is the second of the four that begin at 242, hence 00ab0000.
    EXPECT_NE(json.find("\"raw\": {\"opaque242\": \"00ab0000\", \"nameTail\": \"" + tail +
                        "\", \"filesPathUnterminated\": true}},\n"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"filesPath\": \"" + std::string(80, 'D') + "\""), std::string::npos);
    EXPECT_NE(json.find("    {\"number\": 3, \"empty\": true},\n"), std::string::npos) << json;
    // An empty slot with leftovers carries its whole record in hex: five zero bytes, the 01 at
    // offset 5, then zeros. Record 3, all zeros, needs no such member.
    EXPECT_NE(json.find("    {\"number\": 4, \"empty\": true, \"raw\": {\"record\": \"00000000000100"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\n  ],\n  \"partialTail\": \"fe\"\n}\n"), std::string::npos) << json;
    auto back = parseAreasJson(json);
    ASSERT_TRUE(back) << back.message();
    EXPECT_TRUE(back->image == image);
    // With no records the list closes on its own line, and without a partial record there is no
    // "partialTail" member.
    EXPECT_EQ(areasJson({}, *OemUnicodeMap::forPage(850)),
              "{\n  \"format\": \"quarvel-areas\",\n  \"version\": 1,\n  \"codePage\": \"850\",\n  \"areas\": []\n}\n");
}

// A reader of RFC 4180 as a spreadsheet reads a file: fields split at commas
// outside quotes, records at CR LF outside quotes, "" inside quotes one ".
std::vector<std::vector<std::string>> readCsv(std::string_view text)
{
    // Begins with one row holding one empty field, so back() is valid from the first character on.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Taken anew for each character, because adding a field or a row can move the strings and
        // leave an older reference dangling.
        std::string& field = rows.back().back();
        if (quoted) {
            // Looks ahead before a quote may close the field: in "a""b" the second quote is
            // followed by a third, so one quote is added, both are passed, and the field reads
            // a"b.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            // The new field exists at once, so two commas in a row, or one at the end of a line,
            // give an empty field.
            rows.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            rows.emplace_back(1);
            ++i;
        } else {
            // A CR without LF, or an LF alone, lands here too and stays part of the field.
            field += c;
        }
    }
    if (rows.back().size() == 1 && rows.back()[0].empty())
        rows.pop_back(); // after the last line end
    return rows;
}

TEST(AreaExport, CsvHasAHeaderAndARowPerRecordThatASpreadsheetReads)
{
    AreaDefinition awkward;
    // Comma, quotes and a line end in one name: each would split or end the field if the export
    // did not quote it. 0x82 is é in page 437.
    awkward.setName("Games, \"Old\"\r\nand New \x82");
    awkward.setListingPath("C:\\G.BBS");
    awkward.setAccessLevel(65535);
    awkward.setCopyLocal(1);
    awkward.setExcludeFromTops(7); // any byte but 0 is on
    awkward.setGroup(3, 255);
    awkward.setDateFormat(1);
    AreaDefinition odd = awkward;
    odd.setName("Odd date");
    // A date format without a name of its own; its row shows the bare number 9.
    odd.setDateFormat(9);
    const std::string bytes = randomAreaFile(5, 40, 10);
    AreaFileImage image = imageOf(bytes);
    // Put in front of the 40 random records, so that rows 1 and 2 are these two whatever the
    // random ones hold.
    image.records.insert(image.records.begin(), {awkward, odd});
    const std::string csv = areasCsv(image, *OemUnicodeMap::forPage(437));
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    // The three bytes of the UTF-8 byte order mark are skipped, or they would be read as part of
    // the first heading.
    const auto rows = readCsv(std::string_view(csv).substr(3));
    ASSERT_EQ(rows.size(), image.records.size() + 1); // the partial record is no row
    for (const auto& row : rows)
        EXPECT_EQ(row.size(), 17u);
    EXPECT_EQ(rows[0][0], "Number");
    EXPECT_EQ(rows[0][1], "Name");
    EXPECT_EQ(rows[0][16], "All groups");
    const std::vector<std::string> first = {"1",         "Games, \"Old\"\r\nand New \xC3\xA9",
                                            "C:\\G.BBS", "",
                                            "DD/MM/YY",  "65535",
                                            "0",         "0",
                                            "0",         "yes",
                                            "no",        "yes",
                                            "0",         "0",
                                            "0",         "255",
                                            "no"};
    EXPECT_EQ(rows[1], first);
    EXPECT_EQ(rows[2][4], "9");
    // Row 0 is the header, so a record's row index is also its number: 42 for the last one here.
    EXPECT_EQ(rows.back()[0], std::to_string(image.records.size()));
}

// A spreadsheet runs a cell that begins with =, +, -, @, a tab or a CR as a
// formula: such a text goes out after an apostrophe, the rest as it is.
TEST(AreaExport, CsvCellsThatASpreadsheetWouldRunBeginWithAnApostrophe)
{
    // The last two must come out unchanged: signs further inside a text do not count, and a text
    // that already begins with an apostrophe gets no second one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")"},
        {"+1", "'+1"},
        {"--- Uploads ---", "'--- Uploads ---"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tTabbed", "'\tTabbed"},
        {"\rReturn", "'\rReturn"},
        {"A=B-C", "A=B-C"},
        {"'Quoted", "'Quoted"},
    };
    AreaFileImage image;
    for (const auto& [name, cell] : cases) {
        AreaDefinition record;
        record.setName(name);
        // One record has a formula in its path as well, to show that the rule covers more than the
        // name column. It is the second case, so it is read back from row 2.
        record.setListingPath(name == "+1" ? "=1+1" : "C:\\A.BBS");
        image.records.push_back(record);
    }
    const std::string csv = areasCsv(image, *OemUnicodeMap::forPage(437));
    const auto rows = readCsv(std::string_view(csv).substr(3));
    // Also shows that the lone CR of "\rReturn" did not break its row in two.
    ASSERT_EQ(rows.size(), cases.size() + 1);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(rows[i + 1][1], cases[i].second) << cases[i].first;
    EXPECT_EQ(rows[2][2], "'=1+1");
    EXPECT_EQ(rows[1][2], "C:\\A.BBS");
}

} // namespace
} // namespace quarvel::test
