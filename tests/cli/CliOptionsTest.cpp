// The command line as a whole: options, the system directory and exit codes.
#include "CliRunner.h"
#include "support/TempDir.h"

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
    // With no setting the OEM page is 437: byte 9B becomes U+00A2, which is C2 A2 in UTF-8. Under
    // 850 the same byte is U+00F8, which is C3 B8.
    EXPECT_EQ(runQuarvelCli({"-d", dir.path(), "list"}).out, "1\t\xC2\xA2\n");
    EXPECT_EQ(runQuarvelCli({"-d", dir.path(), "--codepage", "850", "list"}).out, "1\t\xC3\xB8\n");
    // The variable may carry a second page after a comma; the first, 850, decides how byte 9B is
    // read.
    EXPECT_EQ(runQuarvelCli({"-d", dir.path(), "list"}, {{"QUARVEL_CODEPAGE", "850,1252"}}).out, "1\t\xC3\xB8\n");
    // The option wins over the variable, and each run starts from its own setting.
    EXPECT_EQ(runQuarvelCli({"--codepage=437", "-d", dir.path(), "list"}, {{"QUARVEL_CODEPAGE", "850"}}).out,
              "1\t\xC2\xA2\n");
}

} // namespace
} // namespace quarvel::test
