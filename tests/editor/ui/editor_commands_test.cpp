// The File Areas window's commands through its buttons, tool bar, menus and
// the Find window, with the message boxes they ask, and screenshots.
#include "editor_fixture.h"

#include "editor/ui/AnsiOnScreen.h"
#include "editor/ui/CFindDlg.h"
#include "res/Strings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using namespace quarvel;
using namespace quarvel::test;
using Texts = std::vector<std::string>;
using Rows = std::vector<int>;

namespace {

// Cuts one record out of the bytes of an area file, counting from 0: index 2 starts at twice
// kAreaRecordSize. The tests build the expected file from such pieces, in the order the rows
// should have.
std::string record(const std::string& bytes, int index)
{
    return bytes.substr(static_cast<std::size_t>(index) * kAreaRecordSize, kAreaRecordSize);
}

// Makes an unsaved change by moving row 0 down, so A, B, C becomes B, A, C. The window needs two
// rows at least. A failing QVERIFY returns from this helper, not from the test.
void makeDirty(EditorWindow& w)
{
    w.click(0);
    QTest::mouseClick(w.dlg().findChild<QToolButton*>("moveDownToolButton"), Qt::LeftButton);
    QVERIFY(w.controller().dirty());
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the one it is named after. The tests that use a window build their own, so none depends on
// the order they run in.
class EditorCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void exitWithUnsavedChanges_data();
    void exitWithUnsavedChanges();
    void escapeRunsExit();
    void saveWritesTheRowsInOrder();
    void findNextAddsRowsToTheSelection();
    void secondFindKeepsTheOpenWindow();
    void findNextGivesTheKeysBackToTheList();
    void findKeysWorkInTheFindWindow();
    void sortPopupSitsLeftOfTheButton();
    void altSOpensTheSelectMenuAndAgainPressesSort();
    void commandsWithProgressGiveTheFocusToTheList();
    void workingWindowShowsNamesInTheAnsiPage_data();
    void workingWindowShowsNamesInTheAnsiPage();
    void stardateHasNoIcon();
    void windowLayout();
};

// One row for each button of the question: yes saves and closes, no closes without saving, cancel
// does neither. The pair "saved but still open" has no row.
void EditorCommandsTest::exitWithUnsavedChanges_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("yes") << MessageAnswer::Yes << true << true;
    QTest::newRow("no") << MessageAnswer::No << true << false;
    QTest::newRow("cancel") << MessageAnswer::Cancel << false << false;
}

void EditorCommandsTest::exitWithUnsavedChanges()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    EditorWindow w({"A", "B", "C"});
    makeDirty(w);
    // The answer has to be there before the press, because the question is asked while the press
    // is being handled.
    w.prompt().answers = {answer};
    w.press("exitButton");
    QCOMPARE(w.prompt().shown.size(), std::size_t{1});
    const Message& asked = w.prompt().shown.front();
    QCOMPARE(asked.stringId, strings::kNotSavedOnExit);
    QCOMPARE(asked.icon, MessageIcon::Question);
    QCOMPARE(asked.buttons, MessageButtons::YesNoCancel);
    QCOMPARE(asked.caption, std::string("Quarvel/95"));
    QCOMPARE(w.dlg().isVisible(), !closes);
    // The result is Accepted after No as well as after Yes, so it does not tell whether the
    // changes were saved.
    if (closes)
        QCOMPARE(w.dlg().result(), int(QDialog::Accepted));
    // These are the bytes the window started from, so the saved file can be put together from
    // them: the second record, the first, then the third.
    const std::string& before = w.fileBytes();
    const std::string expected = saved ? record(before, 1) + record(before, 0) + record(before, 2) : before;
    QCOMPARE(w.dir().read("QUARVEL.PRO"), expected);
    if (!closes)
        QCOMPARE(w.texts(), (Texts{"B", "A", "C"}));
}

