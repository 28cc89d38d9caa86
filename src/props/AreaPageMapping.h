#pragma once
// An area record and the values of the Edit Current sheet's pages, both ways.
#include "areas/AreaDefinition.h"
#include "props/PageValues.h"

#include <cstddef>
#include <optional>

namespace quarvel {

class CodePages;

// The values the pages show for a record. groupEntries is the number of
// entries in the group lists, or nothing when the group file could not be
// read: a stored group that no entry stands for shows its slot checked with
// no choice. A stored date format outside 0 to 2 shows no choice. The two
// download limits are unsigned, 0 to 65535.
AreaPageValues pageValuesFromRecord(const AreaDefinition& record, std::optional<std::size_t> groupEntries,
                                    const CodePages& pages);

// Copies the values back into the record (the bytes it was read as). A value
// that is the same as the page was given (shown) leaves its field as it was,
// so that a record the operator did not change goes back byte for byte,
// however its fields were stored: odd flag bytes, a date format or group the
// lists cannot show, a name the code-page round trip would change. A date
// format without a choice leaves the stored one. Every byte no page shows
// (the opaque runs, the bytes behind each text's terminator) stays as it is.
void recordFromPageValues(const AreaPageValues& edited, const AreaPageValues& shown, AreaDefinition& record,
                          const CodePages& pages);

} // namespace quarvel
