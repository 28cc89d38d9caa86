// The settings file's text: values kept whatever they hold, and every other
// byte of the file kept when one entry changes.
#include "platform/IniText.h"

#include <gtest/gtest.h>

namespace quarvel::test {
namespace {

std::string valueIn(const IniText& ini, std::string_view section, std::string_view entry)
{
    // Stands for a missing entry, so that an empty value can be told from none; find must leave it
    // alone when nothing matches.
    std::string value = "<none>";
    ini.find(section, entry, value);
    return value;
}

TEST(IniText, everyValueSurvivesAWriteAndARead)
{
    const char* const values[] = {
        "C=/srv/c;E=/mnt/cd",
        "C=/srv/bbs/c;D=/mnt/cdrom;\\\\SERVER\\FILES=/mnt/files",
        "\\\\SERVER\\FILES=/mnt/f",
        "C:\\VELKARAN\\",
        "a;b # c",
        "; a comment's look",
        "# another",
        "[Section]",
        "x = y = z",
        "\"quoted\"",
        "\"",
        "\"\"",
        "\"half",
        "half\"",
        " leading blank",
        "trailing tab\t",
        "  ",
        "",
        "a,b,c",
        "@Variant(\\0\\0)",
        "%41%25",
        "Utilit\xC3\xA4ten \xE2\x82\xAC",
        "/home/sysop/My BBS/",
        "850,1252",
    };
    for (const char* value : values) {
        // A fresh text for each value, so the first set rewrites an existing entry and the second
        // has to add both section and entry.
        IniText ini("[Paths]\nDrives=old\n");
        ASSERT_TRUE(ini.set("Paths", "Drives", value)) << value;
        ASSERT_TRUE(ini.set("New", "Entry", value)) << value;
        // Parsed again from the text alone, so a value kept only in memory would not pass.
        const IniText reread(ini.text());
        EXPECT_EQ(valueIn(reread, "Paths", "Drives"), value) << ini.text();
        EXPECT_EQ(valueIn(reread, "New", "Entry"), value) << ini.text();
    }
}

TEST(IniText, readsAFileAsWrittenByHand)
{
    const IniText ini("\xEF\xBB\xBF[General]\r\nCodePage = 850,1252 \r\n; Drives=X=/no\r\n"
                      "[paths]\r\ndrives=C=/srv/c;E=/mnt/cd\r\nDrives=C=/second\r\n[Tip]\r\nStartUp=\"1\"\r\n"
                      "TimeStamp=Tue Jul  1 09:05:00 1997");
    // The byte order mark must not hide the first section, and the blanks around the value go.
    EXPECT_EQ(valueIn(ini, "General", "CodePage"), "850,1252");
    EXPECT_EQ(valueIn(ini, "Paths", "Drives"), "C=/srv/c;E=/mnt/cd"); // case-blind; the first one
    EXPECT_EQ(valueIn(ini, "Tip", "StartUp"), "1");
    EXPECT_EQ(valueIn(ini, "Tip", "TimeStamp"), "Tue Jul  1 09:05:00 1997");
    EXPECT_EQ(valueIn(ini, "Tip", "FilePos"), "<none>");
    // CodePage exists in General, but an unknown section must not fall back to another one.
    EXPECT_EQ(valueIn(ini, "Nowhere", "CodePage"), "<none>");
}

// A change rewrites its own line only; a new entry joins its section after
// the section's last line, before the blank that parts it from the next.
TEST(IniText, keepsEveryOtherByteOfTheFile)
{
    IniText ini("; kept\r\n[Tip]\r\nStartUp = 0\r\nFilePos=12\r\n\r\n[Other]\r\nX=\"  spaced  \"\r\n"
                "[Tip]\r\nLater=1");
    ASSERT_TRUE(ini.set("tip", "startup", "1"));
    // Of the two [Tip] sections the first takes the new entry, after FilePos=12.
    ASSERT_TRUE(ini.set("Tip", "TimeStamp", "now"));
    // Later stands only in the second [Tip]: it is rewritten there, not added to the first.
    ASSERT_TRUE(ini.set("Tip", "Later", "2"));
    // The last line has no line end, so it gets one before the blank line and the new section, all
    // with the file's CRLF.
    ASSERT_TRUE(ini.set("Paths", "Drives", "C=/c"));
    EXPECT_EQ(ini.text(), "; kept\r\n[Tip]\r\nStartUp = 1\r\nFilePos=12\r\nTimeStamp=now\r\n\r\n[Other]\r\n"
                          "X=\"  spaced  \"\r\n[Tip]\r\nLater=2\r\n\r\n[Paths]\r\nDrives=C=/c\r\n");

    IniText empty("");
    ASSERT_TRUE(empty.set("Tip", "FilePos", "7"));
    // Reading the text and giving it back must change nothing.
    EXPECT_EQ(IniText(empty.text()).text(), empty.text());
    EXPECT_EQ(valueIn(IniText(empty.text()), "Tip", "FilePos"), "7");
}

TEST(IniText, refusesValuesNoLineHolds)
{
    IniText ini("[Paths]\nSystemDir=/srv/bbs\n");
    // The length 3 is needed: without it the view would end at the NUL and hold just "a", a valid
    // value.
    for (std::string_view value : {std::string_view("a\nb"), std::string_view("a\rb"), std::string_view("a\0b", 3)}) {
        EXPECT_FALSE(ini.set("Paths", "SystemDir", value));
        // Adding an entry must refuse as rewriting one does, leaving no half-made "Other=" line.
        EXPECT_FALSE(ini.set("Paths", "Other", value));
    }
    EXPECT_EQ(ini.text(), "[Paths]\nSystemDir=/srv/bbs\n");
}

} // namespace
} // namespace quarvel::test
