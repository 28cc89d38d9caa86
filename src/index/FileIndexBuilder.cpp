#include "index/FileIndex.h"

#include "areas/AreaFile.h"
#include "platform/FileSystem.h"
#include "res/Texts.h"

#include <cstddef>

namespace quarvel {

Result<bool> indexListing(std::string_view listingPath, std::uint16_t areaNumber, IndexWriter& index,
                          ListingReader& reader)
{
    // No such file, an empty path, a directory, a device, a file another
    // program writes: the area adds nothing and the build goes on.
    if (!reader.open(nativePath(listingPath)))
        return false;
    Status appended = reader.appendEntries(areaNumber, index);
    reader.close();
    if (!appended)
        return appended;
    return true;
}

namespace {

using IndexPass = Outcome<IndexFailure>;

IndexOutcome failed(IndexFailure failure, std::string message)
{
    return IndexOutcome::failure(failure, std::move(message));
}

// The pass over the records, with the progress window open. Areas are
// counted as they come, so a file that grows meanwhile cannot wrap their
// numbers either.
IndexPass indexAreas(AreaFile& areas, IndexWriter& index, ProgressScope& progress, const CodePages& pages,
                     IndexCounts& counts)
{
    ListingReader reader;
    AreaDefinition record;
    for (;;) {
        auto more = areas.readNextRecord(record.bytes());
        if (!more)
            return IndexPass::failure(IndexFailure::ReadWrite, more.message());
        if (!*more)
            return {};
        if (++counts.areas > kMaxIndexAreas)
            return IndexPass::failure(IndexFailure::TooManyAreas,
                                      texts::tooManyAreasToIndex(areas.path(), counts.areas, kMaxIndexAreas));
        const auto areaNumber = static_cast<std::uint16_t>(counts.areas);
        if (!isEmptyDefinition(record)) {
            progress->setText(areaDisplayName(record, pages));
            auto listed = indexListing(record.listingPath(), areaNumber, index, reader);
            if (!listed)
                return IndexPass::failure(IndexFailure::ReadWrite, listed.message());
            counts.missingListings += *listed ? 0 : 1;
        }
        progress->stepIt();
    }
}

} // namespace

std::string indexSummary(const IndexCounts& counts)
{
    return texts::indexBuilt(counts.entries, counts.areas, counts.missingListings);
}

IndexOutcome buildFileIndex(std::string_view systemDir, ProgressSink& progress, const CodePages& pages)
{
    auto areas = AreaFile::open(areaFilePath(systemDir), AreaFileUse::Index);
    if (!areas)
        return failed(IndexFailure::AreaFileOpen, areas.message());
    const std::uint64_t count = areas->recordCount();
    if (count > kMaxIndexAreas)
        return failed(IndexFailure::TooManyAreas, texts::tooManyAreasToIndex(areas->path(), count, kMaxIndexAreas));

    // Through a symbolic link the file it points to is replaced, and the link
    // stays. The old index is held for writing for the whole build: no other
    // writer, and no reader that denies writers, can have it meanwhile.
    const std::string indexPath = linkTarget(indexFilePath(systemDir));
    const bool hadIndex = !fileMissing(indexPath);
    auto old = SharedFile::open(indexPath, FileAccess::Write, FileShare::DenyWrite, FileCreation::OpenOrCreate);
    if (!old)
        return failed(IndexFailure::IndexCreate, old.message());
    // An index made only to hold the lock goes again when the build fails.
    auto dropMadeIndex = [&] {
        if (!hadIndex)
            (void)removeFile(indexPath);
    };
    auto index = IndexWriter::create(siblingPath(indexPath, kIndexTempFileName));
    if (!index) {
        dropMadeIndex();
        return failed(IndexFailure::IndexCreate, index.message());
    }
    if (hadIndex) // the BBS may rely on the index's permissions
        (void)index->copyPermissionsFrom(*old);

    IndexCounts counts;
    IndexPass pass;
    {
        ProgressScope scope(progress, 0, static_cast<int>(count));
        pass = indexAreas(*areas, *index, scope, pages, counts);
    }
    (void)areas->close();
    counts.entries = index->entries();
    if (pass) {
        if (Status committed = index->commit(indexPath); !committed)
            pass = IndexPass::failure(IndexFailure::ReadWrite, committed.message());
    }
    if (pass) {
        (void)old->close();
        return counts;
    }
    index->discard();
    dropMadeIndex(); // while the lock is still held
    (void)old->close();
    return failed(*pass.kind(), texts::indexUnchanged(pass.message(), hadIndex));
}

} // namespace quarvel
