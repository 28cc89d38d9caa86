#pragma once
// The modeless Find window in its find-only form: "Fi&nd what:", Match case,
// the Direction group (Down chosen) and Find Next / Cancel; no whole-word
// option. It reports each Find Next and its closing to the File Areas window.
// F3 and Shift+F3 search down and up here as they do in the File Areas
// window, with the text typed here.
#include "editor/AreaEditorController.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quarvel::ui {

class CFindDlg : public QDialog {
    Q_OBJECT
public:
    // pages: the code pages the typed text is turned into ANSI bytes with.
    CFindDlg(const CodePages& pages, QWidget* parent);

    // What a Find Next asks for now: the text in ANSI bytes, direction, case.
    FindRequest request() const;

signals:
    void findNext(const quarvel::FindRequest& request);
    // F3 or Shift+F3 with no text typed: the window's own Find Next or Find
    // Previous, which search the last text.
    void findAgain(quarvel::EditorCommand command);
    void terminating();

public slots:
    void reject() override; // Cancel, Esc and the close box

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void addFindKey(EditorCommand command, bool down);
    void updateFindNext();

    QLineEdit* m_text = nullptr;
    QCheckBox* m_matchCase = nullptr;
    QRadioButton* m_up = nullptr;
    QRadioButton* m_down = nullptr;
    QPushButton* m_findNext = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_terminated = false;
    CodePages m_pages;
};

} // namespace quarvel::ui
