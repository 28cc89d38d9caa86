#include "areas/AreaRecordIo.h"

#include "areas/AreaFile.h"
#include "areas/AreaJournal.h"
#include "platform/FileSystem.h"
#include "platform/ReplacingWrite.h"
#include "res/Texts.h"

#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quarvel {

namespace {

template <class Value> RecordIoOutcome<Value> failed(RecordIoFailure failure, std::string message)
{
    return RecordIoOutcome<Value>::failure(failure, std::move(message));
}

std::string changedText(const std::string& path)
{
    return path + " has been changed by another program";
}

// Opens QUARVEL.PRO for use and checks what every use by record position
// needs: the version the rows stand for, and a record at index.
Result<AreaFile> openAt(const std::string& path, AreaFileUse use, std::uint64_t index,
                        const std::optional<FileStamp>& rowsFrom, RecordIoFailure& failure)
{
    // Each failing path sets failure before it returns, so the caller can pair the kind with the
    // status text.
    auto file = AreaFile::open(path, use);
    if (!file) {
        failure = RecordIoFailure::CannotOpen;
        return file.status();
    }
    if (rowsFrom) {
        const auto now = file->stamp();
        if (now && now.value() != *rowsFrom) {
            failure = RecordIoFailure::Changed;
            return Status::failure(changedText(path));
        }
    }
    // Indexes count from 0: in a file of 10 records, 9 is the last one accepted.
    if (index >= file->recordCount()) {
        failure = RecordIoFailure::BeyondEnd;
        return Status::failure(texts::recordBeyondEnd(index, file->recordCount()));
    }
    return file;
}

} // namespace

RecordIoOutcome<AreaDefinition> readAreaRecord(std::string_view systemDir, std::uint64_t index,
                                               const std::optional<FileStamp>& rowsFrom)
{
    RecordIoFailure failure = RecordIoFailure::ReadWrite;
    auto file = openAt(areaFilePath(systemDir), AreaFileUse::EditRead, index, rowsFrom, failure);
    if (!file)
        return failed<AreaDefinition>(failure, file.message());
    AreaDefinition record;
    if (Status read = file->readRecord(index, record.bytes()); !read)
        return failed<AreaDefinition>(RecordIoFailure::ReadWrite, read.message());
    (void)file->close();
    return record;
}

RecordIoOutcome<FileStamp> writeAreaRecord(std::string_view systemDir, std::uint64_t index,
                                           const AreaDefinition& record, const std::optional<FileStamp>& rowsFrom,
                                           KeptVersions kept)
{
    const std::string path = areaFilePath(systemDir);
    RecordIoFailure failure = RecordIoFailure::ReadWrite;
    // Checked with the file held: the record at index may be another area's
    // after a change, and a write beyond the end would make a new record.
    auto file = openAt(path, AreaFileUse::EditWrite, index, rowsFrom, failure);
    if (!file)
        return failed<FileStamp>(failure, file.message());
    // Kept while the file is held exclusively: no other writer moves the
    // versions meanwhile. A record written back as it was changes nothing to keep.
    AreaDefinition now;
    if (Status read = file->readRecord(index, now.bytes()); !read)
        return failed<FileStamp>(RecordIoFailure::ReadWrite, read.message());
    if (!(now.bytes() == record.bytes())) {
        auto whole = file->readWhole();
        if (!whole)
            return failed<FileStamp>(RecordIoFailure::ReadWrite, whole.message());
        if (Status versioned = keepAreaFileVersion(systemDir, file->sharedFile(), *whole, kept); !versioned)
            return failed<FileStamp>(RecordIoFailure::ReadWrite, texts::versionNotKept(versioned.message()));
    }
    Status written = file->writeRecord(index, record.bytes());
    Status closed = file->close();
    if (!written || !closed)
        return failed<FileStamp>(RecordIoFailure::ReadWrite, (written ? closed : written).message());
    // Read once the file is closed: some file systems set the time of the
    // last write only then. One that cannot be read matches no file.
    const auto stamp = fileStampAt(path);
    return stamp ? stamp.value() : FileStamp{};
}

namespace {

// The pass written in place under its journal, for a file that a holder
// keeps any rename out of; the hold of replace ends first (a write could
// not share it), and the file must then still be the version held.
RecordIoOutcome<FileStamp> rewriteInPlace(std::optional<ReplacingWrite>& replace, const FileStamp& held,
                                          std::span<const std::uint8_t> before, std::span<const std::uint8_t> after,
                                          const InPlaceStepHook& atStep)
{
    using F = RecordIoFailure;
    const std::string path = replace->path();
    replace.reset();
    if (const InPlaceOutcome written = writeChangedRecordsInPlace(path, held, before, after, atStep); !written) {
        switch (*written.kind()) {
        case InPlaceFailure::Held:
            return failed<FileStamp>(F::CannotOpen, written.message());
        case InPlaceFailure::Changed:
            return failed<FileStamp>(F::Changed, written.message());
        case InPlaceFailure::Write:
            break;
        }
        return failed<FileStamp>(F::ReadWrite, texts::noAreaChanged(written.message()));
    }
    const auto stamp = fileStampAt(path);
    return stamp ? stamp.value() : FileStamp{};
}

} // namespace

