#pragma once
// Every verb of quarvel-cli. Each factory lives in the verb's own file.
#include "cli/Command.h"

#include <memory>
#include <vector>

namespace quarvel::cli {

std::unique_ptr<Command> makeIndexCommand();
std::unique_ptr<Command> makeListCommand();
std::unique_ptr<Command> makeGroupsCommand();
std::unique_ptr<Command> makeCheckCommand();
std::unique_ptr<Command> makeScriptCommand();
std::unique_ptr<Command> makeExportCommand();
std::unique_ptr<Command> makeImportCommand();
std::unique_ptr<Command> makeBackupsCommand();
std::unique_ptr<Command> makeRestoreCommand();
std::unique_ptr<Command> makeDiffCommand();

// The registered verbs, in the order --help lists them.
std::vector<std::unique_ptr<Command>> allCommands();

} // namespace quarvel::cli
