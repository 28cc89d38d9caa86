/*
 * Looks up message texts by number. The map is built once, on the first lookup, and loadString
 * hands out references into it, so a caller pays for no copy and may keep the reference for the
 * rest of the run. The numbers have gaps, and a number without a text is answered with an empty
 * string, not an error.
 */
#include "res/Strings.h"

#include "res/Texts.h"

#include <map>

namespace quarvel {

namespace {
const std::map<int, std::string>& table()
{
    // Texts 106 and 107 hold printf-style conversions, so a rewording has to keep their kinds and
    // their order. Each number may stand here once: the map keeps a single text per key and drops
    // a repeated one silently.
    static const std::map<int, std::string> strings = {
        {101, "&About Quarvel..."},
        {104, std::string(texts::kProgramName) + " is working..."},
        {106, "%lu KB"},
        {107, "%lu KB Free on %c:"},
        {108, "Unavailable"},
        {113, "Did you know..."},
        {114, "Tips file does not exist in the prescribed directory"},
        {115, "Trouble reading the tips file"},
        {117, "You have not selected the anchor position.  To do this, hold the control key and click on the "
              "position. The selected items will bo moved there.\n\t"},
        {118, std::string(texts::kProgramName)},
        {119, "You have not saved your changes.\nWould you like to update the file now?"},
        {120, "You have made some changes to the area configuration. Would you like to save your changes first?"},
        {121, "Unable to load data. Check your file for access permissions. You cannot use Quarvel while a user is "
              "online."},
        {122, "You must select two areas in the list for the SWAP feature to work."},
        {123, "Unable to open the original file. Check file permissions and make sure there is no user currently "
              "online."},
        {124, "Cannot create the new file. Make sure the disk is not full or write-protected. Also, make sure you "
              "don't have QUARVEL.BIN with a read-only atttribute set."},
        {125, "You have more than one area selected.\nAre you sure you want to delete them all?"},
        {126, "You have reached the limit of 10,000 areas supported by Velkaran. You will not be able to add more "
              "areas."},
        {127, "You must have at least one area selected for the CLONE feature to work. You cannot clone more than "
              "one area at a time."},
        {128, "You must select one (and no more than one) area to Edit."},
        {129, "You must save the areas to disk before you can edit newly added areas. Would you like to save the "
              "data now?"},
        {130, "Cannot update the definition record in the original file. Check for write permissions and make "
              "sure there is no user currently online."},
        {131, "No valid group selected and the global flag is not set. Will not perform any updates."},
    };
    return strings;
}
} // namespace

const std::string& loadString(int id)
{
    // Static because a reference to it is returned; a plain local would be gone by the time the
    // caller read it.
    static const std::string none;
    const auto& t = table();
    const auto it = t.find(id);
    // find leaves an unknown number as a plain miss, where at() would throw.
    return it == t.end() ? none : it->second;
}

} // namespace quarvel
