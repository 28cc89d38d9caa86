#include "areas/AreaListIo.h"

#include "areas/AreaFile.h"
#include "areas/AreaJournal.h"
#include "areas/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/ReplacingWrite.h"
#include "platform/VectorPaths.h"
#include "res/Texts.h"

#include <bit>
#include <cstring>
#include <exception>
#include <span>
#include <string>
#include <vector>

#if QUARVEL_SSE2
#include <emmintrin.h>
#endif

namespace quarvel {

namespace {

std::string progressTextOf(const AreaRecordBytes& record, const CodePages& pages)
{
    const AreaDefinition def(record);
    if (isEmptyDefinition(def))
        return std::string(texts::kEmptyAreaProgressText);
    return areaDisplayName(def, pages);
}

// Writes every row's record to target: copied from source (the old file
// whole) by its sourceIndex, its own record for a row made whole, or zeros.
// Rows that keep a run of the old records in order are written straight
// from source, one write for the run; other records gather in a window of
// records written at once. Texts and steps go to a progress that shows them.
Status writeRows(const AreaList& list, std::span<const std::uint8_t> source, SharedFile& target, ProgressSink& progress,
                 bool shown, const CodePages& pages)
{
    const std::uint64_t old = source.size() / kAreaRecordSize;
    std::vector<std::uint8_t> window;
    const std::uint8_t* run = nullptr; // the first record of the pending run in source
    std::size_t runBytes = 0;
    const auto flushWindow = [&] {
        Status s = window.empty() ? Status::success() : target.write(window.data(), window.size());
        window.clear();
        return s;
    };
    const auto flushRun = [&] {
        Status s = runBytes == 0 ? Status::success() : target.write(run, runBytes);
        runBytes = 0;
        return s;
    };
    for (const AreaListEntry& row : list.rows()) {
        if (const auto index = savedRecordIndex(row, old)) {
            const std::uint8_t* record = source.data() + *index * kAreaRecordSize;
            if (runBytes != 0 && record != run + runBytes) {
                if (Status s = flushRun(); !s)
                    return s;
            }
            if (runBytes == 0) {
                if (Status s = flushWindow(); !s)
                    return s;
                run = record;
            }
            runBytes += kAreaRecordSize;
            if (shown) {
                AreaRecordBytes copy;
                std::memcpy(copy.data(), record, kAreaRecordSize);
                progress.setText(progressTextOf(copy, pages));
            }
        } else {
            if (Status s = flushRun(); !s)
                return s;
            if (window.empty())
                window.reserve(kAreaFileWindowRecords * kAreaRecordSize);
            if (row.origin.made) {
                window.insert(window.end(), row.origin.made->begin(), row.origin.made->end());
                if (shown)
                    progress.setText(progressTextOf(*row.origin.made, pages));
            } else {
                window.resize(window.size() + kAreaRecordSize, 0);
                if (shown)
                    progress.setText(texts::kEmptyAreaProgressText);
            }
            if (window.size() == kAreaFileWindowRecords * kAreaRecordSize) {
                if (Status s = flushWindow(); !s)
                    return s;
            }
        }
        if (shown)
            progress.stepIt();
    }
    if (Status s = flushRun(); !s)
        return s;
    return flushWindow();
}

// Whether the rows would write source again byte for byte: each row the
// record at its own position, every record there, nothing after the last.
bool rowsAreTheFile(const AreaList& list, std::span<const std::uint8_t> source)
{
    const std::uint64_t old = source.size() / kAreaRecordSize;
    if (source.size() % kAreaRecordSize != 0 || static_cast<std::uint64_t>(list.count()) != old)
        return false;
    for (int row = 0; row < list.count(); ++row) {
        const auto index = savedRecordIndex(list.rows()[static_cast<std::size_t>(row)], old);
        if (!index || *index != static_cast<std::uint64_t>(row))
            return false;
    }
    return true;
}

struct NameExtent {
    std::size_t length; // to the terminator, or the whole field
    bool ascii;         // no byte above 0x7F
};

// The name at the start of a record, found in one pass over its field.
NameExtent nameExtent(const std::uint8_t* record)
{
#if QUARVEL_SSE2
    static_assert(kAreaTextFieldSize % 16 == 0);
    unsigned high = 0;
    for (std::size_t at = 0; at < kAreaTextFieldSize; at += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(record + at));
        const auto zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())));
        const auto bits = static_cast<unsigned>(_mm_movemask_epi8(v));
        if (zeros != 0) {
            const auto n = static_cast<unsigned>(std::countr_zero(zeros));
            high |= bits & ((1u << n) - 1);
            return {at + n, high == 0};
        }
        high |= bits;
    }
    return {kAreaTextFieldSize, high == 0};
#else
    std::size_t n = 0;
    unsigned high = 0;
    for (; n < kAreaTextFieldSize && record[n] != 0; ++n)
        high |= record[n] & 0x80u;
    return {n, high == 0};
#endif
}

// Load reads the file in blocks that stay in the processor's cache while
// their records are taken: one buffer the size of the file would be fresh
// memory, a page fault every 4 KB, each time.
constexpr std::size_t kLoadBlockRecords = 1024; // 266 KB

} // namespace

