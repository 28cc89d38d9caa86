/*
 * Composes the user messages that carry numbers, names, paths or reasons. Apart from versionLine,
 * which is joined by hand, and tr, which only looks a text up, the public functions have a
 * template translated first and filled afterwards, so a translation may put the placeholders in
 * another order. The helpers split the work: tx looks up a text without a plural, counted makes a
 * phrase of number and noun, and numberRuns with its two callers lists record numbers for
 * importChanges. The code keeps no state; the language is whatever translator is installed at the
 * time of the call.
 */
#include "res/Texts.h"

#include <cstddef>

namespace quarvel::texts {

namespace {

// Each text is a template in the user's language; the numbers, names and
// reasons are filled in after it has been translated.
std::string tx(const char* text)
{
    // No count is passed, so translated gets its default of -1 and no plural form is asked for. A
    // text marked with QT_TRANSLATE_N_NOOP has to go through translated with a count instead.
    return translated("Texts", text);
}

// The count that picks a plural form; past the int's range every language
// uses its form for many.
int pluralCount(std::uint64_t n)
{
    // The translator takes an int. A plain cast of 3,000,000,000 would come out negative and could
    // be taken for the -1 that means no count; the cap makes it 2,147,483,647.
    return n > 0x7fffffff ? 0x7fffffff : static_cast<int>(n);
}

// Ungrouped, for totals and positions: 9874 stays "9874", where counted would give "9,874".
std::string number(std::uint64_t n)
{
    return std::to_string(n);
}

// "1 file", "4,870,211 files": one and many are the English forms, which
// a translation gives as many plural forms as its language has.
std::string counted(std::uint64_t n, const char* one, const char* many)
{
    // The singular is a text of its own, looked up without a count; every other number, 0
    // included, takes the plural text, so 0 gives "0 files". Only the choice of form uses the
    // capped count: the number shown is the full n.
    return filled(n == 1 ? translated("Texts", one) : translated("Texts", many, pluralCount(n)), {grouped(n)});
}

std::string programName()
{
    return std::string(kProgramName);
}

} // namespace

// Pass whole literals only. The view's length is dropped on the way to the lookup, so a view cut
// from a longer string would be looked up with everything up to the NUL.
std::string tr(std::string_view text)
{
    // The constants of the header end in a NUL: they are literals.
    return translated("Texts", text.data());
}

std::string areaEditorTitle()
{
    // filled receives views of the temporary strings made here. They live until the end of the
    // full expression, and filled has copied them into its result by then.
    return filled(tx(QT_TRANSLATE_NOOP("Texts", "%1: File Areas")), {programName()});
}

std::string sortingTitle()
{
    return filled(tx(QT_TRANSLATE_NOOP("Texts", "%1 is sorting...")), {programName()});
}

std::string aboutTitle()
{
    return filled(tx(QT_TRANSLATE_NOOP("Texts", "About %1")), {programName()});
}

std::string aboutHeading()
{
    return filled(tx(QT_TRANSLATE_NOOP("Texts", "%1 Version %2")), {programName(), kProgramVersion});
}

std::string versionLine(std::string_view program, std::string_view buildVersion)
{
    // No lookup takes place, so this line reads the same whatever translator is installed.
    return std::string(program) + " " + std::string(buildVersion) + " (" + programName() + " " +
           std::string(kProgramVersion) + " file formats)";
}

std::string groupRecordsBeyondNumbers(std::uint64_t count)
{
    // The inner phrase is finished first and then takes the place of %1 as a whole: a count of 3
    // gives "(3 more records in FGROUPS.VK cannot be chosen: ...)".
    return filled(tx(QT_TRANSLATE_NOOP("Texts", "(%1 in FGROUPS.VK cannot be chosen: group numbers end at 255)")),
                  {counted(count, QT_TRANSLATE_NOOP("Texts", "%1 more record"),
                           QT_TRANSLATE_N_NOOP("Texts", "%1 more records"))});
}

std::string stringNotFound(std::string_view text)
{
    // The text is put in as it was typed. filled does not scan what it inserts, so a "%1" in the
    // search string is shown and not replaced.
    return filled(tx(QT_TRANSLATE_NOOP("Texts", "Could not find the string '%1'.")), {text});
}

std::string areasRemoved(int count)
{
    // One template serves all counts, and the count passed to translated lets a translation choose
    // its form. It must not be negative, since -1 stands for no count.
    return filled(translated("Texts", QT_TRANSLATE_N_NOOP("Texts", "Removed %1 areas from the list."), count),
                  {std::to_string(count)});
}

std::string todaysStardate(std::string_view stardate)
{
    return filled(tx(QT_TRANSLATE_NOOP("Texts", "Today's stardate is %1")), {stardate});
}

std::string numberRefused(std::string_view box, long minimum, long maximum)
{
    return filled(tx(QT_TRANSLATE_NOOP("Texts", "Please enter a whole number from %1 to %2 in the box \"%3\".")),
                  {std::to_string(minimum), std::to_string(maximum), box});
}

std::string textTooLong(std::string_view box, long maximumLength)
{
    // The plural form follows the limit, not the length of what was entered. The limit is cast to
    // int without pluralCount's cap, so it has to fit one.
    return filled(translated("Texts",
                             QT_TRANSLATE_N_NOOP("Texts", "Please enter no more than %1 characters in the box \"%2\"."),
                             static_cast<int>(maximumLength)),
                  {std::to_string(maximumLength), box});
}

std::string notEnoughMemoryForAreas(std::uint64_t count)
{
    return filled(tx(QT_TRANSLATE_NOOP("Texts", "Not enough memory for %1 areas")), {number(count)});
}

std::string indexBuilt(std::uint64_t files, std::uint64_t areas, std::uint64_t listingsNotFound,
                       std::uint64_t listingsNotOpened, std::uint64_t areasWithoutListing)
{
    std::string line =
        filled(tx(QT_TRANSLATE_NOOP("Texts", "Index built: %1 in %2")),
               {counted(files, QT_TRANSLATE_NOOP("Texts", "%1 file"), QT_TRANSLATE_N_NOOP("Texts", "%1 files")),
                counted(areas, QT_TRANSLATE_NOOP("Texts", "%1 area"), QT_TRANSLATE_N_NOOP("Texts", "%1 areas"))});
    // Collects both kinds of listing trouble, so that they share one parenthesis. With 126 not
    // found and 2 not opened it becomes "126 listings not found, 2 not opened".
    std::string unlisted;
    if (listingsNotFound > 0)
        unlisted = counted(listingsNotFound, QT_TRANSLATE_NOOP("Texts", "%1 listing not found"),
                           QT_TRANSLATE_N_NOOP("Texts", "%1 listings not found"));
    // The short form leans on the noun already given by the listings not found. When there are
    // none of those, the phrase has to name the listings itself: "2 listings not opened".
    if (listingsNotOpened > 0)
        unlisted += unlisted.empty()
                        ? counted(listingsNotOpened, QT_TRANSLATE_NOOP("Texts", "%1 listing not opened"),
                                  QT_TRANSLATE_N_NOOP("Texts", "%1 listings not opened"))
                        : filled(tx(QT_TRANSLATE_NOOP("Texts", ", %1 not opened")), {grouped(listingsNotOpened)});
    // Skipped when both counts are 0, so the pointer to quarvel-cli check appears only when there
    // are listings to look up there.
    if (!unlisted.empty())
        line += filled(tx(QT_TRANSLATE_NOOP("Texts", "; %1 (quarvel-cli check lists them)")), {unlisted});
    // Added after the parenthesis is closed, because that hint speaks of the listings counted
    // before it and not of areas without one.
    if (areasWithoutListing > 0)
        line += counted(areasWithoutListing, QT_TRANSLATE_NOOP("Texts", "; %1 area without a listing"),
                        QT_TRANSLATE_N_NOOP("Texts", "; %1 areas without a listing"));
    return line;
}

std::string tooManyAreasToIndex(std::string_view path, std::uint64_t count, std::uint64_t most)
{
    return filled(tx(QT_TRANSLATE_NOOP("Texts", "Cannot index %1: it holds %2 areas, more than %3 can be numbered")),
                  {path, number(count), number(most)});
}

std::string indexUnchanged(std::string_view reason, bool hadIndex)
{
    // The reason is followed directly by a semicolon, so it should come without a full stop. Each
    // case is a whole template, which leaves a translation free to word the two differently.
    return filled(hadIndex ? tx(QT_TRANSLATE_NOOP("Texts", "%1; FILESIDX.VK has not been changed"))
                           : tx(QT_TRANSLATE_NOOP("Texts", "%1; no FILESIDX.VK has been made")),
                  {reason});
}

std::string areaFileHeldAgainstReplace(std::string_view path)
{
    // Ends without a full stop, so that it can be the reason given to areasNotSaved, whose
    // template adds one.
    return filled(
        tx(QT_TRANSLATE_NOOP(
            "Texts", "Cannot replace %1: the file is in use by another program (the BBS), which holds it open and "
                     "does not let it be replaced. Save writes the whole file anew and can put it in place only "
                     "once that program lets go of the file: close the BBS (or take its nodes down), then save "
                     "again. Edit Current and the Global Area Editor write in place and work meanwhile")),
        {path});
}

std::string noAreaChanged(std::string_view reason)
{
    // The template puts the full stop after the reason; a reason that brings its own would show
    // two.
    return filled(tx(QT_TRANSLATE_NOOP("Texts", "%1.\n\nNo area was changed; QUARVEL.PRO has not been changed.")),
                  {reason});
}

std::string noVersionsKept(std::string_view systemDir)
{
    return filled(
        tx(QT_TRANSLATE_NOOP("Texts", "No previous version of QUARVEL.PRO is kept in %1. Each Save, Edit Current, "
                                      "Global pass and Import keeps the file it replaces as QUARVEL.P01 unless the "
                                      "number of versions kept is 0.")),
        {systemDir});
}

std::string versionNotRestored(std::string_view reason)
{
    // Here the reason comes last and nothing follows it, so the message ends just as the reason
    // does.
    return filled(tx(QT_TRANSLATE_NOOP("Texts", "The version was not restored, and QUARVEL.PRO is as it was: %1")),
                  {reason});
}

std::string versionRestored(std::string_view version, std::uint64_t records)
{
    return filled(tx(QT_TRANSLATE_NOOP("Texts", "%1 restored: QUARVEL.PRO holds %2")),
                  {version, counted(records, QT_TRANSLATE_NOOP("Texts", "%1 record"),
                                    QT_TRANSLATE_N_NOOP("Texts", "%1 records"))});
}

std::string versionNotKept(std::string_view reason)
{
    return filled(tx(QT_TRANSLATE_NOOP("Texts", "The file as it was could not be kept as QUARVEL.P01 first (%1)")),
                  {reason});
}

std::string selectedRowBeyondEnd(std::string_view path, std::uint64_t records, int row)
{
    // row counts from 0 and the message from 1: row 4 is shown as row 5.
    return filled(
        tx(QT_TRANSLATE_NOOP("Texts",
                             "%1 holds %2 areas, but row %3 is selected: another program has shortened it since it was "
                             "loaded. Reload the areas and try again")),
        {path, number(records), std::to_string(row + 1)});
}

std::string areasNotSaved(std::string_view reason)
{
    return filled(tx(QT_TRANSLATE_NOOP("Texts", "%1.\n\nThe areas were not saved; QUARVEL.PRO has not been changed.")),
                  {reason});
}

std::string recordBeyondEnd(std::uint64_t recordIndex, std::uint64_t recordCount)
{
    // holds is still a template at this point, with its %1 unfilled. It has a singular of its own
    // because the verb phrase is translated together with the number.
    const std::string holds = recordCount == 1
                                  ? tx(QT_TRANSLATE_NOOP("Texts", "QUARVEL.PRO holds %1 area now"))
                                  : translated("Texts", QT_TRANSLATE_N_NOOP("Texts", "QUARVEL.PRO holds %1 areas now"),
                                               pluralCount(recordCount));
    // holds must be filled before it is inserted, since filled does not look for placeholders in
    // its arguments and its %1 would be shown as it stands. With 100 records and recordIndex 119
    // the text begins "QUARVEL.PRO holds 100 areas now, and this row stands for area 120".
    return filled(
        tx(QT_TRANSLATE_NOOP("Texts",
                             "%1, and this row stands for area %2: another program has shortened the file since it was "
                             "loaded. Nothing has been read or written.\n\nChoose Reload to load the areas again.")),
        {filled(holds, {number(recordCount)}), number(recordIndex + 1)});
}

namespace {

// "5, 17, 40-42", runs of numbers as ranges; after kMostRuns runs, "...".
std::string numberRuns(const std::vector<std::uint64_t>& numbers)
{
    // Counts runs, not numbers: a single run of thousands still prints in full as first and last.
    constexpr std::size_t kMostRuns = 30;
    std::string text;
    std::size_t runs = 0;
    // Each round handles one run. For 5, 17, 40, 41, 42 the rounds start at i = 0, 1 and 2, and
    // the last one ends at index 4. The numbers should ascend without repeats; a repeated number
    // does not continue a run and would be listed again.
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t last = i;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1)
            ++last;
        // Tested once a further run is known to exist, so exactly 30 runs print without dots and
        // the 31st is replaced by them.
        if (runs == kMostRuns) {
            text += ", ...";
            break;
        }
        text += (runs ? ", " : "") + std::to_string(numbers[i]);
        if (last > i)
            text += "-" + std::to_string(numbers[last]);
        ++runs;
        // Goes to the first number after the run, which is why the loop header has no step of its
        // own.
        i = last + 1;
    }
    return text;
}

