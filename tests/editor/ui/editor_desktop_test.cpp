// What the File Areas window adds for a desktop user: Undo and Redo and the
// other keys of the command table, the tool bar's tips, the status bar, the
// modified mark of the title and the window's place kept between runs.
#include "editor_fixture.h"

#include "app/Profile.h"
#include "editor/ui/CAreaStatusBar.h"
#include "editor/ui/WindowPlacement.h"

#include <QAction>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <set>

using namespace quarvel;
using namespace quarvel::test;
using Rows = std::vector<int>;

namespace {

// Drives the File Areas window with synthetic keys, clicks and events, then compares what its
// labels, title, menu actions and tool buttons show. The window tests each build their own
// EditorWindow, so no list, selection or setting passes from one to the next. Within a test the
// order matters: a key acts on the state the steps before it left, and statusTexts delivers the
// pending events before the title is read. placeWithinTheScreen needs no window and checks plain
// rectangles.
QString fromView(std::string_view text)
{
    // The size goes along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The status bar's four texts, once the changes so far have reached it.
QStringList statusTexts(EditorWindow& w)
{
    // shownTitle does not process events itself; in this class it is called after statusTexts.
    QCoreApplication::processEvents();
    QStringList texts;
    for (const char* name : {"areaCountLabel", "selectedCountLabel", "modifiedLabel"})
        texts << child<QLabel>(w.dlg(), name)->text();
    return texts;
}

QString shownTitle(EditorWindow& w)
{
    // The native window's title, in which Qt has already resolved a [*] placeholder;
    // QWidget::windowTitle would return the placeholder itself. windowHandle is null until the
    // native window exists.
    return w.dlg().windowHandle()->title();
}

} // namespace

// Qt Test runs each private slot as one test, in order of declaration. A failed QCOMPARE or
// QVERIFY returns from the slot, so the checks after it do not run.
class EditorDesktopTest : public QObject {
    Q_OBJECT
private slots:
    void statusBarAndTitleFollowTheList();
    void keysAndTipsOfTheCommandTable();
    void toolTipShowsInTheStatusBarUnderThePointer();
    void undoAndRedoByKeysKeepTheViewLevel();
    void findNextByKeyWithTheFindWindowClosed();
    void placeWithinTheScreen();
    void windowPlaceIsKeptBetweenRuns();
};

void EditorDesktopTest::statusBarAndTitleFollowTheList()
{
    EditorWindow w({"Alpha", "Bravo", "Charlie"});
    QCOMPARE(statusTexts(w), (QStringList{"3 areas", "1 selected", ""}));
    QCOMPARE(child<QLabel>(w.dlg(), "systemFolderLabel")->toolTip(),
             QDir::toNativeSeparators(QString::fromStdString(w.dir().path())));
    QCOMPARE(shownTitle(w), QString("Quarvel/95: File Areas"));
    QVERIFY(!w.menuAction("undoAction")->isEnabled());

    w.key(Qt::Key_Insert);
    QCOMPARE(statusTexts(w), (QStringList{"4 areas", "1 selected", "Modified"}));
    QVERIFY(w.dlg().isWindowModified());
    QCOMPARE(shownTitle(w), QString("Quarvel/95: File Areas*"));
    QVERIFY(w.menuAction("undoAction")->isEnabled());
    QVERIFY(!w.menuAction("redoAction")->isEnabled());

    w.key(Qt::Key_A, Qt::ControlModifier); // Select All
    QCOMPARE(statusTexts(w), (QStringList{"4 areas", "4 selected", "Modified"}));
    w.key(Qt::Key_Z, Qt::ControlModifier); // the insertion, with the selection it had
    // Select All made no step of its own: one Ctrl+Z takes the areas from 4 to 3 and the selection
    // from 4 to 1, and the list counts as unmodified again.
    QCOMPARE(statusTexts(w), (QStringList{"3 areas", "1 selected", ""}));
    QCOMPARE(shownTitle(w), QString("Quarvel/95: File Areas"));
    QVERIFY(!w.menuAction("undoAction")->isEnabled());
    QVERIFY(w.menuAction("redoAction")->isEnabled());

    // The second shortcut of Redo, beside Ctrl+Y. It brings back the one row selected by the
    // insertion, not the four of the later Select All.
    w.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(statusTexts(w), (QStringList{"4 areas", "1 selected", "Modified"}));
    w.key(Qt::Key_S, Qt::ControlModifier); // Save forgets the steps
    QCOMPARE(statusTexts(w), (QStringList{"4 areas", "1 selected", ""}));
    QVERIFY(!w.menuAction("undoAction")->isEnabled());
    QVERIFY(!w.menuAction("redoAction")->isEnabled());
    QVERIFY(!w.dlg().isWindowModified());
    saveScreenshot(w.dlg(), "area-editor-status-bar");
}

void EditorDesktopTest::keysAndTipsOfTheCommandTable()
{
    EditorWindow w({"Alpha", "Bravo"});
    // The list's own keys and every Alt+letter are not for the table's shortcuts.
    std::set<QKeySequence> taken = {QKeySequence(Qt::Key_Insert), QKeySequence(Qt::Key_Delete),
                                    QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::Key_Return),
                                    QKeySequence(Qt::Key_Enter)};
    int withKeys = 0;
    for (const CommandRow& row : commandRows()) {
        const QString name = fromView(row.name);
        if (row.toolBar != 0) {
            auto* button = w.dlg().findChild<QToolButton*>(name + "ToolButton");
            QVERIFY2(button != nullptr, qPrintable(name));
            QCOMPARE(button->toolTip(), QString::fromStdString(commandTip(row)));
            QCOMPARE(button->statusTip(), button->toolTip());
            // Shown as a picture alone; the text is for a screen reader.
            QCOMPARE(button->text(), QString::fromStdString(commandName(row)));
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        }
        if (row.keys.empty())
            continue;
        ++withKeys;
        QAction* action = w.menuAction(qPrintable(name + "Action"));
        const QList<QKeySequence> keys = QKeySequence::listFromString(fromView(row.keys));
        QCOMPARE(action->shortcuts(), keys);
        QCOMPARE(action->text().section('\t', 1), keys.front().toString());
        for (const QKeySequence& key : keys) {
            QVERIFY2(taken.insert(key).second, qPrintable(key.toString() + " is taken"));
            const QKeyCombination combination = key[0];
            const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
            QVERIFY2(!(modifiers & Qt::AltModifier), qPrintable(key.toString()));
            const bool functionKey = combination.key() >= Qt::Key_F1 && combination.key() <= Qt::Key_F35;
            QVERIFY2(functionKey || (modifiers & Qt::ControlModifier), qPrintable(key.toString()));
        }
    }
    QCOMPARE(withKeys, 11);
    QCOMPARE(w.menuAction("undoAction")->text(), QString("&Undo\tCtrl+Z"));
    QCOMPARE(w.menuAction("redoAction")->text(), QString("&Redo\tCtrl+Y"));
    QCOMPARE(w.menuAction("saveAction")->text(), QString("&Save\tCtrl+S"));
    QCOMPARE(w.dlg().findChild<QToolButton*>("moveUpToolButton")->toolTip(), QString("Move Area Up"));
    QCOMPARE(w.dlg().findChild<QToolButton*>("deleteToolButton")->toolTip(), QString("Delete Areas (Del)"));
    // Undo and Redo head the Edit menu.
    const QList<QAction*> edit = child<QMenu>(w.dlg(), "editMenu")->actions();
    QCOMPARE(edit.at(0)->objectName(), QString("undoAction"));
    QCOMPARE(edit.at(1)->objectName(), QString("redoAction"));
    QVERIFY(edit.at(2)->isSeparator());
}

