#include "index/BoardCheck.h"

#include "areas/AreaFile.h"
#include "areas/GroupDefinitions.h"
#include "areas/OemHostNames.h"
#include "index/FileIndexEntry.h"
#include "index/ListingReader.h"
#include "platform/FileSystem.h"
#include "platform/SharedFile.h"
#include "res/CheckTexts.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_map>

namespace quarvel {

namespace {

struct CodeFacts {
    CheckCode code;
    std::string_view name;
    FindingLevel level;
};

constexpr std::array kCodes = {
    CodeFacts{CheckCode::ListingMissing, "listing-missing", FindingLevel::Error},
    CodeFacts{CheckCode::ListingUnreadable, "listing-unreadable", FindingLevel::Error},
    CodeFacts{CheckCode::DriveUnmapped, "drive-unmapped", FindingLevel::Error},
    CodeFacts{CheckCode::NameAmbiguous, "name-ambiguous", FindingLevel::Error},
    CodeFacts{CheckCode::FilesPathMissing, "files-path-missing", FindingLevel::Warning},
    CodeFacts{CheckCode::GroupUndefined, "group-undefined", FindingLevel::Warning},
    CodeFacts{CheckCode::DateFormat, "date-format", FindingLevel::Warning},
    CodeFacts{CheckCode::NameEmpty, "name-empty", FindingLevel::Warning},
    CodeFacts{CheckCode::NameDuplicate, "name-duplicate", FindingLevel::Warning},
    CodeFacts{CheckCode::ListingShared, "listing-shared", FindingLevel::Warning},
    CodeFacts{CheckCode::PartialRecord, "partial-record", FindingLevel::Error},
    CodeFacts{CheckCode::FileMissing, "file-missing", FindingLevel::Error},
    CodeFacts{CheckCode::FileUnlisted, "file-unlisted", FindingLevel::Warning},
};

constexpr bool inCodeOrder()
{
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        if (static_cast<std::size_t>(kCodes[i].code) != i)
            return false;
    }
    return true;
}
static_assert(inCodeOrder(), "kCodes lists the codes in the order of CheckCode");

const CodeFacts& factsOf(CheckCode code)
{
    return kCodes[static_cast<std::size_t>(code)];
}

constexpr int kMaxDateFormat = 2; // 0 MM/DD/YY, 1 DD/MM/YY, 2 YY/MM/DD

std::string asciiCapitals(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// What FGROUPS.VK holds: a group is defined when its record is there and
// is not empty (its first byte is not 0), as the BBS and the group choosers
// read it.
struct GroupFile {
    std::string path;
    std::uint64_t records = 0;
    std::uint64_t partialBytes = 0;
    std::vector<bool> emptyRecords; // of the groups a number reaches, 1 to 255
    std::string unreadable;         // why it could not be looked at; empty when it could
};

GroupFile lookAtGroupFile(std::string_view systemDir)
{
    GroupFile groups;
    groups.path = systemFilePath(systemDir, kGroupFileName);
    auto file = SharedFile::open(groups.path, FileAccess::Read, FileShare::DenyWrite);
    auto length = file ? file->length() : Result<std::uint64_t>(file.status());
    if (!length) {
        groups.unreadable = length.message();
        return groups;
    }
    groups.records = *length / kGroupRecordSize;
    groups.partialBytes = *length % kGroupRecordSize;
    // Only the first records can be named by a group number of one byte.
    const auto reached = static_cast<std::size_t>(std::min<std::uint64_t>(groups.records, kMaxGroupNumber));
    std::vector<unsigned char> bytes(reached * kGroupRecordSize);
    if (Status read = file->readExactly(bytes.data(), bytes.size()); !read) {
        groups.unreadable = read.message();
        return groups;
    }
    for (std::size_t g = 0; g < reached; ++g)
        groups.emptyRecords.push_back(bytes[g * kGroupRecordSize] == 0);
    return groups;
}

// Why a host path is not there as the record wants it, or nothing.
std::string_view whyNoListing(const std::string& host)
{
    if (isRegularFile(host))
        return {};
    if (fileMissing(host))
        return texts::kPathDoesNotExist;
    return isDirectory(host) ? texts::kPathIsAFolder : texts::kPathIsNoRegularFile;
}

std::string_view whyNoFilesPath(const std::string& host)
{
    if (isDirectory(host) || fileExists(host))
        return {};
    return fileMissing(host) ? texts::kPathDoesNotExist : texts::kPathCannotBeLookedAt;
}

// The files of a folder by their names' capitals in the OEM page, as a
// listing names them; a name the page cannot hold keys on its host form
// behind a byte no listing name holds, and so is never named.
struct FolderFile {
    std::string host; // the name as the folder spells it
    std::string path; // the whole host path
    bool named = false;
};
using FolderFiles = std::unordered_map<std::string, FolderFile>;

std::string hostNameOf(const std::filesystem::path& name)
{
#ifdef _WIN32
    return utf8Path(name.wstring());
#else
    return name.string();
#endif
}

// False when the folder could not be listed whole.
bool listFolderFiles(const std::string& folder, const OemHostNames& oem, FolderFiles& files)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator it(fileSystemPath(folder), error);
    for (const fs::directory_iterator end; !error && it != end; it.increment(error)) {
        std::error_code statusError;
        if (!it->is_regular_file(statusError))
            continue; // subfolders are no files of the area
        std::string host = hostNameOf(it->path().filename());
        const auto inPage = oem.exact(host);
        std::string key = inPage ? asciiCapitals(*inPage) : "\n" + host;
        std::string path = folder + (folder.ends_with('/') || folder.ends_with('\\') ? "" : "/") + host;
        files.emplace(std::move(key), FolderFile{std::move(host), std::move(path)});
    }
    return !error;
}

// The areas that share one name or one listing file.
struct Sharer {
    std::uint64_t area;
    std::string shown;     // the name, or the stored listing path
    std::string host = {}; // the listing's host path
};
using Sharers = std::unordered_map<std::string, std::vector<Sharer>>;

class BoardChecker {
public:
    BoardChecker(const CodePages& pages, const DriveMap& drives, GroupFile groups, CheckOptions options)
        : m_pages(pages), m_paths(drives, pages.oemCharacters()), m_groups(std::move(groups)), m_options(options),
          m_oem(pages)
    {
    }

