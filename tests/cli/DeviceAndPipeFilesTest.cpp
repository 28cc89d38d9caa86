// Pipes, devices and folders where quarvel-cli expects files: nothing hangs,
// nothing fills the memory, and what cannot be used is named. Each run has a
// time limit on POSIX (an alarm ends a run that hangs, and the case fails;
// on Windows the test's own time limit does). The devices are the system's:
// FIFOs and /dev/zero on POSIX, NUL and the console CON on Windows.
#include "CliRunner.h"
#include "script/ScriptRunner.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quarvel::test {
namespace {

struct SpecialCase {
    std::string name;
    std::function<void(const TempDir&)> setUp;
    std::vector<std::string> args; // after -d DIR
    int code;
    std::string errText;      // found in stderr
    std::string outText = {}; // found in stdout
};

// Shown by its name in test listings and failures.
void PrintTo(const SpecialCase& c, std::ostream* out)
{
    *out << c.name;
}

void areasListing(const TempDir& dir, const std::string& listing)
{
    dir.write("GOOD.BBS", "GOOD.ZIP A file\r\n");
    dir.write("QUARVEL.PRO",
              recordsToBytes({makeRecord("Special", listing), makeRecord("Good", dir.file("GOOD.BBS"))}));
}

#ifndef _WIN32
void linkTo(const TempDir& dir, const std::string& name, const std::string& target)
{
    ASSERT_EQ(::symlink(target.c_str(), dir.file(name).c_str()), 0);
}
#endif

class SpecialFiles : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialFiles, failOrAreSkippedWithoutHanging)
{
    const SpecialCase& c = GetParam();
    TempDir dir;
    c.setUp(dir);
    std::vector<std::string> args = {"-d", dir.path()};
    for (const std::string& arg : c.args)
        args.push_back(arg == "DIR" ? dir.path() : arg == "FIFO" ? dir.file("FIFO") : arg);
    auto run = [&] {
#ifndef _WIN32
        ::alarm(20);
#endif
        const CliRun r = runQuarvelCli(args);
        if (r.code != c.code || r.err.find(c.errText) == std::string::npos ||
            r.out.find(c.outText) == std::string::npos) {
            std::fprintf(stderr, "exit %d: %s%s", r.code, r.err.c_str(), r.out.c_str());
            _exit(1);
        }
        _exit(0);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

const SpecialCase kSpecialCases[] = {
#ifdef _WIN32
    // A listing that is a device adds no entries, like a missing one.
    SpecialCase{
        "nulListing", [](const TempDir& d) { areasListing(d, "NUL"); }, {"index", "--stats"}, 0, "", "entries\t1\n"},
    SpecialCase{"consoleListing",
                [](const TempDir& d) { areasListing(d, "CON"); },
                {"index", "--stats"},
                0,
                "",
                "entries\t1\n"},
    SpecialCase{"nulScript", [](const TempDir&) {}, {"script", "NUL"}, 1, "not a regular file"},
    SpecialCase{"consoleScript", [](const TempDir&) {}, {"script", "CON"}, 1, "not a regular file"},
#else
    // A listing that is no regular file adds no entries, like a missing one.
    SpecialCase{"fifoListing",
                [](const TempDir& d) {
                    ASSERT_EQ(::mkfifo(d.file("FIFO").c_str(), 0600), 0);
                    areasListing(d, d.file("FIFO"));
                },
                {"index", "--stats"},
                0,
                "",
                "entries\t1\n"},
    SpecialCase{"zeroListing", [](const TempDir& d) { areasListing(d, "/dev/zero"); }, {"index"}, 0, ""},
    SpecialCase{"zeroAreaFileList",
                [](const TempDir& d) { linkTo(d, "QUARVEL.PRO", "/dev/zero"); },
                {"list"},
                1,
                "not a regular file"},
    SpecialCase{"zeroAreaFileIndex",
                [](const TempDir& d) { linkTo(d, "QUARVEL.PRO", "/dev/zero"); },
                {"index"},
                1,
                "not a regular file"},
    SpecialCase{"zeroGroupFile",
                [](const TempDir& d) { linkTo(d, "FGROUPS.VK", "/dev/zero"); },
                {"groups"},
                1,
                "not a regular file"},
    SpecialCase{"zeroScript", [](const TempDir&) {}, {"script", "/dev/zero"}, 1, "not a regular file"},
    SpecialCase{"fifoScript",
                [](const TempDir& d) { ASSERT_EQ(::mkfifo(d.file("FIFO").c_str(), 0600), 0); },
                {"script", "FIFO"},
                1,
                "not a regular file"},
#endif
    SpecialCase{"folderScript", [](const TempDir&) {}, {"script", "DIR"}, 1, "it is a folder"},
};

INSTANTIATE_TEST_SUITE_P(Cli, SpecialFiles, ::testing::ValuesIn(kSpecialCases),
                         [](const ::testing::TestParamInfo<SpecialCase>& p) { return p.param.name; });

// A script line without an end (a script of /dev/zero on standard input)
// is malformed once it passes the limit: its reading stops there.
TEST(SpecialFiles, anEndlessScriptLineIsMalformed)
{
    TempDir dir;
    std::istringstream script(std::string(kMaxScriptLineLength + 10, 'x'));
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(dir.path(), out, err);
    EXPECT_EQ(runner.run(script), kScriptMalformed);
    EXPECT_EQ(err.str(), "line 1: longer than 65536 bytes\n");
}

} // namespace
} // namespace quarvel::test
