// Export and import: any bytes, read as QUARVEL.PRO (whole 266-byte records
// and a partial tail), export to JSON and import back to the same bytes in
// every OEM page; and the same bytes read as an import file are checked
// without a crash, any records they give fitting the file.
#include "areas/AreaExport.h"
#include "areas/AreaImport.h"
#include "areas/CodePage.h"

#include <cstdlib>
#include <span>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quarvel;
    if (size == 0)
        return 0;
    const auto& pages = CodePages::knownOemPages();
    const auto oem = OemUnicodeMap::forPage(pages[data[0] % pages.size()]);
    const AreaFileImage image = areaFileImageOf(std::span(data + 1, size - 1));
    auto back = parseAreasJson(areasJson(image, *oem));
    if (!back || !(back->image == image) || back->codePage != oem->page())
        std::abort();

    auto imported = parseAreasJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (imported && imported->image.partialTail.size() >= kAreaRecordSize)
        std::abort();
    return 0;
}