// Esc and the close box must both go through Exit and its question. Cancel is used first, so that
// the same window is still open for the second way.
void EditorCommandsTest::escapeRunsExit()
{
    EditorWindow w({"A", "B"});
    makeDirty(w);
    w.prompt().answers = {MessageAnswer::Cancel};
    w.key(Qt::Key_Escape);
    QCOMPARE(w.prompt().shown.size(), std::size_t{1});
    QVERIFY(w.dlg().isVisible());
    // Replaces the answers given before; No closes the window without writing the file.
    w.prompt().answers = {MessageAnswer::No};
    w.dlg().close(); // the close box
    QVERIFY(!w.dlg().isVisible());
}

// Follows two edits to the file. Moving D up gives A, B, D, C, and deleting the first row leaves
// B, D, C.
void EditorCommandsTest::saveWritesTheRowsInOrder()
{
    EditorWindow w({"A", "B", "C", "D"});
    w.click(3);
    QTest::mouseClick(w.dlg().findChild<QToolButton*>("moveUpToolButton"), Qt::LeftButton);
    w.click(0);
    QTest::mouseClick(w.dlg().findChild<QToolButton*>("deleteToolButton"), Qt::LeftButton);
    QCOMPARE(w.texts(), (Texts{"B", "D", "C"}));
    w.press("saveButton");
    const std::string& before = w.fileBytes();
    // By their places in the old file the three rows are records 1, 3 and 2, copied unchanged.
    QCOMPARE(w.dir().read("QUARVEL.PRO"), record(before, 1) + record(before, 3) + record(before, 2));
    QVERIFY(!w.controller().dirty());
    QVERIFY(w.viewAgrees());
}

void EditorCommandsTest::findNextAddsRowsToTheSelection()
{
    EditorWindow w({"Games", "Utilities", "Game Demos"});
    // A new window has row 0 selected, which would look like a hit of the search, so the selection
    // is emptied first.
    w.menuAction("unselectAllAction")->trigger();
    w.press("findButton");
    ui::CFindDlg* find = w.dlg().findWindow();
    QVERIFY(find && find->isVisible());
    auto* next = find->findChild<QPushButton*>("findNext");
    // There is nothing to search for yet; typing a text enables the button.
    QVERIFY(!next->isEnabled());
    QVERIFY(find->findChild<QRadioButton*>("findDown")->isChecked());
    QVERIFY(!find->findChild<QCheckBox*>("findMatchCase")->isChecked());
    // Typed in lower case with Match Case off, so it fits both "Games" and "Game Demos".
    QTest::keyClicks(find->findChild<QLineEdit*>("findText"), "game");
    QVERIFY(next->isEnabled());

    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(w.listSelection(), (Rows{0}));
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(w.listSelection(), (Rows{0, 2}));
    // The caret moves with the hit, and the next search goes on from there.
    QCOMPARE(w.controller().list().caret(), 2);
    QVERIFY(w.viewAgrees());
    // With the caret on row 2, the last one, nothing is left below. The search does not start over
    // at the top but reports that it found nothing, and that box needs an answer.
    w.prompt().answers = {MessageAnswer::Ok};
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(w.prompt().shown.size(), std::size_t{1});
    QCOMPARE(w.prompt().shown.front().text, std::string("Could not find the string 'game'."));
    QCOMPARE(w.prompt().shown.front().icon, MessageIcon::Exclamation);

    // Upwards from row 2 the next hit is row 0. A hit turns the row's selection over, so this row,
    // already selected, drops out and {0, 2} becomes {2}.
    QTest::mouseClick(find->findChild<QRadioButton*>("findUp"), Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(w.listSelection(), (Rows{2})); // row 0 found upwards and deselected
    QVERIFY(w.viewAgrees());

    QTest::mouseClick(find->findChild<QPushButton*>("findCancel"), Qt::LeftButton);
    QVERIFY(!w.controller().findDialogOpen());
    // Cancel has to clear both the controller's flag and the dialog's pointer, since the next Find
    // looks at them to decide whether a window is open.
    QVERIFY(!w.dlg().findWindow());
}

void EditorCommandsTest::secondFindKeepsTheOpenWindow()
{
    EditorWindow w({"Games"});
    w.press("findButton");
    ui::CFindDlg* first = w.dlg().findWindow();
    QTest::keyClicks(first->findChild<QLineEdit*>("findText"), "x");
    // Set to zero so that the count below covers the second Find alone.
    w.prompt().beeps = 0;
    w.menuAction("findAction")->trigger(); // only beeps
    QCOMPARE(w.prompt().beeps, 1);
    // The same object with its text unchanged: the second Find neither replaced nor reset the
    // window.
    QCOMPARE(w.dlg().findWindow(), first);
    QCOMPARE(first->findChild<QLineEdit*>("findText")->text(), QString("x"));
    saveScreenshot(*first, "find-window");
    first->close();
    QVERIFY(!w.controller().findDialogOpen());
    w.press("findButton");
    QVERIFY(w.dlg().findWindow());
    // Once the first window is closed, Find opens one with an empty text field; the text typed
    // before is not carried over.
    QVERIFY(w.dlg().findWindow()->findChild<QLineEdit*>("findText")->text().isEmpty());
}

// A hit moves the keys to the list, so that F3, the arrows and Del act on it
// while the Find window stays open beside the window.
void EditorCommandsTest::findNextGivesTheKeysBackToTheList()
{
    EditorWindow w({"Games", "Utilities", "Game Demos"});
    w.menuAction("unselectAllAction")->trigger();
    w.press("findButton");
    ui::CFindDlg* find = w.dlg().findWindow();
    QApplication::setActiveWindow(find); // as a click into it does
    QVERIFY(find->isActiveWindow());
    QTest::keyClicks(find->findChild<QLineEdit*>("findText"), "game");
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(w.listSelection(), (Rows{0}));
    // The change of active window comes through the event loop, so it is waited for and not
    // checked at once.
    QTRY_VERIFY(w.dlg().isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), &w.list());
    QVERIFY(find->isVisible());

    // The key goes to whatever widget has the focus, as a real key would, so the second hit also
    // shows that the keys did reach the list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QCOMPARE(w.listSelection(), (Rows{0, 2}));
}

