#pragma once
#include "screenshots.h"
// A File Areas window on a fresh system directory, and the mouse and key
// actions the tests drive it with.
#include "app/ui/AppHelpWindows.h"
#include "editor/ui/CAreaEditorDlg.h"
#include "support/DialogFakes.h"
#include "support/MemorySettings.h"
#include "support/Recorders.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDebug>
#include <QListView>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLineEdit;
class QMenu;

namespace quarvel::test {

class EditorWindow {
public:
    // Writes QUARVEL.PRO with one record per name and opens the window on it.
    // driveMap: the window's drive map, with "@" standing for dir().
    // selectDialogs: fakes in place of the Select by dialogs.
    explicit EditorWindow(const std::vector<std::string>& names, const std::string& driveMap = "",
                          FakeSelectDialogs* selectDialogs = nullptr);
    ~EditorWindow();

    ui::CAreaEditorDlg& dlg() { return *m_dlg; }
    AreaEditorController& controller() { return m_dlg->controller(); }
    QListView& list() { return *m_dlg->listView(); }
    const TempDir& dir() const { return m_dir; }
    MemorySettings& settings() { return m_settings; }
    // The window's message boxes: what they showed, the answers queued for them.
    ScriptedPrompt& prompt() { return m_prompt; }
    const std::string& fileBytes() const { return m_bytes; } // as written at the start

    // The window's controls by their object names: a push button ("editButton"),
    // an item of the menu bar ("editAction", the action the Edit button follows).
    QPushButton* button(const char* name);
    QAction* menuAction(const char* name);

    void click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void rightClick(int row);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void press(const char* buttonName);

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
    ScriptedPrompt m_prompt;
    CodePages m_pages = CodePages::defaults();
    DriveMap m_drives;
    std::unique_ptr<ui::HelpWindows> m_help;
    std::unique_ptr<ui::CAreaEditorDlg> m_dlg;
};

// Saves a picture of the widget into $QUARVEL_SCREENSHOT_DIR, when it is set.
using quarvel::test::saveScreenshot;
// Runs check once the next popup menu is open, then closes it.
void whenPopupOpens(std::function<void(QMenu&)> check);

// Runs check once a modal window of type T is open (from within its own
// event loop), then closes it if the check left it open. Gives up after two
// seconds; ran() says whether the check ran.
template <class T> class WhenModal {
public:
    explicit WhenModal(std::function<void(T&)> check) : m_check(std::move(check))
    {
        auto* timer = new QTimer;
        auto state = m_ran;
        auto tries = std::make_shared<int>(0);
        auto fn = m_check;
        QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, fn, state] {
            T* window = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!window && ++*tries < 200)
                return;
            timer->stop();
            timer->deleteLater();
            if (!window)
                qWarning() << "no such modal window came; the modal window is" << QApplication::activeModalWidget();
            if (!window)
                return;
            *state = true;
            fn(*window);
            if (window->isVisible())
                window->reject();
        });
        timer->start(10);
    }
    bool ran() const { return *m_ran; }

private:
    std::function<void(T&)> m_check;
    std::shared_ptr<bool> m_ran = std::make_shared<bool>(false);
};

// A window's controls, by the object names of their Designer files.
template <class T> T* child(QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Types each character as a key press carrying its text (any character,
// not only those with a key of their own).
void typeText(QWidget* widget, const QString& text);
// Empties the box, then types text into it.
void typeInto(QLineEdit* edit, const QString& text);

} // namespace quarvel::test
