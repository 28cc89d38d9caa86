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

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::string m_path;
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