    void checkPartialRecord(const std::string& path, std::uint64_t bytes, std::uint64_t wholeRecords)
    {
        if (bytes > 0)
            add(0, CheckCode::PartialRecord, texts::partialRecord(path, bytes, wholeRecords));
    }

    void checkArea(std::uint64_t area, const AreaDefinition& record)
    {
        const std::string listing = record.listingPath();
        const std::string files = record.filesPath();
        if (isEmptyDefinition(record)) {
            // A deleted area whose paths stayed behind, or an area whose
            // name was wiped: the BBS does not see it.
            if (!listing.empty() || !files.empty())
                add(area, CheckCode::NameEmpty, texts::nameEmpty(shown(listing), shown(files)));
            return;
        }
        m_byName[asciiCapitals(record.name())].push_back({area, shown(areaDisplayName(record, m_pages))});
        const auto listingHost = listing.empty() ? std::nullopt : checkListing(area, listing);
        const auto filesHost = files.empty() ? std::nullopt : checkFilesPath(area, files);
        if (m_options.files && listingHost && filesHost && isDirectory(*filesHost))
            checkFiles(area, listing, *listingHost, files, *filesHost);
        checkGroups(area, record);
        if (record.dateFormat() > kMaxDateFormat)
            add(area, CheckCode::DateFormat, texts::dateFormatUnknown(record.dateFormat()));
    }

    // Once every area is seen: the names and listings that areas share.
    std::vector<Finding> finish()
    {
        checkPartialRecord(m_groups.path, m_groups.partialBytes, m_groups.records);
        reportSharers(m_byName, CheckCode::NameDuplicate);
        reportSharers(m_byListing, CheckCode::ListingShared);
        std::stable_sort(m_findings.begin(), m_findings.end(), [](const Finding& a, const Finding& b) {
            if (a.area != b.area)
                return a.area < b.area;
            return checkCodeName(a.code) < checkCodeName(b.code);
        });
        return std::move(m_findings);
    }

private:
    void add(std::uint64_t area, CheckCode code, std::string text)
    {
        m_findings.push_back({area, code, std::move(text)});
    }

