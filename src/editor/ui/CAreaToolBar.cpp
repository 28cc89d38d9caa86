#include "editor/ui/CAreaToolBar.h"

#include "app/ui/ResourcePaths.h"
#include "res/ResourceIds.h"

#include <QAction>
#include <QToolButton>

namespace quarvel::ui {

CAreaToolBar::CAreaToolBar(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("toolbar%1").arg(ids::kToolBar));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(kToolBarImageWidth, kToolBarImageHeight));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < kButtonCount; ++i) {
        const int id = ids::kTbMoveUp + i;
        QAction* action = addAction(QIcon(toolBarImage(i)), QString());
        action->setObjectName(QStringLiteral("action%1").arg(id));
        action->setToolTip(QString());
        connect(action, &QAction::triggered, this, [this, id] { emit command(id); });
        if (QWidget* button = widgetForAction(action)) {
            button->setObjectName(QStringLiteral("tb%1").arg(id));
            button->setFocusPolicy(Qt::NoFocus);
        }
    }
}

} // namespace quarvel::ui