// F3 and Shift+F3 pressed in the Find window search down and up with its
// text, whatever its Direction, and a hit gives the keys to the list there
// too, so that Esc then runs Exit. With no text typed they search the last text.
void EditorCommandsTest::findKeysWorkInTheFindWindow()
{
    EditorWindow w({"Games", "Utilities", "Game Demos", "More Games"});
    w.menuAction("unselectAllAction")->trigger();
    w.press("findButton");
    ui::CFindDlg* find = w.dlg().findWindow();
    auto* text = find->findChild<QLineEdit*>("findText");
    // The Find window has to be made active before every key, because the hit before it gave the
    // keys to the list. A QVERIFY that fails in here leaves the lambda, and the test goes on.
    const auto pressInFind = [&](Qt::KeyboardModifiers modifiers) {
        QApplication::setActiveWindow(find); // as a click into it does
        QVERIFY(find->isActiveWindow());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3, modifiers);
    };
    // Direction is set to Up so that a plain F3 that finds row 0 and then row 2 shows the setting
    // is passed over; the radio button itself must stay as it was set.
    QTest::mouseClick(find->findChild<QRadioButton*>("findUp"), Qt::LeftButton);
    QTest::keyClicks(text, "game");
    pressInFind(Qt::NoModifier);
    QCOMPARE(w.listSelection(), (Rows{0}));
    pressInFind(Qt::NoModifier);
    QCOMPARE(w.listSelection(), (Rows{0, 2}));
    // Upwards from row 2 the hit is row 0, which is selected and so drops out. "More Games" in row
    // 3 matches too, but no search here gets that far.
    pressInFind(Qt::ShiftModifier);
    QCOMPARE(w.listSelection(), (Rows{2})); // row 0 found upwards and deselected
    QVERIFY(find->findChild<QRadioButton*>("findUp")->isChecked());
    QVERIFY(w.prompt().shown.empty());

    text->clear();
    pressInFind(Qt::NoModifier); // the last text, "game", down from row 0: row 2 deselected
    QCOMPARE(w.listSelection(), (Rows{}));
    QVERIFY(w.viewAgrees());

    QTRY_VERIFY(w.dlg().isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), &w.list());
    // Searching changes the selection and not the areas, so the list is clean and Exit closes the
    // window without a question.
    w.key(Qt::Key_Escape);
    QVERIFY(!w.dlg().isVisible());
}

