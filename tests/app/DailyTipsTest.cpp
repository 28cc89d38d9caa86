// The tip of the day without its window: which tip each showing gets from the
// file and the profile, the pieces of long lines, and the ends of the search.
#include "app/DailyTips.h"
#include "app/Profile.h"
#include "platform/FileSystem.h"
#include "res/Strings.h"
#include "res/Texts.h"
#include "support/MemorySettings.h"
#include "support/Recorders.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <regex>
#include <sys/stat.h>
#include <sys/types.h>

namespace quarvel {
namespace {

using test::MemorySettings;
using test::ScriptedPrompt;
using test::TempDir;

constexpr std::string_view kTip = profile::kTipSection;

// Looks in dir alone, and gives nothing when no tips file can be opened there.
std::optional<OpenTipsFile> openIn(const TempDir& dir)
{
    return openTipsFile({dir.file(kTipsFileName)});
}

// The tips file's stamp as DailyTips takes it.
std::string stampOf(const TempDir& dir)
{
    // The optional is dereferenced unchecked, so the tips file must have been written to dir
    // before this is called.
    return openIn(dir)->timeStamp;
}

// One showing sequence: the file's bytes, the profile as it stands before the start, and the tips
// expected in order. filePos counts only together with stampKnown; with a foreign stamp the search
// begins at the start of the file.
struct TipCase {
    const char* name;
    std::string content;
    std::optional<int> filePos;     // the profile's "FilePos"; none: missing
    bool stampKnown;                // the profile's "TimeStamp" is the file's
    std::vector<std::string> shown; // the first tip, then one per Next Tip
};

// gtest finds this overload by argument-dependent lookup and prints the case's name in place of
// the object's bytes.
void PrintTo(const TipCase& c, std::ostream* out)
{
    *out << c.name;
}

// Lines are read in pieces of at most 999 characters. The first piece is all a; the second is the
// blank and 998 b, skipped just as an indented line is; the third is 502 c with the line end. The
// definition must stay above kTipCases, whose initializer reads it.
const std::string kLong = std::string(999, 'a') + ' ' + std::string(998, 'b') + std::string(502, 'c'); // 2,500

// Positions are byte offsets into content: 2 is the start of B in the three-letter files, but lies
// inside Alpha and leaves "pha". A line of exactly 999 characters fills its piece before the line
// end is read, and the line end left over is then passed over like an empty line. Where a list
// comes back to its first tip, the search has gone round the end of the file.
const TipCase kTipCases[] = {
    {"first showing ever, and round after the third", "A\nB\nC\n", std::nullopt, false, {"A\n", "B\n", "C\n", "A\n"}},
    {"stored position honoured", "A\nB\nC\n", 2, true, {"B\n", "C\n", "A\n"}},
    {"position beyond the end", "A\nB\nC\n", 1000, true, {"A\n", "B\n"}},
    {"changed stamp starts over", "A\nB\nC\n", 2, false, {"A\n", "B\n"}},
    {"position in a line: its rest", "Alpha\nBravo\n", 2, true, {"pha\n", "Bravo\n", "Alpha\n"}},
    {"position in a line: a rest that begins with a blank", "Al pha\nBravo\n", 2, true, {"Bravo\n", "Al pha\n"}},
    {"comments, blank, empty and indented lines; CR LF",
     "; header\r\n\r\n  indented\r\n\ttabbed\r\n;\r\nReal one\r\nSecond\r\n",
     std::nullopt,
     false,
     {"Real one\n", "Second\n", "Real one\n"}},
    {"a 2,500-character line in pieces; the piece that begins with a blank skipped",
     kLong + "\nShort\n",
     std::nullopt,
     false,
     {std::string(999, 'a'), std::string(502, 'c') + "\n", "Short\n", std::string(999, 'a')}},
    {"a line of exactly 999 characters keeps no line end",
     std::string(999, 'x') + "\nNext\n",
     std::nullopt,
     false,
     {std::string(999, 'x'), "Next\n", std::string(999, 'x')}},
    {"last line without a line end", "A\nB", std::nullopt, false, {"A\n", "B", "A\n"}},
    {"a Ctrl-Z ends the text",
     "A\nB\n\x1A"
     "C\n",
     std::nullopt,
     false,
     {"A\n", "B\n", "A\n"}},
    {"a lone CR stays in the tip", "A\rB\nC\n", std::nullopt, false, {"A\rB\n", "C\n"}},
};

class TipSequence : public testing::TestWithParam<TipCase> {};

// Building DailyTips already fetches a tip, so the first entry is checked before any call to
// showNextTip() and the loop starts at 1. Afterwards the profile must hold the file's own stamp,
// whichever stamp it began with.
TEST_P(TipSequence, ShowsTipsInTurn)
{
    const TipCase& c = GetParam();
    TempDir dir;
    dir.write(kTipsFileName, c.content);
    MemorySettings settings;
    if (c.filePos)
        settings.set(kTip, profile::kTipFilePos, std::to_string(*c.filePos));
    // The 1970 text is well formed but cannot match a file written a moment ago, so it stands for
    // a tips file that has changed since the last run.
    settings.set(kTip, profile::kTipTimeStamp, c.stampKnown ? stampOf(dir) : "Thu Jan  1 00:00:00 1970");
    ScriptedPrompt prompt;
    // The constructor reads the position and the stamp, so the settings have to be complete by
    // this line.
    DailyTips tips(settings, prompt, openIn(dir));
    ASSERT_TRUE(tips.canShowNextTip());
    EXPECT_EQ(tips.tipText(), c.shown.front());
    for (std::size_t i = 1; i < c.shown.size(); ++i) {
        tips.showNextTip();
        EXPECT_EQ(tips.tipText(), c.shown[i]) << "showing " << i;
    }
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(settings.get(kTip, profile::kTipTimeStamp), stampOf(dir));
}

// Makes a gtest name, which may hold only letters, digits and underscores. Each run of other
// characters becomes one underscore, and none is put in front: "changed stamp starts over" gives
// changed_stamp_starts_over. Two cases must not end up with the same name, as gtest rejects
// duplicates.
std::string caseName(const testing::TestParamInfo<TipCase>& info)
{
    std::string name;
    for (const char* c = info.param.name; *c != 0; ++c) {
        // isalnum is undefined for negative values, which a plain char may have, hence the cast.
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(DailyTips, TipSequence, testing::ValuesIn(kTipCases), caseName);

// Each DailyTips is destroyed before the next is built, so the position can pass between them only
// through settings. The comment line fills bytes 0 to 6, A starts at 7 and B at 9. The third start
// finds the end, goes round to A and leaves 9 again.
TEST(DailyTips, EachBuildingAdvancesByOneTipShownOrNot)
{
    TempDir dir;
    dir.write(kTipsFileName, "; tips\nA\nB\n");
    MemorySettings settings;
    ScriptedPrompt prompt;
    std::vector<std::string> seen;
    for (int start = 0; start < 3; ++start) {
        DailyTips tips(settings, prompt, openIn(dir));
        seen.push_back(tips.tipText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A\n", "B\n", "A\n"}));
    EXPECT_EQ(settings.get(kTip, profile::kTipFilePos), "9");            // just behind the last tip shown
    EXPECT_EQ(settings.writes.front(), "Tip/TimeStamp=" + stampOf(dir)); // once, on the first start
    // rfind with position 0 matches only at the front of the entry. The second and third starts
    // find the stamp equal and must not write it again.
    EXPECT_EQ(std::count_if(settings.writes.begin(), settings.writes.end(),
                            [](const std::string& w) { return w.rfind("Tip/TimeStamp=", 0) == 0; }),
              1);
}

TEST(DailyTips, StartUpEntryAndCheckBox)
{
    // The entry works in reverse: 0 means show the tip, and a number other than 0, such as 7,
    // means do not. A missing entry and text that is no number both count as 0.
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {std::nullopt, true}, {"0", true}, {"1", false}, {"7", false}, {"junk", true}};
    for (const auto& [entry, show] : cases) {
        MemorySettings settings;
        if (entry)
            settings.set(kTip, profile::kTipStartUp, *entry);
        ScriptedPrompt prompt;
        DailyTips tips(settings, prompt, std::nullopt);
        EXPECT_EQ(tips.showAtStartup(), show) << entry.value_or("missing");
    }
    MemorySettings settings;
    ScriptedPrompt prompt;
    DailyTips tips(settings, prompt, std::nullopt);
    tips.storeShowAtStartup(false);
    EXPECT_EQ(settings.get(kTip, profile::kTipStartUp), "1");
    tips.storeShowAtStartup(true);
    EXPECT_EQ(settings.get(kTip, profile::kTipStartUp), "0");
}

TEST(DailyTips, WithoutTipsFileShowsMessage114AndLeavesPositionAndStamp)
{
    MemorySettings settings;
    // Values put in with set() are the test's preparation and do not appear in writes, so the list
    // checked at the end holds only what DailyTips wrote.
    settings.set(kTip, profile::kTipFilePos, "42");
    ScriptedPrompt prompt;
    {
        // The block ends the object's life before writes is checked, so a write made on
        // destruction would be caught too.
        DailyTips tips(settings, prompt, std::nullopt);
        EXPECT_EQ(tips.tipText(), "Tips file does not exist in the prescribed directory");
        EXPECT_FALSE(tips.hasTipsFile());
        EXPECT_FALSE(tips.canShowNextTip());
        tips.showNextTip();
        EXPECT_EQ(tips.tipText(), loadString(strings::kTipsFileMissing));
        tips.storeShowAtStartup(false);
    }
    EXPECT_EQ(settings.writes, (std::vector<std::string>{"Tip/StartUp=1"}));
    EXPECT_TRUE(prompt.shown.empty());
}

// The search has to stop once it has come round to where it began; otherwise building DailyTips on
// such a file would never finish.
TEST(DailyTips, FileWithoutATipEndsTheSearchAfterOnePass)
{
    // The literal is split after \x1A because a hex escape takes in every hex digit that follows,
    // and the A of the text is one.
    const std::pair<const char*, std::string> files[] = {
        {"empty", ""},
        {"comments only", "; Quarvel tips\n;\n; more\n"},
        {"blank, empty and indented lines", "\n   \n\tindented\n  also\r\n\r\n"},
        {"only a Ctrl-Z before the tips", "\x1A"
                                          "A tip behind the end\n"},
    };
    for (const auto& [name, content] : files) {
        TempDir dir;
        dir.write(kTipsFileName, content);
        MemorySettings settings;
        ScriptedPrompt prompt;
        {
            DailyTips tips(settings, prompt, openIn(dir));
            EXPECT_EQ(tips.tipText(), texts::kNoTipsInFile) << name;
            EXPECT_TRUE(tips.hasTipsFile());
            EXPECT_FALSE(tips.canShowNextTip()) << name;
            // A known value, to show that a failing nextTip() leaves its argument alone.
            std::string tip = "unchanged";
            EXPECT_FALSE(tips.nextTip(tip));
            EXPECT_EQ(tip, "unchanged");
        }
        EXPECT_TRUE(prompt.shown.empty()) << name;
        EXPECT_TRUE(settings.get(kTip, profile::kTipFilePos).has_value()) << name;
    }
}

// A position that cannot be sought costs one message and an empty tip, but does not end the
// search: the next call starts from the top of the file and finds A.
TEST(DailyTips, StoredPositionThatCannotBeTakenShowsMessage115)
{
    TempDir dir;
    dir.write(kTipsFileName, "A\nB\n");
    MemorySettings settings;
    // With a different stamp the stored -5 would be dropped and never tried.
    settings.set(kTip, profile::kTipTimeStamp, stampOf(dir));
    settings.set(kTip, profile::kTipFilePos, "-5");
    ScriptedPrompt prompt;
    DailyTips tips(settings, prompt, openIn(dir));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].stringId, 115);
    EXPECT_EQ(prompt.shown[0].text, "Trouble reading the tips file");
    EXPECT_EQ(prompt.shown[0].caption, "Quarvel/95");
    EXPECT_EQ(prompt.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(tips.tipText(), "");
    EXPECT_TRUE(tips.canShowNextTip());
    tips.showNextTip();
    EXPECT_EQ(tips.tipText(), "A\n");
}

// A file that reads, but cannot be read from its start a second time.
class OneWayStream : public TipsStream {
public:
    explicit OneWayStream(std::string text) : m_text(std::move(text)) {}
    // Going through unsigned char keeps bytes above 127 positive, so that none is mistaken for the
    // -1 that marks the end.
    int get() override { return m_at < m_text.size() ? static_cast<unsigned char>(m_text[m_at++]) : -1; }
    bool seek(long offset) override
    {
        // The count goes up on failing calls too: the first seek succeeds and each later one
        // fails.
        if (m_seeks++ > 0)
            return false;
        m_at = static_cast<std::size_t>(offset);
        return true;
    }
    long tell() const override { return static_cast<long>(m_at); }

private:
    std::string m_text;
    std::size_t m_at = 0;
    int m_seeks = 0;
};

// The one permitted seek is used up when the object is built, and A is read. Next Tip then meets
// the end and cannot go back, so message 115 is shown and its text becomes the tip. A further call
// must not bring the message a second time.
TEST(DailyTips, FailingSeekBackToTheStartEndsTheSearch)
{
    MemorySettings settings;
    ScriptedPrompt prompt;
    {
        DailyTips tips(settings, prompt, OpenTipsFile{std::make_unique<OneWayStream>("A\n"), "stamp", "fake"});
        EXPECT_EQ(tips.tipText(), "A\n");
        EXPECT_TRUE(prompt.shown.empty());
        tips.showNextTip();
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].stringId, 115);
        EXPECT_EQ(tips.tipText(), "Trouble reading the tips file");
        EXPECT_FALSE(tips.canShowNextTip());
        tips.showNextTip();
        EXPECT_EQ(prompt.shown.size(), 1u);
    }
    // The offset behind "A\n", the last tip read, is stored in spite of the failure.
    EXPECT_EQ(settings.get(kTip, profile::kTipFilePos), "2");
}

TEST(TipsFile, LookedForInTheCurrentDirectoryThenTheDataFoldersThenBesideTheProgram)
{
    EXPECT_EQ(tipsFileCandidates({}), (std::vector<std::string>{"quarvel.tip"}));
    EXPECT_EQ(tipsFileCandidates(
                  {"/home/sysop/.local/share/Quarvel/Quarvel", "/opt/quarvel/share/quarvel", "/opt/quarvel/bin"}),
              (std::vector<std::string>{"quarvel.tip", "/home/sysop/.local/share/Quarvel/Quarvel/quarvel.tip",
                                        "/opt/quarvel/share/quarvel/quarvel.tip", "/opt/quarvel/bin/quarvel.tip"}));
    // A folder that already ends in a slash does not get a second one.
    EXPECT_EQ(tipsFileCandidates({"", "", "/opt/quarvel/bin/"}).back(), "/opt/quarvel/bin/quarvel.tip");

    TempDir here;
    TempDir program;
    program.write(kTipsFileName, "beside the program\n");
    std::filesystem::create_directory(here.file(kTipsFileName)); // a directory of that name is no tips file
    const std::vector<std::string> candidates{here.file(kTipsFileName), program.file(kTipsFileName)};
    std::optional<OpenTipsFile> file = openTipsFile(candidates);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->path, program.file(kTipsFileName));
    // The directory has to go before a file of the same name can be written in its place. After
    // that both candidates exist, and the earlier one wins.
    std::filesystem::remove(here.file(kTipsFileName));
    here.write(kTipsFileName, "here\n");
    EXPECT_EQ(openTipsFile(candidates)->path, here.file(kTipsFileName));
    EXPECT_FALSE(openTipsFile({here.file("none.tip")}).has_value());
}

TEST(TipsFile, StampIsTheCLibrarysFixedForm)
{
    // The day of the month is padded with a blank, not a zero, which keeps the length at 24: "Thu
    // Jan  1 00:00:00 1970".
    const std::regex form(R"([A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4})");
    // The last value lies past 2147483647, the largest a signed 32-bit count of seconds can hold.
    for (const std::time_t time : {std::time_t(0), std::time_t(868000000), std::time_t(4102444800)}) {
        const std::string stamp = formatTimeStamp(time);
        EXPECT_EQ(stamp.size(), 24u) << stamp;
        EXPECT_TRUE(std::regex_match(stamp, form)) << stamp;
    }
    TempDir dir;
    dir.write(kTipsFileName, "A\n");
    EXPECT_TRUE(std::regex_match(stampOf(dir), form));
}

// The stamp is the C library's own ctime text of the file's last change
// (on Windows, which keeps the creation time there, of its last write).
TEST(TipsFile, StampIsTheCLibrarysTextOfTheFilesChange)
{
    for (const std::time_t time : {std::time_t(868000000), std::time_t(4102444800)}) {
        // ctime returns a shared static buffer. The formatTimeStamp call below is for the same
        // time, so text still holds the right words even if that call fills the buffer anew.
        const char* text = std::ctime(&time);
        ASSERT_NE(text, nullptr);
        // ctime ends its text with a line end, which the stamp leaves out.
        EXPECT_EQ(formatTimeStamp(time) + "\n", text);
    }
    // In a folder whose name is not ASCII (on Windows the wide API finds it).
    TempDir dir;
    // The two escaped bytes are one accented letter in UTF-8.
    const std::string folder = "Caf\xC3\xA9";
    ASSERT_TRUE(dir.makeFolder(folder));
    const std::string path = dir.file(folder) + kNativeSeparator + std::string(kTipsFileName);
    dir.write(folder + kNativeSeparator + std::string(kTipsFileName), "A\n");
#ifdef _WIN32
    struct _stat64 status {};
    ASSERT_EQ(_wstat64(widePath(path).c_str(), &status), 0);
    const std::time_t changed = status.st_mtime;
#else
    // The word struct is needed here, since stat is also the name of the function.
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // On POSIX systems st_ctime also moves when a file is renamed or its permissions change, so
    // nothing may touch the file between this reading and openTipsFile.
    const std::time_t changed = status.st_ctime;
#endif
    const auto tips = openTipsFile({path});
    ASSERT_TRUE(tips.has_value());
    EXPECT_EQ(tips->timeStamp + "\n", std::ctime(&changed));
}

} // namespace
} // namespace quarvel
