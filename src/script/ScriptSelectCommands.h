#pragma once
// The Select by commands of the File Areas script language, and the three
// dialogs they answer in place of the window's. After the verb of each
// (select-group, select-level, select-type) come the dialog's values, or
// --cancel alone:
//   Group:         [POSITION|none] [--all-groups]
//   Access Level:  LEVEL exact|le|ge
//   Area Settings: LOCATION TYPE STATUS or|and
// POSITION is a position in the group list (group POSITION + 1); LEVEL is
// typed into the level edit as written (a level the dialog refuses ends the
// script after its message, as a malformed line does); LOCATION is cdrom|local|ignore, TYPE
// free|restricted|ignore and STATUS tops|excluded|ignore.
#include "script/ScriptCommands.h"
#include "select/SelectDialogs.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarvel {

inline constexpr std::string_view kSelectGroupArguments = "[POSITION|none] [--all-groups]";
inline constexpr std::string_view kSelectLevelArguments = "LEVEL exact|le|ge";
inline constexpr std::string_view kSelectTypeArguments =
    "cdrom|local|ignore free|restricted|ignore tops|excluded|ignore or|and";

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
    void setLevelEntry(std::optional<LevelEntry> entry, int line);
    void setTypeEntry(std::optional<TypeChoice> entry);

    // A position the group list does not hold ends the script as malformed
    // (MisfitAnswer); so does a refused level, after its message.
    std::optional<GroupChoice> chooseGroup(const std::vector<std::string>& groups) override;
    std::optional<LevelChoice> chooseLevel() override;
    std::optional<TypeChoice> chooseType() override;

private:
    UserPrompt& m_prompt;
    std::optional<GroupEntry> m_group;
    int m_groupLine = 0;
    std::optional<LevelEntry> m_level;
    int m_levelLine = 0;
    std::optional<TypeChoice> m_type;
};

// Run a line of Select by Group, Access Level or Area Settings.
Status runSelectGroupCommand(const std::vector<ScriptWord>& words, ScriptContext& context);
Status runSelectLevelCommand(const std::vector<ScriptWord>& words, ScriptContext& context);
Status runSelectTypeCommand(const std::vector<ScriptWord>& words, ScriptContext& context);

} // namespace quarvel
