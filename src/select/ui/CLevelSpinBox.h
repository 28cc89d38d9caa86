#pragma once
// The access level edit (ids::kLevelEdit) with its spin control
// (ids::kLevelSpin): the edit takes whatever is typed (the dialog checks it on
// OK), while the arrows, the arrow keys, Page Up and Down and the wheel step
// the spin's own position within 0 to 32767, wrapping around at either end,
// and write it into the edit. A step starts from the edit's number when the
// spin can reach it, else from the spin's last position.
#include <QAbstractSpinBox>

namespace quarvel::ui {

class CLevelSpinBox : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit CLevelSpinBox(QWidget* parent = nullptr);

    QLineEdit* edit() const { return lineEdit(); }
    void setText(const QString& text);
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    QSize sizeHint() const override;

private:
    int m_position = 0;
};

} // namespace quarvel::ui
