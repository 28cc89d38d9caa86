/*
 * Keeps earlier states of the area file as numbered files, 1 being the newest, and lists, compares
 * and reads them back. Keeping one takes two steps: copy writes and flushes the bytes under a
 * temporary name without touching the numbered files, then place shifts those up by one and
 * renames the copy to number 1. A KeptVersion destroyed before place deletes its temporary file,
 * so a save that fails between the steps leaves the versions as they were. The list of versions is
 * taken in copy and used in place, so the area file must stay held against other writers from one
 * to the other.
 */
#include "areas/AreaVersions.h"

#include "areas/AreaFile.h"
#include "areas/AreaImport.h"
#include "areas/AreaList.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

namespace quarvel {

namespace {

constexpr std::string_view kVersionStem = "QUARVEL.P";

// Changes only a to z, whatever the locale, so that names match the same way on every system.
char capital(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The whole file at path, or none when it cannot be read (then it is not
// the newest version's match, and a version is kept).
std::optional<std::vector<std::uint8_t>> readWhole(const std::string& path)
{
    auto file = SharedFile::open(path, FileAccess::Read, FileShare::DenyWrite);
    if (!file)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file->lengthAtOpen()));
    if (!file->readExactly(bytes.data(), bytes.size()))
        return std::nullopt;
    return bytes;
}

// Relies on the ascending order of listAreaVersions: front() is the lowest number, the newest
// version. The length is compared first, so the file is read only when it could match.
bool sameAsNewest(const std::vector<AreaVersion>& versions, std::span<const std::uint8_t> bytes)
{
    if (versions.empty() || versions.front().length != bytes.size())
        return false;
    const auto newest = readWhole(versions.front().path);
    return newest && std::equal(newest->begin(), newest->end(), bytes.begin(), bytes.end());
}

// std::filesystem::rename replaces a file already at to; place relies on this to drop the oldest
// version. The error_code form reports a failure as a Status instead of throwing.
Status renamed(const std::string& from, const std::string& to)
{
    std::error_code error;
    std::filesystem::rename(fileSystemPath(from), fileSystemPath(to), error);
    if (error)
        return Status::failure(fileErrorText("rename", from, error.message()));
    return Status::success();
}

} // namespace

// Two digits with a leading zero: 7 gives QUARVEL.P07 and 42 gives QUARVEL.P42. Higher digits are
// lost, so 101 would give the name of version 1; callers must check the range themselves.
std::string areaVersionFileName(int number)
{
    std::string name(kVersionStem);
    name += static_cast<char>('0' + number / 10 % 10);
    name += static_cast<char>('0' + number % 10);
    return name;
}

std::string areaVersionPath(std::string_view systemDir, int number)
{
    return systemFilePath(systemDir, areaVersionFileName(number));
}

// The reverse of areaVersionFileName, in either letter case: quarvel.p07 gives 7. Exactly two
// digits must follow the stem, and 00 gives none because versions count from 1.
std::optional<int> areaVersionNumberOf(std::string_view fileName)
{
    if (fileName.size() != kVersionStem.size() + 2)
        return std::nullopt;
    for (std::size_t i = 0; i < kVersionStem.size(); ++i) {
        if (capital(fileName[i]) != kVersionStem[i])
            return std::nullopt;
    }
    const char tens = fileName[kVersionStem.size()];
    const char ones = fileName[kVersionStem.size() + 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9')
        return std::nullopt;
    const int number = (tens - '0') * 10 + (ones - '0');
    return number == 0 ? std::nullopt : std::optional<int>(number);
}

// Takes one or two digits and nothing else, so the result is 0 to 99 and cannot overflow; 07 is 7.
// Zero is valid and means that no version is kept. KeptVersion::copy lowers a count above
// kMaxKeptVersions.
std::optional<int> parseKeptVersions(std::string_view text)
{
    if (text.empty() || text.size() > 2)
        return std::nullopt;
    int count = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        count = count * 10 + (c - '0');
    }
    return count;
}

std::vector<AreaVersion> listAreaVersions(std::string_view systemDir)
{
    std::vector<AreaVersion> versions;
    // Looks at every possible number, not just up to the count kept now: place must see versions
    // left from a higher count to remove them. Gaps in the numbers are passed over.
    for (int number = 1; number <= kMaxKeptVersions; ++number) {
        const std::string path = areaVersionPath(systemDir, number);
        std::error_code error;
        const std::filesystem::path at = fileSystemPath(path);
        if (!std::filesystem::is_regular_file(at, error))
            continue;
        AreaVersion version;
        version.number = number;
        version.path = path;
        version.length = std::filesystem::file_size(at, error);
        const auto written = std::filesystem::last_write_time(at, error);
        if (!error) {
            // Seconds since the Unix epoch. A rename leaves the time of the last write alone, so
            // this stays the time the copy was made however often the version moves up.
            version.keptAt = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::file_clock::to_sys(written).time_since_epoch())
                                 .count();
        }
        versions.push_back(std::move(version));
    }
    return versions;
}

