#pragma once
// Select By Access Level (ids::kSelectLevelTemplate): the level edit with its
// spin control and the three Match buttons. Opens showing 0 with "E&xact level
// match" on.
// "&Select" takes a whole number from 0 to 65535; anything else is refused
// with one message, and the focus goes back to the edit.
#include "platform/UserPrompt.h"
#include "select/RecordTests.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CSelectLevelDlg;
}

namespace quarvel::ui {

class CSelectLevelDlg : public QDialog {
    Q_OBJECT
public:
    // prompt: where a refused level is told.
    CSelectLevelDlg(UserPrompt& prompt, QWidget* parent);
    ~CSelectLevelDlg() override;

    LevelChoice choice() const { return {m_level, m_matchMode}; }

public slots:
    void accept() override;

private:
    std::unique_ptr<::Ui::CSelectLevelDlg> m_ui;
    UserPrompt& m_prompt;
    unsigned m_level = 0;
    LevelMatch m_matchMode = LevelMatch::Exact;
};

} // namespace quarvel::ui
