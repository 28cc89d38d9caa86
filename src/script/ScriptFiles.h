#pragma once
// Export and Import in the File Areas script language. The line names the
// file in place of the window's file dialog:
//   export FILE [--csv]   QUARVEL.PRO to FILE, as JSON or as CSV
//   import FILE           QUARVEL.PRO replaced with the records of FILE
// A FILE with blanks is written in double quotes.
#include "editor/FileChooser.h"
#include "script/ScriptCommands.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarvel {

inline constexpr std::string_view kExportArguments = "FILE [--csv]";
inline constexpr std::string_view kImportArguments = "FILE";

// The file dialogs, answered from the line: each gives what the line set, once.
class ScriptFileChooser final : public FileChooserPort {
public:
    void setExportChoice(ExportChoice choice) { m_export = std::move(choice); }
    void setImportFile(std::string path) { m_import = std::move(path); }

    std::optional<ExportChoice> chooseExportFile() override;
    std::optional<std::string> chooseImportFile() override;

private:
    std::optional<ExportChoice> m_export;
    std::optional<std::string> m_import;
};

Status runExportCommand(const std::vector<ScriptWord>& words, ScriptContext& context);
Status runImportCommand(const std::vector<ScriptWord>& words, ScriptContext& context);

} // namespace quarvel
