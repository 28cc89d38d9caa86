#pragma once
// "About Quarvel/95": the program's name and version with its icon.
#include <QDialog>

namespace quarvel::ui {

class CAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit CAboutBox(QWidget* parent = nullptr);
};

} // namespace quarvel::ui
