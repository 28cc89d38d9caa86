#pragma once
// The JSON form of QUARVEL.PRO (see AreaExport.h) read back, and the file
// replaced with the records it holds. Every value is checked before anything
// is written: the format and version, the code page, each field's type and
// range, texts that fit their fields in the code page, four groups, hex of
// the right length. A problem names the line, the record (its place in the
// array, and its number when it has one) and the field.
//
// A record that is not an empty definition gives every field: one left out
// is a problem, not a zero (a missing access level would open the area to
// everyone). Numbers take the range of what the record stores: 0 to 65535
// for the access level and the two limits, as the property sheet's boxes,
// 0 to 255 for the byte fields (the minimum age as its box; the flags and the
// date format as the bytes the BBS reads, so that a value the pages do not
// offer goes back as it came). "number" is optional and only names the
// record in messages: the records go to the file in the array's order.
#include "areas/AreaFileImage.h"
#include "areas/AreaVersions.h"
#include "platform/Result.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

// An import file larger than this is refused unread (10,000 records with
// every byte set take less than a third of it).
inline constexpr std::size_t kMaxImportTextBytes = 64 * 1024 * 1024;
// Problems told at most; the rest are counted.
inline constexpr std::size_t kMaxImportProblems = 20;

struct ImportedAreas {
    AreaFileImage image;
    int codePage = 0; // the OEM page the texts were encoded in
};

// The text of the file at path (a regular file), or of a stream, refused
// when it is larger than kMaxImportTextBytes.
Result<std::string> readImportText(const std::string& path);
Result<std::string> readImportText(std::istream& in, std::string_view name);

// The records of an export; a failure's text holds one problem a line.
Result<ImportedAreas> parseAreasJson(std::string_view text);

// What an import changes, record by record in file order.
struct AreaFileChanges {
    std::uint64_t recordsBefore = 0;
    std::uint64_t recordsAfter = 0;
    std::vector<std::uint64_t> changed; // numbers (from 1) of the records in both that differ
    bool partialTailChanged = false;
};
AreaFileChanges compareAreaFiles(const AreaFileImage& before, const AreaFileImage& after);

// --dry-run: the changes, QUARVEL.PRO read as Load reads it (a missing file
// holds no records).
Result<AreaFileChanges> previewAreaImport(std::string_view systemDir, const AreaFileImage& image);

enum class ImportFailure {
    Held,    // QUARVEL.PRO could not be held (a user online, not writable): nothing written
    NewFile, // QUARVEL.BIN could not be made: nothing written
    Write,   // a read, the write or the replace failed: QUARVEL.PRO as it was
};
// The failure's text names the file and the reason.
using ImportOutcome = Outcome<ImportFailure, AreaFileChanges>;

// Replaces QUARVEL.PRO of systemDir with image as Save does: QUARVEL.BIN,
// flushed, renamed over it in one step, owner, group and mode kept, a
// symbolic link kept. A missing QUARVEL.PRO is made; the file replaced is
// first kept as QUARVEL.P01 (a version that cannot be made is Write).
ImportOutcome importAreaFile(std::string_view systemDir, const AreaFileImage& image, KeptVersions kept = {});

} // namespace quarvel