void EditorDesktopTest::toolTipShowsInTheStatusBarUnderThePointer()
{
    EditorWindow w({"Alpha"});
    auto* button = w.dlg().findChild<QToolButton*>("deleteToolButton");
    // Qt answers an Enter event by sending the widget's status tip to its window, so the real
    // pointer need not move.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(button, &enter);
    QCOMPARE(w.dlg().statusBar()->currentMessage(), QString("Delete Areas (Del)"));
    QVERIFY(!child<QLabel>(w.dlg(), "areaCountLabel")->isVisible()); // the tip in the counts' place
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    QVERIFY(w.dlg().statusBar()->currentMessage().isEmpty());
    QVERIFY(child<QLabel>(w.dlg(), "areaCountLabel")->isVisible());
}

void EditorDesktopTest::undoAndRedoByKeysKeepTheViewLevel()
{
    std::vector<std::string> names;
    // 7 and 40 have no common factor, so the numbers run 0, 7, 14, 21, 28, 35, 2 and so on: 40
    // different names, out of order.
    for (int i = 0; i < 40; ++i)
        names.push_back("Area " + std::to_string((i * 7) % 40));
    EditorWindow w(names);
    // Rows 5 to 30 are 26, and row 2 makes 27 and takes the caret. Undo has to restore both.
    w.click(5);
    w.click(30, Qt::ShiftModifier);
    w.click(2, Qt::ControlModifier); // the anchor
    w.controller().sortAscending();
    const std::vector<std::string> sorted = w.texts();
    QVERIFY(w.viewAgrees());
    // Replaces the selection first, so the 27 rows checked after Undo can only come from the undo
    // step.
    w.click(0);
    w.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.texts(), std::vector<std::string>(names.begin(), names.end()));
    QCOMPARE(w.listSelection().size(), std::size_t{27});
    QCOMPARE(w.controller().list().caret(), 2);
    QVERIFY(w.viewAgrees());
    w.key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.texts(), sorted);
    QVERIFY(w.viewAgrees());
    // The key of the list that deletes, then Undo from the menu.
    w.click(3);
    w.key(Qt::Key_Delete);
    // The deletion came by the list's key and the Undo comes by the menu: both must work on one
    // history.
    w.menuAction("undoAction")->trigger();
    QCOMPARE(w.texts(), sorted);
    QCOMPARE(w.listSelection(), (Rows{3}));
    QVERIFY(w.viewAgrees());
}

