#include "res/Texts.h"

#include <cstddef>

namespace quarvel::texts {

namespace {

// 4870211 as "4,870,211".
std::string grouped(std::uint64_t n)
{
    std::string digits = std::to_string(n);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    return digits;
}

std::string counted(std::uint64_t n, std::string_view one, std::string_view many)
{
    return grouped(n) + " " + std::string(n == 1 ? one : many);
}

std::string programName()
{
    return std::string(kProgramName);
}

} // namespace

std::string areaEditorTitle()
{
    return programName() + ": File Areas";
}

std::string sortingTitle()
{
    return programName() + " is sorting...";
}

std::string aboutTitle()
{
    return "About " + programName();
}

std::string aboutHeading()
{
    return programName() + " Version " + std::string(kProgramVersion);
}

std::string versionLine(std::string_view program, std::string_view buildVersion)
{
    return std::string(program) + " " + std::string(buildVersion) + " (" + programName() + " " +
           std::string(kProgramVersion) + " file formats)";
}

std::string groupRecordsBeyondNumbers(std::uint64_t count)
{
    return "(" + counted(count, "more record", "more records") +
           " in FGROUPS.VK cannot be chosen: group numbers end at 255)";
}

std::string stringNotFound(std::string_view text)
{
    return "Could not find the string '" + std::string(text) + "'.";
}

std::string areasRemoved(int count)
{
    return "Removed " + std::to_string(count) + " areas from the list.";
}

std::string todaysStardate(std::string_view stardate)
{
    return "Today's stardate is " + std::string(stardate);
}

std::string numberRefused(std::string_view box, long minimum, long maximum)
{
    return "Please enter a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum) +
           " in the box \"" + std::string(box) + "\".";
}

std::string textTooLong(std::string_view box, long maximumLength)
{
    return "Please enter no more than " + std::to_string(maximumLength) + " characters in the box \"" +
           std::string(box) + "\".";
}

std::string notEnoughMemoryForAreas(std::uint64_t count)
{
    return "Not enough memory for " + std::to_string(count) + " areas";
}

std::string indexBuilt(std::uint64_t files, std::uint64_t areas, std::uint64_t listingsNotFound,
                       std::uint64_t listingsNotOpened, std::uint64_t areasWithoutListing)
{
    std::string line = "Index built: " + counted(files, "file", "files") + " in " + counted(areas, "area", "areas");
    std::string unlisted;
    if (listingsNotFound > 0)
        unlisted = counted(listingsNotFound, "listing", "listings") + " not found";
    if (listingsNotOpened > 0)
        unlisted += unlisted.empty() ? counted(listingsNotOpened, "listing", "listings") + " not opened"
                                     : ", " + grouped(listingsNotOpened) + " not opened";
    if (!unlisted.empty())
        line += "; " + unlisted + " (quarvel-cli check lists them)";
    if (areasWithoutListing > 0)
        line += "; " + counted(areasWithoutListing, "area", "areas") + " without a listing";
    return line;
}

std::string tooManyAreasToIndex(std::string_view path, std::uint64_t count, std::uint64_t most)
{
    return "Cannot index " + std::string(path) + ": it holds " + std::to_string(count) + " areas, more than " +
           std::to_string(most) + " can be numbered";
}

std::string indexUnchanged(std::string_view reason, bool hadIndex)
{
    return std::string(reason) + (hadIndex ? "; FILESIDX.VK has not been changed" : "; no FILESIDX.VK has been made");
}

std::string areaFileHeldAgainstReplace(std::string_view path)
{
    return "Cannot replace " + std::string(path) +
           ": the file is in use by another program (the BBS), which holds it open and does not let it be "
           "replaced. Save writes the whole file anew and can put it in place only once that program lets go of "
           "the file: close the BBS (or take its nodes down), then save again. Edit Current and the Global Area "
           "Editor write in place and work meanwhile";
}

std::string noAreaChanged(std::string_view reason)
{
    return std::string(reason) + ".\n\nNo area was changed; QUARVEL.PRO has not been changed.";
}

std::string noVersionsKept(std::string_view systemDir)
{
    return "No previous version of QUARVEL.PRO is kept in " + std::string(systemDir) +
           ". Each Save, Edit Current, Global pass and Import keeps the file it replaces as QUARVEL.P01 unless "
           "the number of versions kept is 0.";
}

std::string versionNotRestored(std::string_view reason)
{
    return "The version was not restored, and QUARVEL.PRO is as it was: " + std::string(reason);
}

std::string versionRestored(std::string_view version, std::uint64_t records)
{
    return std::string(version) + " restored: QUARVEL.PRO holds " + counted(records, "record", "records");
}

std::string versionNotKept(std::string_view reason)
{
    return "The file as it was could not be kept as QUARVEL.P01 first (" + std::string(reason) + ")";
}

std::string selectedRowBeyondEnd(std::string_view path, std::uint64_t records, int row)
{
    return std::string(path) + " holds " + std::to_string(records) + " areas, but row " + std::to_string(row + 1) +
           " is selected: another program has shortened it since it was loaded. Reload the areas and try again";
}

std::string areasNotSaved(std::string_view reason)
{
    return std::string(reason) + ".\n\nThe areas were not saved; QUARVEL.PRO has not been changed.";
}

std::string recordBeyondEnd(std::uint64_t recordIndex, std::uint64_t recordCount)
{
    return "QUARVEL.PRO holds " + std::to_string(recordCount) + (recordCount == 1 ? " area" : " areas") +
           " now, and this row stands for area " + std::to_string(recordIndex + 1) +
           ": another program has shortened the file since it was loaded. Nothing has been read or written.\n\n"
           "Choose Reload to load the areas again.";
}

namespace {

// "5, 17, 40-42", runs of numbers as ranges; after kMostRuns runs, "...".
std::string numberRuns(const std::vector<std::uint64_t>& numbers)
{
    constexpr std::size_t kMostRuns = 30;
    std::string text;
    std::size_t runs = 0;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t last = i;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1)
            ++last;
        if (runs == kMostRuns) {
            text += ", ...";
            break;
        }
        text += (runs ? ", " : "") + std::to_string(numbers[i]);
        if (last > i)
            text += "-" + std::to_string(numbers[last]);
        ++runs;
        i = last + 1;
    }
    return text;
}

