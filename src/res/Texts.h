#pragma once
// The user texts that the string table does not number, in one place: the
// messages, lines and titles this program adds to the numbered ones. Texts
// are UTF-8.
#include "res/Translation.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel::texts {

// One of the texts below in the user's language (the desktop editor's; the
// English text in quarvel-cli).
std::string tr(std::string_view text);

// The program.

// The program's name: the caption of its message boxes
// (strings::kMessageCaption) and the start of its window titles.
inline constexpr std::string_view kProgramName = "Quarvel/95";
inline constexpr std::string_view kProgramVersion = "4.0r2";

std::string areaEditorTitle(); // the File Areas window
std::string sortingTitle();    // the sorted move's progress window
std::string aboutTitle();      // the About box
std::string aboutHeading();    // the About box's first line: the name and version
// The line of --version: the program, its release and the file formats it
// keeps, "quarvel-cli 1.0.0 (Quarvel/95 4.0r2 file formats)".
std::string versionLine(std::string_view program, std::string_view buildVersion);

// The launcher without its system directory, and the caption of that message.
inline constexpr std::string_view kVelkaranNotSet = QT_TRANSLATE_NOOP("Texts", "VELKARAN environment not set!");
inline constexpr std::string_view kVelkaranCaption = "Quarvel/32";
// The message's own button, which offers a folder chooser of that title in
// the variable's place.
inline constexpr std::string_view kChooseSystemDir = QT_TRANSLATE_NOOP("Texts", "Choose the system directory...");
inline constexpr std::string_view kSystemDirChooserTitle =
    QT_TRANSLATE_NOOP("Texts", "Choose the BBS system directory (the folder of QUARVEL.PRO)");

// The File Areas window's commands.

// Find Next found no row; text as typed (UTF-8).
std::string stringNotFound(std::string_view text);
// Pack All.
std::string areasRemoved(int count);
inline constexpr std::string_view kNoAreasRemoved = QT_TRANSLATE_NOOP("Texts", "No areas were removed from the list.");
// Today's Stardate; stardate as "2124059.25".
std::string todaysStardate(std::string_view stardate);

// The progress window's line for an empty definition (Load, Save).
inline constexpr std::string_view kEmptyAreaProgressText = QT_TRANSLATE_NOOP("Texts", "<empty area>");

// A refused box of the sheet or the Global Area Editor; box as its label
// names it.
std::string numberRefused(std::string_view box, long minimum, long maximum);
std::string textTooLong(std::string_view box, long maximumLength);

// The tips file.

// A tips file without a tip.
inline constexpr std::string_view kNoTipsInFile = QT_TRANSLATE_NOOP(
    "Texts", "The tips file holds no tips: each of its lines is empty, indented, or a comment (a line that begins with "
             "a semicolon).");

// Work on QUARVEL.PRO.

// Save after a Load that failed: the list does not hold the file's areas.
inline constexpr std::string_view kSaveWithoutLoad = QT_TRANSLATE_NOOP(
    "Texts",
    "The areas were not loaded from QUARVEL.PRO: it could not be read when the window opened or at the last "
    "Reload. Saving now would replace every area definition in it with this list, so nothing has been saved.\n\n"
    "Choose Reload to load the areas first.");

// A command that works on QUARVEL.PRO by record position, in the same state.
inline constexpr std::string_view kFileWorkWithoutLoad = QT_TRANSLATE_NOOP(
    "Texts", "The areas were not loaded from QUARVEL.PRO: it could not be read when the window opened or at the last "
             "Reload. The rows of the list do not stand for its records, so nothing has been changed.\n\n"
             "Choose Reload to load the areas first.");

// Save, when another program has written QUARVEL.PRO or replaced it since
// the rows were loaded or saved.
inline constexpr std::string_view kSaveAfterChange = QT_TRANSLATE_NOOP(
    "Texts",
    "QUARVEL.PRO has been changed by another program since the areas were loaded. Its records may no longer be "
    "the ones the rows stand for, so saving now could give areas the wrong definitions: nothing has been saved.\n\n"
    "Choose Reload to load the areas as they are now.");

// A command that works on QUARVEL.PRO by record position, in the same state.
inline constexpr std::string_view kFileWorkAfterChange = QT_TRANSLATE_NOOP(
    "Texts",
    "QUARVEL.PRO has been changed by another program since the areas were loaded. Its records may no longer be "
    "the ones the rows stand for, so nothing has been changed.\n\n"
    "Choose Reload to load the areas as they are now.");

// A Save that failed while writing; reason names the file.
std::string areasNotSaved(std::string_view reason);
// A Load of more areas than the memory holds.
std::string notEnoughMemoryForAreas(std::uint64_t count);

// Export and import of QUARVEL.PRO.

// Import could not hold QUARVEL.PRO for its replace: what message 121 tells
// a Load, for the import. The reason follows on a line of its own.
inline constexpr std::string_view kImportWhileHeld = QT_TRANSLATE_NOOP(
    "Texts", "Unable to import the areas: QUARVEL.PRO could not be opened. Check the file for access permissions. You "
             "cannot import areas while a user is online. Nothing has been changed.");
// Import could not make QUARVEL.BIN (message 124's meaning), then the reason.
inline constexpr std::string_view kImportNoNewFile = QT_TRANSLATE_NOOP(
    "Texts", "Unable to import the areas: the new file could not be created. Make sure the disk is not full or "
             "write-protected. Nothing has been changed.");
