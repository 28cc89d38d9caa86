// A command-line run's start: how its writes fail.
#include "platform/ProcessStart.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <cerrno>
#include <unistd.h>
#endif

namespace quarvel {
namespace {

// A reader that stops early (quarvel-cli list | head -1) fails the writes
// that follow, as a full disk does: the command says so and exits 1, as the
// Windows build does, instead of being killed by SIGPIPE part way.
TEST(ProcessStart, AClosedPipeFailsTheWriteInsteadOfEndingTheProcess)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no SIGPIPE: a write to a closed pipe fails there";
#else
    prepareCommandLineRun();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    errno = 0;
    EXPECT_EQ(write(ends[1], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    close(ends[1]);
#endif
}

} // namespace
} // namespace quarvel
