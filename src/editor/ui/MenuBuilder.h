#pragma once
// QMenus made from the menus as data and the command table: each command
// item shows its row's label for the place, mnemonic and all (the part after
// '\t' is the key name that the menu shows right-aligned). Each command item
// gets the action its window hands out for it, so that a menu item and a
// button can share one action and one enabled state.
#include "editor/CommandTable.h"
#include "res/Menus.h"

#include <QString>

#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QMenu;
class QMenuBar;

namespace quarvel::ui {

// The action of a command item, or nullptr to leave the item out. The builder
// gives it the row's label and adds it to the menu; its enabled state is the
// window's, by the command table's rule for the place.
using ActionForCommand = std::function<QAction*(const CommandRow&)>;

// Fills the bar with the popups of the definition (ids::kAreaEditorMenu). Each popup is
// named after its text in lower camel case: "&Sort on Move" is "sortOnMoveMenu".
void fillMenuBar(QMenuBar& bar, const MenuDefinition& definition, const ActionForCommand& actionFor);
// Fills menu with the items of the definition's first popup, the menu at
// place (the context menu or the sort popup).
void fillPopupMenu(QMenu& menu, const MenuDefinition& definition, Place place, const ActionForCommand& actionFor);

// The object name of a command's widget: its name and what it is
// ("edit" + "Button" is "editButton").
QString commandObjectName(EditorCommand command, const char* what);

// The button runs the action when clicked and is enabled and shown with it.
void followAction(QAbstractButton& button, QAction& action);

// A letter that a menu of the bar and a button both show ("&Select" and
// "&Sort..."): Alt+letter opens the menu, and Alt+letter again while the menu
// (or a submenu of it) is open closes it and presses the button, when the
// button is enabled. Both keep their texts, the underlined letter with them.
void shareLettersWithButtons(QMenuBar& bar, const std::vector<QAbstractButton*>& buttons);

} // namespace quarvel::ui
