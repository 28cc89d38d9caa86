#include "support/TempDir.h"

#include "areas/GroupDefinitions.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace quarvel::test {

namespace fs = std::filesystem;

TempDir::TempDir()
{
    std::string pattern = (fs::temp_directory_path() / "quarvel-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_path, ec);
}

void TempDir::write(const std::string& name, const std::string& bytes) const
{
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDir::read(const std::string& name) const
{
    std::ifstream in(file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempDir::exists(const std::string& name) const
{
    return fs::exists(file(name));
}

AreaRecordBytes makeRecord(const std::string& oemName, const std::string& listingPath, std::uint8_t seed)
{
    AreaRecordBytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 7 + seed * 31 + 1) & 0xFF);
    AreaDefinition def(bytes);
    def.setName(oemName);
    if (oemName.empty())
        def.bytes()[0] = 0;
    def.setListingPath(listingPath);
    return def.bytes();
}

std::string recordsToBytes(const std::vector<AreaRecordBytes>& records)
{
    std::string out;
    for (const auto& r : records)
        out.append(reinterpret_cast<const char*>(r.data()), r.size());
    return out;
}

std::string randomAreaFile(std::uint32_t seed, std::size_t records, std::size_t partialTail)
{
    std::mt19937 random(seed);
    const auto byte = [&random] { return static_cast<std::uint8_t>(random() & 0xFF); };
    const auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::string out;
    for (std::size_t r = 0; r < records; ++r) {
        AreaRecordBytes record{};
        const std::size_t kind = below(16);
        if (kind != 0) { // 0: all zero
            for (auto& b : record)
                b = byte();
        }
        for (std::size_t offset : {AreaDefinition::Offsets::name, AreaDefinition::Offsets::listingPath,
                                   AreaDefinition::Offsets::filesPath}) {
            const std::size_t mode = below(4);
            if (mode == 0)
                continue; // as drawn: most often 80 bytes without a terminator
            const std::size_t length = below(kAreaTextFieldSize);
            record[offset + length] = 0;
            if (mode == 1) // nothing behind the terminator
                std::fill(record.begin() + static_cast<std::ptrdiff_t>(offset + length),
                          record.begin() + static_cast<std::ptrdiff_t>(offset + kAreaTextFieldSize), std::uint8_t{0});
        }
        if (kind == 1)
            record[0] = 0;  // an empty definition with leftovers
        else if (kind == 2) // the opaque runs zero
            for (std::size_t at : {242, 243, 244, 245, 259, 260, 261, 262, 264, 265})
                record[at] = 0;
        out.append(reinterpret_cast<const char*>(record.data()), record.size());
    }
    for (std::size_t i = 0; i < partialTail; ++i)
        out += static_cast<char>(byte());
    return out;
}

std::string writeAreaFile(const TempDir& dir, const std::vector<std::string>& names)
{
    std::vector<AreaRecordBytes> records;
    std::uint8_t seed = 1;
    for (const auto& n : names)
        records.push_back(makeRecord(n, "", seed++));
    const std::string bytes = recordsToBytes(records);
    dir.write("QUARVEL.PRO", bytes);
    return bytes;
}

void writeAreaFields(const TempDir& dir, const std::vector<AreaFields>& areas)
{
    std::vector<AreaRecordBytes> records;
    for (const AreaFields& a : areas) {
        AreaDefinition d;
        d.setName(a.name);
        d.setAccessLevel(a.level);
        for (std::size_t slot = 0; slot < kAreaGroupSlots; ++slot)
            d.setGroup(slot, a.groups[slot]);
        d.setAllGroups(a.allGroups);
        d.setCopyLocal(a.copyLocal);
        d.setFreeDownload(a.freeDownload);
        d.setExcludeFromTops(a.excludeFromTops);
        records.push_back(d.bytes());
    }
    dir.write("QUARVEL.PRO", recordsToBytes(records));
}

void writeGroupFile(const TempDir& dir, const std::vector<std::string>& names)
{
    std::string bytes;
    for (const std::string& n : names) {
        std::string record(kGroupRecordSize, '\0');
        record.replace(0, n.size(), n);
        bytes += record;
    }
    dir.write(std::string(kGroupFileName), bytes);
}

} // namespace quarvel::test
