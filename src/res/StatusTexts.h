#pragma once
// The texts of the File Areas window's status bar.
#include "res/Translation.h"

#include <string>
#include <string_view>

namespace quarvel::texts {

std::string areaCount(int areas);    // "1 area", "10,000 areas"
std::string selectedCount(int rows); // "0 selected", "1,200 selected"
inline constexpr std::string_view kListModified = QT_TRANSLATE_NOOP("Status", "Modified");
std::string listModified(); // kListModified in the user's language

} // namespace quarvel::texts