std::vector<AreaVersionSummary> summarizeAreaVersions(std::string_view systemDir)
{
    std::vector<AreaVersionSummary> summaries;
    const std::string path = areaFilePath(systemDir);
    // Stays empty when the area file is missing or cannot be read, and the versions are then
    // compared with an empty image.
    AreaFileImage now;
    if (!fileMissing(path)) {
        auto read = readAreaFileImage(path);
        if (read)
            now = std::move(*read);
    }
    for (AreaVersion& version : listAreaVersions(systemDir)) {
        AreaVersionSummary summary;
        auto image = readAreaFileImage(version.path);
        if (image) {
            const AreaFileChanges changes = compareAreaFiles(*image, now);
            summary.records = changes.recordsBefore;
            const std::uint64_t both = std::min(changes.recordsBefore, changes.recordsAfter);
            // Records that only one side has count as differing too; at least one of the two
            // subtractions is zero. With 10 records in the version, 12 now and 3 changed, this
            // gives 3 + 0 + 2 = 5.
            summary.differing = changes.changed.size() + (changes.recordsBefore - both) + (changes.recordsAfter - both);
        } else {
            // A version that cannot be read is still listed, with the reason in place of its
            // counts.
            summary.problem = image.message();
        }
        summary.version = std::move(version);
        summaries.push_back(std::move(summary));
    }
    return summaries;
}

Result<AreaFileImage> readAreaVersion(std::string_view systemDir, int number)
{
    const std::string path = areaVersionPath(systemDir, number);
    // The range is tested as well as the file, because the name of a number out of range can be
    // shortened to that of an existing version.
    if (number < 1 || number > kMaxKeptVersions || fileMissing(path))
        return Status::failure("there is no version " + std::to_string(number) + " (" + areaVersionFileName(number) +
                               ") in " + std::string(systemDir));
    auto image = readAreaFileImage(path);
    if (!image)
        return image.status();
    if (image->records.size() > static_cast<std::size_t>(kMaxAreas))
        return Status::failure(path + " holds " + std::to_string(image->records.size()) + " records, more than " +
                               std::to_string(kMaxAreas) + ", the limit of Velkaran");
    return image;
}

Result<KeptVersion> KeptVersion::copy(std::string_view systemDir, const SharedFile& original,
                                      std::span<const std::uint8_t> bytes, KeptVersions kept,
                                      const VersionStepHook& atStep)
{
    KeptVersion version;
    // A count of zero or less turns keeping off; the empty KeptVersion returned then makes place
    // succeed without doing anything.
    const int keep = std::min(kept.count, kMaxKeptVersions);
    if (keep <= 0)
        return version;
    std::vector<AreaVersion> versions = listAreaVersions(systemDir);
    if (sameAsNewest(versions, bytes))
        return version;
    const std::string copyPath = systemFilePath(systemDir, kAreaVersionTempFileName);
    auto copy = SharedFile::createNew(copyPath);
    if (!copy)
        return copy.status();
    // The destructor knows nothing of the temporary file until m_copyPath is set below, so each
    // step that fails before then has to remove it here.
    auto failed = [&copy](const Status& status) {
        (void)copy->remove();
        return status;
    };
    if (Status written = copy->write(bytes.data(), bytes.size()); !written)
        return failed(written);
    if (atStep)
        atStep(VersionStep::CopyWritten, 0);
    if (Status owned = copy->keepOwnerAndModeOf(original); !owned)
        return failed(owned);
    // Flushed before place renames it, so that after a crash the name of version 1 does not stand
    // for data that never reached the disk.
    if (Status flushed = copy->flush(); !flushed)
        return failed(flushed);
    if (Status closed = copy->close(); !closed)
        return failed(closed);
    if (atStep)
        atStep(VersionStep::CopyFlushed, 0);
    version.m_systemDir = std::string(systemDir);
    version.m_copyPath = copyPath;
    version.m_keep = keep;
    version.m_versions = std::move(versions);
    version.m_atStep = atStep;
    return version;
}

