#pragma once
// The text forms of QUARVEL.PRO. The JSON one holds every byte of the file,
// so that import gives the same file back:
//   {"format": "quarvel-areas", "version": 1, "codePage": "437", "areas": [
//     {"number": 1, "empty": false, "name": ..., "dateFormat": 0, "raw": {...}},
//     {"number": 2, "empty": true}
//   ], "partialTail": "0a0b"}
// one object per record in file order, its fields by the names list --json
// uses, and under "raw" what no field shows, as hex: the opaque runs
// ("opaque242", "opaque259", "opaque264") and the bytes behind each text's
// terminator ("nameTail", "listingPathTail", "filesPathTail"), each left out
// when all its bytes are zero. A text that fills its field with no
// terminator is given whole (80 bytes) with "<field>Unterminated": true. An
// empty definition is "empty": true and no fields, with "raw": {"record":
// its 266 bytes} when any of them is not zero. "partialTail" is what lies
// after the last whole record, when anything does. Texts are written through
// the one-to-one map of the OEM page that "codePage" names.
//
// The CSV form is for reading and sorting in a spreadsheet and is not read
// back: a header row, then one row per record with its fields (no raw
// bytes), quoted as RFC 4180 says, CR LF line ends, UTF-8 after a byte order
// mark. A field that begins with =, +, -, @, a tab or a CR is written with an
// apostrophe before it, so that no spreadsheet runs it as a formula.
#include "areas/AreaFieldNames.h"
#include "areas/AreaFileImage.h"
#include "areas/OemUnicodeMap.h"
#include "platform/Result.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace quarvel {

inline constexpr std::string_view kAreasFormatName = "quarvel-areas";
inline constexpr int kAreasFormatVersion = 1;

// The members of "raw" for the runs no field shows ...
struct AreaOpaqueRun {
    std::string_view key;
    std::size_t offset;
    std::size_t size;
};
inline constexpr std::array<AreaOpaqueRun, 3> kAreaOpaqueRuns = {{
    {"opaque242", AreaDefinition::Offsets::opaque242, 4},
    {"opaque259", AreaDefinition::Offsets::opaque259, 4},
    {"opaque264", AreaDefinition::Offsets::opaque264, 2},
}};

// ... and for what lies behind each text.
struct AreaTextField {
    std::string_view key; // the field's own
    std::size_t offset;
    std::string_view tailKey;
    std::string_view unterminatedKey;
};
inline constexpr std::array<AreaTextField, 3> kAreaTextFields = {{
    {field_names::kName, AreaDefinition::Offsets::name, "nameTail", "nameUnterminated"},
    {field_names::kListingPath, AreaDefinition::Offsets::listingPath, "listingPathTail", "listingPathUnterminated"},
    {field_names::kFilesPath, AreaDefinition::Offsets::filesPath, "filesPathTail", "filesPathUnterminated"},
}};

inline constexpr std::string_view kRawKey = "raw";
inline constexpr std::string_view kRawRecordKey = "record"; // an empty definition's bytes
inline constexpr std::string_view kPartialTailKey = "partialTail";

std::string areasJson(const AreaFileImage& image, const OemUnicodeMap& oem);
std::string areasCsv(const AreaFileImage& image, const OemUnicodeMap& oem);

// bytes as lower-case hex, two digits a byte.
std::string hexOf(std::span<const std::uint8_t> bytes);

// Writes text to the file at path as Save writes QUARVEL.PRO: to a new file
// of its own beside it (its name, a random part and ".tmp": the folder may be
// anyone's, and a file found at a name is never removed), flushed and renamed
// over it in one step,
// with the old file's owner, group and mode; a symbolic link at path stays
// and the file it points to is replaced. A failure leaves the old file (or
// none) as it was.
Status writeExportFile(const std::string& path, std::string_view text);
// Writes areasJson of the area file at areaFile to the file at path as
// writeExportFile writes it, a block of records at a time: neither the
// records nor the text are ever whole in memory. The area file is held
// against writers meanwhile. Gives the number of whole records written.
Result<std::uint64_t> writeAreasJsonFile(const std::string& areaFile, const std::string& path,
                                         const OemUnicodeMap& oem);
// What the name of the new file beside path that writeExportFile writes
// first is made from (uniqueFileName).
std::string exportTempName(const std::string& path);

} // namespace quarvel
