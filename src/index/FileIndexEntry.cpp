#include "index/FileIndexEntry.h"

#include "platform/FileSystem.h"

#include <algorithm>

namespace quarvel {

std::array<std::uint8_t, kIndexEntrySize> FileIndexEntry::encode() const
{
    std::array<std::uint8_t, kIndexEntrySize> bytes{};
    const std::size_t length = std::min(fileName.size(), kIndexNameMaxLength);
    std::copy_n(fileName.begin(), length, bytes.begin());
    bytes[kIndexNameFieldSize] = static_cast<std::uint8_t>(areaNumber & 0xFFu);
    bytes[kIndexNameFieldSize + 1] = static_cast<std::uint8_t>(areaNumber >> 8);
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

std::optional<std::string> listingEntryName(std::string_view line)
{
    const auto runEnd = std::find_if(line.begin(), line.end(), endsName);
    const std::string_view run = line.substr(0, static_cast<std::size_t>(runEnd - line.begin()));
    if (run.empty() || !beginsName(static_cast<unsigned char>(run.front())))
        return std::nullopt;
    // A cut name would name no file, or another file; such lines are
    // decoration or names no DOS program can open.
    if (run.size() > kIndexNameMaxLength)
        return std::nullopt;
    std::string name(run);
    for (char& c : name) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return name;
}

} // namespace quarvel
