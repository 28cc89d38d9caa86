#pragma once
// A fresh directory per test, removed afterwards, with byte-level file helpers.
#include "areas/AreaDefinition.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quarvel::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder, as the platform layer takes paths (UTF-8 on Windows).
    const std::string& path() const { return m_path; }
    // name in the folder, joined with the system's separator.
    std::string file(const std::string& name) const;

    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    // A folder of that name in the folder, made or removed; false on failure.
    bool makeFolder(const std::string& name) const;
    bool removeFolder(const std::string& name) const;

private:
    std::string m_path;
};

// A file that opens but cannot be read, for as long as the object lives:
// on POSIX a link at path to /proc/self/mem (a read at offset 0 fails with
// EIO); on Windows a file of its own at path whose bytes another open has
// locked (a read fails with a lock violation). Whatever was at path goes.
// Wine enforces no byte-range lock on reads: there nothing is put at path,
// and the file is Wine's view of /proc/self/mem, which fails the same way.
class UnreadableFile {
public:
    explicit UnreadableFile(const std::string& path);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

    // Where the file is: the path given, but under Wine.
    const std::string& path() const { return m_path; }
    static constexpr const char* kNotAtAPathUnderWine =
        "Wine enforces no byte-range lock on reads: no file at a path of the test's choosing opens and then fails "
        "to read there";

private:
    std::string m_path;
    [[maybe_unused]] void* m_lock = nullptr; // Windows: the open that holds the lock
};

// A record with the given OEM name and listing path; every other byte is a
// pattern derived from seed, so that lost or moved bytes show.
AreaRecordBytes makeRecord(const std::string& oemName, const std::string& listingPath = "", std::uint8_t seed = 1);
std::string recordsToBytes(const std::vector<AreaRecordBytes>& records);
// Writes QUARVEL.PRO with one record per name ("" gives an empty definition).
std::string writeAreaFile(const TempDir& dir, const std::vector<std::string>& names);

// The bytes of a QUARVEL.PRO of `records` records with random bytes in every
// field (texts with and without terminators and with bytes behind them, the
// opaque runs, empty definitions with leftovers, all-zero records), then a
// partial record of `partialTail` random bytes. The same seed gives the same
// file.
std::string randomAreaFile(std::uint32_t seed, std::size_t records, std::size_t partialTail);

// The fields that the selection tests vary; every other byte of the record
// is zero.
struct AreaFields {
    const char* name;
    std::uint16_t level;
    std::array<std::uint8_t, 4> groups{};
    std::uint8_t allGroups = 0;
    std::uint8_t copyLocal = 0;
    std::uint8_t freeDownload = 0;
    std::uint8_t excludeFromTops = 0;
};
// Writes QUARVEL.PRO with one record per entry.
void writeAreaFields(const TempDir& dir, const std::vector<AreaFields>& areas);

// Writes FGROUPS.VK with one record per name ("" gives an empty slot).
void writeGroupFile(const TempDir& dir, const std::vector<std::string>& names);

} // namespace quarvel::test
