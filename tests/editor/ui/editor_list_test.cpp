// The area list of the File Areas window under the mouse and the keyboard:
// the selection goes into the AreaList and runs the selection-state rule,
// a command's change shows in the view, the list's command keys and the
// context menu.
#include "editor_fixture.h"

#include "editor/ui/CAreaStatusBar.h"
#include "editor/ui/CFindDlg.h"
#include "res/Strings.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <filesystem>

using namespace quarvel;
using namespace quarvel::test;
using Texts = std::vector<std::string>;
using Rows = std::vector<int>;

class EditorListTest : public QObject {
    Q_OBJECT
private slots:
    void ctrlClickSetsTheAnchorForMove();
    void ctrlClickOnASelectedRowLeavesItOut();
    void buttonStatesFollowTheSelection_data();
    void buttonStatesFollowTheSelection();
    void buttonStatesFollowTheSelectionAfterAReload();
    void keyboardSelectionRunsTheRule();
    void commandKeysOnTheList();
    void deleteKeyWithSeveralRowsAsksFirst_data();
    void deleteKeyWithSeveralRowsAsksFirst();
    void contextMenuGraysCloneWithTwoRows();
    void keyboardContextMenuShowsNothing();
    void commandSelectionChangesArePaintedAtOnce();
    void clickAfterFindAndInsertSelectsOnlyTheRowClicked();
    void keysAfterInsertAndUndoSelectOneRow();
};

static const Texts kSix = {"A", "B", "C", "D", "E", "F"};

void EditorListTest::ctrlClickSetsTheAnchorForMove()
{
    EditorWindow w(kSix);
    w.click(1);
    w.click(3, Qt::ControlModifier);
    w.click(4, Qt::ControlModifier); // E joins the rows and is the anchor
    QCOMPARE(w.listSelection(), (Rows{1, 3, 4}));
    QCOMPARE(w.controller().anchorIndex(), 4);
    QVERIFY(w.button("moveButton")->isEnabled());
    w.press("moveButton");
    QCOMPARE(w.texts(), (Texts{"A", "C", "B", "D", "E", "F"}));
    QCOMPARE(w.listSelection(), Rows{2});
    QVERIFY(w.viewAgrees());
    QVERIFY(w.controller().dirty());
    QVERIFY(!w.button("moveButton")->isEnabled());
}

void EditorListTest::ctrlClickOnASelectedRowLeavesItOut()
{
    EditorWindow w(kSix);
    w.click(1);
    w.click(3, Qt::ControlModifier);
    w.click(4, Qt::ControlModifier);
    w.click(4, Qt::ControlModifier); // E toggled off, the caret stays on it
    QCOMPARE(w.listSelection(), (Rows{1, 3}));
    QCOMPARE(w.controller().anchorIndex(), 4);
    w.press("moveButton");
    QCOMPARE(w.texts(), (Texts{"A", "C", "B", "D", "E", "F"}));
    QVERIFY(w.viewAgrees());
}

void EditorListTest::buttonStatesFollowTheSelection_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("move"); // also Sort and the two sort items
    QTest::addColumn<bool>("swap");
    QTest::addColumn<bool>("moveUp"); // also Move Down and Clone
    QTest::newRow("none") << 0 << false << false << true;
    QTest::newRow("one") << 1 << false << false << true;
    QTest::newRow("two") << 2 << true << true << false;
    QTest::newRow("three") << 3 << true << false << false;
}

