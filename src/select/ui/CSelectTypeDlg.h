#pragma once
// Select by Type (ids::kSelectTypeTemplate): three rows of push-like buttons,
// one on per row (File Location, Area Type, Listing Status), and "&Or" /
// "&And". Opens with the three Ignore buttons and "&Or" on. Alt+E, which
// "Fr&ee areas" and "Ignor&e" share, presses them in turn.
#include "select/RecordTests.h"

#include <QDialog>

#include <memory>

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

private:
    std::unique_ptr<::Ui::CSelectTypeDlg> m_ui;
    TypeChoice m_choice;
};

} // namespace quarvel::ui
