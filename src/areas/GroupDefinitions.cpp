#include "areas/GroupDefinitions.h"

#include "areas/AreaDefinition.h"
#include "areas/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/SharedFile.h"
#include "res/Texts.h"

#include <algorithm>

namespace quarvel {

Result<GroupNames> readGroupNames(std::string_view systemDir, const CodePages& pages)
{
    const std::string path = systemFilePath(systemDir, kGroupFileName);
    auto file = SharedFile::open(path, FileAccess::Read, FileShare::DenyWrite);
    if (!file)
        return file.status();
    // The length the open saw: a writer that got in before the lock leaves
    // a list as it was a moment ago, never a torn record.
    GroupNames groups;
    groups.recordCount = file->lengthAtOpen() / kGroupRecordSize;
    std::string bytes(std::min<std::uint64_t>(groups.recordCount, kMaxGroupNumber) * kGroupRecordSize, '\0');
    auto got = file->read(bytes.data(), bytes.size());
    if (!got)
        return got.status();
    groups.names.reserve(*got / kGroupRecordSize);
    for (std::size_t at = 0; at + kGroupRecordSize <= *got; at += kGroupRecordSize) {
        const std::string_view record(bytes.data() + at, kGroupRecordSize);
        if (record.front() == '\0')
            groups.names.emplace_back(kEmptyDefinitionText);
        else
            groups.names.push_back(pages.oemToAnsi(record.substr(0, record.find('\0'))));
    }
    // Cut short while it was read: the records that came are all there is.
    if (groups.names.size() < kMaxGroupNumber)
        groups.recordCount = groups.names.size();
    return groups;
}

std::vector<std::string> groupChooserEntries(GroupNames groups)
{
    std::vector<std::string> entries = std::move(groups.names);
    if (groups.recordCount > entries.size())
        entries.push_back(texts::groupRecordsBeyondNumbers(groups.recordCount - entries.size()));
    return entries;
}

} // namespace quarvel
