#pragma once
// The Select by commands of the File Areas script language, and the three
// dialogs they answer in place of the window's:
//   select-group [POSITION|none] [--all-groups]   select-group --cancel
//   select-level LEVEL exact|le|ge                select-level --cancel
//   select-type LOCATION TYPE STATUS or|and       select-type --cancel
// POSITION is a position in the group list (group POSITION + 1); LEVEL is
// typed into the level edit as written; LOCATION is cdrom|local|ignore, TYPE
// free|restricted|ignore and STATUS tops|excluded|ignore.
#include "script/ScriptCommands.h"
#include "select/SelectDialogs.h"

#include <optional>
#include <string>

namespace quarvel {

class ScriptSelectDialogs final : public SelectGroupPort, public SelectLevelPort, public SelectTypePort {
public:
    explicit ScriptSelectDialogs(UserPrompt& prompt) : m_prompt(prompt) {}

    // What the next dialog is given; nothing for Cancel. Each is used once.
    struct GroupEntry {
        int position = -1; // -1: no entry chosen
        bool includeAllGroups = false;
    };
    struct LevelEntry {
        std::string typed; // the edit's text, UTF-8
        LevelMatch matchMode = LevelMatch::Exact;
    };
    void setGroupEntry(std::optional<GroupEntry> entry, int line);
    void setLevelEntry(std::optional<LevelEntry> entry);
    void setTypeEntry(std::optional<TypeChoice> entry);

    // A position the group list does not hold ends the script as malformed
    // (MisfitAnswer); a refused level is told, and the dialog is cancelled.
    std::optional<GroupChoice> chooseGroup(const std::vector<std::string>& groups) override;
    std::optional<LevelChoice> chooseLevel() override;
    std::optional<TypeChoice> chooseType() override;

private:
    UserPrompt& m_prompt;
    std::optional<GroupEntry> m_group;
    int m_groupLine = 0;
    std::optional<LevelEntry> m_level;
    std::optional<TypeChoice> m_type;
};

// Runs a select-group, select-level or select-type line; nothing for any
// other verb.
std::optional<Status> runSelectByCommand(const std::vector<ScriptWord>& words, ScriptContext& context);

} // namespace quarvel
