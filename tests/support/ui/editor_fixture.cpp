/*
 * Opens the real editor window on a scratch directory and drives it with synthetic input. Mouse
 * and key actions go to the view's widgets, while results can be read from the controller's
 * AreaList and from the Qt view separately, so a test can catch the two drifting apart. Readings
 * of the view first run posted events, since the view may follow the list through them. The popup
 * helper has to be armed before the input that opens the menu, because a menu's own event loop
 * holds up the caller.
 */
#include "editor_fixture.h"

#include "areas/CodePage.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace quarvel::test {

EditorWindow::EditorWindow(const std::vector<std::string>& names, const std::string& driveMap,
                           FakeSelectDialogs* selectDialogs)
{
    if (!names.empty())
        m_bytes = writeAreaFile(m_dir, names);
    std::string map = driveMap;
    // The search resumes after the inserted path, so an "@" within the directory's own name is not
    // replaced again, which could loop forever.
    for (auto at = map.find('@'); at != std::string::npos; at = map.find('@', at + m_dir.path().size()))
        map.replace(at, 1, m_dir.path());
    // A map that does not parse leaves m_drives as default-constructed, and the window still
    // opens.
    if (auto parsed = DriveMap::parse(map))
        m_drives = std::move(*parsed);
    ui::DesktopServices desktop{.prompt = m_prompt,
                                .settings = m_settings,
                                .findMemory = m_findMemory,
                                .codePages = m_pages,
                                .drives = m_drives,
                                .selectGroup = selectDialogs,
                                .selectLevel = selectDialogs,
                                .selectType = selectDialogs};
    m_help = std::make_unique<ui::AppHelpWindows>(desktop);
    // Has to precede the dialog's construction, which is handed this struct.
    desktop.help = m_help.get();
    m_dlg = std::make_unique<ui::CAreaEditorDlg>(m_dir.path(), desktop);
    // Checks every change the model announces against what it then reports.
    new QAbstractItemModelTester(m_dlg->listView()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal,
                                 m_dlg.get());
    m_dlg->show();
    QApplication::setActiveWindow(m_dlg.get());
    QTest::qWait(0);
}

// Members die in reverse order of declaration: m_dlg is last, so the window goes before the
// prompt, settings and help it was given.
EditorWindow::~EditorWindow() = default;

QPushButton* EditorWindow::button(const char* name)
{
    return child<QPushButton>(*m_dlg, name);
}

namespace {

// Depth first: an item is matched before its submenu is entered, and a null result from one
// submenu lets the search go on to the next item.
QAction* findItem(const QList<QAction*>& actions, const QString& name)
{
    for (QAction* action : actions) {
        if (action->objectName() == name)
            return action;
        if (QMenu* sub = action->menu()) {
            if (QAction* found = findItem(sub->actions(), name))
                return found;
        }
    }
    return nullptr;
}

} // namespace

QAction* EditorWindow::menuAction(const char* name)
{
    QAction* item = findItem(child<QMenuBar>(*m_dlg, "menuBar")->actions(), QString::fromLatin1(name));
    // qFatal ends the run, so callers never get null.
    if (!item)
        qFatal("no menu item %s", name);
    return item;
}

void EditorWindow::click(int row, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex index = list().model()->index(row, 0);
    // A row scrolled out of view has a rectangle outside the viewport, where the click would miss
    // it.
    list().scrollTo(index);
    QTest::mouseClick(list().viewport(), Qt::LeftButton, modifiers, list().visualRect(index).center());
}

// Does not scroll, so the row must already be in view.
void EditorWindow::rightClick(int row)
{
    const QModelIndex index = list().model()->index(row, 0);
    QTest::mouseClick(list().viewport(), Qt::RightButton, Qt::NoModifier, list().visualRect(index).center());
}

void EditorWindow::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    list().setFocus();
    QTest::keyClick(&list(), key, modifiers);
}

void EditorWindow::press(const char* buttonName)
{
    QPushButton* b = button(buttonName);
    QTest::mouseClick(b, Qt::LeftButton);
}

// The list's own bytes, without the conversion to UTF-8 that viewAgrees makes.
std::vector<std::string> EditorWindow::texts() const
{
    std::vector<std::string> out;
    for (const auto& row : m_dlg->controller().list().rows())
        out.push_back(row.text.str());
    return out;
}

std::vector<int> EditorWindow::listSelection() const
{
    return m_dlg->controller().list().selectedRows();
}

std::vector<int> EditorWindow::viewSelection() const
{
    std::vector<int> rows;
    // The window's posted work runs, as before any input that follows; the
    // view's selection is read as it is, never brought level with the list.
    QCoreApplication::sendPostedEvents();
    for (const QModelIndex& index : m_dlg->listView()->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    // The selection model promises no row order; sorted, a selection reported as 4, 1, 2 compares
    // equal to 1, 2, 4.
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool EditorWindow::viewAgrees() const
{
    QCoreApplication::sendPostedEvents();
    const AreaList& areas = m_dlg->controller().list();
    const QAbstractItemModel* model = m_dlg->listView()->model();
    // Equal counts first, or surplus rows in the view would go unnoticed by the loop.
    if (model->rowCount() != areas.count())
        return false;
    for (int row = 0; row < areas.count(); ++row) {
        const std::string shown = model->index(row, 0).data().toString().toStdString();
        if (shown != m_pages.ansiToUtf8(areas.text(row)))
            return false;
    }
    const QModelIndex current = m_dlg->listView()->selectionModel()->currentIndex();
    const int caret = current.isValid() ? current.row() : -1;
    return viewSelection() == listSelection() && caret == areas.caret();
}

void whenPopupOpens(std::function<void(QMenu&)> check)
{
    // Polls, for at most two seconds, from the popup's own event loop.
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, check] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // At 10 ms a tick, ticks 1 to 199 wait and the 200th gives up without running check.
        if (!menu && ++*tries < 200)
            return;
        // Stopped before check runs, since an event loop inside check would let the timer fire
        // again.
        timer->stop();
        // Deferred because the timer is still emitting and owns this lambda.
        timer->deleteLater();
        if (!menu)
            return;
        check(*menu);
        if (menu->isVisible())
            menu->close();
    });
    timer->start(10);
}

// Sends straight to the widget, focused or not. A character outside the BMP goes as two events,
// one for each UTF-16 unit.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    // Cleared by keystroke, so the box emits textEdited as for a user, which setText would not.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
}

} // namespace quarvel::test