void EditorListTest::buttonStatesFollowTheSelection()
{
    QFETCH(int, selected);
    QFETCH(bool, move);
    QFETCH(bool, swap);
    QFETCH(bool, moveUp);
    EditorWindow w(kSix);
    w.click(0);
    for (int row = 1; row < selected; ++row)
        w.click(row, Qt::ShiftModifier);
    if (selected == 0)
        w.click(0, Qt::ControlModifier);
    QCOMPARE(w.controller().list().selectedCount(), selected);
    QCOMPARE(w.controller().anchorIndex(), selected == 0 ? -1 : selected - 1);
    QVERIFY(w.viewAgrees());

    QCOMPARE(w.button("moveButton")->isEnabled(), move);
    QCOMPARE(w.button("sortButton")->isEnabled(), move);
    QCOMPARE(w.button("swapButton")->isEnabled(), swap);
    QCOMPARE(w.menuAction("moveAction")->isEnabled(), move);
    QCOMPARE(w.menuAction("sortAscendingAction")->isEnabled(), move);
    QCOMPARE(w.menuAction("sortDescendingAction")->isEnabled(), move);
    QCOMPARE(w.menuAction("swapAction")->isEnabled(), swap);
    QCOMPARE(w.menuAction("moveUpAction")->isEnabled(), moveUp);
    QCOMPARE(w.menuAction("moveDownAction")->isEnabled(), moveUp);
    QCOMPARE(w.menuAction("cloneAction")->isEnabled(), moveUp);
    QCOMPARE(w.button("editButton")->isEnabled(), moveUp);
    QCOMPARE(w.menuAction("editAction")->isEnabled(), moveUp);
    QCOMPARE(w.button("globalButton")->isEnabled(), move); // two or more rows
    QCOMPARE(w.menuAction("globalAction")->isEnabled(), move);
    for (const char* name : {"findButton", "saveButton", "exitButton"})
        QVERIFY(w.button(name)->isEnabled());
    for (const char* name : {"insertAction", "deleteAction", "clearAction", "packAction", "findAction"})
        QVERIFY(w.menuAction(name)->isEnabled());
    // The tool bar keeps its own state: the rule never disables a button there.
    for (const char* name : {"moveUpToolButton", "moveDownToolButton", "cloneToolButton"})
        QVERIFY(child<QToolButton>(w.dlg(), name)->isEnabled());
}

// A Reload selects row 0 alone (a failed one leaves no row): the commands
// are enabled as for that selection, not for the rows selected before.
void EditorListTest::buttonStatesFollowTheSelectionAfterAReload()
{
    EditorWindow w(kSix);
    const auto enabledAsForOneRow = [&] {
        for (const char* name : {"editButton", "findButton", "saveButton", "exitButton"})
            QVERIFY2(w.button(name)->isEnabled(), name);
        for (const char* name : {"globalButton", "moveButton", "sortButton", "swapButton"})
            QVERIFY2(!w.button(name)->isEnabled(), name);
        for (const char* name : {"editAction", "cloneAction", "moveUpAction", "moveDownAction"})
            QVERIFY2(w.menuAction(name)->isEnabled(), name);
        for (const char* name : {"globalAction", "moveAction", "sortAscendingAction", "swapAction"})
            QVERIFY2(!w.menuAction(name)->isEnabled(), name);
    };
    w.click(1);
    w.click(2, Qt::ShiftModifier);
    QVERIFY(w.button("swapButton")->isEnabled());
    w.menuAction("reloadAction")->trigger();
    QCOMPARE(w.listSelection(), Rows{0});
    QVERIFY(w.viewAgrees());
    enabledAsForOneRow();
    QCOMPARE(w.controller().anchorIndex(), 2); // the rest of the rule does not run

    w.click(3);
    w.click(4, Qt::ShiftModifier);
    // A folder in the file's place: the Reload fails on an empty list.
    std::filesystem::remove(w.dir().file("QUARVEL.PRO"));
    std::filesystem::create_directory(w.dir().file("QUARVEL.PRO"));
    w.menuAction("reloadAction")->trigger();
    QCOMPARE(w.prompt().shown.back().stringId, strings::kUnableToLoad);
    QVERIFY(w.controller().list().empty());
    enabledAsForOneRow();
}

void EditorListTest::keyboardSelectionRunsTheRule()
{
    EditorWindow w(kSix);
    w.click(1);
    w.key(Qt::Key_Down, Qt::ShiftModifier);
    w.key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(w.listSelection(), (Rows{1, 2, 3}));
    QCOMPARE(w.controller().anchorIndex(), 3); // the caret after the key, not before
    QVERIFY(w.button("moveButton")->isEnabled());
    w.key(Qt::Key_End);
    QCOMPARE(w.listSelection(), Rows{5});
    QCOMPARE(w.controller().anchorIndex(), 5);
    w.key(Qt::Key_Home);
    QCOMPARE(w.listSelection(), Rows{0});
    w.key(Qt::Key_D); // type-ahead
    QCOMPARE(w.listSelection(), Rows{3});
    QCOMPARE(w.controller().findPosition(), 3);
    QVERIFY(w.viewAgrees());
}