void EditorCommandsTest::sortPopupSitsLeftOfTheButton()
{
    // Capitals and small letters are mixed, so that an order by bytes would show: it would put
    // Echo before bravo. Four rows are selected below; Zulu and x-ray are not, and must keep their
    // order.
    EditorWindow w({"Zulu", "delta", "Alpha", "x-ray", "bravo", "Echo"});
    w.click(1);
    w.click(2, Qt::ControlModifier);
    w.click(4, Qt::ControlModifier);
    w.click(5, Qt::ControlModifier);
    QPushButton* sort = w.button("sortButton");
    QVERIFY(sort->isEnabled());
    QRect popupRect;
    // The handler is set before the click. popupRect is read right after the click, so the menu
    // must have opened and been dealt with by then.
    whenPopupOpens([&](QMenu& menu) {
        QCOMPARE(&menu, w.dlg().sortPopup());
        popupRect = menu.geometry();
        saveScreenshot(menu, "sort-popup");
        for (QAction* action : menu.actions()) {
            QVERIFY(action->isEnabled());
            if (action->objectName() == "sortAscendingPopupAction") {
                // The menu is closed first, and the action is then run by hand, since closing a
                // menu picks nothing.
                menu.close();
                action->trigger();
            }
        }
    });
    QTest::mouseClick(sort, Qt::LeftButton);
    const QPoint buttonBottomLeft = sort->mapToGlobal(QPoint(0, sort->height()));
    // QRect's right() is the last column inside, one less than the edge, hence the 1. The popup's
    // top right corner should touch the button's bottom left one.
    QCOMPARE(popupRect.right() + 1, buttonBottomLeft.x());
    QCOMPARE(popupRect.top(), buttonBottomLeft.y());
    // The selected rows are gathered below x-ray and sorted without regard to case; after the sort
    // just the first of them is selected.
    QCOMPARE(w.texts(), (Texts{"Zulu", "x-ray", "Alpha", "bravo", "delta", "Echo"}));
    QCOMPARE(w.listSelection(), (Rows{2}));
    QVERIFY(w.viewAgrees());
}

