#pragma once
// The versions of QUARVEL.PRO that every write of it by this program keeps
// beside it, in 8.3 names as the board's DOS tools expect: QUARVEL.P01 is
// the file as it was before the last write, QUARVEL.P02 the one before, and
// so on up to the number kept.
//
// A version is made with the care of the replace itself: the file's bytes go
// to QUARVEL.P00, which is flushed and given the file's owner, group and
// mode; then the older versions move up one number each, oldest first, and
// QUARVEL.P00 is renamed to QUARVEL.P01. Each step is one rename, so a kill
// at any moment leaves every version whole (at worst one number is missing
// until the versions move past it, or QUARVEL.P00 is left over, which is no
// version and the next write removes). The writer keeps every other writer
// of QUARVEL.PRO out meanwhile (a replace's new file held, or the file held
// exclusively), so two writes never move the versions at once.
#include "areas/AreaFileImage.h"
#include "platform/Result.h"
#include "platform/SharedFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

inline constexpr int kDefaultKeptVersions = 5;
inline constexpr int kMaxKeptVersions = 99; // two digits of the extension
inline constexpr std::string_view kAreaVersionTempFileName = "QUARVEL.P00";
inline constexpr std::string_view kKeptVersionsVariable = "QUARVEL_BACKUPS";

// "QUARVEL.P01" for 1.
std::string areaVersionFileName(int number);
std::string areaVersionPath(std::string_view systemDir, int number);
// The number of a version's name (1 to 99, in any case), or none.
std::optional<int> areaVersionNumberOf(std::string_view fileName);
// A count of versions as the settings give it: 0 to 99, digits only.
std::optional<int> parseKeptVersions(std::string_view text);

// How many versions a write keeps; 0 keeps none (and leaves those there).
struct KeptVersions {
    int count = kDefaultKeptVersions;
};

struct AreaVersion {
    int number = 0;
    std::string path;
    std::uint64_t length = 0;
    std::int64_t keptAt = 0; // when it was kept (its last write), seconds since 1970 UTC
};
// The versions there are in systemDir, newest first.
std::vector<AreaVersion> listAreaVersions(std::string_view systemDir);

// Where keeping a version has got to, for a test that stops it there.
enum class VersionStep {
    CopyWritten, // QUARVEL.P00 written
    CopyFlushed, // and on the disk, with the file's owner and mode
    Moved,       // one older version moved up (number: the one it moved to)
    Placed,      // QUARVEL.P00 is QUARVEL.P01 now
};
using VersionStepHook = std::function<void(VersionStep step, int number)>;

// The version a write keeps, in two steps: copy() writes bytes, the whole
// of original (QUARVEL.PRO as held by its writer, which keeps every other
// writer out), to QUARVEL.P00 and flushes it; place() moves the older
// versions up (those beyond the count kept go) and makes the copy
// QUARVEL.P01. A writer copies before it writes anything and places just
// before its own write puts the new file in place, so that a write that
// fails on the way (a disk too full for its new file) moves no version.
// Nothing is kept when the count is 0 or when bytes are those of the newest
// version already. A copy not placed is removed.
class KeptVersion {
public:
    // A failure (a full disk) says what could not be made; the write that
    // needed the copy must then not go on.
    static Result<KeptVersion> copy(std::string_view systemDir, const SharedFile& original,
                                    std::span<const std::uint8_t> bytes, KeptVersions kept,
                                    const VersionStepHook& atStep = {});
    KeptVersion() = default; // nothing to keep
    ~KeptVersion();
    KeptVersion(KeptVersion&& other) noexcept;
    KeptVersion& operator=(KeptVersion&& other) noexcept;
    KeptVersion(const KeptVersion&) = delete;
    KeptVersion& operator=(const KeptVersion&) = delete;

    // A failure leaves every version whole (the copy removed).
    Status place();

private:
    std::string m_systemDir;
    std::string m_copyPath; // empty: nothing to place
    int m_keep = 0;
    std::vector<AreaVersion> m_versions;
    VersionStepHook m_atStep;
};

// Both steps at once, for a write with nothing to do in between.
Status keepAreaFileVersion(std::string_view systemDir, const SharedFile& original, std::span<const std::uint8_t> bytes,
                           KeptVersions kept, const VersionStepHook& atStep = {});

// A version as the list of versions shows it: its records, and how many of
// them differ from QUARVEL.PRO (changed, or there in one file only).
struct AreaVersionSummary {
    AreaVersion version;
    std::uint64_t records = 0;
    std::uint64_t differing = 0;
    std::string problem; // why it could not be read; then the counts are 0
};
std::vector<AreaVersionSummary> summarizeAreaVersions(std::string_view systemDir);

// Version number of systemDir whole, checked as restore puts it back: there,
// readable, and within Velkaran's limit of areas.
Result<AreaFileImage> readAreaVersion(std::string_view systemDir, int number);

} // namespace quarvel
