#pragma once
// The tool bar of the File Areas window (173): six plain buttons without text,
// image i of the tool bar strip with command 32828 + i. The window never
// disables a button; each sends its command id.
#include <QToolBar>

namespace quarvel::ui {

class CAreaToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit CAreaToolBar(QWidget* parent);

    static constexpr int kButtonCount = 6;

signals:
    void command(int id);
};

} // namespace quarvel::ui
