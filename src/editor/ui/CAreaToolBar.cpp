#include "editor/ui/CAreaToolBar.h"

#include "editor/ui/MenuBuilder.h"
#include "widgets/ResourcePaths.h"

#include <QAction>
#include <QToolButton>

namespace quarvel::ui {

CAreaToolBar::CAreaToolBar(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("toolBar"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(kToolBarImageWidth, kToolBarImageHeight));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setContentsMargins(0, 0, 0, 0);
    for (const ToolBarButton& button : toolBarButtons()) {
        // The buttons show only their pictures; the text is what a screen
        // reader says for one. The tip names the command and its key, and
        // the window's status bar shows it too while the pointer is there.
        const CommandRow& row = commandRow(button.command);
        QAction* action = addAction(toolBarIcon(button.image), QString::fromStdString(commandName(row)));
        action->setObjectName(commandObjectName(button.command, "ToolAction"));
        const QString tip = QString::fromStdString(commandTip(row));
        action->setToolTip(tip);
        action->setStatusTip(tip);
        const EditorCommand which = button.command;
        connect(action, &QAction::triggered, this, [this, which] { emit command(which); });
        if (QWidget* widget = widgetForAction(action)) {
            widget->setObjectName(commandObjectName(button.command, "ToolButton"));
            widget->setFocusPolicy(Qt::NoFocus);
        }
    }
    // The button that shows the buttons a narrow window leaves out: read by
    // a screen reader even while hidden.
    if (auto* more = findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(tr("More buttons"));
}

} // namespace quarvel::ui
