#include "index/FileIndex.h"

#include "areas/AreaFile.h"
#include "platform/FileSystem.h"
#include "platform/ReplacingWrite.h"
#include "res/Texts.h"

#include <cstddef>

namespace quarvel {

Result<bool> indexListing(const std::string& listingPath, std::uint16_t areaNumber, IndexWriter& index,
                          ListingReader& reader)
{
    // No such file, a directory, a device, a file another program writes:
    // the area adds nothing and the build goes on.
    if (!reader.open(listingPath))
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

enum class Listed { Indexed, Missing, Unreadable, Unresolved };

// Why a listing that could not be opened adds nothing: it is not there as a
// regular file, or it is one that could not be opened for reading.
Listed unopened(const std::string& path)
{
    return isRegularFile(path) ? Listed::Unreadable : Listed::Missing;
}

// The listing a record names, found through the map: first with its name as
// spelled unless its folder's names are known (no folder listed for the
// boards whose paths match the disk), else the name found case-blind.
Result<Listed> indexStoredListing(const std::string& stored, std::uint16_t areaNumber, IndexWriter& index,
                                  ListingReader& reader, PathResolver& paths)
{
    const ResolvedPath spelled = paths.resolve(stored, PathResolver::LastName::AsSpelledUnlessKnown);
    if (!spelled.ok())
        return Listed::Unresolved;
    auto listed = indexListing(spelled.path, areaNumber, index, reader);
    if (!listed || *listed)
        return listed ? Result<Listed>(Listed::Indexed) : Result<Listed>(listed.status());
    if (unopened(spelled.path) == Listed::Unreadable)
        return Listed::Unreadable;
    const ResolvedPath found = paths.resolve(stored);
    if (!found.ok())
        return Listed::Unresolved;
    if (found.path == spelled.path)
        return Listed::Missing;
    listed = indexListing(found.path, areaNumber, index, reader);
    if (!listed)
        return listed.status();
    return *listed ? Listed::Indexed : unopened(found.path);
}

// The pass over the records, with the progress window open. Areas are
// counted as they come, so a file that grows meanwhile cannot wrap their
// numbers either.
IndexPass indexAreas(AreaFile& areas, IndexWriter& index, ProgressScope& progress, const CodePages& pages,
                     PathResolver& paths, IndexCounts& counts)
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
            const std::string stored = record.listingPath();
            if (stored.empty()) {
                ++counts.areasWithoutListing;
            } else {
                auto listed = indexStoredListing(stored, areaNumber, index, reader, paths);
                if (!listed)
                    return IndexPass::failure(IndexFailure::ReadWrite, listed.message());
                counts.missingListings += *listed == Listed::Missing ? 1 : 0;
                counts.unreadableListings += *listed == Listed::Unreadable ? 1 : 0;
                counts.unresolvedPaths += *listed == Listed::Unresolved ? 1 : 0;
            }
        }
        progress->stepIt();
    }
}

} // namespace

std::string indexSummary(const IndexCounts& counts)
{
    return texts::indexBuilt(counts.entries, counts.areas, counts.missingListings + counts.unresolvedPaths,
                             counts.unreadableListings, counts.areasWithoutListing);
}

IndexOutcome buildFileIndex(std::string_view systemDir, ProgressSink& progress, const CodePages& pages,
                            const DriveMap& drives)
{
    auto areas = AreaFile::open(areaFilePath(systemDir), AreaFileUse::Index);
    if (!areas)
        return failed(IndexFailure::AreaFileOpen, areas.message());
    const std::uint64_t count = areas->recordCount();
    if (count > kMaxIndexAreas)
        return failed(IndexFailure::TooManyAreas, texts::tooManyAreasToIndex(areas->path(), count, kMaxIndexAreas));

    // Through a symbolic link the file it points to is replaced, and the link
    // stays. The old index is held for the whole build: the BBS may read it,
    // but no other build or writer can have it meanwhile. Where there is no
    // index yet, the new one is simply put in place.
    ReplacingWrite replace(indexFilePath(systemDir), kIndexTempFileName);
    if (const ReplaceOutcome held = replace.holdOriginal(Original::MayBeMissing); !held)
        return failed(IndexFailure::IndexCreate, held.message());
    const bool hadIndex = replace.holdsOriginal();
    if (const ReplaceOutcome made = replace.createNewFile(); !made)
        return failed(IndexFailure::IndexCreate, made.message());

    IndexWriter index(replace.newFile());
    IndexCounts counts;
    IndexPass pass;
    {
        ProgressScope scope(progress, 0, static_cast<int>(count));
        PathResolver paths(drives, pages.oemCharacters()); // the folders it lists are read once in a build
        pass = indexAreas(*areas, index, scope, pages, paths, counts);
    }
    (void)areas->close();
    counts.entries = index.entries();
    if (pass) {
        if (Status written = index.finish(); !written)
            pass = IndexPass::failure(IndexFailure::ReadWrite, written.message());
    }
    if (pass) {
        if (const ReplaceOutcome committed = replace.commit(); !committed)
            pass = IndexPass::failure(IndexFailure::ReadWrite, committed.message());
    }
    if (pass)
        return counts;
    return failed(*pass.kind(), texts::indexUnchanged(pass.message(), hadIndex));
}

} // namespace quarvel
