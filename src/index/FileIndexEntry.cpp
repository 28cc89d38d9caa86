#include "index/FileIndexEntry.h"

#include "platform/FileSystem.h"

#include <algorithm>
#include <cstring>

namespace quarvel {

void encodeIndexEntry(std::string_view fileName, std::uint16_t areaNumber, std::uint8_t* out)
{
    const std::size_t length = std::min(fileName.size(), kIndexNameMaxLength);
    std::memcpy(out, fileName.data(), length);
    std::memset(out + length, 0, kIndexNameFieldSize - length);
    out[kIndexNameFieldSize] = static_cast<std::uint8_t>(areaNumber & 0xFFu);
    out[kIndexNameFieldSize + 1] = static_cast<std::uint8_t>(areaNumber >> 8);
}

std::array<std::uint8_t, kIndexEntrySize> FileIndexEntry::encode() const
{
    std::array<std::uint8_t, kIndexEntrySize> bytes{};
    encodeIndexEntry(fileName, areaNumber, bytes.data());
    return bytes;
}

std::string indexFilePath(std::string_view systemDir)
{
    return systemFilePath(systemDir, kIndexFileName);
}

namespace {
// A NUL ends the name as it ends a C string: the BBS could see no byte behind it.
bool endsName(char c)
{
    return c == ' ' || c == '\t' || c == '\0';
}

bool beginsName(unsigned char c)
{
    return c > 0x20 && c < 0x7F && c != ';' && c != '!' && c != '+';
}
} // namespace

std::size_t listingEntryName(std::string_view line, IndexName& name)
{
    if (line.empty() || !beginsName(static_cast<unsigned char>(line.front())))
        return 0;
    // One byte more than a name can hold tells a longer run.
    line = line.substr(0, kIndexNameMaxLength + 1);
    const auto length = static_cast<std::size_t>(std::find_if(line.begin(), line.end(), endsName) - line.begin());
    // A cut name would name no file, or another file; such lines are
    // decoration or names no DOS program can open.
    if (length > kIndexNameMaxLength)
        return 0;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = line[i];
        name[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return length;
}

std::optional<std::string> listingEntryName(std::string_view line)
{
    IndexName name{};
    if (const std::size_t length = listingEntryName(line, name))
        return std::string(name.data(), length);
    return std::nullopt;
}

} // namespace quarvel