void EditorListTest::commandKeysOnTheList()
{
    EditorWindow w(kSix);
    w.click(2);
    w.key(Qt::Key_Insert);
    QCOMPARE(w.controller().list().count(), 7);
    QCOMPARE(w.controller().list().sourceIndex(2), kNewAreaTag);
    QCOMPARE(w.listSelection(), Rows{2});
    QVERIFY(w.viewAgrees());

    w.click(4);
    w.key(Qt::Key_Backspace, Qt::ControlModifier);
    QCOMPARE(w.controller().list().sourceIndex(4), kNewAreaTag);
    QCOMPARE(w.controller().list().text(4), w.controller().list().text(2));
    QVERIFY(w.viewAgrees());

    w.click(0);
    w.key(Qt::Key_Delete, Qt::ShiftModifier); // one row: no question
    QCOMPARE(w.texts().front(), std::string("B"));
    QCOMPARE(w.controller().list().count(), 6);
    QVERIFY(w.prompt().shown.empty());
    QVERIFY(w.viewAgrees());
    QVERIFY(w.dlg().isVisible()); // Enter and the keys pressed no button
}

void EditorListTest::deleteKeyWithSeveralRowsAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void EditorListTest::deleteKeyWithSeveralRowsAsksFirst()
{
    QFETCH(bool, yes);
    EditorWindow w(kSix);
    w.click(1);
    w.click(3, Qt::ControlModifier);
    w.prompt().answers = {yes ? MessageAnswer::Yes : MessageAnswer::No};
    w.key(Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(w.prompt().shown.size(), std::size_t{1});
    const Message& asked = w.prompt().shown.front();
    QCOMPARE(asked.stringId, strings::kDeleteSeveral);
    QCOMPARE(asked.caption, std::string("Quarvel/95"));
    QCOMPARE(asked.icon, MessageIcon::Question);
    QCOMPARE(asked.buttons, MessageButtons::YesNo);
    QCOMPARE(asked.defaultAnswer, MessageAnswer::Yes);
    QCOMPARE(w.texts(), yes ? (Texts{"A", "C", "E", "F"}) : kSix);
    QVERIFY(w.viewAgrees());
}

void EditorListTest::contextMenuGraysCloneWithTwoRows()
{
    EditorWindow w(kSix);
    w.click(1);
    w.click(2, Qt::ControlModifier);
    w.rightClick(4);
    QCOMPARE(w.listSelection(), (Rows{1, 2})); // the right click selects nothing
    QVERIFY(w.viewAgrees());

    bool shown = false;
    whenPopupOpens([&](QMenu& menu) {
        shown = &menu == w.dlg().contextMenu();
        QStringList texts;
        for (QAction* action : menu.actions()) {
            if (action->isSeparator())
                continue;
            texts << action->text();
            const bool one = action->text() == "Clone" || action->text() == "Properties";
            QCOMPARE(action->isEnabled(), !one);
        }
        QCOMPARE(texts, (QStringList{"Insert", "Delete", "Clear", "Clone", "Properties"}));
        saveScreenshot(menu, "context-menu");
    });
    const QPoint at = w.list().visualRect(w.list().model()->index(4, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, w.list().viewport()->mapToGlobal(at));
    QApplication::sendEvent(w.list().viewport(), &event);
    QVERIFY(shown);
    QCOMPARE(w.listSelection(), (Rows{1, 2}));
}

void EditorListTest::keyboardContextMenuShowsNothing()
{
    EditorWindow w(kSix);
    bool shown = false;
    whenPopupOpens([&](QMenu&) { shown = true; });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), w.list().viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w.list().viewport(), &event);
    // A popup runs its own loop inside sendEvent: had one opened, the check
    // would have run by now.
    QCoreApplication::processEvents();
    QVERIFY(!shown);
}

