#include "index/FileIndex.h"

#include "areas/AreaFile.h"
#include "platform/FileSystem.h"

namespace quarvel {

Status indexListing(std::string_view listingPath, std::uint16_t areaNumber, IndexWriter& index, ListingReader& reader)
{
    // No such file, an empty path, a directory, a file another program writes:
    // the area adds nothing and the build goes on.
    if (!reader.open(nativePath(listingPath)))
        return Status::success();
    Status appended = reader.appendEntries(areaNumber, index);
    reader.close();
    return appended;
}

namespace {

IndexOutcome failed(IndexFailure failure, std::string message, const IndexOutcome& sofar = {})
{
    IndexOutcome outcome = sofar;
    outcome.failure = failure;
    outcome.message = std::move(message);
    return outcome;
}

// The pass over the records, with the progress window open.
Status indexAreas(AreaFile& areas, IndexWriter& index, ProgressScope& progress, IndexOutcome& outcome)
{
    ListingReader reader;
    AreaDefinition record;
    for (;;) {
        auto more = areas.readNextRecord(record.bytes());
        if (!more)
            return more.status();
        if (!*more)
            return Status::success();
        const auto areaNumber = static_cast<std::uint16_t>(++outcome.areas);
        if (!isEmptyDefinition(record)) {
            progress->setText(areaDisplayName(record));
            if (Status s = indexListing(record.listingPath(), areaNumber, index, reader); !s)
                return s;
        }
        progress->stepIt();
    }
}

} // namespace

IndexOutcome buildFileIndex(std::string_view systemDir, ProgressSink& progress)
{
    auto areas = AreaFile::open(areaFilePath(systemDir), AreaFileUse::Index);
    if (!areas)
        return failed(IndexFailure::AreaFileOpen, areas.message());
    const std::uint64_t count = areas->recordCount();
    if (count > kMaxIndexAreas) {
        return failed(IndexFailure::TooManyAreas, "Cannot index " + areas->path() + ": it holds " +
                                                      std::to_string(count) + " areas, more than " +
                                                      std::to_string(kMaxIndexAreas) + " can be numbered");
    }
    auto index = IndexWriter::create(indexFilePath(systemDir));
    if (!index)
        return failed(IndexFailure::IndexCreate, index.message());

    IndexOutcome outcome;
    Status passed = Status::success();
    {
        ProgressScope scope(progress, 0, static_cast<int>(count));
        passed = indexAreas(*areas, *index, scope, outcome);
    }
    Status closed = index->close();
    (void)areas->close();
    outcome.entries = index->entries();
    if (!passed)
        return failed(IndexFailure::ReadWrite, passed.message(), outcome);
    if (!closed)
        return failed(IndexFailure::ReadWrite, closed.message(), outcome);
    return outcome;
}

} // namespace quarvel