// "none changed", "3 changed (5, 17, 40)": none and some are the templates
// of the one kind of change.
std::string countedNumbers(const char* none, const char* some, const std::vector<std::uint64_t>& numbers)
{
    // An empty list gets its own text without placeholders; otherwise the other template would end
    // in empty parentheses.
    if (numbers.empty())
        return translated("Texts", none);
    const auto n = numbers.size();
    return filled(translated("Texts", some, pluralCount(n)), {grouped(n), numberRuns(numbers)});
}

// The numbers first to last, one run; none when last < first.
std::string countedRange(const char* none, const char* some, std::uint64_t first, std::uint64_t last)
{
    // Must come before the subtraction below: the numbers are unsigned, and an empty range such as
    // 123 to 120 would wrap to a huge count.
    if (last < first)
        return translated("Texts", none);
    // Record numbers go ungrouped: their list is separated by commas.
    const std::string range =
        first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
    // Both ends belong to the range: 121 to 122 makes 2, shown as "121-122".
    const auto n = last - first + 1;
    return filled(translated("Texts", some, pluralCount(n)), {grouped(n), range});
}

} // namespace

std::string importRefused(std::string_view file, std::string_view problems)
{
    return filled(tx(QT_TRANSLATE_NOOP("Texts", "%1 was not imported, and nothing has been changed:\n%2")),
                  {file, problems});
}