void EditorDesktopTest::findNextByKeyWithTheFindWindowClosed()
{
    EditorWindow w({"Games", "Utilities", "Game Demos"});
    w.key(Qt::Key_F3); // nothing searched yet: the Find window
    QVERIFY(w.dlg().findWindow() != nullptr);
    FindRequest request;
    request.text = "GAME";
    w.controller().findNextMatch(request);
    request.terminating = true;
    w.controller().findNextMatch(request);
    QCOMPARE(w.listSelection(), (Rows{}));
    // Row 0 holds the text too, ignoring case, yet F3 lands on row 2: the search goes on from a
    // kept position, not from the top.
    w.key(Qt::Key_F3);
    QCOMPARE(w.listSelection(), (Rows{2}));
    // Searches backward and adds its match to the selection instead of replacing it.
    w.key(Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(w.listSelection(), (Rows{0, 2}));
    QVERIFY(w.prompt().shown.empty());
}

void EditorDesktopTest::placeWithinTheScreen()
{
    const QRect screen(0, 0, 1280, 800);
    const QSize minimum(400, 300);
    struct Case {
        QRect kept;
        QRect placed;
    };
    const Case cases[] = {
        {{100, 50, 700, 500}, {100, 50, 700, 500}},     // fits: as kept
        {{2000, 1200, 900, 600}, {380, 200, 900, 600}}, // on a screen to the right that is gone
        {{-300, -40, 900, 600}, {0, 0, 900, 600}},      // over the left and top edges
        {{200, 100, 2560, 1600}, {0, 0, 1280, 800}},    // from a larger screen
        {{10, 10, 100, 80}, {10, 10, 400, 300}},        // smaller than the window can be
    };
    for (const Case& c : cases)
        QCOMPARE(ui::placeWithin(c.kept, screen, minimum), c.placed);

    // Kept as the frame's top left and the client's size: the title bar and
    // borders fit on the screen too, so the status bar at the bottom shows.
    const QMargins frame(4, 24, 4, 4);
    const Case clients[] = {
        {{100, 50, 700, 500}, {100, 50, 700, 500}},
        {{0, 0, 1280, 800}, {0, 0, 1272, 772}},       // the screen's size: the frame's no more
        {{200, 100, 2560, 1600}, {0, 0, 1272, 772}},  // from a larger screen
        {{100, 600, 700, 300}, {100, 472, 700, 300}}, // the frame's bottom edge on the screen's
        {{10, 10, 100, 80}, {10, 10, 400, 300}},
    };
    for (const Case& c : clients)
        QCOMPARE(ui::placeClientWithin(c.kept, frame, screen, minimum), c.placed);
}

void EditorDesktopTest::windowPlaceIsKeptBetweenRuns()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QPoint pos;
    QSize size;
    {
        EditorWindow w({"Alpha"});
        w.dlg().resize(w.dlg().minimumSizeHint() + QSize(30, 20));
        w.dlg().move(available.topLeft() + QPoint(12, 8));
        pos = w.dlg().pos();
        size = w.dlg().size();
        w.press("exitButton");
        const std::string_view section = profile::kAreaEditorSection;
        QCOMPARE(w.settings().readInt(section, profile::kWindowLeft, -1), pos.x());
        QCOMPARE(w.settings().readInt(section, profile::kWindowHeight, -1), size.height());

        // A size kept on a larger screen: the window opens within this one.
        w.settings().writeInt(section, profile::kWindowWidth, available.width() * 2);
        w.settings().writeInt(section, profile::kWindowHeight, available.height() * 2);
        FindMemory memory;
        const CodePages pages = CodePages::defaults();
        ui::CAreaEditorDlg again(w.dir().path(), ui::DesktopServices{w.prompt(), w.settings(), memory, pages});
        QCOMPARE(again.size(), available.size());
        QCOMPARE(again.pos(), available.topLeft());

        // Opened over a window the desktop has framed: its frame is on the
        // screen too, and so the status bar along the window's bottom edge.
        QDialog launcher;
        launcher.show();
        QVERIFY(QTest::qWaitForWindowExposed(&launcher));
        const QMargins frame = launcher.windowHandle()->frameMargins();
        QVERIFY(!frame.isNull());
        ui::CAreaEditorDlg over(w.dir().path(), ui::DesktopServices{w.prompt(), w.settings(), memory, pages},
                                &launcher);
        QCOMPARE(over.size(), available.size().shrunkBy(frame));
        QCOMPARE(over.pos(), available.topLeft());
    }
}

// Supplies main with the application object. The .moc include after it is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(EditorDesktopTest)
#include "editor_desktop_test.moc"
