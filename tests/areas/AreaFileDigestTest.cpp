// The digest that tells a file whose bytes are unchanged from one whose
// bytes changed, whatever its stamp says.
#include "areas/AreaFileImage.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace quarvel;
using quarvel::test::TempDir;

namespace {

std::uint64_t digestOf(const TempDir& dir, const std::string& bytes)
{
    dir.write("QUARVEL.PRO", bytes);
    auto digested = digestAreaFile(dir.file("QUARVEL.PRO"));
    EXPECT_TRUE(digested) << "digest failed";
    return digested ? digested->digest : 0;
}

} // namespace

TEST(AreaFileDigest, theSameBytesGiveTheSameDigestAndAnyChangedBitAnother)
{
    TempDir dir;
    // Longer than the window the file is read in, and not a whole number of
    // records, stripes or words: every path through the digest is taken.
    std::string bytes;
    for (std::size_t i = 0; i < kAreaRecordSize * 1024 + kAreaRecordSize * 3 + 13; ++i)
        bytes += static_cast<char>((i * 131 + i / 7) & 0xff);
    const std::uint64_t original = digestOf(dir, bytes);
    EXPECT_EQ(digestOf(dir, bytes), original);

    std::set<std::uint64_t> seen{original};
    // Bits a weak mix loses: the top bit of a word (which a multiply never
    // carries downwards), bytes of each lane, the window's edge, the tail.
    const std::size_t positions[] = {
        0, 7, 15, 31, 39, kAreaRecordSize * 1024 - 1, kAreaRecordSize * 1024, bytes.size() - 14, bytes.size() - 1};
    for (const std::size_t at : positions) {
        for (const int bit : {0, 7}) {
            std::string changed = bytes;
            changed[at] = static_cast<char>(changed[at] ^ (1 << bit));
            EXPECT_TRUE(seen.insert(digestOf(dir, changed)).second) << "byte " << at << " bit " << bit;
        }
    }
    // The top bits of two words of one lane flipped together.
    std::string twice = bytes;
    twice[7] = static_cast<char>(twice[7] ^ 0x80);
    twice[39] = static_cast<char>(twice[39] ^ 0x80);
    EXPECT_TRUE(seen.insert(digestOf(dir, twice)).second);
    // Length counts: a byte more or less of zeros.
    EXPECT_TRUE(seen.insert(digestOf(dir, bytes + '\0')).second);
    EXPECT_TRUE(seen.insert(digestOf(dir, bytes.substr(0, bytes.size() - 1))).second);
}
