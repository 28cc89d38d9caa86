#include "props/GlobalEdit.h"

#include "areas/AreaFile.h"
#include "platform/FileSystem.h"
#include "res/Texts.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quarvel {

void substituteFirst(std::span<std::uint8_t, kAreaTextFieldSize> field, std::string_view replace, std::string_view with)
{
    const auto* bytes = reinterpret_cast<const char*>(field.data());
    const std::string_view text(bytes, std::find(field.begin(), field.end(), 0) - field.begin());
    const std::size_t at = text.find(replace);
    if (at == std::string_view::npos)
        return;
    std::string result(text.substr(0, at));
    result += with;
    result += text.substr(at + replace.size());
    result.resize(std::min(result.size(), kAreaTextMaxLength));
    std::fill(field.begin(), field.end(), 0);
    std::memcpy(field.data(), result.data(), result.size());
}

namespace {

std::span<std::uint8_t, kAreaTextFieldSize> textField(AreaDefinition& record, std::size_t offset)
{
    return std::span<std::uint8_t, kAreaTextFieldSize>(record.bytes().data() + offset, kAreaTextFieldSize);
}

} // namespace

void applyGlobalChanges(AreaDefinition& record, const GlobalEditValues& v)
{
    using O = AreaDefinition::Offsets;
    if (v.substListPath)
        substituteFirst(textField(record, O::listingPath), v.listReplace, v.listWith);
    if (v.substFilesPath)
        substituteFirst(textField(record, O::filesPath), v.filesReplace, v.filesWith);
    if (v.setMinAge)
        record.setMinAge(v.minAge);
    if (v.setMaxFiles)
        record.setMaxFilesPerDay(static_cast<std::uint16_t>(v.maxFiles));
    if (v.setMaxKb)
        record.setMaxKbPerDay(static_cast<std::uint16_t>(v.maxKb));
    if (v.setAccessLevel)
        record.setAccessLevel(static_cast<std::uint16_t>(v.accessLevel));
    if (v.allGroups != TriState::Unchanged)
        record.setAllGroups(static_cast<std::uint8_t>(v.allGroups));
    if (v.copyLocal != TriState::Unchanged)
        record.setCopyLocal(static_cast<std::uint8_t>(v.copyLocal));
    if (v.includeInTops != TriState::Unchanged) // the record stores the opposite
        record.setExcludeFromTops(v.includeInTops == TriState::Off ? 1 : 0);
    if (v.freeDownload != TriState::Unchanged)
        record.setFreeDownload(static_cast<std::uint8_t>(v.freeDownload));
    for (std::size_t slot = 0; slot < kAreaGroupSlots; ++slot) {
        if (v.groupUsed[slot]) // list position p is group p + 1; none (-1) is 0
            record.setGroup(slot, static_cast<std::uint8_t>(v.groupIndex[slot] + 1));
    }
}

namespace {

GlobalPassOutcome failed(GlobalPassFailure failure, std::string message)
{
    return GlobalPassOutcome::failure(failure, std::move(message));
}

} // namespace

GlobalPassOutcome rewriteSelectedAreas(std::string_view systemDir, const AreaList& list, const GlobalEditValues& values,
                                       ProgressSink& progress)
{
    // Through a symbolic link the file it points to is replaced, and the link stays.
    const std::string proPath = linkTarget(areaFilePath(systemDir));
    const std::string binPath = siblingPath(proPath, kAreaTempFileName);
    auto source = SharedFile::open(proPath, FileAccess::Read, FileShare::DenyWrite);
    if (!source)
        return failed(GlobalPassFailure::CannotOpen, source.message());
    auto length = source->length();
    if (!length)
        return failed(GlobalPassFailure::CannotOpen, length.message());
    const std::uint64_t records = *length / kAreaRecordSize;
    const std::vector<int> selected = list.selectedRows();
    if (!selected.empty() && static_cast<std::uint64_t>(selected.back()) >= records) {
        return failed(GlobalPassFailure::BeyondEnd,
                      texts::noAreaChanged(texts::selectedRowBeyondEnd(proPath, records, selected.back())));
    }
    // The whole file is read at once: every byte the pass does not change,
    // a partial last record included, goes to the new file as it was.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(*length));
    auto got = source->read(bytes.data(), bytes.size());
    if (!got)
        return failed(GlobalPassFailure::CannotOpen, got.message());
    bytes.resize(*got);

    {
        ProgressScope scope(progress, 0, list.count(), 1);
        for (int row = 0; row < list.count(); ++row) {
            scope->setText(list.text(row));
            scope->stepIt();
            if (!list.isSelected(row) || (static_cast<std::uint64_t>(row) + 1) * kAreaRecordSize > bytes.size())
                continue;
            std::uint8_t* at = bytes.data() + static_cast<std::size_t>(row) * kAreaRecordSize;
            AreaRecordBytes record;
            std::memcpy(record.data(), at, kAreaRecordSize);
            AreaDefinition definition(record);
            applyGlobalChanges(definition, values);
            std::memcpy(at, definition.bytes().data(), kAreaRecordSize);
        }
    }

    auto target = SharedFile::open(binPath, FileAccess::Write, FileShare::Exclusive, FileCreation::CreateOrTruncate);
    if (!target)
        return failed(GlobalPassFailure::Write, texts::noAreaChanged(target.message()));
    Status written = target->copyPermissionsFrom(*source);
    if (written)
        written = target->write(bytes.data(), bytes.size());
    if (written)
        written = target->flush();
    (void)source->close();
    if (written)
        written = target->replace(proPath);
    if (!written)
        (void)removeFile(binPath); // still ours: removed before the lock goes
    (void)target->close();
    if (!written)
        return failed(GlobalPassFailure::Write, texts::noAreaChanged(written.message()));
    return {};
}

} // namespace quarvel