    // Stored bytes as list shows them.
    std::string shown(std::string_view ansi) const { return m_pages.ansiToUtf8(ansi); }

    // The host path of a stored one, or nothing when the resolver finds
    // none: that is the one finding of the path.
    std::optional<std::string> hostPath(std::uint64_t area, std::string_view field, const std::string& stored)
    {
        ResolvedPath resolved = m_paths.resolve(stored);
        if (resolved.ok())
            return std::move(resolved.path);
        const CheckCode code =
            resolved.problem == PathProblem::DriveUnmapped ? CheckCode::DriveUnmapped : CheckCode::NameAmbiguous;
        add(area, code, texts::pathUnresolved(field, shown(stored), resolved.reason));
        return std::nullopt;
    }

    // The listing's host path when the index build could read it.
    std::optional<std::string> checkListing(std::uint64_t area, const std::string& stored)
    {
        const auto host = hostPath(area, texts::kListingPathField, stored);
        if (!host)
            return std::nullopt;
        // Opened as the index build opens it, for reading with writers
        // denied: one that another program holds open for writing (a user
        // uploading) adds nothing to the index. An open file is a regular
        // one and gives its identity, so a listing that is there costs no
        // look at its path; only one that does not open is looked at to tell
        // why.
        std::optional<FileStamp> identity;
        bool readable = false;
        if (auto file = SharedFile::open(*host, FileAccess::Read, FileShare::DenyWrite)) {
            if (auto stamp = file->stamp())
                identity = *stamp;
            (void)file->close();
            readable = true;
        } else if (const std::string_view why = whyNoListing(*host); !why.empty()) {
            add(area, CheckCode::ListingMissing, texts::listingNotFound(shown(stored), *host, why));
        } else {
            add(area, CheckCode::ListingUnreadable, texts::listingNotOpened(shown(stored), *host, file.message()));
            if (auto stamp = fileStampAt(*host))
                identity = *stamp;
        }
        // One file under two spellings (a link, two drives mapped to one
        // folder) is one listing; a missing one is known by its path.
        const std::string key = identity
                                    ? "file " + std::to_string(identity->volume) + ":" + std::to_string(identity->file)
                                    : "path " + *host;
        m_byListing[key].push_back({area, shown(stored), *host});
        return readable ? host : std::nullopt;
    }

    // The files path's host path when it names a folder or a file.
    std::optional<std::string> checkFilesPath(std::uint64_t area, const std::string& stored)
    {
        const auto host = hostPath(area, texts::kFilesPathField, stored);
        if (!host)
            return std::nullopt;
        if (const std::string_view why = whyNoFilesPath(*host); !why.empty()) {
            add(area, CheckCode::FilesPathMissing, texts::filesPathNotFound(shown(stored), *host, why));
            return std::nullopt;
        }
        return host;
    }

    // The listing read line by line as the index build reads it, against
    // the folder's names; the listing is not held, the folder's names are.
    void checkFiles(std::uint64_t area, const std::string& listingStored, const std::string& listingHost,
                    const std::string& filesStored, const std::string& filesHost)
    {
        FolderFiles files;
        if (!listFolderFiles(filesHost, m_oem, files))
            return; // a folder that cannot be listed whole tells nothing of its files
        // Not files of the area: the description files, and the listing
        // where it lies in the folder (whatever it is called there).
        for (const char* description : {"FILES.BBS", "DESCRIPT.ION"}) {
            if (const auto found = files.find(description); found != files.end())
                found->second.named = true;
        }
        const std::string listingName = hostNameOf(fileSystemPath(listingHost).filename());
        const auto listingKey = m_oem.exact(listingName);
        if (const auto found = listingKey ? files.find(asciiCapitals(*listingKey)) : files.end();
            found != files.end()) {
            auto inFolder = fileStampAt(found->second.path);
            auto listing = fileStampAt(listingHost);
            found->second.named = found->second.named || (inFolder && listing && *inFolder == *listing);
        }
        if (!m_reader.open(listingHost))
            return; // the listing's own finding tells why
        const std::string shownFiles = shown(filesStored);
        for (std::string_view head; m_reader.nextLine(head);) {
            IndexName name{};
            const std::size_t length = listingEntryName(head, name);
            if (length == 0)
                continue;
            const std::string oemName(name.data(), length);
            if (const auto found = files.find(oemName); found != files.end())
                found->second.named = true;
            else
                add(area, CheckCode::FileMissing,
                    texts::fileNotInFolder(shown(m_pages.oemToAnsi(oemName)), shownFiles, filesHost));
        }
        m_reader.close();
        std::vector<const FolderFile*> unnamed;
        for (const auto& [key, file] : files) {
            if (!file.named)
                unnamed.push_back(&file);
        }
        std::sort(unnamed.begin(), unnamed.end(), [](const FolderFile* a, const FolderFile* b) {
            const std::string ca = asciiCapitals(a->host);
            const std::string cb = asciiCapitals(b->host);
            return ca != cb ? ca < cb : a->host < b->host;
        });
        const std::string shownListing = shown(listingStored);
        for (const FolderFile* file : unnamed)
            add(area, CheckCode::FileUnlisted, texts::fileNotListed(file->host, shownFiles, shownListing));
    }

