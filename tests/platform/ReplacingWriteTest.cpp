// The one replacing write: what it keeps, what it refuses, what it never
// follows, and what a kill at any step leaves.
#include "platform/ReplacingWrite.h"

#include "platform/FileSystem.h"
#include "support/OtherProcess.h"
#include "support/TempDir.h"
#include "support/Wine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <cerrno>
#include <cstring>
#include <sys/xattr.h>
#endif

namespace quarvel::test {
namespace {

const std::string kOld = "old areas, every byte of them";
const std::string kNew = "new areas";

// Replaces the file at path (FILE) with text (kNew) through FILE.BIN beside
// it, running between after each step.
ReplaceOutcome replaceWith(const std::string& path, const std::string& text, Original original,
                           const std::function<void(int step)>& between)
{
    ReplacingWrite replace(path, "FILE.BIN");
    if (ReplaceOutcome held = replace.holdOriginal(original); !held)
        return held;
    between(1);
    auto old = replace.readOriginal();
    if (!old)
        return ReplaceOutcome::failure(ReplaceFailure::Write, old.message());
    between(2);
    if (ReplaceOutcome made = replace.createNewFile(); !made)
        return made;
    between(3);
    if (Status s = replace.newFile().write(text.data(), 4); !s)
        return ReplaceOutcome::failure(ReplaceFailure::Write, s.message());
    between(4);
    if (Status s = replace.newFile().write(text.data() + 4, text.size() - 4); !s)
        return ReplaceOutcome::failure(ReplaceFailure::Write, s.message());
    ReplaceOutcome committed = replace.commit();
    between(5);
    return committed;
}

ReplaceOutcome replaceWithNew(
    const std::string& path, const std::function<void(int step)>& between = [](int) {})
{
    return replaceWith(path, kNew, Original::MustExist, between);
}

// On POSIX the new file keeps the mode, owner and group; on Windows the
// attributes the BBS or the sysop may have set (hidden, system, archive).
TEST(ReplacingWrite, replacesTheFileWholeWithItsModeOwnerAndGroup)
{
    TempDir dir;
    dir.write("FILE", kOld);
#ifdef _WIN32
    const std::wstring file = widePath(dir.file("FILE"));
    constexpr DWORD kSet = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), kSet));
