/*
 * Makes the status bar's texts: a phrase is looked up in the user's language, then the count,
 * already grouped by digits, is filled in.
 */
#include "res/StatusTexts.h"

#include "res/Translation.h"

namespace quarvel::texts {

namespace {

// With a group separator between each three digits, as the messages write
// numbers.
std::string signedGrouped(int n)
{
    // Widened before the sign is turned, because negating the lowest int, -2147483648, overflows
    // an int.
    const std::string digits = grouped(n < 0 ? static_cast<unsigned long long>(-static_cast<long long>(n))
                                             : static_cast<unsigned long long>(n));
    return n < 0 ? "-" + digits : digits;
}

} // namespace

std::string areaCount(int areas)
{
    return filled(areas == 1 ? translated("Status", QT_TRANSLATE_NOOP("Status", "%1 area"))
                             : translated("Status", QT_TRANSLATE_N_NOOP("Status", "%1 areas"), areas),
                  {signedGrouped(areas)});
}

std::string selectedCount(int rows)
{
    return filled(translated("Status", QT_TRANSLATE_N_NOOP("Status", "%1 selected"), rows), {signedGrouped(rows)});
}

std::string listModified()
{
    // data() serves as a C string here because the view spans a whole literal, which ends in a
    // zero byte.
    return translated("Status", kListModified.data());
}

} // namespace quarvel::texts
