/*
 * Converts between an area file's bytes and its records in memory, and computes a digest of the
 * file. areaFileImageOf and areaFileBytes are opposite directions that both carry the partial
 * tail, while digestAreaFile streams the file through ByteDigest without building an image.
 */
#include "areas/AreaFileImage.h"

#include "platform/SharedFile.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace quarvel {

// Bytes that do not fill a last record are kept as they are: 542 bytes of 266-byte records give
// two records and a tail of 10. Input shorter than one record gives just a tail.
AreaFileImage areaFileImageOf(std::span<const std::uint8_t> bytes)
{
    AreaFileImage image;
    const std::size_t whole = bytes.size() / kAreaRecordSize;
    image.records.reserve(whole);
    for (std::size_t i = 0; i < whole; ++i)
        image.records.push_back(decodeAreaDefinition(bytes.data() + i * kAreaRecordSize));
    image.partialTail.assign(bytes.begin() + static_cast<std::ptrdiff_t>(whole * kAreaRecordSize), bytes.end());
    return image;
}

// Records first, then the tail, the order in which areaFileImageOf splits them.
std::vector<std::uint8_t> areaFileBytes(const AreaFileImage& image)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(image.records.size() * kAreaRecordSize + image.partialTail.size());
    for (const AreaDefinition& record : image.records) {
        const AreaRecordBytes raw = encodeAreaDefinition(record);
        bytes.insert(bytes.end(), raw.begin(), raw.end());
    }
    bytes.insert(bytes.end(), image.partialTail.begin(), image.partialTail.end());
    return bytes;
}

Result<AreaFileImage> readAreaFileImage(const std::string& path)
{
    auto bytes = readWholeFile(path);
    if (!bytes)
        return bytes.status();
    return areaFileImageOf({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
}

namespace {

// The digest takes the bytes 32 at a time in four independent lanes, so that
// a 2.6 MB file costs a fraction of a millisecond rather than one multiply a
// byte in a single chain. Each lane's step multiplies, rotates and multiplies
// again, so that every bit of a word reaches every bit of its lane; the end
// folds the lanes, the tail and the length together and mixes them once more.
class ByteDigest {
public:
    // Bytes short of a stripe wait in m_hold for the next call, so the result does not depend on
    // how the input is cut up. After 40 bytes, one stripe is mixed and 8 bytes are held; 30 more
    // give 24 to complete the next stripe and leave 6.
    void add(const std::uint8_t* data, std::size_t size)
    {
        m_length += size;
        if (m_held > 0) {
            const std::size_t take = std::min(size, kStripe - m_held);
            std::memcpy(m_hold + m_held, data, take);
            m_held += take;
            data += take;
            size -= take;
            if (m_held < kStripe)
                return;
            stripe(m_hold);
            m_held = 0;
        }
        for (; size >= kStripe; data += kStripe, size -= kStripe)
            stripe(data);
        std::memcpy(m_hold, data, size);
        m_held = size;
    }

    // Changes no member, so more bytes may be added afterwards. The held bytes are mixed in
    // singly, since they never fill a stripe.
    std::uint64_t value() const
    {
        std::uint64_t h =
            std::rotl(m_lanes[0], 1) + std::rotl(m_lanes[1], 7) + std::rotl(m_lanes[2], 12) + std::rotl(m_lanes[3], 18);
        for (const std::uint64_t lane : m_lanes)
            h = (h ^ round(0, lane)) * kPrime1 + kPrime4;
        h += m_length;
        for (std::size_t i = 0; i < m_held; ++i)
            h = std::rotl(h ^ (m_hold[i] * kPrime5), 11) * kPrime1;
        h ^= h >> 33;
        h *= kPrime2;
        h ^= h >> 29;
        h *= kPrime3;
        h ^= h >> 32;
        return h;
    }

private:
    // Four lanes of 8 bytes; stripe() relies on this size.
    static constexpr std::size_t kStripe = 32;
    static constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
    static constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
    static constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ULL;
    static constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ULL;
    static constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5ULL;

    static std::uint64_t round(std::uint64_t lane, std::uint64_t word)
    {
        return std::rotl(lane + word * kPrime2, 31) * kPrime1;
    }

    // Reads exactly kStripe bytes and gives each lane its own 8. Building the words by shifts also
    // avoids any need for data to be aligned.
    void stripe(const std::uint8_t* data)
    {
        for (int i = 0; i < 4; ++i) {
            std::uint64_t word = 0;
            for (int b = 7; b >= 0; --b) // little-endian on every system
                word = (word << 8) | data[i * 8 + b];
            m_lanes[i] = round(m_lanes[i], word);
        }
    }

    // Different starting values keep equal words in different lanes from giving equal lane states.
    // Unsigned arithmetic wraps, so the last one is well defined.
    std::uint64_t m_lanes[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
    std::uint8_t m_hold[kStripe] = {};
    std::size_t m_held = 0;
    std::uint64_t m_length = 0;
};

} // namespace

Result<AreaFileDigest> digestAreaFile(const std::string& path)
{
    auto file = SharedFile::open(path, FileAccess::Read, FileShare::DenyWrite);
    if (!file)
        return file.status();
    // The stamp and the bytes come from one open file that denies writers, so both describe the
    // same content.
    auto stamp = file->stamp();
    if (!stamp)
        return stamp.status();
    ByteDigest digest;
    // With 266-byte records this is 272384 bytes, a multiple of 32, so full windows leave nothing
    // held over.
    std::vector<std::uint8_t> window(kAreaRecordSize * 1024);
    for (;;) {
        auto got = file->read(window.data(), window.size());
        if (!got)
            return got.status();
        digest.add(window.data(), *got);
        // A short read is the end; a file that exactly fills its windows takes one more read of 0
        // bytes, which adds nothing.
        if (*got < window.size())
            break;
    }
    (void)file->close();
    return AreaFileDigest{*stamp, digest.value()};
}

} // namespace quarvel
