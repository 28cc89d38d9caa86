#pragma once
// What differs between two area files, record by record in file order and
// field by field, by the names export and list --json give the fields: the
// texts in UTF-8 through the OEM page's one-to-one map, the numbers as
// numbers, the groups as four numbers, and what no field shows (the opaque
// runs, the bytes behind each text's terminator where any is not zero, an
// empty definition's bytes, the partial last record) as hex.
#include "areas/AreaFileImage.h"
#include "areas/OemUnicodeMap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quarvel {

struct AreaDifference {
    enum class Kind { Changed, Added, Removed };
    Kind kind = Kind::Changed;
    std::uint64_t number = 0; // the record's, from 1; 0 for the partial last record
    std::string field;        // Changed: the field's name; else empty
    std::string before;       // Changed: the old value; Removed: the record's name
    std::string after;        // Changed: the new value; Added: the record's name
};

// The differences from before to after; none when the files are the same.
std::vector<AreaDifference> diffAreaFiles(const AreaFileImage& before, const AreaFileImage& after,
                                          const OemUnicodeMap& oem);

} // namespace quarvel