std::string areasNotImported(std::string_view reason)
{
    return filled(tx(QT_TRANSLATE_NOOP("Texts", "The areas were not imported, and QUARVEL.PRO is as it was: %1")),
                  {reason});
}

// before and after are record counts, while changed holds record numbers as the user sees them.
// The sentence is joined from separately translated pieces in a fixed order: totals, changed,
// added, removed, then the partial record.
std::string importChanges(std::uint64_t before, std::uint64_t after, const std::vector<std::uint64_t>& changed,
                          bool partialTailChanged, bool done)
{
    const std::string records =
        counted(after, QT_TRANSLATE_NOOP("Texts", "%1 record"), QT_TRANSLATE_N_NOOP("Texts", "%1 records"));
    // done chooses between two whole sentences, as the tense of the verb changes along with
    // "before" and "now".
    std::string text = filled(done ? tx(QT_TRANSLATE_NOOP("Texts", "QUARVEL.PRO now holds %1 (%2 before): "))
                                   : tx(QT_TRANSLATE_NOOP("Texts", "QUARVEL.PRO would hold %1 (%2 now): ")),
                              {records, grouped(before)});
    text += countedNumbers(QT_TRANSLATE_NOOP("Texts", "none changed"), QT_TRANSLATE_N_NOOP("Texts", "%1 changed (%2)"),
                           changed) +
            ", ";
    // Records are added and removed at the end, so the counts alone give the ranges. From 120 to
    // 122 this call gets 121 to 122, and the one for removals gets 123 to 120, which is none. At
    // most one of the two can hold anything.
    text += countedRange(QT_TRANSLATE_NOOP("Texts", "none added"), QT_TRANSLATE_N_NOOP("Texts", "%1 added (%2)"),
                         before + 1, after) +
            ", ";
    text += countedRange(QT_TRANSLATE_NOOP("Texts", "none removed"), QT_TRANSLATE_N_NOOP("Texts", "%1 removed (%2)"),
                         after + 1, before);
    // Mentioned only when it changed, since such a tail is not among the numbered records above.
    if (partialTailChanged)
        text += done ? tx(QT_TRANSLATE_NOOP("Texts", "; the partial record at its end has changed"))
                     : tx(QT_TRANSLATE_NOOP("Texts", "; the partial record at its end would change"));
    return text + ".";
}

