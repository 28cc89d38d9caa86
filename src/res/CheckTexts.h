#pragma once
// The texts of the findings of quarvel-cli check, one function a kind. Paths
// and names come in UTF-8; a stored path is given as the record holds it
// (C:\BBS\FILES\AREA1.BBS), a host path as the resolver made it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::texts {

// The two paths of a record, as the findings name them.
inline constexpr std::string_view kListingPathField = "listing path";
inline constexpr std::string_view kFilesPathField = "files path";

// Why a host path is not what the record wants there.
inline constexpr std::string_view kPathDoesNotExist = "does not exist";
inline constexpr std::string_view kPathIsAFolder = "is a folder";
inline constexpr std::string_view kPathIsNoRegularFile = "is not a regular file";
inline constexpr std::string_view kPathCannotBeLookedAt = "cannot be looked at";

// "listing C:\FILES\A.BBS: /srv/dos/c/FILES/A.BBS does not exist"
std::string listingNotFound(std::string_view stored, std::string_view host, std::string_view why);
// A listing there that could not be opened for reading; reason names the file.
std::string listingNotOpened(std::string_view stored, std::string_view host, std::string_view reason);
// A path the resolver could not make a host path of; reason is its own
// ("drive E: is not mapped").
std::string pathUnresolved(std::string_view field, std::string_view stored, std::string_view reason);
std::string filesPathNotFound(std::string_view stored, std::string_view host, std::string_view why);
// "FOO.ZIP is named by the listing but is not in C:\FILES\A\: /srv/dos/c/FILES/A"
std::string fileNotInFolder(std::string_view name, std::string_view filesStored, std::string_view filesHost);
// "foo.zip in C:\FILES\A\ is not named by the listing C:\FILES\A\FILES.BBS"
std::string fileNotListed(std::string_view name, std::string_view filesStored, std::string_view listingStored);
// groupRecords: the whole records of FGROUPS.VK.
std::string groupUndefined(int group, std::uint64_t groupRecords);
// The group's record in FGROUPS.VK is an empty slot.
std::string groupEmpty(int group);
// FGROUPS.VK could not be read; reason names the file.
std::string groupUnknown(int group, std::string_view reason);
std::string dateFormatUnknown(int dateFormat);
// The paths a record without a name still holds; an empty one is not named.
std::string nameEmpty(std::string_view listingStored, std::string_view filesStored);
// The other areas that share a name or a listing with one: how many, and the
// first few of them by number. A finding names no more than that, so that
// 10,000 areas sharing one listing give 10,000 short lines, not 10,000 lists
// of 9,999 numbers.
inline constexpr std::size_t kSharersNamed = 3;
struct SharingAreas {
    std::uint64_t count = 0;
    std::vector<std::uint64_t> first; // at most kSharersNamed, in order
};
std::string nameShared(std::string_view name, const SharingAreas& others);
std::string listingShared(std::string_view stored, std::string_view host, const SharingAreas& others);
// path: the file; bytes: the length of the partial record at its end.
std::string partialRecord(std::string_view path, std::uint64_t bytes, std::uint64_t wholeRecords);

} // namespace quarvel::texts
