#pragma once
// Raw tables of the code pages; see tools/gen_codepages.py, which writes them.
#include <cstddef>

namespace quarvel::codepage_tables {

struct PageTable {
    int id;
    bool oem;
    int ansiPartner;         // an OEM page's ANSI page of the same language; 0 for an ANSI page
    const char16_t* unicode; // byte -> code point, for every byte (0xFFFD where an OEM page has none)
};

struct PairTable {
    int oem;
    int ansi;
    const unsigned char* oemToAnsi;
    const unsigned char* ansiToOem;
};

extern const PageTable kPages[];
extern const std::size_t kPageCount;
extern const PairTable kPairs[];
extern const std::size_t kPairCount;

} // namespace quarvel::codepage_tables