std::string areasNotExported(std::string_view reason)
{
    return filled(tx(QT_TRANSLATE_NOOP("Texts", "The areas were not exported: %1")), {reason});
}

std::string exportOverBoardFile(std::string_view path, std::string_view boardFile)
{
    // Begins in lower case and has no full stop, so it fits after the colon of areasNotExported.
    return filled(
        tx(QT_TRANSLATE_NOOP("Texts", "cannot export to %1: it is the board's %2; export to a file of its own")),
        {path, boardFile});
}

std::string areasExported(std::uint64_t records, std::string_view file)
{
    // Number and noun go in as one phrase, so the sentence around them needs no plural forms: 3
    // records give "3 records exported to" and the file.
    return filled(
        tx(QT_TRANSLATE_NOOP("Texts", "%1 exported to %2")),
        {counted(records, QT_TRANSLATE_NOOP("Texts", "%1 record"), QT_TRANSLATE_N_NOOP("Texts", "%1 records")), file});
}

std::string areasImported(std::uint64_t records, std::string_view file)
{
    return filled(
        tx(QT_TRANSLATE_NOOP("Texts", "%1 imported from %2")),
        {counted(records, QT_TRANSLATE_NOOP("Texts", "%1 record"), QT_TRANSLATE_N_NOOP("Texts", "%1 records")), file});
}

