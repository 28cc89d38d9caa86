// The command line as a whole: options, the system directory and exit codes.
#include "CliRunner.h"
#include "support/TempDir.h"

#include "areas/AreaJournal.h"
#include "platform/SharedFile.h"

#include <gtest/gtest.h>

namespace quarvel::test {
namespace {

// Each row is one run that sees only the variables in its own map. Code 2 answers a command line
// or setting that cannot be used, and also no directory being named; code 1 answers a directory
// that was named but is missing or is a file; 0 is success.
TEST(CliOptions, ExitCodesOfTheCommandLine)
{
    TempDir dir;
    writeAreaFile(dir, {"Area"});
    dir.write("plain.txt", "not a directory");
    const std::string missing = dir.file("nowhere");
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        int code;
        // Text expected in stderr. Left empty, it demands that stderr is empty too.
        std::string errContains;
    };
    // The precedence row pairs a good -d with a VELKARAN that names nothing. That VELKARAN ends in
    // 1 when it stands alone, so a 0 shows that -d was the one used.
    const std::vector<Case> cases = {
        {"neither -d nor VELKARAN", {"list"}, {}, 2, "VELKARAN environment not set!\n"},
        {"VELKARAN empty", {"list"}, {{"VELKARAN", ""}}, 2, "VELKARAN environment not set!\n"},
        {"VELKARAN names a file", {"list"}, {{"VELKARAN", dir.file("plain.txt")}}, 1, "is not a directory"},
        {"VELKARAN names nothing", {"list"}, {{"VELKARAN", missing}}, 1, "does not exist"},
        {"-d names a file", {"-d", dir.file("plain.txt"), "list"}, {}, 1, "plain.txt is not a directory"},
        {"-d wins over VELKARAN", {"-d", dir.path(), "list"}, {{"VELKARAN", missing}}, 0, ""},
        {"--system-dir=DIR", {"--system-dir=" + dir.path(), "list"}, {}, 0, ""},
        {"VELKARAN alone", {"list"}, {{"VELKARAN", dir.path()}}, 0, ""},
        {"no command", {"-d", dir.path()}, {}, 2, "no command given"},
        {"unknown command", {"-d", dir.path(), "frobnicate"}, {}, 2, "unknown command 'frobnicate'"},
        {"unknown global option", {"--bogus", "list"}, {}, 2, "unknown option --bogus"},
        {"-d without its value", {"-d"}, {}, 2, "needs a value"},
        {"unknown verb option", {"-d", dir.path(), "list", "--bogus"}, {}, 2, "unknown argument '--bogus'"},
        {"bad code page setting", {"--codepage", "abc", "-d", dir.path(), "list"}, {}, 2, "bad code page setting"},
        {"unknown code page", {"--codepage", "999", "-d", dir.path(), "list"}, {}, 2, "OEM one of 437"},
        {"--help", {"--help"}, {}, 0, ""},
        {"--version", {"--version"}, {}, 0, ""},
        {"verb --help needs no directory", {"index", "--help"}, {}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun run = runQuarvelCli(c.args, c.env);
        EXPECT_EQ(run.code, c.code);
        // The empty case has to come first: find("") succeeds on any text, so the last branch
        // would accept whatever stderr holds.
        if (c.errContains.empty()) {
            EXPECT_EQ(run.err, "");
        } else if (c.errContains.find("VELKARAN") != std::string::npos) {
            EXPECT_EQ(run.err, c.errContains); // exactly the launcher's text
        } else {
            EXPECT_NE(run.err.find(c.errContains), std::string::npos) << run.err;
        }
    }
}

TEST(CliOptions, HelpListsEveryVerbAndVersionNamesTheBuild)
{
    // None of the runs in this test names a directory, so help and version have to answer without
    // one.
    const CliRun help = runQuarvelCli({"--help"});
    for (const char* verb : {"index", "list", "groups", "script", "--system-dir", "--codepage"})
        EXPECT_NE(help.out.find(verb), std::string::npos) << verb;
    // The whole output is compared, newline included.
    EXPECT_EQ(runQuarvelCli({"--version"}).out,
              std::string("quarvel-cli ") + QUARVEL_VERSION + " (Quarvel/95 4.0r2 file formats)\n");
    const CliRun verbHelp = runQuarvelCli({"index", "--help"});
    EXPECT_NE(verbHelp.out.find("index [--quiet] [--stats]"), std::string::npos) << verbHelp.out;
}

TEST(CliOptions, CodePageOptionAndVariableChooseTheOemPage)
{
    TempDir dir;
    writeAreaFile(dir, {"\x9B"}); // cent sign in 437, o with stroke in 850
    EXPECT_EQ(runQuarvelCliOn(cli::CliSystem{}, {"-d", dir.path(), "list"}).out, "1\t\xC2\xA2\n");
    EXPECT_EQ(runQuarvelCli({"-d", dir.path(), "--codepage", "850", "list"}).out, "1\t\xC3\xB8\n");
    EXPECT_EQ(runQuarvelCli({"-d", dir.path(), "list"}, {{"QUARVEL_CODEPAGE", "850,1252"}}).out, "1\t\xC3\xB8\n");
    // The option wins over the variable, and each run starts from its own setting.
    EXPECT_EQ(runQuarvelCli({"--codepage=437", "-d", dir.path(), "list"}, {{"QUARVEL_CODEPAGE", "850"}}).out,
              "1\t\xC2\xA2\n");
    // An OEM page alone is read through the ANSI page of its language, which
    // has its letters (1252 has none of them).
    EXPECT_EQ(runQuarvelCli({"-d", dir.path(), "--codepage", "866", "list"}).out, "1\t\xD0\xAB\n");
    EXPECT_EQ(runQuarvelCli({"-d", dir.path(), "list"}, {{"QUARVEL_CODEPAGE", "737"}}).out, "1\t\xCE\xB4\n");
}

// A Global pass killed part way left its journal: the command reads the
// areas only once they are put back, and says so.
TEST(CliOptions, AStoppedGlobalPassIsRolledBackAndToldFirst)
{
    TempDir dir;
    writeAreaFile(dir, {"CHANGED", "KEPT"});
    auto stamp = fileStampAt(dir.file("QUARVEL.PRO"));
    ASSERT_TRUE(stamp);
    AreaJournal journal{stamp->length, 2, stamp->volume, stamp->file, {{0, makeRecord("BEFORE")}}};
    const std::vector<std::uint8_t> bytes = encodeAreaJournal(journal);
    dir.write("QUARVEL.JNL", std::string(bytes.begin(), bytes.end()));
    const CliRun run = runQuarvelCli({"-d", dir.path(), "list"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "1\tBEFORE\n2\tKEPT\n");
    EXPECT_NE(run.err.find("A Global pass that stopped part way has been rolled back from"), std::string::npos)
        << run.err;
    EXPECT_FALSE(dir.exists("QUARVEL.JNL"));
    EXPECT_EQ(runQuarvelCli({"-d", dir.path(), "list"}).err, "");
}

// Windows's own conventions, tried on every system: the help as cmd users
// type it, a Linux drive map that stops nothing, the system's code pages,
// and the argument cmd's "C:\My BBS\" leaves with a quote in it.
TEST(CliOptions, WindowsConventions)
{
    TempDir dir;
    writeAreaFile(dir, {"\x9B"}); // cent sign in 437, o with stroke in 850
    const cli::CliSystem windows{true, 850, 1252};

    const CliRun help = runQuarvelCliOn(windows, {"/?"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("%VELKARAN%"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("the system's own, here 850,1252"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("Run \"quarvel-cli COMMAND --help\""), std::string::npos) << help.out;
    EXPECT_EQ(help.out.find('$'), std::string::npos) << help.out;
    EXPECT_EQ(help.out.find("'quarvel-cli"), std::string::npos) << help.out;
    EXPECT_NE(runQuarvelCliOn(windows, {"list", "/?"}).out.find("Usage: quarvel-cli [OPTIONS] list"),
              std::string::npos);
    EXPECT_NE(runQuarvelCliOn(windows, {"nonsense"}).err.find("Try \"quarvel-cli --help\"."), std::string::npos);
    // Elsewhere /? is no option: a path could be named so.
    EXPECT_EQ(runQuarvelCliOn(cli::CliSystem{}, {"/?"}).code, 2);

    // Without a setting the names are in the system's pages; one this
    // program does not know gives 437,1252 and says so.
    EXPECT_EQ(runQuarvelCliOn(windows, {"-d", dir.path(), "list"}).out, "1\t\xC3\xB8\n");
    const CliRun unknownPages = runQuarvelCliOn(cli::CliSystem{true, 932, 932}, {"-d", dir.path(), "list"});
    EXPECT_EQ(unknownPages.code, 0);
    EXPECT_EQ(unknownPages.out, "1\t\xC2\xA2\n");
    EXPECT_NE(unknownPages.err.find("932,932 are not among those known"), std::string::npos) << unknownPages.err;

    // A drive map, good or bad, is set aside with one note.
    for (const char* map : {"C=/srv/dos/c", "nonsense"}) {
        SCOPED_TRACE(map);
        const CliRun fromEnvironment = runQuarvelCliOn(windows, {"-d", dir.path(), "list"}, {{"QUARVEL_DRIVES", map}});
        EXPECT_EQ(fromEnvironment.code, 0);
        EXPECT_EQ(fromEnvironment.err,
                  "quarvel-cli: QUARVEL_DRIVES is not used on Windows: the records' paths open as they are stored\n");
        const CliRun fromOption = runQuarvelCliOn(windows, {"--drives", map, "-d", dir.path(), "list"});
        EXPECT_EQ(fromOption.code, 0);
        EXPECT_NE(fromOption.err.find("--drives is not used on Windows"), std::string::npos) << fromOption.err;
    }
    EXPECT_EQ(runQuarvelCliOn(cli::CliSystem{}, {"-d", dir.path(), "list"}, {{"QUARVEL_DRIVES", "nonsense"}}).code, 2);

    // -d "C:\My BBS\VK\" list: the backslash keeps the quote, and the verb
    // joins the folder.
    const CliRun quoted = runQuarvelCliOn(windows, {"-d", "C:\\My BBS\\VK\" list"});
    EXPECT_EQ(quoted.code, 2);
    EXPECT_NE(quoted.err.find("the argument \"C:\\My BBS\\VK\" list\" has a double quote in it"), std::string::npos)
        << quoted.err;
    EXPECT_NE(quoted.err.find("leave that backslash out"), std::string::npos) << quoted.err;
}

} // namespace
} // namespace quarvel::test
