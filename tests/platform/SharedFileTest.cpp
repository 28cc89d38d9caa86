// The sharing modes of the area file's uses, between two processes: the
// child holds the file open in one use while the parent tries another.
#include "areas/AreaFile.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sys/wait.h>
#include <unistd.h>

namespace quarvel {
namespace {

struct ShareCase {
    const char* name;
    AreaFileUse held;
    AreaFileUse tried;
    bool opens;
};

// Shown by its name in test listings and failures.
void PrintTo(const ShareCase& c, std::ostream* out)
{
    *out << c.name;
}

class HeldByOtherProcess {
public:
    HeldByOtherProcess(const std::string& path, AreaFileUse use)
    {
        int ready[2];
        int release[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(release), 0);
        m_pid = fork();
        if (m_pid == 0) {
            close(ready[0]);
            close(release[1]);
            auto file = AreaFile::open(path, use);
            const char ok = file ? 'y' : 'n';
            (void)!write(ready[1], &ok, 1);
            char c;
            (void)!read(release[0], &c, 1);
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        m_release = release[1];
        char ok = 'n';
        EXPECT_EQ(read(ready[0], &ok, 1), 1);
        close(ready[0]);
        m_opened = ok == 'y';
    }
    ~HeldByOtherProcess()
    {
        close(m_release);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
    bool opened() const { return m_opened; }

private:
    pid_t m_pid = -1;
    int m_release = -1;
    bool m_opened = false;
};

class SharingTest : public ::testing::TestWithParam<ShareCase> {};

TEST_P(SharingTest, SecondProcessSeesTheSharingMode)
{
    test::TempDir dir;
    test::writeAreaFile(dir, {"One", "Two"});
    const std::string path = areaFilePath(dir.path());
    HeldByOtherProcess other(path, GetParam().held);
    ASSERT_TRUE(other.opened());
    auto file = AreaFile::open(path, GetParam().tried);
    EXPECT_EQ(file.ok(), GetParam().opens) << file.message();
    if (!file.ok()) {
        EXPECT_NE(file.message().find("in use by another program"), std::string::npos) << file.message();
    }
}

INSTANTIATE_TEST_SUITE_P(
    AreaFileUses, SharingTest,
    ::testing::Values(ShareCase{"ReadersCoexist", AreaFileUse::Load, AreaFileUse::Index, true},
                      ShareCase{"WriterFailsWhileReaderHolds", AreaFileUse::Load, AreaFileUse::EditWrite, false},
                      ShareCase{"ReaderFailsWhileWriterHolds", AreaFileUse::EditWrite, AreaFileUse::Load, false},
                      ShareCase{"WriterFailsWhileWriterHolds", AreaFileUse::EditWrite, AreaFileUse::EditWrite, false}),
    [](const ::testing::TestParamInfo<ShareCase>& param) { return std::string(param.param.name); });

TEST(SharedFileTest, CreateOrTruncateDoesNotTruncateAFileInUse)
{
    test::TempDir dir;
    const std::string bytes = test::writeAreaFile(dir, {"Kept"});
    const std::string path = areaFilePath(dir.path());
    HeldByOtherProcess other(path, AreaFileUse::Load);
    ASSERT_TRUE(other.opened());
    EXPECT_FALSE(SharedFile::open(path, FileAccess::Write, FileShare::Exclusive, FileCreation::CreateOrTruncate).ok());
    EXPECT_EQ(dir.read("QUARVEL.PRO"), bytes);
}

TEST(SharedFileTest, MissingFileAndDirectoryFailWithTheirPath)
{
    test::TempDir dir;
    auto missing = AreaFile::open(dir.file("NONE.PRO"), AreaFileUse::Load);
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.message().find("NONE.PRO"), std::string::npos);
    EXPECT_FALSE(AreaFile::open(dir.path(), AreaFileUse::Load).ok());
}

TEST(FileSystemTest, SystemFilePathJoinsWithOneSeparator)
{
    EXPECT_EQ(systemFilePath("/bbs", "QUARVEL.PRO"), "/bbs/QUARVEL.PRO");
    EXPECT_EQ(systemFilePath("/bbs/", "QUARVEL.PRO"), "/bbs/QUARVEL.PRO");
    EXPECT_EQ(nativePath("files\\games\\FILES.BBS"), "files/games/FILES.BBS");
}

} // namespace
} // namespace quarvel
