/*
 * Holds what the verbs share: reporting errors, finishing the output, replacing the area file and
 * reading flags. The helpers write their message and give back the exit code, so a verb can return
 * their result directly. replaceAreaFile joins them into one path, in which a preview and a real
 * import print through the same function.
 */
#include "cli/Command.h"

#include "res/Texts.h"

#include <ostream>

namespace quarvel::cli {

int Command::usageError(CommandContext& context, std::string_view message) const
{
    context.err << "quarvel-cli " << name() << ": " << message << "\n";
    context.err << "Usage: quarvel-cli [OPTIONS] " << name() << " " << usage() << "\n";
    return kExitUsage;
}

int Command::failure(CommandContext& context, std::string_view message)
{
    context.err << "quarvel-cli: " << message << "\n";
    return kExitFailure;
}

int Command::finishOutput(CommandContext& context)
{
    // A buffered stream may show a write error only when its bytes go out, so the flush has to
    // come before the test.
    context.out.flush();
    if (!context.out)
        return failure(context, "cannot write the output");
    return kExitSuccess;
}

namespace {

void printChanges(CommandContext& context, const AreaFileChanges& changes, bool done)
{
    context.out << texts::importChanges(changes.recordsBefore, changes.recordsAfter, changes.changed,
                                        changes.partialTailChanged, done)
                << "\n";
}

} // namespace

int Command::replaceAreaFile(CommandContext& context, const AreaFileImage& image, bool dryRun)
{
    // The preview branch returns before importAreaFile is reached, so a dry run replaces nothing.
    // It passes false for done, which selects the wording.
    if (dryRun) {
        auto preview = previewAreaImport(context.systemDir, image);
        if (!preview)
            return failure(context, preview.message());
        printChanges(context, *preview, false);
        return finishOutput(context);
    }
    const ImportOutcome replaced = importAreaFile(context.systemDir, image, context.keptVersions);
    if (!replaced) {
        switch (*replaced.kind()) {
        case ImportFailure::Held:
            return failure(context, std::string(texts::kImportWhileHeld) + "\n" + replaced.message());
        case ImportFailure::NewFile:
            return failure(context, std::string(texts::kImportNoNewFile) + "\n" + replaced.message());
        case ImportFailure::Write:
            // Breaks out to the general message below, which any kind without a case of its own
            // would reach too.
            break;
        }
        return failure(context, texts::areasNotImported(replaced.message()));
    }
    printChanges(context, *replaced, true);
    return finishOutput(context);
}

std::optional<std::string> parseFlags(const std::vector<std::string>& args, const std::vector<std::string_view>& flags,
                                      std::vector<bool>& seen)
{
    // Clears old contents and sets the size, so the caller may index seen by the position of a
    // flag even when args is empty.
    seen.assign(flags.size(), false);
    for (const std::string& arg : args) {
        bool known = false;
        for (std::size_t i = 0; i < flags.size(); ++i) {
            if (arg == flags[i]) {
                seen[i] = true;
                known = true;
            }
        }
        // Stops at the first unknown argument, leaving seen filled only up to there, so it is
        // complete only when nothing is returned. A repeated flag is accepted and changes nothing.
        if (!known)
            return arg;
    }
    return std::nullopt;
}

} // namespace quarvel::cli
