#pragma once
// A three-state check box whose clicks go unchecked -> checked ->
// indeterminate -> unchecked (Qt's own order puts indeterminate second).
#include <QCheckBox>

namespace quarvel::ui {

class CTriStateBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CTriStateBox(QWidget* parent = nullptr);

protected:
    void nextCheckState() override;
};

} // namespace quarvel::ui
