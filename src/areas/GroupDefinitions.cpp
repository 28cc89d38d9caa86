#include "areas/GroupDefinitions.h"

#include "areas/AreaDefinition.h"
#include "areas/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/SharedFile.h"

#include <algorithm>

namespace quarvel {

std::string GroupDefinition::groupName() const
{
    const auto* end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    return std::string(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(end - bytes.begin()));
}

Result<std::vector<std::string>> readGroupNames(std::string_view systemDir, const CodePages& pages)
{
    const std::string path = systemFilePath(systemDir, kGroupFileName);
    auto file = SharedFile::open(path, FileAccess::Read, FileShare::DenyWrite);
    if (!file)
        return file.status();
    std::vector<std::string> names;
    GroupDefinition group;
    for (;;) {
        auto got = file->read(group.bytes.data(), kGroupRecordSize);
        if (!got)
            return got.status();
        if (*got < kGroupRecordSize)
            break;
        if (group.isEmpty())
            names.emplace_back(kEmptyDefinitionText);
        else
            names.push_back(pages.oemToAnsi(group.groupName()));
    }
    return names;
}

std::vector<std::string> groupChooserEntries(const std::vector<std::string>& names)
{
    const auto n = std::min<std::size_t>(names.size(), kMaxGroupNumber);
    return std::vector<std::string>(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(n));
}

} // namespace quarvel
