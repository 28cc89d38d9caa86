// The record codec: any 266 bytes decode and encode back to themselves, and
// the typed accessors and name conversions stay inside the record.
#include "areas/AreaDefinition.h"
#include "areas/CodePage.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quarvel;
    if (size < kAreaRecordSize)
        return 0;
    const AreaDefinition def = decodeAreaDefinition(data);
    if (std::memcmp(encodeAreaDefinition(def).data(), data, kAreaRecordSize) != 0)
        std::abort();
    if (def.name().size() > kAreaTextFieldSize || def.listingPath().size() > kAreaTextFieldSize)
        std::abort();
    const CodePages pages = CodePages::defaults();
    const std::string shown = areaDisplayName(def, pages);
    if (shown.size() != def.name().size())
        std::abort();
    (void)pages.ansiToUtf8(shown);
    // Renaming touches only the name's bytes up to the new terminator.
    AreaDefinition renamed = def;
    const std::string_view typed(reinterpret_cast<const char*>(data + kAreaRecordSize), size - kAreaRecordSize);
    setAreaName(renamed, pages.utf8ToAnsi(typed), pages);
    const std::size_t written = renamed.name().size() + 1;
    if (written > kAreaTextFieldSize)
        std::abort();
    if (std::memcmp(renamed.bytes().data() + written, data + written, kAreaRecordSize - written) != 0)
        std::abort();
    return 0;
}
