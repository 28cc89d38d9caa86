#pragma once
// QMenus made from the menus as data, with one QAction per command id. The
// texts keep their mnemonics; the part after '\t' is the key name that the
// menu shows right-aligned.
#include "res/Menus.h"

#include <QString>

#include <functional>
#include <map>

class QAction;
class QMenu;
class QMenuBar;

namespace quarvel::ui {

class CommandActions {
public:
    QAction* action(int id) const;
    const std::map<int, QAction*>& all() const { return m_actions; }
    void add(int id, QAction* action) { m_actions[id] = action; }

private:
    std::map<int, QAction*> m_actions;
};

using CommandRunner = std::function<void(int)>;

// Fills the bar with the popups of the definition. Actions are named
// namePrefix + command id ("menu32771").
void fillMenuBar(QMenuBar& bar, const MenuDefinition& definition, const QString& namePrefix, CommandActions& actions,
                 const CommandRunner& run);
// Fills menu with the items of the definition's first popup.
void fillPopupMenu(QMenu& menu, const MenuDefinition& definition, const QString& namePrefix, CommandActions& actions,
                   const CommandRunner& run);

} // namespace quarvel::ui
