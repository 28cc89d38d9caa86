#pragma once
// Select by Type (ids::kSelectTypeTemplate): three rows of push-like buttons,
// one on per row (File Location, Area Type, Listing Status), and "&Or" /
// "&And". Opens with the three Ignore buttons and "&Or" on. Alt+E, which
// "Fr&ee areas" and "Ignor&e" share, presses them in turn. A pressed button
// shows in the palette's highlight colours.
#include "select/RecordTests.h"

#include <QDialog>

#include <array>
#include <memory>

class QPushButton;

namespace Ui {
class CSelectTypeDlg;
}

namespace quarvel::ui {

class CSelectTypeDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSelectTypeDlg(QWidget* parent);
    ~CSelectTypeDlg() override;

    TypeChoice choice() const { return m_choice; }

public slots:
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void showPressed(QPushButton& button) const;

    std::unique_ptr<::Ui::CSelectTypeDlg> m_ui;
    std::array<QPushButton*, 9> m_criteria{};
    TypeChoice m_choice;
};

} // namespace quarvel::ui
