#include "res/StatusTexts.h"

namespace quarvel::texts {

namespace {

// With a comma between each three digits, as the messages write numbers.
std::string grouped(int n)
{
    std::string digits = std::to_string(n < 0 ? -static_cast<long long>(n) : n);
    for (auto at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, ',');
    return n < 0 ? "-" + digits : digits;
}

} // namespace

std::string areaCount(int areas)
{
    return grouped(areas) + (areas == 1 ? " area" : " areas");
}

std::string selectedCount(int rows)
{
    return grouped(rows) + " selected";
}

} // namespace quarvel::texts