std::string countedNumbers(std::string_view what, const std::vector<std::uint64_t>& numbers)
{
    if (numbers.empty())
        return "none " + std::string(what);
    return grouped(numbers.size()) + " " + std::string(what) + " (" + numberRuns(numbers) + ")";
}

// The numbers first to last, one run; none when last < first.
std::string countedRange(std::string_view what, std::uint64_t first, std::uint64_t last)
{
    if (last < first)
        return "none " + std::string(what);
    // Record numbers go ungrouped: their list is separated by commas.
    const std::string range =
        first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
    return grouped(last - first + 1) + " " + std::string(what) + " (" + range + ")";
}

} // namespace

std::string importRefused(std::string_view file, std::string_view problems)
{
    return std::string(file) + " was not imported, and nothing has been changed:\n" + std::string(problems);
}

std::string areasNotImported(std::string_view reason)
{
    return "The areas were not imported, and QUARVEL.PRO is as it was: " + std::string(reason);
}

std::string importChanges(std::uint64_t before, std::uint64_t after, const std::vector<std::uint64_t>& changed,
                          bool partialTailChanged, bool done)
{
    std::string text =
        done ? "QUARVEL.PRO now holds " + counted(after, "record", "records") + " (" + grouped(before) + " before): "
             : "QUARVEL.PRO would hold " + counted(after, "record", "records") + " (" + grouped(before) + " now): ";
    text += countedNumbers("changed", changed) + ", ";
    text += countedRange("added", before + 1, after) + ", ";
    text += countedRange("removed", after + 1, before);
    if (partialTailChanged)
        text += done ? "; the partial record at its end has changed" : "; the partial record at its end would change";
    return text + ".";
}

std::string areasNotExported(std::string_view reason)
{
    return "The areas were not exported: " + std::string(reason);
}

std::string exportOverBoardFile(std::string_view path, std::string_view boardFile)
{
    return "cannot export to " + std::string(path) + ": it is the board's " + std::string(boardFile) +
           "; export to a file of its own";
}

std::string areasExported(std::uint64_t records, std::string_view file)
{
    return counted(records, "record", "records") + " exported to " + std::string(file);
}

std::string areasImported(std::uint64_t records, std::string_view file)
{
    return counted(records, "record", "records") + " imported from " + std::string(file);
}

std::string listingOutsideDriveMap(std::string_view file)
{
    return "The BBS cannot reach " + std::string(file) +
           ": it lies under no folder of the drive map (QUARVEL_DRIVES, or Drives in the [Paths] section of "
           "Quarvel.ini), so it has no DOS path.\n\nThe listing path is as it was.";
}

std::string areaFileMissing(std::string_view systemDir)
{
    return "QUARVEL.PRO does not exist in the folder \"" + std::string(systemDir) +
           "\", so the list is empty.\n\nThat folder is the BBS system directory named by VELKARAN (or the one "
           "chosen in the launcher while VELKARAN is not set): check that it is the right one.";
}

} // namespace quarvel::texts
