// readGroupNames over arbitrary FGROUPS.VK contents: one entry per whole
// record up to group 255, every record counted, never more than a record's
// bytes per name.
#include "areas/AreaDefinition.h"
#include "areas/GroupDefinitions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
const std::string& fuzzDir()
{
    static const std::string dir = [] {
        char pattern[] = "/tmp/quarvel-fuzz-groups-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made)
            std::abort();
        return std::string(made);
    }();
    return dir;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quarvel;
    const std::string path = fuzzDir() + "/FGROUPS.VK";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort();
    if (size > 0)
        std::fwrite(data, 1, size, f);
    std::fclose(f);
    auto groups = readGroupNames(fuzzDir(), CodePages::defaults());
    const std::size_t records = size / kGroupRecordSize;
    if (!groups || groups->recordCount != records ||
        groups->names.size() != std::min<std::size_t>(records, kMaxGroupNumber))
        std::abort();
    for (std::size_t i = 0; i < groups->names.size(); ++i) {
        const std::string& n = groups->names[i];
        const bool empty = data[i * kGroupRecordSize] == 0;
        if (empty ? n != kEmptyDefinitionText : (n.empty() || n.size() > kGroupRecordSize))
            std::abort();
    }
    return 0;
}
