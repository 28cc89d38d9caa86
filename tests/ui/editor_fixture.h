#pragma once
#include "screenshots.h"
// A File Areas window on a fresh system directory, and the mouse and key
// actions the tests drive it with.
#include "app/ui/QtPrompt.h"
#include "editor/ui/CAreaEditorDlg.h"
#include "support/MemorySettings.h"
#include "support/TempDir.h"

#include <QListView>
#include <QPushButton>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMenu;

namespace quarvel::test {

class EditorWindow {
public:
    // Writes QUARVEL.PRO with one record per name and opens the window on it.
    explicit EditorWindow(const std::vector<std::string>& names);
    ~EditorWindow();

    ui::CAreaEditorDlg& dlg() { return *m_dlg; }
    AreaEditorController& controller() { return m_dlg->controller(); }
    QListView& list() { return *m_dlg->listView(); }
    const TempDir& dir() const { return m_dir; }
    MemorySettings& settings() { return m_settings; }
    const std::string& fileBytes() const { return m_bytes; } // as written at the start

    QPushButton* button(int id);
    QAction* menuAction(int id);

    void click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void rightClick(int row);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void press(int buttonId);

    std::vector<std::string> texts() const;
    std::vector<int> listSelection() const; // the AreaList's
    std::vector<int> viewSelection() const; // the view's, ascending
    // The view shows exactly what the AreaList holds: rows, selection, caret.
    bool viewAgrees() const;

private:
    TempDir m_dir;
    std::string m_bytes;
    FindMemory m_findMemory;
    MemorySettings m_settings;
    std::unique_ptr<ui::CAreaEditorDlg> m_dlg;
};

// Saves a picture of the widget into $QUARVEL_SCREENSHOT_DIR, when it is set.
using quarvel::test::saveScreenshot;
// Runs check once the next popup menu is open, then closes it.
void whenPopupOpens(std::function<void(QMenu&)> check);

} // namespace quarvel::test
