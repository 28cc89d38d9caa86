// Feeds arbitrary bytes as a listing file through the listing reader (with a
// small block size, so lines cross blocks) and listingEntryName, and checks
// the heads against a plain in-memory split of the same bytes; then builds
// the listing's index entries, line by line and with the whole file in one
// block, and checks them against the names of that split.
//
// The readers, the index writer and the files live as long as the run, as
// the index build keeps one reader for every listing: an input costs a
// rewrite of the listing in place and no allocation of blocks. State that one
// input left in a reader shows in the next, as it would between listings.
#include "FuzzScratch.h"
#include "index/FileIndex.h"
#include "index/FileIndexEntry.h"
#include "index/IndexWriter.h"
#include "index/ListingReader.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

using quarvel::kListingLineHeadSize;

constexpr std::size_t kSmallBlocks = 32; // block sizes 1 to 32, chosen by the input's first byte
constexpr std::uint16_t kArea = 7;

// A line ends at an LF, and the CR of a CR LF pair is cut from its head (a
// head that a cut leaves ending in a CR loses that CR too); a Ctrl-Z ends the
// file; a last line without a line end counts, as it is.
void referenceHeads(std::string_view bytes, std::vector<std::string>& heads)
{
    heads.clear();
    bytes = bytes.substr(0, bytes.find('\x1A'));
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) {
            heads.emplace_back(bytes.substr(pos, kListingLineHeadSize));
            break;
        }
        std::string_view head = bytes.substr(pos, std::min(end - pos, kListingLineHeadSize));
        if (!head.empty() && head.back() == '\r')
            head.remove_suffix(1);
        heads.emplace_back(head);
        pos = end + 1;
    }
}

void checkName(std::string_view head)
{
    const auto name = quarvel::listingEntryName(head);
    if (!name)
        return;
    if (name->empty())
        std::abort();
    const auto first = static_cast<unsigned char>(name->front());
    if (name->size() > quarvel::kIndexNameMaxLength || first < 0x21 || first > 0x7E ||
        std::string_view(";!+").find(name->front()) != std::string_view::npos)
        std::abort();
    for (char c : *name) {
        if ((c >= 'a' && c <= 'z') || quarvel::endsListingName(c))
            std::abort();
    }
}

quarvel::SharedFile openIndexFile(const std::string& path)
{
    auto file = quarvel::SharedFile::open(path, quarvel::FileAccess::ReadWrite, quarvel::FileShare::Exclusive,
                                          quarvel::FileCreation::CreateOrTruncate);
    if (!file)
        std::abort();
    return std::move(*file);
}

struct Harness {
    quarvel::fuzz::ScratchDir dir{"quarvel-fuzz-listing"};
    quarvel::fuzz::ScratchFile listing{dir, "FILES.BBS"};
    // The index file is written from its start for each listing and read back.
    std::string indexPath = dir.file("FILESIDX.VK");
    quarvel::SharedFile indexFile = openIndexFile(indexPath);
    quarvel::IndexWriter index{indexFile};
    std::array<std::unique_ptr<quarvel::ListingReader>, kSmallBlocks> small; // made when first used
    quarvel::ListingReader whole{quarvel::kListingBufferSize, quarvel::ListingScan::Widest};
    quarvel::ListingReader wholeBaseline{quarvel::kListingBufferSize, quarvel::ListingScan::Baseline};
    std::vector<std::string> heads;
    std::vector<std::string> reference;
    std::string expected;
    std::string indexed;

    ~Harness()
    {
        (void)indexFile.close();
        unlink(indexPath.c_str());
    }

    quarvel::ListingReader& smallReader(std::size_t blockSize)
    {
        auto& reader = small[blockSize - 1];
        if (!reader)
            reader = std::make_unique<quarvel::ListingReader>(blockSize);
        return *reader;
    }

    // What indexListing writes for the listing with reader.
    const std::string& indexedEntries(quarvel::ListingReader& reader)
    {
        if (!indexFile.seek(0) || !indexFile.truncate(0))
            std::abort();
        auto listed = quarvel::indexListing(listing.path(), kArea, index, reader);
        if (!listed || !*listed || !index.finish())
            std::abort();
        auto length = indexFile.length();
        if (!length || !indexFile.seek(0))
            std::abort();
        indexed.resize(static_cast<std::size_t>(*length));
        auto got = indexFile.read(indexed.data(), indexed.size());
        if (!got || *got != indexed.size())
            std::abort();
        return indexed;
    }
};

Harness& harness()
{
    static Harness h;
    return h;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    Harness& h = harness();
    const std::size_t blockSize = 1 + data[0] % kSmallBlocks;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    h.listing.rewrite(bytes.data(), bytes.size());

    quarvel::ListingReader& reader = h.smallReader(blockSize);
    if (!reader.open(h.listing.path()))
        std::abort();
    h.heads.clear();
    std::string_view head;
    while (reader.nextLine(head)) {
        checkName(head);
        h.heads.emplace_back(head);
    }
    if (!reader.status())
        std::abort();
    reader.close();
    referenceHeads(bytes, h.reference);
    if (h.heads != h.reference)
        std::abort();

    h.expected.clear();
    for (const std::string& line : h.reference) {
        if (const auto name = quarvel::listingEntryName(line))
            h.expected.append(reinterpret_cast<const char*>(quarvel::FileIndexEntry{*name, kArea}.encode().data()),
                              quarvel::kIndexEntrySize);
    }
    if (h.indexedEntries(reader) != h.expected || h.indexedEntries(h.whole) != h.expected ||
        h.indexedEntries(h.wholeBaseline) != h.expected)
        std::abort();
    return 0;
}
