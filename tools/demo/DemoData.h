#pragma once
// The contents of the demo system directory: areas, their listed files and the
// groups, as plain tables. Texts are UTF-8 here; the writer stores names and
// descriptions in the OEM code page as the BBS does.
#include <cstdint>
#include <vector>

namespace quarvel::demo {

struct DemoFile {
    const char* name;
    std::uint32_t size;
    int year, month, day;
    const char* description; // long ones wrap onto continuation lines
};

// How a listing is laid out; flags may be combined.
enum ListingStyle : unsigned {
    kFull = 0,                  // name, size, date, description
    kNameDescription = 1u << 0, // name and description only
    kTabbed = 1u << 1,          // name, a tab, the description
    kHeader = 1u << 2,          // box-drawing header (0xCD, 0xC4 rules)
    kComments = 1u << 3,        // ';' comment lines
    kPlusBang = 1u << 4,        // '+' and '!' marker lines
    kCrLf = 1u << 5,            // CR LF line ends (else LF)
    kNoFinalNewline = 1u << 6,
    kCtrlZJunk = 1u << 7, // Ctrl-Z, then bytes the BBS never reads
    kLowerCase = 1u << 8, // names in lower case
    kBlankLines = 1u << 9,
    kMissing = 1u << 10, // the path is stored, the file is not written
    // Where the files are (flags of the area, not of the listing's layout).
    kDiskLowerCase = 1u << 11,   // the listing and the file folder are named in lower case on disk
    kStoredLowerCase = 1u << 12, // the record spells its paths in lower case
    kOnCdRom = 1u << 13,         // on drive E:, a CD-ROM that is not in the drive: nothing written
};

struct DemoArea {
    const char* name;     // nullptr: an empty definition (a deleted area's
                          // other fields may stay behind)
    const char* listing;  // listing file name in C:\VELKARAN\FILES, nullptr: none written
    const char* filesDir; // a folder in C:\VELKARAN\FILES, or a file name such as FA_35.CTL
    std::uint16_t accessLevel;
    std::uint8_t copyLocal;
    std::uint16_t maxFilesPerDay;
    std::uint16_t maxKbPerDay;
    std::uint8_t excludeFromTops;
    std::uint8_t freeDownload;
    std::uint8_t groups[4];
    std::uint8_t allGroups;
    std::uint8_t minAge;
    std::uint8_t dateFormat; // 0 MM/DD/YY, 1 DD/MM/YY, 2 YY/MM/DD
    unsigned style;
    std::vector<DemoFile> files;
};

const std::vector<DemoArea>& demoAreas();
// Group names in file order; nullptr: an empty slot.
const std::vector<const char*>& demoGroups();

} // namespace quarvel::demo
