#pragma once
// "About Quarvel/95": the program's icon, name and version, two credit lines,
// and two values measured when the box opens: the machine's physical memory
// and the free space where the current directory is.
#include "platform/SystemFacts.h"

#include <QDialog>

namespace quarvel::ui {

class CAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit CAboutBox(QWidget* parent = nullptr);                  // the facts of this machine, now
    CAboutBox(const SystemFacts& facts, QWidget* parent = nullptr); // given facts
};

} // namespace quarvel::ui
