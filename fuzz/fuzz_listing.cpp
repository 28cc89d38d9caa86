// Feeds arbitrary bytes as a listing file through the listing reader (with a
// small block size, so lines cross blocks) and listingEntryName, and checks
// the heads against a plain in-memory split of the same bytes; then builds
// the listing's index entries, line by line and with the whole file in one
// block, and checks them against the names of that split.
#include "index/FileIndex.h"
#include "index/FileIndexEntry.h"
#include "index/IndexWriter.h"
#include "index/ListingReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using quarvel::kListingLineHeadSize;

std::vector<std::string> referenceHeads(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\x1A'));
    std::vector<std::string> heads;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        const bool ended = end != std::string_view::npos;
        if (!ended)
            end = bytes.size();
        heads.emplace_back(bytes.substr(pos, std::min(end - pos, kListingLineHeadSize)));
        pos = end + 1;
        if (ended && bytes[end] == '\r' && pos < bytes.size() && bytes[pos] == '\n')
            ++pos;
    }
    return heads;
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
        if ((c >= 'a' && c <= 'z') || c == ' ' || c == '\t' || c == '\0')
            std::abort();
    }
}

const std::string& listingPath()
{
    static const std::string path = "/tmp/fuzz_listing_" + std::to_string(getpid()) + ".bbs";
    return path;
}

const std::string& indexPath()
{
    static const std::string path = "/tmp/fuzz_listing_" + std::to_string(getpid()) + ".vk";
    return path;
}

std::string readFile(const std::string& path)
{
    std::string bytes;
    FILE* in = std::fopen(path.c_str(), "rb");
    if (!in)
        std::abort();
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        bytes.append(buffer, got);
    std::fclose(in);
    return bytes;
}

std::string indexedEntries(std::size_t blockSize, quarvel::ListingScan scan = quarvel::ListingScan::Widest)
{
    auto file = quarvel::SharedFile::open(indexPath(), quarvel::FileAccess::Write, quarvel::FileShare::Exclusive,
                                          quarvel::FileCreation::CreateOrTruncate);
    if (!file)
        std::abort();
    quarvel::IndexWriter index(*file);
    quarvel::ListingReader reader(blockSize, scan);
    if (!quarvel::indexListing(listingPath(), 7, index, reader) || !index.finish() || !file->close())
        std::abort();
    return readFile(indexPath());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t blockSize = 1 + data[0] % 32;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    FILE* out = std::fopen(listingPath().c_str(), "wb");
    if (!out)
        return 0;
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);

    quarvel::ListingReader reader(blockSize);
    if (!reader.open(listingPath()))
        std::abort();
    std::vector<std::string> heads;
    std::string_view head;
    while (reader.nextLine(head)) {
        checkName(head);
        heads.emplace_back(head);
    }
    if (!reader.status())
        std::abort();
    reader.close();
    const std::vector<std::string> reference = referenceHeads(bytes);
    if (heads != reference)
        std::abort();

    std::string expected;
    for (const std::string& line : reference) {
        if (const auto name = quarvel::listingEntryName(line))
            expected.append(reinterpret_cast<const char*>(quarvel::FileIndexEntry{*name, 7}.encode().data()),
                            quarvel::kIndexEntrySize);
    }
    if (indexedEntries(blockSize) != expected || indexedEntries(quarvel::kListingBufferSize) != expected ||
        indexedEntries(quarvel::kListingBufferSize, quarvel::ListingScan::Baseline) != expected)
        std::abort();
    return 0;
}
