#pragma once
// The health report of a board (quarvel-cli check): what is wrong with the
// records of QUARVEL.PRO and the files they name, found by reading alone.
// Every file is opened for reading and nothing is written.
#include "areas/CodePage.h"
#include "platform/DrivePaths.h"
#include "platform/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

enum class FindingLevel { Error, Warning };

// The kinds of finding; each has a fixed code and level (see checkCodeName).
enum class CheckCode {
    ListingMissing, // error: a non-empty area's listing resolves to no regular file
    // error: the listing is a regular file that cannot be opened for reading as
    // the index build opens it (held open for writing by another program, or
    // not readable by this user)
    ListingUnreadable,
    DriveUnmapped,    // error: a stored path on a drive or share the map does not name
    NameAmbiguous,    // error: a name on a stored path matches names differing only in case
    FilesPathMissing, // warning: the files path is neither a folder nor a file (a CD-ROM control file)
    GroupUndefined,   // warning: a group number with no record in FGROUPS.VK, or an empty one
    DateFormat,       // warning: a date format above 2
    NameEmpty,        // warning: no name, but a path
    NameDuplicate,    // warning: the name of another non-empty area too (case-blind); on each
    ListingShared,    // warning: the listing file of another area too; on each
    PartialRecord,    // error: QUARVEL.PRO or FGROUPS.VK ends in a partial record
    // With CheckOptions::files, case-blind as DOS finds names:
    FileMissing,  // error: a file the listing names that the files path's folder lacks
    FileUnlisted, // warning: a file of that folder the listing does not name
};

struct CheckOptions {
    // The files of each area's folder against the names of its listing (not
    // counted: the listing itself, and the description files FILES.BBS and
    // DESCRIPT.ION). An area whose files path is a file (a CD-ROM control
    // file) is not looked at. One folder's names are held at a time.
    bool files = false;
};

// "listing-missing", ...
std::string_view checkCodeName(CheckCode code);
FindingLevel checkCodeLevel(CheckCode code);
// "error", "warning".
std::string_view findingLevelName(FindingLevel level);

struct Finding {
    std::uint64_t area = 0; // the record's number counted from 1 as list counts; 0 the whole board
    CheckCode code = CheckCode::ListingMissing;
    std::string text; // UTF-8: names converted through the code pages, paths as stored and as resolved
};

// Checks the board in systemDir, the stored paths resolved through drives,
// names shown through pages. The findings come in area order, then by code
// name. A record without a name and without a path is never a finding; one
// without a name but with a path is only that. Fails (naming the file and
// the reason) when QUARVEL.PRO cannot be opened or read, held for writing by
// another program included.
Result<std::vector<Finding>> checkBoard(std::string_view systemDir, const CodePages& pages, const DriveMap& drives,
                                        CheckOptions options = {});

} // namespace quarvel
