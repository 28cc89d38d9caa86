// readGroupNames over arbitrary FGROUPS.VK contents: every record counted,
// one entry per whole record up to group 255, the record's name up to its
// NUL (a whole record at most) in the ANSI page, an empty slot as
// kEmptyDefinitionText.
#include "FuzzScratch.h"
#include "areas/AreaDefinition.h"
#include "areas/GroupDefinitions.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {
struct Scratch {
    quarvel::fuzz::ScratchDir dir{"quarvel-fuzz-groups"};
    quarvel::fuzz::ScratchFile file{dir, "FGROUPS.VK"};
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quarvel;
    static Scratch scratch;
    scratch.file.rewrite(data, size);
    const CodePages pages = CodePages::defaults();
    auto groups = readGroupNames(scratch.dir.path(), pages);
    const std::size_t records = size / kGroupRecordSize;
    if (!groups || groups->recordCount != records ||
        groups->names.size() != std::min<std::size_t>(records, kMaxGroupNumber))
        std::abort();
    for (std::size_t i = 0; i < groups->names.size(); ++i) {
        const std::string_view record(reinterpret_cast<const char*>(data) + i * kGroupRecordSize, kGroupRecordSize);
        const std::string_view name = record.substr(0, record.find('\0'));
        if (groups->names[i] != (name.empty() ? std::string(kEmptyDefinitionText) : pages.oemToAnsi(name)))
            std::abort();
    }
    return 0;
}
