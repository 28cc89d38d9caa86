#pragma once
// Export and Import in the File Areas script language. The line names the
// file in place of the window's file dialog:
//   export FILE [--csv]   QUARVEL.PRO to FILE, as JSON or as CSV
//   import FILE           QUARVEL.PRO replaced with the records of FILE
//   add-areas FOLDER [--cdrom] [--listing NAME]
//                         an area for each folder of FOLDER's tree with a listing
// A FILE with blanks is written in double quotes.
#include "editor/FileChooser.h"
#include "editor/VersionChooser.h"
#include "script/ScriptCommands.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarvel {

inline constexpr std::string_view kExportArguments = "FILE [--csv]";
inline constexpr std::string_view kImportArguments = "FILE";
inline constexpr std::string_view kAddAreasArguments = "FOLDER [--cdrom] [--listing NAME]";
inline constexpr std::string_view kRestoreVersionArguments = "N";

// The file dialogs, answered from the line: each gives what the line set, once.
// The files a line names: Export's and Import's, and the version to restore
// (the version chosen is one of those listed, else none).
class ScriptFileChooser final : public FileChooserPort, public VersionChooserPort {
public:
    void setExportChoice(ExportChoice choice) { m_export = std::move(choice); }
    void setImportFile(std::string path) { m_import = std::move(path); }
    void setAreaFolder(AreaFolderChoice choice) { m_folder = std::move(choice); }
    void setVersion(int number) { m_version = number; }

    std::optional<ExportChoice> chooseExportFile() override;
    std::optional<std::string> chooseImportFile() override;
    std::optional<AreaFolderChoice> chooseAreaFolder() override;
    std::optional<int> chooseVersion(const std::vector<AreaVersionSummary>& versions) override;

private:
    std::optional<ExportChoice> m_export;
    std::optional<std::string> m_import;
    std::optional<AreaFolderChoice> m_folder;
    std::optional<int> m_version;
};

Status runExportCommand(const std::vector<ScriptWord>& words, ScriptContext& context);
Status runImportCommand(const std::vector<ScriptWord>& words, ScriptContext& context);
Status runAddAreasCommand(const std::vector<ScriptWord>& words, ScriptContext& context);
Status runRestoreVersionCommand(const std::vector<ScriptWord>& words, ScriptContext& context);

} // namespace quarvel