// A file whose records were refused; problems: one a line.
std::string importRefused(std::string_view file, std::string_view problems);
// An import that failed while writing; reason names the file.
std::string areasNotImported(std::string_view reason);
// What an import changes (done false: a dry run) in QUARVEL.PRO, by record
// number: "QUARVEL.PRO now holds 122 records (120 before): 3 changed (5,
// 17, 40), 2 added (121-122), none removed."
std::string importChanges(std::uint64_t before, std::uint64_t after, const std::vector<std::uint64_t>& changed,
                          bool partialTailChanged, bool done);
// An export that failed; reason names the file.
std::string areasNotExported(std::string_view reason);
// An export refused because path is the board's file of that name.
std::string exportOverBoardFile(std::string_view path, std::string_view boardFile);
// The status bar after an export and an import: "3 records exported to
// /home/sysop/areas.json", "4 records imported from /home/sysop/areas.json".
std::string areasExported(std::uint64_t records, std::string_view file);
std::string areasImported(std::uint64_t records, std::string_view file);
// Import's question, after what it would change (importChanges, a dry run).
inline constexpr std::string_view kImportQuestion = QT_TRANSLATE_NOOP(
    "Texts",
    "Replace QUARVEL.PRO with these records? The list is then loaded from the new file, and Undo starts anew.");
// Opening a system directory without QUARVEL.PRO: the list is empty.
std::string areaFileMissing(std::string_view systemDir);

// The filebase index.

// The launcher's index build that failed; the reason follows.
inline constexpr std::string_view kIndexNotBuilt = QT_TRANSLATE_NOOP("Texts", "The filebase index was not built.");
// What a build that succeeded did, in one line: "Index built: 4,870,211
// files in 9,874 areas; 126 listings not found, 2 not opened (quarvel-cli
// check lists them)".
std::string indexBuilt(std::uint64_t files, std::uint64_t areas, std::uint64_t listingsNotFound,
                       std::uint64_t listingsNotOpened, std::uint64_t areasWithoutListing);
// QUARVEL.PRO (at path) holds more areas than an index entry can number.
std::string tooManyAreasToIndex(std::string_view path, std::uint64_t count, std::uint64_t most);
// After the reason of a build that failed: what became of the index.
std::string indexUnchanged(std::string_view reason, bool hadIndex);

// The group lists, after group 255, when FGROUPS.VK holds count more records.
std::string groupRecordsBeyondNumbers(std::uint64_t count);

// Edit Current and its sheet.

inline constexpr std::string_view kCannotLoadGroups = QT_TRANSLATE_NOOP("Texts", "Cannot load group definitions.");
// The Location page's chooser gave a file under no folder of the drive map.
std::string listingOutsideDriveMap(std::string_view file);

// Add Areas from Folders: the chosen folder is not one, or lies under no
// folder of the drive map (a text of its own, as the language names a folder
// there, not a file).
std::string folderNotAFolder(std::string_view folder);
std::string folderOutsideDriveMap(std::string_view folder);
// What an addition did: the areas added from folder, then each kind of folder
// left out, where there is one.
std::string folderAreasAdded(std::uint64_t areas, std::string_view folder, std::uint64_t withoutListing,
                             std::string_view listingName, std::uint64_t unnamed, std::uint64_t unreadable);

// The row stands for a record that QUARVEL.PRO no longer holds.
std::string recordBeyondEnd(std::uint64_t recordIndex, std::uint64_t recordCount);

// Save refused because a holder (the BBS) keeps the rename over the file at
// path out: what the user must do.
std::string areaFileHeldAgainstReplace(std::string_view path);

// The Global Area Editor.

// The Global Area Editor without FGROUPS.VK.
inline constexpr std::string_view kGroupDefinitionsUnloadable =
    QT_TRANSLATE_NOOP("Texts", "Unable to load group definitions.");
// A Global pass that failed; reason names the file.
std::string noAreaChanged(std::string_view reason);
// File / Restore Previous Version... in a folder without versions of QUARVEL.PRO.
std::string noVersionsKept(std::string_view systemDir);
// A restore that failed; reason names the file.
std::string versionNotRestored(std::string_view reason);
// A restore done: the version put back (QUARVEL.P02), records in QUARVEL.PRO now.
std::string versionRestored(std::string_view version, std::uint64_t records);
// Why a write of QUARVEL.PRO was refused: the file it replaces could not be
// kept as its newest version first (a full disk); reason names the file.
// Without a full stop, as the reason of a write's message.
std::string versionNotKept(std::string_view reason);
// A selected row beyond the end of QUARVEL.PRO (at path), which holds records.
std::string selectedRowBeyondEnd(std::string_view path, std::uint64_t records, int row);

// The Select by commands.

// FGROUPS.VK could not be read when Select by Group opened (the spelling is
// the one sysops know).
inline constexpr std::string_view kGroupFileUnreadable =
    QT_TRANSLATE_NOOP("Texts", "Could not open the group defintion file.");

// The Select by Access Level edit holds something other than a level.
inline constexpr std::string_view kLevelEntryRefused =
    QT_TRANSLATE_NOOP("Texts", "Enter the access level as a whole number from 0 to 65535.");

// A read error part way through a Select by scan, after the reason.
inline constexpr std::string_view kSelectScanStopped =
    QT_TRANSLATE_NOOP("Texts", "The search stopped there: only the areas found before the error are selected.");

} // namespace quarvel::texts