// What the screen shows of each row: whether the middle of its text area is
// painted in the highlight colour.
static Rows highlightedOnScreen(EditorWindow& w)
{
    QApplication::processEvents();
    QListView& list = w.list();
    const QImage shown = list.screen()->grabWindow(w.dlg().winId()).toImage();
    const QColor highlight = list.palette().color(QPalette::Active, QPalette::Highlight);
    const QColor base = list.palette().color(QPalette::Active, QPalette::Base);
    // The screen's pixel format may round the colours a little.
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    Rows rows;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        const QRect rect = list.visualRect(list.model()->index(row, 0));
        const QPoint at = list.viewport()->mapTo(&w.dlg(), QPoint(rect.right() - 4, rect.center().y()));
        const QColor pixel = shown.pixelColor(at * shown.devicePixelRatio());
        if (distance(pixel, highlight) < distance(pixel, base))
            rows.push_back(row);
    }
    return rows;
}

void EditorListTest::commandSelectionChangesArePaintedAtOnce()
{
    // Commands from the menus change the selection without an input on the
    // list: each change is on the screen as soon as the window has painted.
    EditorWindow w(kSix);
    w.click(1);
    QCOMPARE(highlightedOnScreen(w), Rows{1});
    w.controller().runCommand(EditorCommand::SelectAll);
    QCOMPARE(highlightedOnScreen(w), (Rows{0, 1, 2, 3, 4, 5}));
    w.controller().runCommand(EditorCommand::UnselectAll);
    QCOMPARE(highlightedOnScreen(w), Rows{});
    w.controller().runCommand(EditorCommand::SelectAll);
    w.click(4); // the next input brings the view's own selection level
    QCOMPARE(highlightedOnScreen(w), Rows{4});
    QVERIFY(w.viewAgrees());
    w.controller().runCommand(EditorCommand::MoveUp); // rows that move
    QCOMPARE(highlightedOnScreen(w), Rows{3});
    w.controller().runCommand(EditorCommand::Delete);
    QCOMPARE(highlightedOnScreen(w), Rows{3});
    QCOMPARE(w.texts(), (Texts{"A", "B", "C", "D", "F"}));
}

// A selection a command set before it inserted a row is the one the view
// shows at the rows' new places, so the next click acts on it.
void EditorListTest::clickAfterFindAndInsertSelectsOnlyTheRowClicked()
{
    EditorWindow w({"R1", "R2", "R3", "R4", "R5", "R6"});
    w.click(0);
    w.press("findButton");
    ui::CFindDlg* find = w.dlg().findWindow();
    QTest::keyClicks(find->findChild<QLineEdit*>("findText"), "R3");
    QTest::mouseClick(find->findChild<QPushButton*>("findNext"), Qt::LeftButton);
    QCOMPARE(w.listSelection(), (Rows{0, 2}));
    QVERIFY(w.viewAgrees());
    w.key(Qt::Key_Insert);
    QCOMPARE(w.listSelection(), (Rows{0, 3}));
    QVERIFY(w.viewAgrees());
    w.click(4);
    QCOMPARE(w.listSelection(), Rows{4});
    QVERIFY(w.viewAgrees());
    QVERIFY(w.button("editButton")->isEnabled());
    QVERIFY(!w.button("swapButton")->isEnabled());
    w.key(Qt::Key_Delete); // one row: no question
    QVERIFY(w.prompt().shown.empty());
    QCOMPARE(w.texts(), (Texts{std::string(kEmptyDefinitionText), "R1", "R2", "R3", "R5", "R6"}));
}

// Undo takes the inserted row away and puts the selection back at the rows'
// old places; the arrows then move one selected row.
void EditorListTest::keysAfterInsertAndUndoSelectOneRow()
{
    EditorWindow w(kSix);
    for (int i = 0; i < 4; ++i)
        w.key(Qt::Key_Down);
    w.key(Qt::Key_Insert);
    w.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.texts(), kSix);
    QCOMPARE(w.listSelection(), Rows{4});
    QVERIFY(w.viewAgrees());
    for (int i = 0; i < 6; ++i)
        w.key(Qt::Key_Down);
    QCOMPARE(w.listSelection(), Rows{5});
    QVERIFY(w.viewAgrees());
    QCOMPARE(w.dlg().statusBar()->findChild<QLabel*>("selectedCountLabel")->text(), QString("1 selected"));
    w.key(Qt::Key_Delete);
    QCOMPARE(w.texts(), (Texts{"A", "B", "C", "D", "E"}));
}

QTEST_MAIN(EditorListTest)
#include "editor_list_test.moc"