std::string listingOutsideDriveMap(std::string_view file)
{
    return filled(
        tx(QT_TRANSLATE_NOOP(
            "Texts", "The BBS cannot reach %1: it lies under no folder of the drive map (QUARVEL_DRIVES, or Drives "
                     "in the [Paths] section of Quarvel.ini), so it has no DOS path.\n\nThe listing path is as it "
                     "was.")),
        {file});
}

std::string folderNotAFolder(std::string_view folder)
{
    return filled(tx(QT_TRANSLATE_NOOP("Texts", "No area was added: %1 is not a folder.")), {folder});
}

std::string folderOutsideDriveMap(std::string_view folder)
{
    // Closes by saying that no area was added, where listingOutsideDriveMap says that the path is
    // as it was; the explanation of the drive map is the same in both and should stay so.
    return filled(
        tx(QT_TRANSLATE_NOOP(
            "Texts", "The BBS cannot reach %1: it lies under no folder of the drive map (QUARVEL_DRIVES, or Drives "
                     "in the [Paths] section of Quarvel.ini), so it has no DOS path.\n\nNo area was added.")),
        {folder});
}

std::string folderAreasAdded(std::uint64_t areas, std::string_view folder, std::uint64_t withoutListing,
                             std::string_view listingName, std::uint64_t unnamed, std::uint64_t unreadable)
{
    // Whole sentences by count: a verb agrees with its number.
    const auto sentence = [](std::uint64_t n, const char* one, const char* many, std::string_view arg) {
        // %1 is the count and %2 the argument. A template without %2 may be given an empty
        // argument, as filled takes only what the template names.
        return filled(n == 1 ? tx(one) : translated("Texts", many, pluralCount(n)), {grouped(n), arg});
    };
    // This sentence is always present, so an addition that found nothing still reports "0 areas
    // added from" the folder. The later ones appear only for counts above 0, each on a new line.
    std::string text = sentence(areas, QT_TRANSLATE_NOOP("Texts", "%1 area added from %2."),
                                QT_TRANSLATE_N_NOOP("Texts", "%1 areas added from %2."), folder);
    if (withoutListing > 0)
        text += "\n" + sentence(withoutListing, QT_TRANSLATE_NOOP("Texts", "%1 folder without %2 left out."),
                                QT_TRANSLATE_N_NOOP("Texts", "%1 folders without %2 left out."), listingName);
    // Two causes share this one count, so the text names both and cannot tell which applied to a
    // given folder.
    if (unnamed > 0)
        text += "\n" + sentence(unnamed,
                                QT_TRANSLATE_NOOP("Texts", "%1 folder left out: a path longer than 79 characters, or "
                                                           "a character the OEM code page lacks."),
                                QT_TRANSLATE_N_NOOP("Texts", "%1 folders left out: a path longer than 79 characters, "
                                                             "or a character the OEM code page lacks."),
                                {});
    if (unreadable > 0)
        text += "\n" + sentence(unreadable, QT_TRANSLATE_NOOP("Texts", "%1 folder could not be read."),
                                QT_TRANSLATE_N_NOOP("Texts", "%1 folders could not be read."), {});
    return text;
}

std::string areaFileMissing(std::string_view systemDir)
{
    // The folder is quoted so that the user can compare it with the one VELKARAN should name.
    return filled(
        tx(QT_TRANSLATE_NOOP(
            "Texts", "QUARVEL.PRO does not exist in the folder \"%1\", so the list is empty.\n\nThat folder is the "
                     "BBS system directory named by VELKARAN (or the one chosen in the launcher while VELKARAN is "
                     "not set): check that it is the right one.")),
        {systemDir});
}

} // namespace quarvel::texts