// "&Select" and "&Sort..." share Alt+S: it opens the Select menu, in which
// Esc closes the menu only, and Alt+S again in the open menu (or its Select by
// submenu) closes it and presses Sort..., unless Sort... is disabled.
void EditorCommandsTest::altSOpensTheSelectMenuAndAgainPressesSort()
{
    EditorWindow w({"Alpha", "Bravo"});
    auto* selectMenu = child<QMenu>(w.dlg(), "selectMenu");
    auto* selectByMenu = child<QMenu>(w.dlg(), "selectByMenu");
    QPushButton* sort = w.button("sortButton");
    // The key goes straight to the given widget. An open menu takes the keys in real use, so the
    // tests below send it there and not to the list.
    const auto altS = [](QWidget* to) { QTest::keyClick(to, Qt::Key_S, Qt::AltModifier); };

    QVERIFY(!sort->isEnabled()); // one row or none selected
    altS(&w.list());
    QCOMPARE(QApplication::activePopupWidget(), selectMenu);
    // Sort... is disabled, so the second Alt+S must do nothing and leave the menu open.
    altS(selectMenu);
    QCOMPARE(QApplication::activePopupWidget(), selectMenu);
    QTest::keyClick(selectMenu, Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(w.dlg().isVisible());

    w.click(0);
    w.click(1, Qt::ControlModifier);
    QVERIFY(sort->isEnabled());
    // With two rows selected the way to Sort... is tried twice: from the Select menu itself, then
    // from its Select by submenu, where both menus have to close.
    for (const bool fromSubmenu : {false, true}) {
        altS(&w.list());
        QCOMPARE(QApplication::activePopupWidget(), selectMenu);
        if (fromSubmenu) {
            QTest::keyClick(selectMenu, Qt::Key_S); // the menu's own letter: Select by
            QCOMPARE(QApplication::activePopupWidget(), selectByMenu);
        }
        altS(QApplication::activePopupWidget());
        QVERIFY(!selectMenu->isVisible() && !selectByMenu->isVisible());
        // Set by the handler when a menu opens. The button is pressed with a delay, so the pointer
        // is waited for and not read at once.
        QMenu* opened = nullptr;
        whenPopupOpens([&](QMenu& menu) { opened = &menu; });
        QTRY_VERIFY(opened != nullptr); // after the button's animated press
        QCOMPARE(opened, w.dlg().sortPopup());
        // The next round starts from a state without an open menu, so the popup has to be gone
        // first.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QApplication::setActiveWindow(&w.dlg()); // as the window system gives it back
    }

    // Even with Sort... enabled, the first Alt+S belongs to the menu and must not move the focus
    // to the button.
    altS(&w.list());
    QCOMPARE(QApplication::activePopupWidget(), selectMenu);
    QVERIFY(w.dlg().focusWidget() != sort);
    QTest::keyClick(selectMenu, Qt::Key_Escape); // closes the menu
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(w.dlg().isVisible());
    // Esc in the dialog runs Exit, so both of these keys have to be used up before they get there:
    // one by the menu, one by the menu bar that stays active after it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // leaves the menu bar
    QVERIFY(!child<QMenuBar>(w.dlg(), "menuBar")->activeAction());
    QVERIFY(w.dlg().isVisible());
}

// Reload and the sorted move end by putting the focus on the list while
// their progress window still keeps the File Areas window disabled.
void EditorCommandsTest::commandsWithProgressGiveTheFocusToTheList()
{
    EditorWindow w({"Zulu", "delta", "Alpha"});
    QPushButton* save = w.button("saveButton");
    // The focus is first put on some other widget, so that finding it on the list afterwards means
    // the command moved it.
    save->setFocus();
    QCOMPARE(w.dlg().focusWidget(), save);
    w.menuAction("reloadAction")->trigger();
    // The dialog's own focusWidget is asked, which answers also while the window is not the active
    // one.
    QCOMPARE(w.dlg().focusWidget(), &w.list());

    w.click(0);
    w.click(1, Qt::ControlModifier);
    w.click(2, Qt::ControlModifier);
    // Set again, because Reload and the clicks on the rows have left the focus on the list.
    save->setFocus();
    w.menuAction("sortAscendingAction")->trigger();
    // The order is without regard to case: by bytes, Zulu would come before delta.
    QCOMPARE(w.texts(), (Texts{"Alpha", "delta", "Zulu"}));
    // Qt gives no focus to a disabled widget, so the window has to be usable again as well as have
    // the focus on its list.
    QVERIFY(w.dlg().isEnabled());
    QCOMPARE(w.dlg().focusWidget(), &w.list());
}

// The working window of Load, Save and the passes reads the names it is given
// in the ANSI page of the window's code pages.
void EditorCommandsTest::workingWindowShowsNamesInTheAnsiPage_data()
{
    QTest::addColumn<int>("oem");
    QTest::addColumn<int>("ansi");
    QTest::addColumn<QString>("shown");
    // The same two bytes, 0xC0 and 0xE9, stand for different letters in the two ANSI pages. In
    // either OEM page 0xC0 is a line-drawing character, so reading the text in the wrong page of
    // the pair would fail.
    QTest::newRow("437,1252") << 437 << 1252 << QString::fromUtf8("\u00c0 la \u00e9");
    QTest::newRow("866,1251") << 866 << 1251 << QString::fromUtf8("\u0410 la \u0439");
}

void EditorCommandsTest::workingWindowShowsNamesInTheAnsiPage()
{
    QFETCH(int, oem);
    QFETCH(int, ansi);
    QFETCH(QString, shown);
    ui::CWorkingDlg dlg(nullptr, ui::ansiOnScreen(CodePages::make(oem, ansi)), 0);
    dlg.create();
    dlg.setRange(0, 1);
    dlg.setStep(1);
    // The spaces also end the hex escapes, which would otherwise take in any hex digits that
    // follow.
    dlg.setText("\xC0 la \xE9");
    dlg.destroy(); // shows the last state
    // The label can still be read, since destroy ends the window and not the C++ object, which
    // lives until the test returns.
    QCOMPARE(dlg.findChild<QLabel*>("textLabel")->text(), shown);
}

void EditorCommandsTest::stardateHasNoIcon()
{
    EditorWindow w({"A"});
    w.prompt().answers = {MessageAnswer::Ok};
    w.menuAction("stardateAction")->trigger();
    QCOMPARE(w.prompt().shown.size(), std::size_t{1});
    const Message& shown = w.prompt().shown.front();
    // The number that follows depends on the day, so just the start of the text is compared.
    QVERIFY(QString::fromStdString(shown.text).startsWith("Today's stardate is "));
    QCOMPARE(shown.icon, MessageIcon::None);
    QCOMPARE(shown.caption, std::string("Quarvel/95"));
}

void EditorCommandsTest::windowLayout()
{
    // The names are bytes in the OEM page, with 0x82, 0x8A and 0xA4 for accented letters, and
    // there are enough of them to give the screenshot a filled list.
    const Texts names = {"Main Files",          "BBS Utilities",     "Communications",    "Windows 95 Programs",
                         "DOS Utilities",       "Games - Arcade",    "Games - Adventure", "Graphics & Images",
                         "Sound Blaster Music", "Programming Tools", "Pascal Sources",    "C/C++ Sources",
                         "Text Files",          "Ham Radio",         "Fido Nodelists",    "Caf\x82 Cr\x8Ame Docs",
                         "Se\xA4or Soft",       "Upload Area",       "Sysop Only"};
    EditorWindow w(names);
    QCOMPARE(w.dlg().windowHandle()->title(), QString("Quarvel/95: File Areas"));
    // Row 15, counting from 0, is the name with two accented letters; it must reach the screen as
    // Unicode, whatever page the record uses.
    QCOMPARE(w.list().model()->index(15, 0).data().toString(), QString::fromUtf8("Café Crème Docs"));
    // What a newly opened window should show: the first row selected, the keys on the list, and
    // Edit as the button that Enter presses.
    QCOMPARE(w.listSelection(), (Rows{0}));
    QVERIFY(w.list().hasFocus());
    QVERIFY(w.button("editButton")->isDefault());
    QVERIFY(w.dlg().findChild<QWidget*>("toolBarFrame")->isAncestorOf(w.dlg().findChild<QWidget*>("toolBar")));
    for (const char* name : {"moveUpToolButton", "moveDownToolButton", "insertToolButton", "deleteToolButton",
                             "cloneToolButton", "clearToolButton"}) {
        auto* tb = w.dlg().findChild<QToolButton*>(name);
        // The buttons show icons without text, so a tool tip has to be there to tell what they do.
        QVERIFY(tb && tb->isEnabled() && tb->toolButtonStyle() == Qt::ToolButtonIconOnly && !tb->toolTip().isEmpty());
    }
    QStringList menus;
    for (QAction* action : w.dlg().findChild<QMenuBar*>("menuBar")->actions())
        menus << action->text();
    // The ampersand marks the letter for Alt. Select takes S here, the letter that the Sort...
    // button has too.
    QCOMPARE(menus, (QStringList{"&File", "&Select", "&Edit", "&Arrange", "&Help"}));
    // The part after the tab is what Qt shows in the shortcut column of the menu.
    QCOMPARE(w.menuAction("insertAction")->text(), QString("&Insert Empty\tIns"));
    // The click and the Shift+click select rows 2 to 4, so that the screenshot shows a selection
    // of several rows.
    w.click(2);
    w.click(4, Qt::ShiftModifier);
    saveScreenshot(w.dlg(), "area-editor");
    if (QMenu* edit = w.dlg().findChild<QMenu*>("editMenu")) {
        edit->popup(w.dlg().mapToGlobal(QPoint(60, 20)));
        // Waits until the menu is on the screen, as a picture taken earlier could be empty.
        QTRY_VERIFY(edit->isVisible());
        saveScreenshot(*edit, "area-editor-edit-menu");
        edit->close();
    }
}

QTEST_MAIN(EditorCommandsTest)
#include "editor_commands_test.moc"
