#pragma once
// The areas of a folder tree, as Add Areas from Folders makes them: one per
// folder that holds a listing, with the paths the BBS reads.
#include "areas/AreaDefinition.h"
#include "areas/CodePage.h"
#include "editor/FileChooser.h"
#include "platform/DrivePaths.h"
#include "platform/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

struct FolderAreas {
    std::vector<AreaDefinition> areas; // in folder order
    int withoutListing = 0;            // folders that hold no listing
    // Folders with a listing that the BBS cannot be given: a path longer
    // than a record holds, or a character the OEM page lacks.
    int unnamed = 0;
    int unreadable = 0; // folders that could not be listed
};

// Walks the tree of choice.folder (itself included) in folder order: a
// folder, then each of its subfolders by name, case-blind, each with its own
// tree before the next (links to folders are not followed, so a tree that
// links back into itself ends). A folder that holds a file named
// choice.listingName whatever its case (that very spelling first) becomes an
// area named after the folder (the OEM page's look-alike of a character it
// lacks, cut to a record's length), its listing path and files path the
// stored forms paths.storedPathOf gives, converted to the OEM page, the files
// path ending in a backslash, its CD-ROM flag set when asked. Fails, naming
// it, on a folder that is not one or that lies outside every mapped drive.
Result<FolderAreas> collectFolderAreas(const AreaFolderChoice& choice, PathResolver& paths, const CodePages& pages);

// The message that tells what an addition did.
std::string folderAreasAdded(const FolderAreas& found, std::string_view folder, std::string_view listingName);

} // namespace quarvel