Result<FileStamp> loadAreaList(AreaList& list, std::string_view systemDir, ProgressSink& progress,
                               const CodePages& pages)
{
    auto file = AreaFile::open(areaFilePath(systemDir), AreaFileUse::Load);
    if (!file)
        return file.status();
    const std::uint64_t n = file->recordCount();
    std::vector<AreaListEntry> rows;
    try {
        rows.reserve(static_cast<std::size_t>(n));
    } catch (const std::exception&) {
        return Status::failure(texts::notEnoughMemoryForAreas(n));
    }
    {
        ProgressScope scope(progress, 0, static_cast<int>(n), 1);
        const bool shown = scope.shown();
        std::uint32_t index = 0;
        for (;;) {
            auto block = file->nextBlock(kLoadBlockRecords);
            if (!block)
                return block.status();
            if (block->empty())
                break;
            for (const std::uint8_t* record = block->data(); record != block->data() + block->size();
                 record += kAreaRecordSize, ++index) {
                AreaListEntry& row = rows.emplace_back();
                row.sourceIndex = index;
                row.origin = RowOrigin::fileRecord();
                const NameExtent name = nameExtent(record);
                if (name.length == 0) { // an empty definition
                    row.text = kEmptyDefinitionText;
                } else {
                    // Every page keeps ASCII as it is: only other names are converted.
                    static_assert(kAreaRecordSize >= RowText::kInlineCapacity);
                    row.text.assignFromField(reinterpret_cast<const char*>(record), name.length);
                    if (!name.ascii)
                        pages.oemToAnsi(row.text.data(), name.length, row.text.data());
                }
                if (shown) {
                    progress.setText(name.length == 0 ? texts::kEmptyAreaProgressText : row.text.view());
                    progress.stepIt();
                }
            }
        }
    }
    auto stamp = file->stamp();
    (void)file->close();
    if (!stamp)
        return stamp.status();
    if (list.empty()) {
        list.replaceRows(std::move(rows)); // numbered already
    } else {
        for (auto& row : rows)
            list.addRow(std::move(row));
        renumberAreaList(list);
    }
    if (!list.empty()) {
        list.setSelected(0, true);
    }
    return *stamp;
}

SaveOutcome saveAreaList(AreaList& list, std::string_view systemDir, ProgressSink& progress, const CodePages& pages,
                         const std::optional<FileStamp>& rowsFrom, KeptVersions kept)
{
    if (auto rolledBack = rollBackAreaJournal(areaFilePath(systemDir)); !rolledBack)
        return SaveOutcome::failure(SaveFailure::CannotOpenOriginal, rolledBack.message());
    ReplacingWrite replace(areaFilePath(systemDir), kAreaTempFileName);
    // Checked with the file held: nobody can write it from here to the end.
    if (const ReplaceOutcome held = replace.holdOriginal(Original::MustExist, rowsFrom); !held) {
        const bool changed = held.kind() == ReplaceFailure::Changed;
        return SaveOutcome::failure(changed ? SaveFailure::Changed : SaveFailure::CannotOpenOriginal, held.message());
    }
    const auto source = replace.readOriginal();
    if (!source)
        return SaveOutcome::failure(SaveFailure::Write, source.message());
    // Kept while QUARVEL.BIN is held: no other writer moves the versions
    // meanwhile. A Save that writes the file again as it is changes nothing to keep.
    auto version = rowsAreTheFile(list, source.value())
                       ? Result<KeptVersion>(KeptVersion())
                       : KeptVersion::copy(systemDir, replace.original(), source.value(), kept);
    if (!version)
        return SaveOutcome::failure(SaveFailure::Write, texts::versionNotKept(version.message()));
    if (const ReplaceOutcome made = replace.createNewFile(); !made)
        return SaveOutcome::failure(SaveFailure::CannotCreateNew, made.message());
    Status written = Status::success();
    {
        ProgressScope scope(progress, 0, list.count(), 1);
        written = writeRows(list, source.value(), replace.newFile(), progress, scope.shown(), pages);
    }
    if (!written)
        return SaveOutcome::failure(SaveFailure::Write, written.message());
    if (Status placed = version->place(); !placed)
        return SaveOutcome::failure(SaveFailure::Write, texts::versionNotKept(placed.message()));
    if (const ReplaceOutcome committed = replace.commit(); !committed) {
        const bool changed = committed.kind() == ReplaceFailure::Changed;
        // Save writes the whole file anew, which only a rename can put in
        // place: the holder must let go of it first.
        if (!changed && renameKeptOutByHolder(replace.path()))
            return SaveOutcome::failure(SaveFailure::Write, texts::areaFileHeldAgainstReplace(replace.path()));
        return SaveOutcome::failure(changed ? SaveFailure::Changed : SaveFailure::Write, committed.message());
    }
    renumberAreaList(list);
    // Read once the file is closed: some file systems set the time of the
    // last write only then.
    const auto stamp = fileStampAt(replace.path());
    // A stamp that cannot be read leaves one that matches no file: the next
    // command that works by record position asks for a Reload.
    return stamp ? stamp.value() : FileStamp{};
}

void renumberAreaList(AreaList& list)
{
    list.renumber();
}

} // namespace quarvel
