// Today's Stardate.
#include "editor/AreaEditorController.h"

#include "res/Texts.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace quarvel {

// Day 45 of 2024 at 12:00:00 gives century 21, year 24 and 43200 * 100 / 86400 = 50, so the number
// reads 2124045.50. The division truncates, and the fraction moves on only every 864 seconds.
std::string formatStardate(const LocalDateTime& when)
{
    const int century = when.year / 100 + 1;
    const int year = when.year % 100;
    const long long seconds = when.hour * 3600LL + when.minute * 60LL + when.second;
    // A leap second (23:59:60) would reach 100: the fraction stays two digits.
    const int fraction = static_cast<int>(std::clamp(seconds * 100 / 86400, 0LL, 99LL));
    char stardate[64];
    std::snprintf(stardate, sizeof stardate, "%02d%02d%03d.%02d", century, year, when.dayOfYear, fraction);
    return texts::todaysStardate(stardate);
}

LocalDateTime currentLocalDateTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm_year counts from 1900 and is corrected; tm_yday is passed on as it is, so 1 January is
    // day 000.
    return {local.tm_year + 1900, local.tm_yday, local.tm_hour, local.tm_min, local.tm_sec};
}

// An empty function brings back the system clock.
void AreaEditorController::setClock(std::function<LocalDateTime()> clock)
{
    m_clock = std::move(clock);
}

void AreaEditorController::showStardate()
{
    showMessage(-1, formatStardate(m_clock ? m_clock() : currentLocalDateTime()), MessageIcon::None);
}

} // namespace quarvel