    void checkGroups(std::uint64_t area, const AreaDefinition& record)
    {
        for (std::size_t slot = 0; slot < kAreaGroupSlots; ++slot) {
            const int group = record.group(slot);
            bool named = false; // by an earlier slot: one finding a group
            for (std::size_t earlier = 0; earlier < slot; ++earlier)
                named = named || record.group(earlier) == group;
            if (group == 0 || named)
                continue;
            if (!m_groups.unreadable.empty())
                add(area, CheckCode::GroupUndefined, texts::groupUnknown(group, m_groups.unreadable));
            else if (static_cast<std::uint64_t>(group) > m_groups.records)
                add(area, CheckCode::GroupUndefined, texts::groupUndefined(group, m_groups.records));
            else if (m_groups.emptyRecords[static_cast<std::size_t>(group - 1)])
                add(area, CheckCode::GroupUndefined, texts::groupEmpty(group));
        }
    }

    void reportSharers(const Sharers& sharers, CheckCode code)
    {
        for (const auto& [key, areas] : sharers) {
            if (areas.size() < 2)
                continue;
            for (const Sharer& sharer : areas) {
                texts::SharingAreas others{areas.size() - 1, {}};
                for (std::size_t i = 0; i < areas.size() && others.first.size() < texts::kSharersNamed; ++i) {
                    if (areas[i].area != sharer.area)
                        others.first.push_back(areas[i].area);
                }
                add(sharer.area, code,
                    code == CheckCode::NameDuplicate ? texts::nameShared(sharer.shown, others)
                                                     : texts::listingShared(sharer.shown, sharer.host, others));
            }
        }
    }

    const CodePages& m_pages;
    PathResolver m_paths; // each folder is listed once in a check
    GroupFile m_groups;
    CheckOptions m_options;
    OemHostNames m_oem;
    ListingReader m_reader; // its buffer kept from listing to listing
    std::vector<Finding> m_findings;
    Sharers m_byName;    // by the name in ASCII capitals
    Sharers m_byListing; // by the listing file
};

} // namespace

std::string_view checkCodeName(CheckCode code)
{
    return factsOf(code).name;
}

FindingLevel checkCodeLevel(CheckCode code)
{
    return factsOf(code).level;
}

std::string_view findingLevelName(FindingLevel level)
{
    return level == FindingLevel::Error ? "error" : "warning";
}

Result<std::vector<Finding>> checkBoard(std::string_view systemDir, const CodePages& pages, const DriveMap& drives,
                                        CheckOptions options)
{
    auto areas = AreaFile::open(areaFilePath(systemDir), AreaFileUse::Load);
    if (!areas)
        return areas.status();
    // The file is held against writers from here on: its length stays.
    auto stamp = areas->stamp();
    if (!stamp)
        return stamp.status();
    BoardChecker checker(pages, drives, lookAtGroupFile(systemDir), options);
    checker.checkPartialRecord(areas->path(), stamp->length % kAreaRecordSize, stamp->length / kAreaRecordSize);
    std::uint64_t area = 0;
    for (;;) {
        auto window = areas->nextRecords();
        if (!window)
            return window.status();
        if (window->empty())
            break;
        for (const AreaDefinition& record : *window)
            checker.checkArea(++area, record);
    }
    (void)areas->close();
    return checker.finish();
}

} // namespace quarvel
