#pragma once
// The dialog of File / Restore Previous Version... as the controller asks
// for it: the versions kept, as backups lists them, and the number of the
// one to put back, or nothing when cancelled.
#include "areas/AreaVersions.h"

#include <optional>
#include <vector>

namespace quarvel {

class VersionChooserPort {
public:
    virtual ~VersionChooserPort() = default;
    virtual std::optional<int> chooseVersion(const std::vector<AreaVersionSummary>& versions) = 0;
};

// A chooser that is always cancelled, for a face that offers no versions.
VersionChooserPort& noVersionChooser();

} // namespace quarvel
