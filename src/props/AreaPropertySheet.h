#pragma once
// The port through which Edit Current shows its four-page sheet: the
// desktop's modal sheet, the script's sheet that types a line's values, a
// test's fake. The command hands in what the pages show and gets the values
// back on OK, or nothing on Cancel.
#include "props/PageValues.h"

#include <optional>
#include <string>
#include <vector>

namespace quarvel {

struct AreaSheetRequest {
    std::string caption; // the area's name, ANSI
    AreaPageValues values;
    // The entries of the four group lists (ANSI, groupChooserEntries: a
    // position 255 is a note, no group), or nothing when the group
    // file could not be opened: the Groups page then says so when it is
    // first shown, and its lists stay empty and disabled.
    std::optional<std::vector<std::string>> groups;
};

class AreaPropertySheet {
public:
    virtual ~AreaPropertySheet() = default;
    // Shows the sheet modally on the Location page.
    virtual std::optional<AreaPageValues> editArea(const AreaSheetRequest& request) = 0;
};

} // namespace quarvel