#else
    ASSERT_EQ(::chmod(dir.file("FILE").c_str(), 0640), 0);
    const passwd* nobody = ::getpwnam("nobody");
    const bool root = ::geteuid() == 0 && nobody != nullptr;
    if (root) { // only root can hand the original to another user
        ASSERT_EQ(::chown(dir.file("FILE").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    struct stat before {};
    ASSERT_EQ(::stat(dir.file("FILE").c_str(), &before), 0);
#endif
    auto stampBefore = fileStampAt(dir.file("FILE"));
    ASSERT_TRUE(stampBefore);

    const ReplaceOutcome done = replaceWithNew(dir.file("FILE"));
    ASSERT_TRUE(done) << done.message();
    EXPECT_EQ(dir.read("FILE"), kNew);
    EXPECT_FALSE(dir.exists("FILE.BIN"));
    auto stampAfter = fileStampAt(dir.file("FILE"));
    ASSERT_TRUE(stampAfter);
    EXPECT_NE(stampAfter->file, stampBefore->file); // another file, put in place
#ifdef _WIN32
    EXPECT_EQ(GetFileAttributesW(file.c_str()) & (kSet | FILE_ATTRIBUTE_READONLY), kSet);
#else
    struct stat after {};
    ASSERT_EQ(::stat(dir.file("FILE").c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
#endif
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
    EXPECT_FALSE(dir.exists("FILE.BIN"));
#ifndef _WIN32 // a new Windows file takes the folder's access rights
    // Made private, then given the mode of any new file.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("FILE").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
#endif
}

// Each way the replace must refuse: the original stays byte for byte and no
// new file is left beside it.
struct Refusal {
    const char* name;
    std::function<void(const TempDir&)> before; // before the replace starts
    int step = 0;                               // then this, after that step
    std::function<void(const TempDir&)> during;
    std::optional<ReplaceFailure> kind; // none: readOriginal fails
    bool byAProgramThatTakesNoLock = false;
};

void PrintTo(const Refusal& r, std::ostream* out)
{
    *out << r.name;
}

// Another program that takes no lock (POSIX: Windows has no such program,
// every open meets the share modes).
void writeUnlocked([[maybe_unused]] const TempDir& dir, [[maybe_unused]] const char* bytes,
                   [[maybe_unused]] long long at)
{
#ifndef _WIN32
    const int fd = ::open(dir.file("FILE").c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, bytes, 1, static_cast<off_t>(at)), 1);
    ::close(fd);
#endif
}

void cutUnlocked([[maybe_unused]] const TempDir& dir)
{
#ifndef _WIN32
    ASSERT_EQ(::truncate(dir.file("FILE").c_str(), 3), 0);
#endif
}

class ReplacingWriteRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(ReplacingWriteRefuses, andLeavesTheOriginal)
{
    const Refusal& r = GetParam();
#ifdef _WIN32
    if (r.byAProgramThatTakesNoLock)
        GTEST_SKIP() << "on Windows no program can write a file held for replacing: its share mode keeps every "
                        "writer out (SharingTable.EveryOpenModeBesideEveryOther)";
#endif
    TempDir dir;
    dir.write("FILE", kOld);
    if (r.before)
        r.before(dir);
    std::string expected = dir.read("FILE"); // as the other program leaves it
    const ReplaceOutcome done = replaceWithNew(dir.file("FILE"), [&](int step) {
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
                              ReplaceFailure::Changed,
                              true},
                      Refusal{"grownBeforeTheRename",
                              {},
                              3,
                              [](const TempDir& d) { writeUnlocked(d, "X", static_cast<long long>(kOld.size())); },
                              ReplaceFailure::Changed,
                              true},
                      Refusal{"cutWhileRead", {}, 1, [](const TempDir& d) { cutUnlocked(d); }, std::nullopt, true},
                      Refusal{"newFileNameIsAFolder",
                              [](const TempDir& d) {
                                  ASSERT_TRUE(std::filesystem::create_directory(fileSystemPath(d.file("FILE.BIN"))));
                              },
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

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplacerSharing,
    ::testing::Values(ShareCase{"readerBesideAReplacer", RW, Replacing, R, DenyWrite, true},
                      ShareCase{"replacerBesideAReader", R, DenyWrite, RW, Replacing, true},
                      ShareCase{"writerRefusedWhileAReplacerHolds", RW, Replacing, W, FileShare::Exclusive, false},
                      ShareCase{"userOnlineRefusesAReplacer", RW, DenyWrite, RW, Replacing, false}),
    [](const ::testing::TestParamInfo<ShareCase>& p) { return std::string(p.param.name); });

// The other process replaces FILE (args: its path, "missing" when it may
// not exist yet, the step to stop after) with its own text, telling 'y' at
// that step and going on once let go; exit 0 when its replace succeeded.
const std::string kOthers = "the other replacer's areas";
int replaceStopping(const std::vector<std::string>& args, TestLine& test)
{
    const int stop = std::stoi(args.at(2));
    const Original original = args.at(1) == "missing" ? Original::MayBeMissing : Original::MustExist;
    const ReplaceOutcome done = replaceWith(args.at(0), kOthers, original, [&](int step) {
        if (step == stop) {
            test.tell('y');
            test.waitForRelease();
        }
    });
    return done ? 0 : 1;
}
const RoleRegistration kReplaceStopping("replace-stopping", &replaceStopping);

// Two replacers of one file at once, stopped where the other one's steps
// would cross theirs (held, or with its new file half written): the second
// is refused as the file being in use and changes nothing, whether or not
// the file exists yet; the first goes on and its own bytes are put in place.
TEST(ReplacingWrite, twoReplacersExcludeEachOtherWhetherOrNotTheFileExists)
{
    for (const std::string how : {"existing", "missing"}) {
        for (const int stop : {1, 4}) {
            const std::string name = how + ", stopped after step " + std::to_string(stop);
            TempDir dir;
            if (how == "existing")
                dir.write("FILE", kOld);
            OtherProcess other("replace-stopping", {dir.file("FILE"), how, std::to_string(stop)});
            ASSERT_EQ(other.hear(), 'y') << name;
            const ReplaceOutcome second = replaceWith(dir.file("FILE"), kNew, Original::MayBeMissing, [](int) {});
            EXPECT_EQ(second.kind(), ReplaceFailure::Original) << name << ": " << second.message();
            EXPECT_NE(second.message().find("in use"), std::string::npos) << name << ": " << second.message();
            EXPECT_EQ(dir.exists("FILE") ? dir.read("FILE") : "none", how == "existing" ? kOld : "none") << name;
            other.release();
            EXPECT_EQ(other.wait().code, 0) << name;
            EXPECT_EQ(dir.read("FILE"), kOthers) << name;
            EXPECT_FALSE(dir.exists("FILE.BIN")) << name;
        }
    }
}

// New files of their own keep no second replacer out until the commit
// (export --output): there the one that comes second finds the file is no
// longer the version it held, or no longer missing, and changes nothing.
TEST(ReplacingWrite, newFilesOfTheirOwnArePutInPlaceOnlyOverTheVersionHeld)
{
    for (const bool existing : {true, false}) {
        // Where no file held open is renamed over (Wine), the second's hold
        // keeps the first one's rename out already.
        if (existing && !renamesOverAFileHeldOpen(true))
            continue;
        TempDir dir;
        if (existing)
            dir.write("FILE", kOld);
        ReplacingWrite first(dir.file("FILE"), "FILE.tmp", NewFileName::OfItsOwn);
        ReplacingWrite second(dir.file("FILE"), "FILE.tmp", NewFileName::OfItsOwn);
        for (ReplacingWrite* replace : {&first, &second}) {
            ASSERT_TRUE(replace->holdOriginal(Original::MayBeMissing));
            ASSERT_TRUE(replace->createNewFile());
        }
        EXPECT_NE(first.newPath(), second.newPath());
        ASSERT_TRUE(first.newFile().write(kNew.data(), kNew.size()));
        ASSERT_TRUE(second.newFile().write(kOthers.data(), kOthers.size()));
        ASSERT_TRUE(first.commit());
        EXPECT_EQ(second.commit().kind(), ReplaceFailure::Changed) << existing;
        EXPECT_EQ(dir.read("FILE"), kNew) << existing;
        EXPECT_FALSE(isRegularFile(second.newPath())) << existing;
    }
}

#ifndef _WIN32
// The other process read-locks the whole file (args: its path) as most
// programs do, with a classic POSIX lock whose length 0 reaches past any
// byte, tells 'y' and holds it until let go.
int lockWholeFileForReading(const std::vector<std::string>& args, TestLine& test)
{
    const int fd = ::open(args.at(0).c_str(), O_RDONLY);
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    const bool locked = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0;
    test.tell(locked ? 'y' : 'n');
    test.waitForRelease();
    return 0;
}
const RoleRegistration kLockWholeFileForReading("lock-whole-file-for-reading", &lockWholeFileForReading);
#endif

// Such a reader only reads: a replace goes on beside it, and a writer is
// still kept out.
TEST(ReplacingWrite, aReaderLockingTheWholeFileKeepsOutWritersButNoReplacer)
{
#ifdef _WIN32
    GTEST_SKIP() << "a Windows reader shares the file by its share mode (ReplacerSharing)";
#else
    TempDir dir;
    dir.write("FILE", kOld);
    OtherProcess reader("lock-whole-file-for-reading", {dir.file("FILE")});
    ASSERT_EQ(reader.hear(), 'y');
    EXPECT_FALSE(SharedFile::open(dir.file("FILE"), FileAccess::Write, FileShare::Exclusive));
    const ReplaceOutcome done = replaceWithNew(dir.file("FILE"));
    EXPECT_TRUE(done) << done.message();
    EXPECT_EQ(dir.read("FILE"), kNew);
#endif
}

// A file that grants writing to nobody is refused to whoever runs this,
// root included (the tests run as root in CI): neither replaced nor opened
// for writing in place, and its mode stays.
TEST(ReplacingWrite, aFileNobodyMayWriteIsRefusedToRootToo)
{
    TempDir dir;
    dir.write("FILE", kOld);
    namespace fs = std::filesystem;
    fs::permissions(fileSystemPath(dir.file("FILE")),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, fs::perm_options::replace);
    const ReplaceOutcome done = replaceWithNew(dir.file("FILE"));
    EXPECT_EQ(done.kind(), ReplaceFailure::Original) << done.message();
    EXPECT_EQ(done.message(), fileErrorText("open", dir.file("FILE"), "Permission denied"));
    const auto inPlace = SharedFile::open(dir.file("FILE"), FileAccess::ReadWrite, FileShare::DenyWrite);
    EXPECT_EQ(inPlace.message(), fileErrorText("open", dir.file("FILE"), "Permission denied"));
    EXPECT_EQ(dir.read("FILE"), kOld);
    EXPECT_FALSE(dir.exists("FILE.BIN"));
    EXPECT_EQ(fs::status(fileSystemPath(dir.file("FILE"))).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

#ifdef __linux__
// A POSIX access ACL as the kernel stores it: user::rw-, user:ID:rw-,
// group::r--, mask::rw-, other::---.
std::string accessListGranting(unsigned id)
{
    std::string list;
    auto put = [&list](unsigned value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            list += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    put(2, 4); // the format's version
    const unsigned none = 0xffffffffu;
    const unsigned entries[][3] = {{0x01, 6, none}, {0x02, 6, id}, {0x04, 4, none}, {0x10, 6, none}, {0x20, 0, none}};
    for (const auto& e : entries) {
        put(e[0], 2);
        put(e[1], 2);
        put(e[2], 4);
    }
    return list;
}
#endif

// The users and groups an ACL names keep what it grants them.
TEST(ReplacingWrite, keepsTheAccessAcl)
{
#ifndef __linux__
    GTEST_SKIP() << "POSIX ACLs are Linux's here";
#else
    TempDir dir;
    dir.write("FILE", kOld);
    const std::string list = accessListGranting(65534);
    if (::setxattr(dir.file("FILE").c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no ACLs: " << std::strerror(errno);
    struct stat before {};
    ASSERT_EQ(::stat(dir.file("FILE").c_str(), &before), 0);
    const ReplaceOutcome done = replaceWithNew(dir.file("FILE"));
    ASSERT_TRUE(done) << done.message();
    std::string kept(256, '\0');
    const ssize_t size = ::getxattr(dir.file("FILE").c_str(), "system.posix_acl_access", kept.data(), kept.size());
    ASSERT_GE(size, 0) << std::strerror(errno);
    kept.resize(static_cast<std::size_t>(size));
    EXPECT_EQ(kept, list);
    struct stat after {};
    ASSERT_EQ(::stat(dir.file("FILE").c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
#endif
}

// Whatever is found at the new file's name (a file left by a killed run, or
// something planted by whoever may create files in the folder) is never
// opened or followed: what it points to stays as it was.
void expectReplacedPastWhatIsPlanted(const char* name, const std::function<void(const TempDir&)>& plant)
{
    TempDir dir;
    dir.write("FILE", kOld);
    dir.write("victim", "the victim's bytes");
#ifndef _WIN32
    ASSERT_EQ(::chmod(dir.file("victim").c_str(), 0644), 0);
#endif
    plant(dir);
    const ReplaceOutcome done = replaceWithNew(dir.file("FILE"));
    ASSERT_TRUE(done) << name << ": " << done.message();
    EXPECT_EQ(dir.read("FILE"), kNew) << name;
    EXPECT_EQ(dir.read("victim"), "the victim's bytes") << name;
#ifndef _WIN32
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("victim").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u) << name;
#endif
    EXPECT_FALSE(dir.exists("nothing")) << name;
    EXPECT_FALSE(dir.exists("FILE.BIN")) << name;
}

TEST(ReplacingWrite, neverFollowsWhatIsFoundAtTheNewFilesName)
{
    expectReplacedPastWhatIsPlanted("leftover", [](const TempDir& d) { d.write("FILE.BIN", "half a file"); });
    // As a sysop's ATTRIB +R over the folder leaves it.
    expectReplacedPastWhatIsPlanted("read-only leftover", [](const TempDir& d) {
        d.write("FILE.BIN", "half a file");
        namespace fs = std::filesystem;
        fs::permissions(fileSystemPath(d.file("FILE.BIN")),
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    });
    expectReplacedPastWhatIsPlanted("hard link", [](const TempDir& d) {
        std::filesystem::create_hard_link(fileSystemPath(d.file("victim")), fileSystemPath(d.file("FILE.BIN")));
    });
}

TEST(ReplacingWrite, neverFollowsALinkOrAFifoFoundAtTheNewFilesName)
{
#ifdef _WIN32
    // Removed as a link, by a handle of the link itself. Windows has no FIFOs
    // in folders, makes symbolic links only with a privilege or in developer
    // mode, and Wine makes none (its links are the host's).
    constexpr DWORD kUnprivileged = 0x2; // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
    bool made = false;
    expectReplacedPastWhatIsPlanted("symbolic link", [&](const TempDir& d) {
        made = CreateSymbolicLinkW(widePath(d.file("FILE.BIN")).c_str(), widePath(d.file("victim")).c_str(),
                                   kUnprivileged) &&
               !fileMissing(d.file("FILE.BIN"));
        if (!made)
            d.write("FILE.BIN", "half a file");
    });
    if (!made)
        GTEST_SKIP() << "this system made no symbolic link";
#else
    expectReplacedPastWhatIsPlanted("symbolic link", [](const TempDir& d) {
        ASSERT_EQ(::symlink(d.file("victim").c_str(), d.file("FILE.BIN").c_str()), 0);
    });
    expectReplacedPastWhatIsPlanted("dangling link", [](const TempDir& d) {
        ASSERT_EQ(::symlink(d.file("nothing").c_str(), d.file("FILE.BIN").c_str()), 0);
    });
    expectReplacedPastWhatIsPlanted("fifo",
                                    [](const TempDir& d) { ASSERT_EQ(::mkfifo(d.file("FILE.BIN").c_str(), 0666), 0); });
#endif
}

// The other process replaces FILE (args: its path), killing itself after
// the step given.
int replaceAndDie(const std::vector<std::string>& args, TestLine&)
{
    const int step = std::stoi(args.at(1));
    (void)replaceWithNew(args.at(0), [step](int now) {
        if (now == step)
            killThisProcess();
    });
    return 0;
}
const RoleRegistration kReplaceAndDie("replace-and-die", &replaceAndDie);

// A kill after each step: the file is wholly old before the commit and
// wholly new after it, and the next replace works, whatever was left.
TEST(ReplacingWrite, aKillAtAnyStepLeavesTheOldFileOrTheNewOne)
{
    for (int step = 1; step <= 5; ++step) {
        TempDir dir;
        dir.write("FILE", kOld);
        OtherProcess replacer("replace-and-die", {dir.file("FILE"), std::to_string(step)});
        ASSERT_TRUE(replacer.started());
        ASSERT_TRUE(replacer.wait().killed) << "step " << step;
        EXPECT_EQ(dir.read("FILE"), step == 5 ? kNew : kOld) << "step " << step;
        dir.write("FILE", kOld);
        const ReplaceOutcome again = replaceWithNew(dir.file("FILE"));
        EXPECT_TRUE(again) << "step " << step << ": " << again.message();
        EXPECT_EQ(dir.read("FILE"), kNew) << "step " << step;
        EXPECT_FALSE(dir.exists("FILE.BIN")) << "step " << step;
    }
}

// The other process opens the file (args: its path, and "shared" for this
// program's reader, "unshared" for a reader of its own kind, as the BBS may
// be one: on Windows it shares reading only, not delete; on POSIX it takes no
// lock), tells 'y', and once let go reads the file through that open: exit 0
// for the old bytes, 1 for the new ones.
int readHeld(const std::vector<std::string>& args, TestLine& test)
{
    std::string got(64, '\0');
    std::size_t length = 0;
    if (args.at(1) == "shared") {
        auto file = SharedFile::open(args.at(0), FileAccess::Read, FileShare::DenyWrite);
        test.tell(file ? 'y' : 'n');
        test.waitForRelease();
        auto read = file ? file->read(got.data(), got.size()) : Result<std::size_t>(file.status());
        length = read ? *read : 0;
    } else {
#ifdef _WIN32
        HANDLE h = CreateFileW(widePath(args.at(0)).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        test.tell(h != INVALID_HANDLE_VALUE ? 'y' : 'n');
        test.waitForRelease();
        DWORD read = 0;
        (void)ReadFile(h, got.data(), static_cast<DWORD>(got.size()), &read, nullptr);
        CloseHandle(h);
        length = read;
#else
        const int fd = ::open(args.at(0).c_str(), O_RDONLY);
        test.tell(fd >= 0 ? 'y' : 'n');
        test.waitForRelease();
        const ssize_t read = ::read(fd, got.data(), got.size());
        ::close(fd);
        length = read > 0 ? static_cast<std::size_t>(read) : 0;
#endif
    }
    got.resize(length);
    return got == kOld ? 0 : got == kNew ? 1 : 2;
}
const RoleRegistration kReadHeld("read-held", &readHeld);

// A replace while another process reads the file. Where the system renames
// over a file held open (POSIX; Windows 10 on NTFS, for readers that share
// delete), the file is replaced and the reader reads on in the old one.
// Where it cannot (a reader that shares no delete on Windows; every reader
// on FAT volumes, older Windows and Wine, which keep any open file from
// being renamed over), the replace waits a moment for the reader, then
// refuses and says the file is in use: the old file stays whole and the new
// one goes. Either way the reader reads the old bytes.
TEST(ReplacingWrite, besideAnotherProcessReadingTheFile)
{
    for (const std::string how : {"shared", "unshared"}) {
        TempDir dir;
        dir.write("FILE", kOld);
        OtherProcess reader("read-held", {dir.file("FILE"), how});
        ASSERT_EQ(reader.hear(), 'y') << how;
        const ReplaceOutcome done = replaceWithNew(dir.file("FILE"));
        if (renamesOverAFileHeldOpen(how == "shared")) {
            EXPECT_TRUE(done) << how << ": " << done.message();
            EXPECT_EQ(dir.read("FILE"), kNew) << how;
        } else {
            EXPECT_EQ(done.kind(), ReplaceFailure::Write) << how;
            EXPECT_EQ(done.message(),
                      fileErrorText("replace", dir.file("FILE"), "the file is in use by another program"))
                << how;
            EXPECT_EQ(dir.read("FILE"), kOld) << how;
        }
        EXPECT_FALSE(dir.exists("FILE.BIN")) << how;
        reader.release();
        EXPECT_EQ(reader.wait().code, 0) << how << ": the reader did not read the old bytes";
    }
}

// As a user who is not root, whom permissions bind: a file this user may
// not write is never replaced, though the folder would let a new file be
// put in its place; and one whose owner and group the new file could not
// keep is refused, naming them (POSIX). On Windows: a read-only file.
TEST(ReplacingWrite, asAUserWhoIsNotRootRefusesWhatItMayNotKeep)
{
    TempDir dir;
    dir.write("FILE", kOld);
#ifdef _WIN32
    // No root and no owner's mode: the read-only attribute binds every user.
    namespace fs = std::filesystem;
    fs::permissions(fileSystemPath(dir.file("FILE")),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, fs::perm_options::replace);
    const ReplaceOutcome done = replaceWithNew(dir.file("FILE"));
    EXPECT_EQ(done.kind(), ReplaceFailure::Original) << done.message();
    EXPECT_EQ(done.message(), fileErrorText("open", dir.file("FILE"), "Permission denied"));
    EXPECT_EQ(dir.read("FILE"), kOld);
    EXPECT_FALSE(dir.exists("FILE.BIN"));
#else
    uid_t user = 0;
    const int readOnly = runAsUserNotRoot(
        [&](uid_t uid, gid_t gid) {
            user = uid;
            ASSERT_EQ(::chown(dir.path().c_str(), uid, gid), 0);
            ASSERT_EQ(::chown(dir.file("FILE").c_str(), uid, gid), 0);
            ASSERT_EQ(::chmod(dir.file("FILE").c_str(), 0444), 0);
        },
        [&] { return replaceWithNew(dir.file("FILE")).kind() == ReplaceFailure::Original ? 0 : 1; });
    if (readOnly < 0)
        GTEST_SKIP() << "no user who is not root to run as";
    EXPECT_EQ(readOnly, 0);
    EXPECT_EQ(dir.read("FILE"), kOld);
    EXPECT_FALSE(dir.exists("FILE.BIN"));

    if (::geteuid() != 0)
        return; // the file of another owner needs root to be made
    // Root's file, which the user may write as one of its group: a new file
    // of the user's would leave root only the others' read.
    ASSERT_EQ(::chown(dir.file("FILE").c_str(), 0, user == 0 ? 0 : ::getpwuid(user)->pw_gid), 0);
    ASSERT_EQ(::chmod(dir.file("FILE").c_str(), 0664), 0);
    const int foreign = runAsUserNotRoot([](uid_t, gid_t) {},
                                         [&] {
                                             const ReplaceOutcome done = replaceWithNew(dir.file("FILE"));
                                             const bool named = done.message().find("user root") != std::string::npos;
                                             return done.kind() == ReplaceFailure::NewFile && named ? 0 : 1;
                                         });
    EXPECT_EQ(foreign, 0);
    EXPECT_EQ(dir.read("FILE"), kOld);
    EXPECT_FALSE(dir.exists("FILE.BIN"));
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("FILE").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);

    // The user's own file in root's group, which gives the group nothing the
    // others do not have: the new file of the user's group takes nothing away.
    ASSERT_EQ(::chown(dir.file("FILE").c_str(), user, 0), 0);
    ASSERT_EQ(::chmod(dir.file("FILE").c_str(), 0644), 0);
    const int ownFile = runAsUserNotRoot([](uid_t, gid_t) {}, [&] { return replaceWithNew(dir.file("FILE")) ? 0 : 1; });
    EXPECT_EQ(ownFile, 0);
    EXPECT_EQ(dir.read("FILE"), kNew);
#endif
}

// A full disk (the file size limit plays it) while the new file is written.
TEST(ReplacingWrite, aShortWriteLeavesTheOriginal)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no file size limit to play a full disk with";
#else
    TempDir dir;
    dir.write("FILE", kOld);
    auto onFullDisk = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{2, 2};
        setrlimit(RLIMIT_FSIZE, &limit);
        const ReplaceOutcome done = replaceWithNew(dir.file("FILE"));
        _exit(done.kind() == ReplaceFailure::Write && done.message().find("FILE.BIN") != std::string::npos ? 0 : 1);
    };
    EXPECT_EXIT(onFullDisk(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(dir.read("FILE"), kOld);
    EXPECT_FALSE(dir.exists("FILE.BIN"));
#endif
}

} // namespace
} // namespace quarvel::test
