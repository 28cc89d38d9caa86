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
        QAction* action = addAction(QIcon(toolBarImage(button.image)), QString());
        action->setObjectName(commandObjectName(button.command, "ToolAction"));
        // The buttons show no text; the tip names the command and its key,
        // and the window's status bar shows it too while the pointer is there.
        const QString tip = QString::fromStdString(commandTip(commandRow(button.command)));
        action->setToolTip(tip);
        action->setStatusTip(tip);
        const EditorCommand which = button.command;
        connect(action, &QAction::triggered, this, [this, which] { emit command(which); });
        if (QWidget* widget = widgetForAction(action)) {
            widget->setObjectName(commandObjectName(button.command, "ToolButton"));
            widget->setFocusPolicy(Qt::NoFocus);
        }
    }
}

} // namespace quarvel::ui
