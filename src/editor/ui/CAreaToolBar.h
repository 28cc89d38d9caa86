#pragma once
// The tool bar of the File Areas window (ids::kToolBar): the command table's
// tool bar buttons, plain and without text, each with its image of the tool
// bar strip and a tool tip with its command's name and key. Its buttons keep
// their own state: the window never disables one.
#include "editor/CommandTable.h"

#include <QToolBar>

namespace quarvel::ui {

class CAreaToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit CAreaToolBar(QWidget* parent);

signals:
    void command(quarvel::EditorCommand command);
};

} // namespace quarvel::ui
