#include "areas/AreaFileImage.h"

#include "platform/SharedFile.h"

#include <cstring>

namespace quarvel {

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

Result<AreaFileDigest> digestAreaFile(const std::string& path)
{
    auto file = SharedFile::open(path, FileAccess::Read, FileShare::DenyWrite);
    if (!file)
        return file.status();
    auto stamp = file->stamp();
    if (!stamp)
        return stamp.status();
    std::uint64_t digest = 0xcbf29ce484222325ULL;
    std::vector<std::uint8_t> window(kAreaRecordSize * 1024);
    for (;;) {
        auto got = file->read(window.data(), window.size());
        if (!got)
            return got.status();
        for (std::size_t i = 0; i < *got; ++i)
            digest = (digest ^ window[i]) * 0x100000001b3ULL;
        if (*got < window.size())
            break;
    }
    (void)file->close();
    return AreaFileDigest{*stamp, digest};
}

} // namespace quarvel
