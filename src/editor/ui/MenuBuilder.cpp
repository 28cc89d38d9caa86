#include "editor/ui/MenuBuilder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace quarvel::ui {

QAction* CommandActions::action(int id) const
{
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

namespace {

void addItems(QMenu& menu, const std::vector<MenuItem>& items, const QString& prefix, CommandActions& actions,
              const CommandRunner& run)
{
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            menu.addSeparator();
            break;
        case MenuItem::Kind::Popup: {
            QMenu* sub = menu.addMenu(QString::fromStdString(item.text));
            sub->setObjectName(prefix + QStringLiteral("Popup") + QString::fromStdString(item.text).remove('&'));
            addItems(*sub, item.items, prefix, actions, run);
            break;
        }
        case MenuItem::Kind::Command: {
            QAction* action = menu.addAction(QString::fromStdString(item.text));
            const int id = item.command;
            action->setObjectName(prefix + QString::number(id));
            action->setEnabled(!item.grayed);
            QObject::connect(action, &QAction::triggered, &menu, [run, id] { run(id); });
            actions.add(id, action);
            break;
        }
        }
    }
}

} // namespace

void fillMenuBar(QMenuBar& bar, const MenuDefinition& definition, const QString& namePrefix, CommandActions& actions,
                 const CommandRunner& run)
{
    for (const MenuItem& popup : definition.items) {
        QMenu* menu = bar.addMenu(QString::fromStdString(popup.text));
        menu->setObjectName(namePrefix + QStringLiteral("Popup") + QString::fromStdString(popup.text).remove('&'));
        addItems(*menu, popup.items, namePrefix, actions, run);
    }
}

void fillPopupMenu(QMenu& menu, const MenuDefinition& definition, const QString& namePrefix, CommandActions& actions,
                   const CommandRunner& run)
{
    if (definition.items.empty())
        return;
    addItems(menu, definition.items.front().items, namePrefix, actions, run);
}

} // namespace quarvel::ui