KeptVersion::~KeptVersion()
{
    if (!m_copyPath.empty())
        (void)removeFile(m_copyPath);
}

// The path is exchanged for an empty one because a moved-from string need not be empty, and the
// destructor of other would then delete the copy this object now owns.
KeptVersion::KeptVersion(KeptVersion&& other) noexcept
    : m_systemDir(std::move(other.m_systemDir)), m_copyPath(std::exchange(other.m_copyPath, {})), m_keep(other.m_keep),
      m_versions(std::move(other.m_versions)), m_atStep(std::move(other.m_atStep))
{
}

KeptVersion& KeptVersion::operator=(KeptVersion&& other) noexcept
{
    if (this != &other) {
        // A copy still waiting here would be left in the folder once its path is overwritten.
        if (!m_copyPath.empty())
            (void)removeFile(m_copyPath);
        m_systemDir = std::move(other.m_systemDir);
        m_copyPath = std::exchange(other.m_copyPath, {});
        m_keep = other.m_keep;
        m_versions = std::move(other.m_versions);
        m_atStep = std::move(other.m_atStep);
    }
    return *this;
}

// With 3 kept and versions 1, 2 and 3 present, 2 is renamed over 3, 1 becomes 2 and the copy
// becomes 1. With 1 kept, nothing moves and the copy replaces version 1.
Status KeptVersion::place()
{
    if (m_copyPath.empty())
        return Status::success();
    auto step = [this](VersionStep at, int number) {
        if (m_atStep)
            m_atStep(at, number);
    };
    // Oldest first, so that each rename goes to a number free by then or
    // beyond those kept: the oldest kept is dropped by the rename over it.
    for (auto it = m_versions.rbegin(); it != m_versions.rend(); ++it) {
        if (it->number > m_keep) // beyond the count kept now
            (void)removeFile(it->path);
        // The version at m_keep stays where it is until a rename replaces it; if the number below
        // is free, it survives this round.
        if (it->number >= m_keep)
            continue;
        // Moves already made are not undone. If 2 has become 3 and 1 cannot move, versions 1 and 3
        // remain, and the next place fills the gap.
        if (Status moved = renamed(it->path, areaVersionPath(m_systemDir, it->number + 1)); !moved)
            return moved; // the copy goes with this object
        step(VersionStep::Moved, it->number + 1);
    }
    if (Status placed = renamed(m_copyPath, areaVersionPath(m_systemDir, 1)); !placed)
        return placed;
    // The temporary name no longer belongs to this object: the destructor must not delete a file
    // there, and a second place does nothing.
    m_copyPath.clear();
    syncFolderOf(areaVersionPath(m_systemDir, 1));
    step(VersionStep::Placed, 1);
    return Status::success();
}

// Both steps at once, for a caller with no work of its own to do between them. The caller must
// hold original throughout.
Status keepAreaFileVersion(std::string_view systemDir, const SharedFile& original, std::span<const std::uint8_t> bytes,
                           KeptVersions kept, const VersionStepHook& atStep)
{
    auto version = KeptVersion::copy(systemDir, original, bytes, kept, atStep);
    if (!version)
        return version.status();
    return version->place();
}

} // namespace quarvel
