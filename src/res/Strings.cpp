/*
 * Holds the program's numbered messages and gives one out by its number, in the user's language
 * and with the program's name filled in. The table keeps the source texts; loadString finds the
 * entry, has it translated and then fills it, in that order, so that translators see the %1 and
 * not the name. The table is built on first use and does not change afterwards.
 */
#include "res/Strings.h"

#include "res/Texts.h"

#include <map>

namespace quarvel {

namespace {
// A function-local static, so the table exists whenever it is first asked for, even from the
// initializer of a static object in another source file.
const std::map<int, const char*>& table()
{
    // The values are pointers to string literals, which last as long as the program, so nothing is
    // copied or freed. QT_TRANSLATE_NOOP leaves the literal as it is and marks it for the
    // translation tools under "Strings", the context loadString looks it up in. The source text is
    // the key of its translation: a reworded entry needs its translations updated too. Entries 104
    // and 118 contain %1; 106 and 107 have printf-style placeholders instead.
    static const std::map<int, const char*> strings = {
        {101, QT_TRANSLATE_NOOP("Strings", "&About Quarvel...")},
        {104, QT_TRANSLATE_NOOP("Strings", "%1 is working...")},
        {106, QT_TRANSLATE_NOOP("Strings", "%lu KB")},
        {107, QT_TRANSLATE_NOOP("Strings", "%lu KB Free on %c:")},
        {108, QT_TRANSLATE_NOOP("Strings", "Unavailable")},
        {113, QT_TRANSLATE_NOOP("Strings", "Did you know...")},
        {114, QT_TRANSLATE_NOOP("Strings", "Tips file does not exist in the prescribed directory")},
        {115, QT_TRANSLATE_NOOP("Strings", "Trouble reading the tips file")},
        {117,
         QT_TRANSLATE_NOOP(
             "Strings", "You have not selected the anchor position.  To do this, hold the control key and click on the "
                        "position. The selected items will bo moved there.\n\t")},
        {118, "%1"},
        {119, QT_TRANSLATE_NOOP("Strings", "You have not saved your changes.\nWould you like to update the file now?")},
        {120, QT_TRANSLATE_NOOP(
                  "Strings",
                  "You have made some changes to the area configuration. Would you like to save your changes first?")},
        {121, QT_TRANSLATE_NOOP(
                  "Strings",
                  "Unable to load data. Check your file for access permissions. You cannot use Quarvel while a user is "
                  "online.")},
        {122, QT_TRANSLATE_NOOP("Strings", "You must select two areas in the list for the SWAP feature to work.")},
        {123, QT_TRANSLATE_NOOP(
                  "Strings",
                  "Unable to open the original file. Check file permissions and make sure there is no user currently "
                  "online.")},
        {124, QT_TRANSLATE_NOOP(
                  "Strings",
                  "Cannot create the new file. Make sure the disk is not full or write-protected. Also, make sure you "
                  "don't have QUARVEL.BIN with a read-only atttribute set.")},
        {125, QT_TRANSLATE_NOOP("Strings",
                                "You have more than one area selected.\nAre you sure you want to delete them all?")},
        {126, QT_TRANSLATE_NOOP(
                  "Strings",
                  "You have reached the limit of 10,000 areas supported by Velkaran. You will not be able to add more "
                  "areas.")},
        {127, QT_TRANSLATE_NOOP(
                  "Strings",
                  "You must have at least one area selected for the CLONE feature to work. You cannot clone more than "
                  "one area at a time.")},
        {128, QT_TRANSLATE_NOOP("Strings", "You must select one (and no more than one) area to Edit.")},
        {129, QT_TRANSLATE_NOOP(
                  "Strings",
                  "You must save the areas to disk before you can edit newly added areas. Would you like to save the "
                  "data now?")},
        {130, QT_TRANSLATE_NOOP(
                  "Strings",
                  "Cannot update the definition record in the original file. Check for write permissions and make "
                  "sure there is no user currently online.")},
        {131, QT_TRANSLATE_NOOP(
                  "Strings", "No valid group selected and the global flag is not set. Will not perform any updates.")},
    };
    return strings;
}
} // namespace

// The text is looked up anew at each call and returned as a string of its own, which the caller
// may change or keep.
std::string loadString(int id)
{
    const auto& t = table();
    const auto it = t.find(id);
    // The numbers have gaps, such as 105 between 104 and 106. An id without an entry gives an
    // empty string, not an error, so a caller that must show something has to test for it.
    if (it == t.end())
        return {};
    // The program's name is no text to translate.
    return texts::filled(id == strings::kMessageCaption ? it->second : texts::translated("Strings", it->second),
                         {texts::kProgramName});
}

} // namespace quarvel
