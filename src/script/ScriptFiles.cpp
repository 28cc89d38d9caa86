/*
 * Runs the script lines that name a file, a folder or a version. Each runner checks its words,
 * stores the choice in the ScriptFileChooser and then starts the controller's operation, which
 * gets the choice back through the choose methods where the window would show a dialog. The choice
 * must therefore be stored before the operation starts. Reading a choice also clears it, so it
 * cannot carry over to a later operation.
 */
#include "script/ScriptFiles.h"

#include <utility>

namespace quarvel {

namespace {

// A quoted word is not a flag, so a file really named --csv can be given as "--csv" in quotes.
bool isFlag(const ScriptWord& word, std::string_view flag)
{
    return !word.quoted && word.text == flag;
}

} // namespace

std::optional<ExportChoice> ScriptFileChooser::chooseExportFile()
{
    return std::exchange(m_export, std::nullopt);
}

std::optional<std::string> ScriptFileChooser::chooseImportFile()
{
    return std::exchange(m_import, std::nullopt);
}

std::optional<AreaFolderChoice> ScriptFileChooser::chooseAreaFolder()
{
    return std::exchange(m_folder, std::nullopt);
}

std::optional<int> ScriptFileChooser::chooseVersion(const std::vector<AreaVersionSummary>& versions)
{
    // The number is taken before the search, so it is used up even when no listed version matches.
    // With versions 1 and 2 listed, 5 gives no choice.
    const std::optional<int> number = std::exchange(m_version, std::nullopt);
    for (const AreaVersionSummary& listed : versions) {
        if (number && listed.version.number == *number)
            return number;
    }
    return std::nullopt;
}

Status runExportCommand(const std::vector<ScriptWord>& words, ScriptContext& context)
{
    const bool csv = words.size() == 3 && isFlag(words[2], "--csv");
    // Three words pass only if the last is the flag. An unquoted --csv in the place of FILE means
    // the name was left out, and is refused instead of becoming the file's name.
    if ((words.size() != 2 && !csv) || words[1].text.empty() || isFlag(words[1], "--csv"))
        return Status::failure(commandUsage(EditorCommand::Export, kExportArguments));
    context.fileChooser.setExportChoice({words[1].text, csv ? ExportFormat::Csv : ExportFormat::Json});
    context.controller.exportAreas();
    return Status::success();
}

Status runImportCommand(const std::vector<ScriptWord>& words, ScriptContext& context)
{
    if (words.size() != 2 || words[1].text.empty())
        return Status::failure(commandUsage(EditorCommand::Import, kImportArguments));
    context.fileChooser.setImportFile(words[1].text);
    context.controller.importAreas();
    return Status::success();
}

Status runAddAreasCommand(const std::vector<ScriptWord>& words, ScriptContext& context)
{
    const std::string usage = commandUsage(EditorCommand::AddFolderAreas, kAddAreasArguments);
    // A flag in second place means FOLDER was left out.
    if (words.size() < 2 || words[1].text.empty() || isFlag(words[1], "--cdrom") || isFlag(words[1], "--listing"))
        return Status::failure(usage);
    AreaFolderChoice choice{.folder = words[1].text};
    bool cdRomGiven = false;
    bool listingGiven = false;
    for (std::size_t i = 2; i < words.size(); ++i) {
        // The two Given flags send a repeated option to the error branch. So does --listing as the
        // last word, as no name follows it.
        if (isFlag(words[i], "--cdrom") && !cdRomGiven) {
            cdRomGiven = choice.cdRom = true;
        } else if (isFlag(words[i], "--listing") && !listingGiven && i + 1 < words.size()) {
            // A name, not a path: each folder's own listing is looked for.
            const std::string& name = words[++i].text;
            // The word after --listing is taken as the name whatever it looks like, so "--listing
            // --cdrom" looks for a listing called --cdrom.
            if (name.empty() || name.find_first_of("/\\") != std::string::npos)
                return Status::failure("'" + name + "' is not a file name (" + usage + ")");
            choice.listingName = name;
            listingGiven = true;
        } else {
            return Status::failure("unexpected '" + words[i].text + "' (" + usage + ")");
        }
    }
    context.fileChooser.setAreaFolder(std::move(choice));
    context.controller.addAreasFromFolders();
    return Status::success();
}

Status runRestoreVersionCommand(const std::vector<ScriptWord>& words, ScriptContext& context)
{
    const auto number = words.size() == 2 ? parseKeptVersions(words[1].text) : std::nullopt;
    // Versions count from 1, so 0 is refused. A number that is not among the kept versions passes
    // here and becomes no choice in chooseVersion.
    if (!number || *number == 0)
        return Status::failure(commandUsage(EditorCommand::RestoreVersion, kRestoreVersionArguments));
    context.fileChooser.setVersion(*number);
    context.controller.restoreVersion();
    return Status::success();
}

} // namespace quarvel
