#pragma once
// The list of verbs in `quarvel-cli script --help`, made from the script's
// verbs: the window's commands, each with the menu item it runs, in the
// command table's order, then the script's own verbs.
#include <string>

namespace quarvel {

// Lines of at most 92 columns, each ending in a line break.
std::string scriptVerbsHelp();

} // namespace quarvel
