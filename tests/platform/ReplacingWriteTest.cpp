// The one replacing write: what it keeps, what it refuses, what it never
// follows, and what a kill at any step leaves.
#include "platform/ReplacingWrite.h"

#include "platform/FileSystem.h"
#include "support/OtherProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <ostream>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarvel::test {
namespace {

const std::string kOld = "old areas, every byte of them";
const std::string kNew = "new areas";

// Replaces FILE in dir with kNew, running between after each step.
ReplaceOutcome replaceWithNew(
    const TempDir& dir, const std::function<void(int step)>& between = [](int) {})
{
    ReplacingWrite replace(dir.file("FILE"), "FILE.BIN");
    if (ReplaceOutcome held = replace.holdOriginal(Original::MustExist); !held)
        return held;
    between(1);
    auto old = replace.readOriginal();
    if (!old)
        return ReplaceOutcome::failure(ReplaceFailure::Write, old.message());
    between(2);
    if (ReplaceOutcome made = replace.createNewFile(); !made)
        return made;
    between(3);
    if (Status s = replace.newFile().write(kNew.data(), 4); !s)
        return ReplaceOutcome::failure(ReplaceFailure::Write, s.message());
    between(4);
    if (Status s = replace.newFile().write(kNew.data() + 4, kNew.size() - 4); !s)
        return ReplaceOutcome::failure(ReplaceFailure::Write, s.message());
    ReplaceOutcome committed = replace.commit();
    between(5);
    return committed;
}

TEST(ReplacingWrite, replacesTheFileWholeWithItsModeOwnerAndGroup)
{
    TempDir dir;
    dir.write("FILE", kOld);
    ASSERT_EQ(::chmod(dir.file("FILE").c_str(), 0640), 0);
    const passwd* nobody = ::getpwnam("nobody");
    const bool root = ::geteuid() == 0 && nobody != nullptr;
    if (root) { // only root can hand the original to another user
        ASSERT_EQ(::chown(dir.file("FILE").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    struct stat before {};
    ASSERT_EQ(::stat(dir.file("FILE").c_str(), &before), 0);

    const ReplaceOutcome done = replaceWithNew(dir);
    ASSERT_TRUE(done) << done.message();
    EXPECT_EQ(dir.read("FILE"), kNew);
    EXPECT_FALSE(dir.exists("FILE.BIN"));
    struct stat after {};
    ASSERT_EQ(::stat(dir.file("FILE").c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
}

TEST(ReplacingWrite, aMissingOriginalIsPutInPlaceOnlyWhereAllowed)
{
    TempDir dir;
    {
        ReplacingWrite replace(dir.file("FILE"), "FILE.BIN");
        EXPECT_EQ(replace.holdOriginal(Original::MustExist).kind(), ReplaceFailure::Original);
    }
    ReplacingWrite replace(dir.file("FILE"), "FILE.BIN");
    ASSERT_TRUE(replace.holdOriginal(Original::MayBeMissing));
    EXPECT_FALSE(replace.holdsOriginal());
    ASSERT_TRUE(replace.createNewFile());
    ASSERT_TRUE(replace.newFile().write(kNew.data(), kNew.size()));
    ASSERT_TRUE(replace.commit());
    EXPECT_EQ(dir.read("FILE"), kNew);
    // Made private, then given the mode of any new file.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("FILE").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
}

// Each way the replace must refuse: the original stays byte for byte and no
// new file is left beside it.
struct Refusal {
    const char* name;
    std::function<void(const TempDir&)> before; // before the replace starts
    int step = 0;                               // then this, after that step
    std::function<void(const TempDir&)> during;
    std::optional<ReplaceFailure> kind; // none: readOriginal fails
};

void PrintTo(const Refusal& r, std::ostream* out)
{
    *out << r.name;
}

// Another program that takes no lock.
void writeUnlocked(const TempDir& dir, const char* bytes, off_t at)
{
    const int fd = ::open(dir.file("FILE").c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, bytes, 1, at), 1);
    ::close(fd);
}

class ReplacingWriteRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(ReplacingWriteRefuses, andLeavesTheOriginal)
{
    const Refusal& r = GetParam();
    TempDir dir;
    dir.write("FILE", kOld);
    if (r.before)
        r.before(dir);
    std::string expected = dir.read("FILE"); // as the other program leaves it
    const ReplaceOutcome done = replaceWithNew(dir, [&](int step) {
        if (step == r.step && r.during) {
            r.during(dir);
            expected = dir.read("FILE");
        }
    });
    ASSERT_FALSE(done);
    if (r.kind) {
        EXPECT_EQ(done.kind(), r.kind) << done.message();
    }
    EXPECT_NE(done.message().find(dir.path()), std::string::npos) << done.message();
    EXPECT_EQ(dir.read("FILE"), expected);
    EXPECT_FALSE(isRegularFile(dir.file("FILE.BIN")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplacingWriteRefuses,
    ::testing::Values(Refusal{"writtenBeforeTheRename",
                              {},
                              4,
                              [](const TempDir& d) { writeUnlocked(d, "X", 0); },
                              ReplaceFailure::Changed},
                      Refusal{"grownBeforeTheRename",
                              {},
                              3,
                              [](const TempDir& d) { writeUnlocked(d, "X", static_cast<off_t>(kOld.size())); },
                              ReplaceFailure::Changed},
                      Refusal{"cutWhileRead",
                              {},
                              1,
                              [](const TempDir& d) { ASSERT_EQ(::truncate(d.file("FILE").c_str(), 3), 0); },
                              std::nullopt},
                      Refusal{"newFileNameIsAFolder",
                              [](const TempDir& d) { ASSERT_EQ(::mkdir(d.file("FILE.BIN").c_str(), 0755), 0); },
                              0,
                              {},
                              ReplaceFailure::NewFile}),
    [](const ::testing::TestParamInfo<Refusal>& p) { return std::string(p.param.name); });

TEST(ReplacingWrite, anOriginalThatIsNotTheVersionExpectedIsRefusedBeforeAnyWrite)
{
    TempDir dir;
    dir.write("FILE", kOld);
    auto stamp = fileStampAt(dir.file("FILE"));
    ASSERT_TRUE(stamp);
    FileStamp other = stamp.value();
    other.length += 1;
    ReplacingWrite replace(dir.file("FILE"), "FILE.BIN");
    EXPECT_EQ(replace.holdOriginal(Original::MustExist, other).kind(), ReplaceFailure::Changed);
    ReplacingWrite same(dir.file("FILE"), "FILE.BIN");
    EXPECT_TRUE(same.holdOriginal(Original::MustExist, stamp.value()));
}

// What another process holding the file lets a replacer do, and what a
// replacer holding it lets others do.
struct ShareCase {
    const char* name;
    FileAccess heldAccess;
    FileShare heldShare;
    FileAccess triedAccess;
    FileShare triedShare;
    bool opens;
};

void PrintTo(const ShareCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReplacerSharing : public ::testing::TestWithParam<ShareCase> {};

TEST_P(ReplacerSharing, betweenTwoProcesses)
{
    const ShareCase& c = GetParam();
    TempDir dir;
    dir.write("FILE", kOld);
    HeldByOtherProcess other(dir.file("FILE"), c.heldAccess, c.heldShare);
    ASSERT_TRUE(other.holding());
    auto tried = SharedFile::open(dir.file("FILE"), c.triedAccess, c.triedShare);
    EXPECT_EQ(tried.ok(), c.opens) << tried.message();
}

constexpr FileAccess R = FileAccess::Read;
constexpr FileAccess W = FileAccess::Write;
constexpr FileAccess RW = FileAccess::ReadWrite;
constexpr FileShare DenyWrite = FileShare::DenyWrite;
constexpr FileShare Replacing = FileShare::Replacing;

INSTANTIATE_TEST_SUITE_P(Cases, ReplacerSharing,
                         ::testing::Values(ShareCase{"readerBesideAReplacer", RW, Replacing, R, DenyWrite, true},
                                           ShareCase{"replacerBesideAReader", R, DenyWrite, RW, Replacing, true},
                                           ShareCase{"writerRefusedWhileAReplacerHolds", RW, Replacing, W,
                                                     FileShare::Exclusive, false},
                                           ShareCase{"userOnlineRefusesAReplacer", RW, DenyWrite, RW, Replacing, false},
                                           ShareCase{"secondReplacerRefused", RW, Replacing, RW, Replacing, false}),
                         [](const ::testing::TestParamInfo<ShareCase>& p) { return std::string(p.param.name); });

// Whatever is found at the new file's name (a file left by a killed run, or
// something planted by whoever may create files in the folder) is never
// opened or followed: what it points to stays as it was.
TEST(ReplacingWrite, neverFollowsWhatIsFoundAtTheNewFilesName)
{
    const std::vector<std::pair<const char*, std::function<void(const TempDir&)>>> planted = {
        {"leftover", [](const TempDir& d) { d.write("FILE.BIN", "half a file"); }},
        {"symbolic link",
         [](const TempDir& d) { ASSERT_EQ(::symlink(d.file("victim").c_str(), d.file("FILE.BIN").c_str()), 0); }},
        {"dangling link",
         [](const TempDir& d) { ASSERT_EQ(::symlink(d.file("nothing").c_str(), d.file("FILE.BIN").c_str()), 0); }},
        {"hard link",
         [](const TempDir& d) { ASSERT_EQ(::link(d.file("victim").c_str(), d.file("FILE.BIN").c_str()), 0); }},
        {"fifo", [](const TempDir& d) { ASSERT_EQ(::mkfifo(d.file("FILE.BIN").c_str(), 0666), 0); }},
    };
    for (const auto& [name, plant] : planted) {
        TempDir dir;
        dir.write("FILE", kOld);
        dir.write("victim", "the victim's bytes");
        ASSERT_EQ(::chmod(dir.file("victim").c_str(), 0644), 0);
        plant(dir);
        const ReplaceOutcome done = replaceWithNew(dir);
        ASSERT_TRUE(done) << name << ": " << done.message();
        EXPECT_EQ(dir.read("FILE"), kNew) << name;
        EXPECT_EQ(dir.read("victim"), "the victim's bytes") << name;
        struct stat st {};
        ASSERT_EQ(::stat(dir.file("victim").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0644u) << name;
        EXPECT_FALSE(dir.exists("nothing")) << name;
        EXPECT_FALSE(dir.exists("FILE.BIN")) << name;
    }
}

// A kill after each step: the file is wholly old before the commit and
// wholly new after it, and the next replace works, whatever was left.
TEST(ReplacingWrite, aKillAtAnyStepLeavesTheOldFileOrTheNewOne)
{
    for (int step = 1; step <= 5; ++step) {
        TempDir dir;
        dir.write("FILE", kOld);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            (void)replaceWithNew(dir, [step](int now) {
                if (now == step)
                    ::raise(SIGKILL);
            });
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "step " << step;
        EXPECT_EQ(dir.read("FILE"), step == 5 ? kNew : kOld) << "step " << step;
        dir.write("FILE", kOld);
        const ReplaceOutcome again = replaceWithNew(dir);
        EXPECT_TRUE(again) << "step " << step << ": " << again.message();
        EXPECT_EQ(dir.read("FILE"), kNew) << "step " << step;
        EXPECT_FALSE(dir.exists("FILE.BIN")) << "step " << step;
    }
}

// As a user who is not root, whom permissions bind: a file this user may
// not write is never replaced, though the folder would let a new file be
// put in its place; and one whose owner and group the new file could not
// keep is refused, naming them.
TEST(ReplacingWrite, asAUserWhoIsNotRootRefusesWhatItMayNotKeep)
{
    TempDir dir;
    dir.write("FILE", kOld);
    uid_t user = 0;
    const int readOnly = runAsUserNotRoot(
        [&](uid_t uid, gid_t gid) {
            user = uid;
            ASSERT_EQ(::chown(dir.path().c_str(), uid, gid), 0);
            ASSERT_EQ(::chown(dir.file("FILE").c_str(), uid, gid), 0);
            ASSERT_EQ(::chmod(dir.file("FILE").c_str(), 0444), 0);
        },
        [&] { return replaceWithNew(dir).kind() == ReplaceFailure::Original ? 0 : 1; });
    if (readOnly < 0)
        GTEST_SKIP() << "no user who is not root to run as";
    EXPECT_EQ(readOnly, 0);
    EXPECT_EQ(dir.read("FILE"), kOld);
    EXPECT_FALSE(dir.exists("FILE.BIN"));

    if (::geteuid() != 0)
        return; // the file of another owner needs root to be made
    ASSERT_EQ(::chown(dir.file("FILE").c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(dir.file("FILE").c_str(), 0666), 0);
    const int foreign = runAsUserNotRoot([](uid_t, gid_t) {},
                                         [&] {
                                             const ReplaceOutcome done = replaceWithNew(dir);
                                             const bool named = done.message().find("user root") != std::string::npos;
                                             return done.kind() == ReplaceFailure::NewFile && named ? 0 : 1;
                                         });
    EXPECT_EQ(foreign, 0);
    EXPECT_EQ(dir.read("FILE"), kOld);
    EXPECT_FALSE(dir.exists("FILE.BIN"));
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("FILE").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    (void)user;
}

// A full disk (the file size limit plays it) while the new file is written.
TEST(ReplacingWrite, aShortWriteLeavesTheOriginal)
{
    TempDir dir;
    dir.write("FILE", kOld);
    auto onFullDisk = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{2, 2};
        setrlimit(RLIMIT_FSIZE, &limit);
        const ReplaceOutcome done = replaceWithNew(dir);
        _exit(done.kind() == ReplaceFailure::Write && done.message().find("FILE.BIN") != std::string::npos ? 0 : 1);
    };
    EXPECT_EXIT(onFullDisk(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(dir.read("FILE"), kOld);
    EXPECT_FALSE(dir.exists("FILE.BIN"));
}

} // namespace
} // namespace quarvel::test
