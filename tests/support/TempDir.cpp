/*
 * Gives a test a folder of its own and fills it with area and group files built byte by byte.
 * Names in the folder become full paths through file(), and fileSystemPath() turns those into what
 * the standard library opens. Area records are made through AreaDefinition or drawn at random,
 * then joined without gaps into the bytes of one file. File contents depend on the arguments
 * alone, so a failing case can be repeated; only the folder's name differs from run to run.
 */
#include "support/TempDir.h"

#include "areas/GroupDefinitions.h"
#include "platform/FileSystem.h"
#include "support/Wine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace quarvel::test {

namespace fs = std::filesystem;

namespace {
// u8string() gives char8_t characters, which a std::string does not take directly, so they are
// copied one by one.
std::string utf8Of(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
} // namespace

TempDir::TempDir()
{
    const fs::path base = fs::temp_directory_path();
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, "quarvel-test-%08x", static_cast<unsigned>(random()));
        const fs::path candidate = base / name;
        std::error_code ec;
        // False also when the name is already taken, so two tests running at once cannot share a
        // folder: the loser draws another name.
        if (fs::create_directory(candidate, ec)) {
            fs::permissions(candidate, fs::perms::owner_all, fs::perm_options::replace, ec); // as mkdtemp makes it
            m_path = utf8Of(candidate);
            return;
        }
    }
    throw std::runtime_error("cannot make a folder in " + utf8Of(base));
}

TempDir::~TempDir()
{
    // Errors go into ec because a destructor must not throw.
    std::error_code ec;
    const fs::path root = fileSystemPath(m_path);
    // A test may have taken rights from the folder itself, and on POSIX nothing in it can be
    // removed without them.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
    if (fs::remove_all(root, ec) != static_cast<std::uintmax_t>(-1) && !ec)
        return;
    // Windows removes no read-only file: each is made writable first (never
    // through a link).
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // permissions() follows links, so without this test a file outside the folder could be
        // made writable.
        if (!it->is_symlink())
            fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, ec);
    }
    fs::remove_all(root, ec);
}

std::string TempDir::file(const std::string& name) const
{
    return m_path + kNativeSeparator + name;
}

void TempDir::write(const std::string& name, const std::string& bytes) const
{
    // Binary, as text mode on Windows would write each line feed as two bytes and shift all that
    // follows.
    std::ofstream out(fileSystemPath(file(name)), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDir::read(const std::string& name) const
{
    std::ifstream in(fileSystemPath(file(name)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempDir::exists(const std::string& name) const
{
    return fs::exists(fileSystemPath(file(name)));
}

bool TempDir::makeFolder(const std::string& name) const
{
    std::error_code ec;
    return fs::create_directory(fileSystemPath(file(name)), ec);
}

bool TempDir::removeFolder(const std::string& name) const
{
    std::error_code ec;
    // remove() would delete a plain file as well, hence the check first. A folder that still holds
    // something stays, and the result is false.
    return fs::is_directory(fileSystemPath(file(name)), ec) && fs::remove(fileSystemPath(file(name)), ec);
}

UnreadableFile::UnreadableFile(const std::string& path) : m_path(path)
{
    std::error_code ec;
    // Creating the link below fails when something already has the name. A link found here is
    // removed itself, not its target.
    fs::remove(fileSystemPath(path), ec);
#ifdef _WIN32
    if (runningUnderWine()) {
        m_path = "Z:\\proc\\self\\mem";
        return;
    }
    {
        std::ofstream out(fileSystemPath(path), std::ios::binary);
        out << std::string(4096, 'x');
    }
    // Sharing what a reader of the platform layer asks and grants, so that
    // its open succeeds and only its read fails.
    HANDLE h = CreateFileW(widePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // All zero, so the lock starts at offset 0; its length of 1 << 30 bytes reaches far past the
    // 4096 written.
    OVERLAPPED at{};
    if (h == INVALID_HANDLE_VALUE ||
        !LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1u << 30, 0, &at))
        throw std::runtime_error("cannot lock " + path);
    // The lock lasts as long as this handle is open, so it is kept until the destructor.
    m_lock = h;
#else
    fs::create_symlink("/proc/self/mem", path);
#endif
}

UnreadableFile::~UnreadableFile()
{
#ifdef _WIN32
    if (m_lock != nullptr)
        CloseHandle(m_lock);
#endif
}

AreaRecordBytes makeRecord(const std::string& oemName, const std::string& listingPath, std::uint8_t seed)
{
    AreaRecordBytes bytes{};
    // With seed 1 the bytes begin 32, 39, 46. As 7 is odd, no value comes twice within 256 bytes
    // in a row, so a shifted byte differs from the one expected.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 7 + seed * 31 + 1) & 0xFF);
    AreaDefinition def(bytes);
    def.setName(oemName);
    // Cleared directly, so that the definition is empty whatever setName() leaves there.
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
    // The standard fixes this generator's sequence, and plain masks and remainders are used
    // because the library's distributions may differ between systems. One draw added or moved
    // changes every byte after it for the same seed.
    std::mt19937 random(seed);
    const auto byte = [&random] { return static_cast<std::uint8_t>(random() & 0xFF); };
    const auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::string out;
    for (std::size_t r = 0; r < records; ++r) {
        AreaRecordBytes record{};
        // One record in 16 on average for each of the kinds 0, 1 and 2; the other 13 values get no
        // special treatment. Kind 0 stays all zero, since the steps below write only zeros.
        const std::size_t kind = below(16);
        if (kind != 0) { // 0: all zero
            for (auto& b : record)
                b = byte();
        }
        for (std::size_t offset : {AreaDefinition::Offsets::name, AreaDefinition::Offsets::listingPath,
                                   AreaDefinition::Offsets::filesPath}) {
            // 0 leaves the field as drawn, 1 ends the text and clears the rest, 2 and 3 end it and
            // keep random bytes behind the terminator.
            const std::size_t mode = below(4);
            if (mode == 0)
                continue; // as drawn: most often 80 bytes without a terminator
            // At most one less than the field size, so the terminator falls inside the field; 0
            // gives an empty text.
            const std::size_t length = below(kAreaTextFieldSize);
            record[offset + length] = 0;
            if (mode == 1) // nothing behind the terminator
                std::fill(record.begin() + static_cast<std::ptrdiff_t>(offset + length),
                          record.begin() + static_cast<std::ptrdiff_t>(offset + kAreaTextFieldSize), std::uint8_t{0});
        }
        // Done after the text fields, so that the bytes behind the first one keep what was drawn.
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
    // Counts up per record, so two areas of the same name still differ and swapped records show:
    // their patterns begin 32 and 63.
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
        // The name overwrites zeros and the rest stays zero. It must not be longer than
        // kGroupRecordSize, or the record grows and moves all those after it.
        record.replace(0, n.size(), n);
        bytes += record;
    }
    dir.write(std::string(kGroupFileName), bytes);
}

} // namespace quarvel::test
