/*
 * Builds the sentences for the findings of quarvel-cli check by joining its arguments with fixed
 * words. Nothing here looks at a disk or tests a value: the caller has already decided that a
 * finding applies and passes in the paths, numbers and reasons. Two helpers keep the wording
 * alike, one for pairs of stored and host paths, the other for lists of areas sharing something.
 * The functions keep no state, so they can be called in any order.
 */
#include "res/CheckTexts.h"

namespace quarvel::texts {

namespace {

// Makes an owning string, because a std::string_view cannot be joined to a std::string with + in
// C++17.
std::string text(std::string_view view)
{
    return std::string(view);
}

// "area 7", "areas 7 and 12", "areas 7, 12 and 40"; past kSharersNamed of
// them, "9999 other areas, the first 2, 3 and 4".
std::string areaNumbers(const SharingAreas& others)
{
    std::string list;
    for (std::size_t i = 0; i < others.first.size(); ++i) {
        // The separator goes before every number but the first, and the last one gets " and ".
        // With 7, 12 and 40, i = 1 adds ", " and i = 2 adds " and "; with two numbers, i = 1 is
        // already the last.
        if (i > 0)
            list += i + 1 == others.first.size() ? " and " : ", ";
        list += std::to_string(others.first[i]);
    }
    // Compares with the numbers actually given, not with kSharersNamed, so a shorter list is also
    // introduced as "the first". A count of 9999 with 2, 3 and 4 takes this branch; a count of 3
    // with three numbers falls through to "areas ".
    if (others.count > others.first.size())
        return std::to_string(others.count) + " other areas, the first " + list;
    return (others.count == 1 ? "area " : "areas ") + list;
}

// "C:\FILES\A.BBS: /srv/dos/c/FILES/A.BBS", or the path once where the
// record holds a host path.
std::string storedAndHost(std::string_view stored, std::string_view host)
{
    return stored == host ? text(host) : text(stored) + ": " + text(host);
}

} // namespace

std::string listingNotFound(std::string_view stored, std::string_view host, std::string_view why)
{
    return "listing " + storedAndHost(stored, host) + " " + text(why);
}

std::string listingNotOpened(std::string_view stored, std::string_view host, std::string_view reason)
{
    return "listing " + storedAndHost(stored, host) + " is not opened by the index build: " + text(reason);
}

std::string pathUnresolved(std::string_view field, std::string_view stored, std::string_view reason)
{
    return text(field) + " " + text(stored) + ": " + text(reason);
}

std::string filesPathNotFound(std::string_view stored, std::string_view host, std::string_view why)
{
    return "files path " + storedAndHost(stored, host) + " " + text(why);
}

std::string fileNotInFolder(std::string_view name, std::string_view filesStored, std::string_view filesHost)
{
    return text(name) + " is named by the listing but is not in " + storedAndHost(filesStored, filesHost);
}

std::string fileNotListed(std::string_view name, std::string_view filesStored, std::string_view listingStored)
{
    return text(name) + " in " + text(filesStored) + " is not named by the listing " + text(listingStored);
}

std::string groupUndefined(int group, std::uint64_t groupRecords)
{
    return "group " + std::to_string(group) + " has no record in FGROUPS.VK, which holds " +
           std::to_string(groupRecords) + (groupRecords == 1 ? " group" : " groups");
}

std::string groupEmpty(int group)
{
    return "group " + std::to_string(group) + " has an empty record in FGROUPS.VK (its name's first byte is 0)";
}

std::string groupUnknown(int group, std::string_view reason)
{
    return "group " + std::to_string(group) + " cannot be looked up: " + text(reason);
}

std::string dateFormatUnknown(int dateFormat)
{
    return "date format " + std::to_string(dateFormat) + " is none of 0 (MM/DD/YY), 1 (DD/MM/YY) and 2 (YY/MM/DD)";
}

std::string nameEmpty(std::string_view listingStored, std::string_view filesStored)
{
    std::string paths;
    // Either path may be missing, but one must be there, as the sentence leads up to it. With
    // both, the second is joined by " and a "; with the files path alone, paths is still empty at
    // the second test and it starts with "a ".
    if (!listingStored.empty())
        paths = "a " + text(kListingPathField) + " " + text(listingStored);
    if (!filesStored.empty())
        paths += (paths.empty() ? "a " : " and a ") + text(kFilesPathField) + " " + text(filesStored);
    return "the area has no name but " + paths;
}

std::string nameShared(std::string_view name, const SharingAreas& others)
{
    return "the name \"" + text(name) + "\" is also the name of " + areaNumbers(others);
}

std::string listingShared(std::string_view stored, std::string_view host, const SharingAreas& others)
{
    return "listing " + storedAndHost(stored, host) + " is also the listing of " + areaNumbers(others);
}

std::string partialRecord(std::string_view path, std::uint64_t bytes, std::uint64_t wholeRecords)
{
    return text(path) + " ends in a partial record of " + std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes") +
           " after " + std::to_string(wholeRecords) + (wholeRecords == 1 ? " whole record" : " whole records") +
           "; it is not read";
}

} // namespace quarvel::texts
