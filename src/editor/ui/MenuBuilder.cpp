#include "editor/ui/MenuBuilder.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace quarvel::ui {

namespace {

QString menuName(const std::string& text)
{
    const QStringList words = QString::fromStdString(text).remove('&').split(' ', Qt::SkipEmptyParts);
    QString name;
    for (const QString& word : words)
        name += name.isEmpty() ? word.toLower() : word.left(1).toUpper() + word.mid(1);
    return name + QStringLiteral("Menu");
}

QString fromView(std::string_view label)
{
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

void addItems(QMenu& menu, const std::vector<MenuItem>& items, Place place, const ActionForCommand& actionFor)
{
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            menu.addSeparator();
            break;
        case MenuItem::Kind::Popup: {
            QMenu* sub = menu.addMenu(QString::fromStdString(item.text));
            sub->setObjectName(menuName(item.text));
            addItems(*sub, item.items, place, actionFor);
            break;
        }
        case MenuItem::Kind::Command: {
            const CommandRow* row = findCommandRow(item.command);
            Q_ASSERT(row); // the ids in the menus are the command table's
            if (QAction* action = row ? actionFor(*row) : nullptr) {
                action->setText(fromView(labelAt(*row, place)));
                menu.addAction(action);
            }
            break;
        }
        }
    }
}

} // namespace

void fillMenuBar(QMenuBar& bar, const MenuDefinition& definition, const ActionForCommand& actionFor)
{
    for (const MenuItem& popup : definition.items) {
        QMenu* menu = bar.addMenu(QString::fromStdString(popup.text));
        menu->setObjectName(menuName(popup.text));
        addItems(*menu, popup.items, Place::MenuBar, actionFor);
    }
}

void fillPopupMenu(QMenu& menu, const MenuDefinition& definition, Place place, const ActionForCommand& actionFor)
{
    if (definition.items.empty())
        return;
    addItems(menu, definition.items.front().items, place, actionFor);
}

QString commandObjectName(EditorCommand command, const char* what)
{
    return fromView(commandRow(command).name) + QLatin1String(what);
}

void followAction(QAbstractButton& button, QAction& action)
{
    button.setEnabled(action.isEnabled());
    if (!action.isVisible())
        button.hide();
    QObject::connect(&button, &QAbstractButton::clicked, &action, [&action] { action.trigger(); });
    QObject::connect(&action, &QAction::enabledChanged, &button, &QAbstractButton::setEnabled);
    QObject::connect(&action, &QAction::visibleChanged, &button,
                     [&button, &action] { button.setVisible(action.isVisible()); });
}

} // namespace quarvel::ui
