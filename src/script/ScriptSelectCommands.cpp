/*
 * Checks the words of the three Select by commands and plays the dialogs those commands open. Each
 * run function first stores an entry in ScriptSelectDialogs, then calls the controller, which asks
 * for the entry back through chooseGroup, chooseLevel or chooseType. Syntax faults return a failed
 * Status before anything is stored. Faults that only the dialog can find are thrown as
 * MisfitAnswer with the stored line number.
 */
#include "script/ScriptSelectCommands.h"

#include "areas/GroupDefinitions.h"
#include "script/ScriptServices.h"
#include "select/LevelEntry.h"

#include <array>
#include <charconv>
#include <utility>

namespace quarvel {

namespace {

// "usage: VERB ARGUMENTS | VERB --cancel"
std::string selectUsage(EditorCommand command, std::string_view arguments)
{
    return commandUsage(command, arguments) + " | " + std::string(commandRow(command).verb) + " --cancel";
}

// Quotes take away a word's meaning as a flag, so "--cancel" in quotes is read as an ordinary
// value.
bool isFlag(const ScriptWord& word, std::string_view flag)
{
    return !word.quoted && word.text == flag;
}

// Cancel must stand alone after the verb; with further words the line is read as dialog values.
bool isCancel(const std::vector<ScriptWord>& words)
{
    return words.size() == 2 && isFlag(words[1], "--cancel");
}

// The position of word among names, or -1.
template <std::size_t N> int wordIndex(const ScriptWord& word, const std::array<std::string_view, N>& names)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (word.text == names[i])
            return static_cast<int>(i);
    }
    return -1;
}

Result<int> parsePosition(const ScriptWord& word)
{
    // none is the only way to write -1, as a typed negative number is refused below.
    if (word.text == "none")
        return -1;
    int position = -1;
    const char* first = word.text.data();
    const char* last = first + word.text.size();
    const auto [end, error] = std::from_chars(first, last, position);
    // The end test refuses trailing characters such as "3x". Whether the position exists is left
    // to chooseGroup, which is given the list.
    if (error != std::errc() || end != last || position < 0)
        return Status::failure("'" + word.text + "' is not a group position (" +
                               selectUsage(EditorCommand::SelectByGroup, kSelectGroupArguments) + ")");
    return position;
}

} // namespace

Status runSelectGroupCommand(const std::vector<ScriptWord>& words, ScriptContext& context)
{
    ScriptSelectDialogs& dialogs = context.selectDialogs;
    if (isCancel(words)) {
        dialogs.setGroupEntry(std::nullopt, context.line);
    } else {
        ScriptSelectDialogs::GroupEntry entry;
        std::size_t at = 1;
        // Both words are optional but their order is fixed. "3 --all-groups" moves at from 1 to 3
        // and passes; "--all-groups 3" stops at 2 and gives the usage message.
        if (at < words.size() && !isFlag(words[at], "--all-groups")) {
            auto position = parsePosition(words[at]);
            if (!position)
                return position.status();
            entry.position = *position;
            ++at;
        }
        if (at < words.size() && isFlag(words[at], "--all-groups")) {
            entry.includeAllGroups = true;
            ++at;
        }
        if (at != words.size())
            return Status::failure(selectUsage(EditorCommand::SelectByGroup, kSelectGroupArguments));
        dialogs.setGroupEntry(entry, context.line);
    }
    // The entry must be stored before this call, since the dialog is answered while it runs.
    context.controller.selectByGroup();
    return Status::success();
}

Status runSelectLevelCommand(const std::vector<ScriptWord>& words, ScriptContext& context)
{
    ScriptSelectDialogs& dialogs = context.selectDialogs;
    if (isCancel(words)) {
        dialogs.setLevelEntry(std::nullopt, context.line);
    } else {
        // The index of the word is cast straight to LevelMatch, so these names must stay in the
        // order of that enum's values.
        static constexpr std::array<std::string_view, 3> kModes = {"exact", "le", "ge"};
        const int mode = words.size() == 3 ? wordIndex(words[2], kModes) : -1;
        if (mode < 0)
            return Status::failure(selectUsage(EditorCommand::SelectByLevel, kSelectLevelArguments));
        // The level text is stored unchecked. chooseLevel judges it, so that a bad level first
        // shows the dialog's own message.
        dialogs.setLevelEntry(ScriptSelectDialogs::LevelEntry{words[1].text, static_cast<LevelMatch>(mode)},
                              context.line);
    }
    context.controller.selectByAccessLevel();
    return Status::success();
}