RecordIoOutcome<FileStamp> rewriteSelectedRecords(std::string_view systemDir, const AreaList& list,
                                                  const std::function<void(AreaDefinition&)>& change,
                                                  ProgressSink& progress, const std::optional<FileStamp>& rowsFrom,
                                                  const InPlaceStepHook& atStep, KeptVersions kept)
{
    using F = RecordIoFailure;
    // A pass stopped part way is undone first; the rows then no longer stand
    // for the file, and the stamp check says so.
    if (auto rolledBack = rollBackAreaJournal(areaFilePath(systemDir)); !rolledBack)
        return failed<FileStamp>(F::CannotOpen, rolledBack.message());
    std::optional<ReplacingWrite> replace(std::in_place, areaFilePath(systemDir), kAreaTempFileName);
    if (const ReplaceOutcome held = replace->holdOriginal(Original::MustExist, rowsFrom); !held)
        return failed<FileStamp>(held.kind() == ReplaceFailure::Changed ? F::Changed : F::CannotOpen, held.message());
    const std::uint64_t records = replace->originalLength() / kAreaRecordSize;
    const std::vector<int> selected = list.selectedRows();
    if (!selected.empty() && static_cast<std::uint64_t>(selected.back()) >= records) {
        return failed<FileStamp>(
            F::BeyondEnd, texts::noAreaChanged(texts::selectedRowBeyondEnd(replace->path(), records, selected.back())));
    }
    auto bytes = replace->readOriginal();
    if (!bytes)
        return failed<FileStamp>(F::ReadWrite, texts::noAreaChanged(bytes.message()));
    auto heldStamp = fileStampAt(replace->path()); // nobody can write it while held
    if (!heldStamp)
        return failed<FileStamp>(F::ReadWrite, texts::noAreaChanged(heldStamp.message()));
    const std::vector<std::uint8_t> before = *bytes;

    {
        ProgressScope scope(progress, 0, list.count(), 1);
        for (int row = 0; row < list.count(); ++row) {
            scope->setText(list.text(row));
            scope->stepIt();
            if (!list.isSelected(row))
                continue;
            std::uint8_t* at = bytes->data() + static_cast<std::size_t>(row) * kAreaRecordSize;
            AreaDefinition definition;
            std::memcpy(definition.bytes().data(), at, kAreaRecordSize);
            change(definition);
            std::memcpy(at, definition.bytes().data(), kAreaRecordSize);
        }
    }

    // Kept while QUARVEL.BIN is held, for the rename and the write in place
    // alike; a pass that changes no byte changes nothing to keep.
    auto version = before == *bytes ? Result<KeptVersion>(KeptVersion())
                                    : KeptVersion::copy(systemDir, replace->original(), before, kept);
    if (!version)
        return failed<FileStamp>(F::ReadWrite, texts::noAreaChanged(texts::versionNotKept(version.message())));
    // A running BBS that holds the file without sharing delete keeps the
    // rename out (Windows): the records are written in place instead.
    if (renameKeptOutByHolder(replace->path())) {
        if (Status placed = version->place(); !placed)
            return failed<FileStamp>(F::ReadWrite, texts::noAreaChanged(texts::versionNotKept(placed.message())));
        return rewriteInPlace(replace, *heldStamp, before, *bytes, atStep);
    }
    if (const ReplaceOutcome made = replace->createNewFile(); !made)
        return failed<FileStamp>(F::ReadWrite, texts::noAreaChanged(made.message()));
    if (Status written = replace->newFile().write(bytes->data(), bytes->size()); !written)
        return failed<FileStamp>(F::ReadWrite, texts::noAreaChanged(written.message()));
    if (Status placed = version->place(); !placed)
        return failed<FileStamp>(F::ReadWrite, texts::noAreaChanged(texts::versionNotKept(placed.message())));
    if (const ReplaceOutcome committed = replace->commit(); !committed) {
        if (committed.kind() == ReplaceFailure::Changed)
            return failed<FileStamp>(F::Changed, committed.message());
        // The BBS may have opened the file since the first look.
        if (renameKeptOutByHolder(replace->path()))
            return rewriteInPlace(replace, *heldStamp, before, *bytes, atStep);
        return failed<FileStamp>(F::ReadWrite, texts::noAreaChanged(committed.message()));
    }
    // Read once the file is closed: some file systems set the time of the
    // last write only then.
    const auto stamp = fileStampAt(replace->path());
    return stamp ? stamp.value() : FileStamp{};
}

} // namespace quarvel
