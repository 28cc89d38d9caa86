#pragma once
// The Global pass written in place, for a QUARVEL.PRO that cannot be
// replaced whole: on Windows a running BBS holds it open without sharing
// delete, which keeps any rename over it out. The old bytes of every record
// the pass changes go first to QUARVEL.JNL beside it, flushed, then the new
// records are written in place and flushed, and only then is the journal
// removed. A pass stopped at any point (a kill, a power cut) leaves either
// the new file, or a journal that the next open of QUARVEL.PRO by either
// program rolls back, so that every area is as it was before the pass.
//
// QUARVEL.JNL, little-endian:
//   8 bytes   "QVJNL" 0x1A 0x01 0x00 (the name, an end of text for TYPE, version 1)
//   8 bytes   the length of QUARVEL.PRO
//   4 bytes   its number of records
//   8 bytes   its volume, 8 bytes its file number (a file put in its place
//             since, by a Save, is another file: the journal is not its)
//   4 bytes   n, the number of records kept
//   n times   4 bytes record index, then the record's 266 old bytes
//   4 bytes   CRC-32 of everything before it
// A journal that is shorter, longer or of another checksum is torn: it was
// being written when the pass stopped, so no record had been written yet,
// and it is removed without a change to QUARVEL.PRO.
#include "areas/AreaDefinition.h"
#include "platform/Result.h"
#include "platform/SharedFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

inline constexpr std::string_view kAreaJournalFileName = "QUARVEL.JNL";

struct JournalRecord {
    std::uint32_t index = 0;
    AreaRecordBytes oldBytes{};
};

struct AreaJournal {
    std::uint64_t fileLength = 0;
    std::uint32_t recordCount = 0;
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    std::vector<JournalRecord> records;
};

std::vector<std::uint8_t> encodeAreaJournal(const AreaJournal& journal);
// None for a torn journal.
std::optional<AreaJournal> decodeAreaJournal(std::span<const std::uint8_t> bytes);

// Where a pass in place has got to, for a test that stops it there.
enum class InPlaceStep {
    JournalMade,    // QUARVEL.JNL exists, empty
    JournalFlushed, // QUARVEL.JNL whole and on the disk
    RecordWritten,  // one more record written in place (count: how many)
    FileFlushed,    // every record written and QUARVEL.PRO flushed
    JournalRemoved, // the pass is done
};
using InPlaceStepHook = std::function<void(InPlaceStep step, std::size_t count)>;

enum class InPlaceFailure {
    Held,    // QUARVEL.PRO could not be held for the write (a writer has it)
    Changed, // it is not the version the records were read from
    Write,   // the journal or a record could not be written; QUARVEL.PRO is as it was
};
using InPlaceOutcome = Outcome<InPlaceFailure>;

// Writes the records of after that differ from before (the whole file as
// read, expected its stamp) in place into the file at areaPath, under the
// journal, holding the file against writers and replacers throughout. A
// failure after the first record write rolls back at once.
InPlaceOutcome writeChangedRecordsInPlace(const std::string& areaPath, const FileStamp& expected,
                                          std::span<const std::uint8_t> before, std::span<const std::uint8_t> after,
                                          const InPlaceStepHook& atStep = {});

// Rolls back the pass a journal beside areaPath stands for, and removes the
// journal; a torn one, or one that does not fit the file, is removed and
// nothing written. Gives what was done, for the user (empty without a
// journal), or a failure when QUARVEL.PRO cannot be held for writing (in
// use: the journal stays for the next open).
Result<std::string> rollBackAreaJournal(const std::string& areaPath);

} // namespace quarvel
