#pragma once
// The Global Area Editor: what to change in every selected area, field by
// field. Apply holds every box to its rule, enabled or not; a refused box
// gets one message and the focus, and the dialog stays open.
#include "areas/CodePage.h"
#include "props/GlobalEdit.h"
#include "props/PageRules.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class CGlobalEditDlg;
}

class QComboBox;
class QLineEdit;

namespace quarvel {
class UserPrompt;
}

namespace quarvel::ui {

class CGlobalEditDlg : public QDialog {
    Q_OBJECT
public:
    // groups: the group chooser's entries (ANSI), in file order; prompt:
    // where a refused box is told; pages: the code pages the boxes and lists
    // show and take texts in.
    CGlobalEditDlg(const std::vector<std::string>& groups, UserPrompt& prompt, const CodePages& pages,
                   QWidget* parent = nullptr);
    ~CGlobalEditDlg() override;

    // What Apply took; valid once the dialog ended with Accepted.
    const GlobalEditValues& values() const { return m_values; }
    QLineEdit* box(BoxId id) const;
    QComboBox* groupList(int slot) const;

    void accept() override;

private:
    void enableWith(QWidget* check, std::initializer_list<QWidget*> controls);

    std::unique_ptr<Ui::CGlobalEditDlg> m_ui;
    UserPrompt& m_prompt;
    CodePages m_pages;
    GlobalEditValues m_values;
};

// The dialog as the command's port: built over the File Areas window for one
// use and destroyed at its end.
class QtGlobalEditDialog final : public GlobalEditPort {
public:
    QtGlobalEditDialog(QWidget* owner, UserPrompt& prompt, const CodePages& pages)
        : m_owner(owner), m_prompt(prompt), m_pages(pages)
    {
    }
    std::optional<GlobalEditValues> askGlobalEdit(const std::vector<std::string>& groups) override;

private:
    QWidget* m_owner;
    UserPrompt& m_prompt;
    CodePages m_pages;
};

} // namespace quarvel::ui
