// The sharing modes of the area file's uses, between two processes: the
// child holds the file open in one use while the parent tries another.
#include "areas/AreaFile.h"
#include "platform/FileSystem.h"
#include "support/OtherProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <ostream>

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

// The other process holds the area file in one of its uses.
int holdAreaFile(const std::vector<std::string>& args, test::TestLine& line)
{
    auto file = AreaFile::open(args.at(0), static_cast<AreaFileUse>(std::stoi(args.at(1))));
    line.tell(file ? 'y' : 'n');
    line.waitForRelease();
    return 0;
}
const test::RoleRegistration kHoldAreaFile("hold-area-file", &holdAreaFile);

class HeldByOtherProcess {
public:
    HeldByOtherProcess(const std::string& path, AreaFileUse use)
        : m_process("hold-area-file", {path, std::to_string(static_cast<int>(use))})
    {
        m_opened = m_process.hear() == 'y';
    }
    bool opened() const { return m_opened; }

private:
    test::OtherProcess m_process;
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

// Every open mode of the platform layer beside every other, held by another
// process and by a second open of this one (the modes bind each open, as a
// BBS node and a second editor are): readers share the file with readers and
// with a replacer; a writer (the BBS's user online, an Edit Current) shares it
// with nobody; two replacers' holds share it as readers do (they exclude each
// other by their new file: ReplacingWrite). A refusal says so in the same
// words on every system.
struct OpenMode {
    const char* name;
    FileAccess access;
    FileShare share;
};
const OpenMode kModes[] = {{"reader", FileAccess::Read, FileShare::DenyWrite},
                           {"userOnline", FileAccess::ReadWrite, FileShare::DenyWrite},
                           {"writer", FileAccess::Write, FileShare::Exclusive},
                           {"replacer", FileAccess::ReadWrite, FileShare::Replacing}};
// Whether the mode tried opens beside the mode held: kOpensBeside[held][tried].
constexpr bool kOpensBeside[4][4] = {
    {true, false, false, true}, {false, false, false, false}, {false, false, false, false}, {true, false, false, true}};

TEST(SharingTable, EveryOpenModeBesideEveryOther)
{
    test::TempDir dir;
    dir.write("FILE", "the bytes");
    const std::string path = dir.file("FILE");
    for (std::size_t held = 0; held < std::size(kModes); ++held) {
        for (const bool otherProcess : {true, false}) {
            std::optional<test::HeldByOtherProcess> other;
            Result<SharedFile> mine = Status::failure("not opened");
            if (otherProcess) {
                other.emplace(path, kModes[held].access, kModes[held].share);
                ASSERT_TRUE(other->holding()) << kModes[held].name;
            } else {
                mine = SharedFile::open(path, kModes[held].access, kModes[held].share);
                ASSERT_TRUE(mine.ok()) << mine.message();
            }
            for (std::size_t tried = 0; tried < std::size(kModes); ++tried) {
                const std::string what = std::string(kModes[tried].name) + " beside a " + kModes[held].name +
                                         (otherProcess ? " of another process" : " of this one");
                auto file = SharedFile::open(path, kModes[tried].access, kModes[tried].share);
                EXPECT_EQ(file.ok(), kOpensBeside[held][tried]) << what << ": " << file.message();
                if (!file.ok()) {
                    EXPECT_EQ(file.message(), fileErrorText("open", path, "the file is in use by another program"))
                        << what;
                }
            }
        }
    }
    EXPECT_EQ(dir.read("FILE"), "the bytes");
}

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
    // In the C library's words on every system.
    EXPECT_EQ(missing.message(), fileErrorText("open", dir.file("NONE.PRO"), "No such file or directory"));
    auto folder = AreaFile::open(dir.path(), AreaFileUse::Load);
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.message(), fileErrorText("open", dir.path(), "Is a directory"));
}

TEST(SharedFileTest, ReadWholeFileGivesEveryByteUpToItsLimit)
{
    test::TempDir dir;
    const std::string bytes("A\0\xFF\r\nZ", 6);
    dir.write("FILE", bytes);
    auto all = readWholeFile(dir.file("FILE"));
    ASSERT_TRUE(all.ok()) << all.message();
    EXPECT_EQ(*all, bytes);
    auto atLimit = readWholeFile(dir.file("FILE"), bytes.size(), "too long");
    ASSERT_TRUE(atLimit.ok()) << atLimit.message();
    EXPECT_EQ(*atLimit, bytes);
    auto overLimit = readWholeFile(dir.file("FILE"), bytes.size() - 1, "too long");
    ASSERT_FALSE(overLimit.ok());
    EXPECT_EQ(overLimit.message(), "too long");
    dir.write("EMPTY", "");
    auto empty = readWholeFile(dir.file("EMPTY"));
    ASSERT_TRUE(empty.ok()) << empty.message();
    EXPECT_TRUE(empty->empty());
    auto missing = readWholeFile(dir.file("NONE"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.message(), fileErrorText("open", dir.file("NONE"), "No such file or directory"));
}

TEST(FileSystemTest, SystemFilePathJoinsWithOneSeparator)
{
#ifdef _WIN32
    EXPECT_EQ(systemFilePath("C:\\BBS", "QUARVEL.PRO"), "C:\\BBS\\QUARVEL.PRO");
    EXPECT_EQ(systemFilePath("C:\\BBS\\", "QUARVEL.PRO"), "C:\\BBS\\QUARVEL.PRO");
    EXPECT_EQ(systemFilePath("C:/BBS/", "QUARVEL.PRO"), "C:/BBS/QUARVEL.PRO");
    EXPECT_EQ(nativePath("files\\games\\FILES.BBS"), "files\\games\\FILES.BBS"); // Windows takes them as stored
#else
    EXPECT_EQ(systemFilePath("/bbs", "QUARVEL.PRO"), "/bbs/QUARVEL.PRO");
    EXPECT_EQ(systemFilePath("/bbs/", "QUARVEL.PRO"), "/bbs/QUARVEL.PRO");
    EXPECT_EQ(nativePath("files\\games\\FILES.BBS"), "files/games/FILES.BBS");
#endif
}

} // namespace
} // namespace quarvel