Status runSelectTypeCommand(const std::vector<ScriptWord>& words, ScriptContext& context)
{
    ScriptSelectDialogs& dialogs = context.selectDialogs;
    if (isCancel(words)) {
        dialogs.setTypeEntry(std::nullopt);
    } else {
        if (words.size() != 5)
            return Status::failure(selectUsage(EditorCommand::SelectByType, kSelectTypeArguments));
        // As with the level modes, each list must follow the order of the enum its index is cast
        // to below.
        const int location = wordIndex(words[1], std::array<std::string_view, 3>{"cdrom", "local", "ignore"});
        const int areaType = wordIndex(words[2], std::array<std::string_view, 3>{"free", "restricted", "ignore"});
        const int status = wordIndex(words[3], std::array<std::string_view, 3>{"tops", "excluded", "ignore"});
        const int combine = wordIndex(words[4], std::array<std::string_view, 2>{"or", "and"});
        // -1 marks an unknown word and must be caught before the casts.
        if (location < 0 || areaType < 0 || status < 0 || combine < 0)
            return Status::failure(selectUsage(EditorCommand::SelectByType, kSelectTypeArguments));
        dialogs.setTypeEntry(TypeChoice{static_cast<LocationCriterion>(location),
                                        static_cast<AreaTypeCriterion>(areaType), static_cast<ListingCriterion>(status),
                                        static_cast<Combine>(combine)});
    }
    context.controller.selectByType();
    return Status::success();
}

void ScriptSelectDialogs::setGroupEntry(std::optional<GroupEntry> entry, int line)
{
    m_group = std::move(entry);
    m_groupLine = line;
}

void ScriptSelectDialogs::setLevelEntry(std::optional<LevelEntry> entry, int line)
{
    m_level = std::move(entry);
    m_levelLine = line;
}

void ScriptSelectDialogs::setTypeEntry(std::optional<TypeChoice> entry)
{
    m_type = entry;
}

std::optional<GroupChoice> ScriptSelectDialogs::chooseGroup(const std::vector<std::string>& groups)
{
    // Taking the entry empties the slot, so a second opening without a new entry acts as Cancel.
    const std::optional<GroupEntry> entry = std::exchange(m_group, std::nullopt);
    if (!entry)
        return std::nullopt;
    const int entries = choosableGroupEntries(groups);
    // With 4 entries the positions 0 to 3 pass. -1, no entry chosen, passes too, even for an empty
    // list.
    if (entry->position >= entries)
        throw MisfitAnswer{m_groupLine, "group position " + std::to_string(entry->position) +
                                            " is not in the group list (it has " + std::to_string(entries) +
                                            " entries)"};
    return GroupChoice{entry->position, entry->includeAllGroups};
}

std::optional<LevelChoice> ScriptSelectDialogs::chooseLevel()
{
    const std::optional<LevelEntry> entry = std::exchange(m_level, std::nullopt);
    if (!entry)
        return std::nullopt;
    const std::optional<unsigned> level = parseLevelEntry(entry->typed);
    if (!level) {
        // The dialog stays open after its message; the script has nothing
        // more to type, and a refused value ends it.
        m_prompt.show(levelEntryRefusal());
        throw MisfitAnswer{m_levelLine, "LEVEL '" + entry->typed + "': the dialog refused the value"};
    }
    return LevelChoice{*level, entry->matchMode};
}

std::optional<TypeChoice> ScriptSelectDialogs::chooseType()
{
    // No check is needed here, because runSelectTypeCommand accepts only known words.
    return std::exchange(m_type, std::nullopt);
}

} // namespace quarvel
