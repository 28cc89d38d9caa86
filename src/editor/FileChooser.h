#pragma once
// The file dialogs of File / Export..., File / Import... and Edit / Add Areas
// from Folders... as the controller asks for them: each gives the file or
// folder chosen, or nothing when cancelled. The desktop shows the platform's
// file dialog; the command line's script names the file on the command's line.
#include <optional>
#include <string>

namespace quarvel {

enum class ExportFormat {
    Json, // every byte, read back by Import
    Csv,  // a table for spreadsheets, one way
};

struct ExportChoice {
    std::string path; // as the platform opens it
    ExportFormat format = ExportFormat::Json;
};

// The folder whose tree Add Areas from Folders makes areas of, and how.
struct AreaFolderChoice {
    std::string folder;                    // as the platform opens it
    std::string listingName = "FILES.BBS"; // found whatever its case
    bool cdRom = false;                    // the areas' CD-ROM flag
};

class FileChooserPort {
public:
    virtual ~FileChooserPort() = default;
    // The file to write the export to (an existing one is replaced), and its form.
    virtual std::optional<ExportChoice> chooseExportFile() = 0;
    // An export to read back.
    virtual std::optional<std::string> chooseImportFile() = 0;
    virtual std::optional<AreaFolderChoice> chooseAreaFolder() { return std::nullopt; }
};

// A chooser that is always cancelled, for a face that offers no files.
FileChooserPort& noFileChooser();

} // namespace quarvel
