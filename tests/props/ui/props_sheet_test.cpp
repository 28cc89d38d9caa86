// The Edit Current sheet over the File Areas window, driven with real mouse
// and key events: every way in, the pages' typing and range rules, the
// Groups page's lists, the file chooser, and screenshots of the four pages.
#include "editor_fixture.h"

#include "areas/AreaFile.h"
#include "props/ui/CEditCurrentSheet.h"
#include "props/ui/CPropFileFlag.h"
#include "props/ui/CPropFileGroup.h"
#include "props/ui/CPropFileLoc.h"
#include "props/ui/CPropSecurity.h"
#include "widgets/QtPrompt.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace quarvel;
using namespace quarvel::test;
using quarvel::ui::CEditCurrentSheet;

namespace {

// Reads the file anew on each call, so it sees what the window has written since. With records of
// 266 bytes, index 1 covers bytes 266 to 531. The index must be that of an existing record: at the
// end of the file substr gives an empty string.
std::string recordAt(const TempDir& dir, int index)
{
    return dir.read("QUARVEL.PRO").substr(static_cast<std::size_t>(index) * kAreaRecordSize, kAreaRecordSize);
}

// The string from recordAt lives until the end of the full expression, so the pointer into it
// stays valid while the record is decoded.
AreaDefinition definitionAt(const TempDir& dir, int index)
{
    return AreaDefinition(decodeAreaDefinition(reinterpret_cast<const std::uint8_t*>(recordAt(dir, index).data())));
}

// Puts a record of our own in place of record index of the open window's
// file, and reloads it.
void replaceRecord(EditorWindow& w, int index, const AreaDefinition& record)
{
    std::string bytes = w.dir().read("QUARVEL.PRO");
    // Swaps in exactly as many bytes as it takes out, so the records after this one keep their
    // offsets.
    bytes.replace(static_cast<std::size_t>(index) * kAreaRecordSize, kAreaRecordSize,
                  reinterpret_cast<const char*>(record.bytes().data()), kAreaRecordSize);
    w.dir().write("QUARVEL.PRO", bytes);
    // Without the reload the window would go on with the record it read before. The callers click
    // row 0 after this, then open the sheet.
    w.controller().reload();
}

// Clicks the middle of the tab, as an operator would. This is a request only: a page that refuses
// a box keeps its tab current, so tests that care check currentIndex() afterwards.
void showPage(CEditCurrentSheet& sheet, int index)
{
    QTabBar* bar = sheet.tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

// Runs the sheet's own checks: with a refused box the sheet stays open, and the caller has to look
// at isVisible().
void pressOk(CEditCurrentSheet& sheet)
{
    QTest::mouseClick(sheet.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

} // namespace

// The tests hold no shared state. Some open the sheet through an EditorWindow and then check the
// area file, with a WhenModal handler driving the sheet while it is open. Others build the sheet
// from an AreaSheetRequest and check focus, keys or values without a file. A slot ending in _data
// supplies the rows for the test of the same name.
class PropsSheetTest : public QObject {
    Q_OBJECT
private slots:
    void everyWayInOpensTheSheet_data();
    void everyWayInOpensTheSheet();
    void aPageRefusesOutOfRangeAndKeepsTheFocusInTheBox();
    void aRefusedBoxKeepsTheFocusWhateverLeftThePage_data();
    void aRefusedBoxKeepsTheFocusWhateverLeftThePage();
    void ctrlTabStepsThePagesFromADropDownList_data();
    void ctrlTabStepsThePagesFromADropDownList();
    void typingRulesOfTheBoxes();
    void everyByteOfEveryPageSurvivesAnEdit_data();
    void everyByteOfEveryPageSurvivesAnEdit();
    void groupsPageEnablesAListWhileItsBoxIsChecked();
    void groupsPageWithoutTheGroupFile();
    void groupsPageNotesRecordsBeyondGroup255();
    void fileChooserLeavesTheWorkingDirectory();
    void fileChooserFindsAndStoresDosPathsThroughTheDriveMap();
    void fileChooserRefusesAFileTheBbsCannotReach();
    void fileChooserGivesTheFocusBackToItsButton();
    void screenshotsOfThePages();
};

// The row's name is also its value, and the test branches on it. The last branch there takes
// whatever is not named before it, so a new way needs a branch of its own as well as a row.
void PropsSheetTest::everyWayInOpensTheSheet_data()
{
    QTest::addColumn<QString>("way");
    for (const char* way : {"button", "menu", "context", "enter", "double-click"})
        QTest::newRow(way) << QString(way);
}

void PropsSheetTest::everyWayInOpensTheSheet()
{
    QFETCH(QString, way);
    EditorWindow w({"Alpha", "Bravo", "Charlie"});
    // Selects the middle area, so that a sheet opened for the first or last one would show the
    // wrong caption.
    w.click(1);
    QStringList tabs;
    QString caption;
    int current = -1;
    QList<QDialogButtonBox::StandardButton> buttons;
    // Only collects what the sheet shows; the comparisons come after it has closed. A failed
    // QCOMPARE returns from the function it stands in, which here would be the lambda and not the
    // test.
    WhenModal<CEditCurrentSheet> open([&](CEditCurrentSheet& sheet) {
        caption = sheet.windowTitle();
        current = sheet.tabs()->currentIndex();
        for (int i = 0; i < sheet.tabs()->count(); ++i)
            tabs << sheet.tabs()->tabText(i);
        for (QAbstractButton* b : sheet.buttons()->buttons())
            buttons << sheet.buttons()->standardButton(b);
        QTest::keyClick(&sheet, Qt::Key_Escape); // Cancel
    });
    if (way == "button") {
        w.press("editButton");
    } else if (way == "menu") {
        w.menuAction("editAction")->trigger();
    } else if (way == "context") {
        w.dlg().prepareContextMenu();
        // The action is triggered without a popup on screen. Its enabled state is checked first,
        // because trigger() has no effect on a disabled action.
        QAction* properties = w.dlg().contextMenu()->findChild<QAction*>("editContextAction");
        QVERIFY(properties && properties->isEnabled());
        properties->trigger();
    } else if (way == "enter") {
        w.key(Qt::Key_Return);
    } else {
        // visualRect() is in the viewport's coordinates, so the double click goes to the viewport
        // and not to the list itself.
        const QModelIndex row = w.list().model()->index(1, 0);
        QTest::mouseDClick(w.list().viewport(), Qt::LeftButton, Qt::NoModifier, w.list().visualRect(row).center());
    }
    // Keeps the event loop running until the handler has been called, as the sheet need not open
    // within the press or key itself.
    QTRY_VERIFY(open.ran());
    QCOMPARE(caption, QStringLiteral("Bravo"));
    QCOMPARE(current, 0);
    QCOMPARE(tabs, (QStringList{"Location", "Security", "Properties", "Groups"}));
    QCOMPARE(buttons, (QList<QDialogButtonBox::StandardButton>{QDialogButtonBox::Ok, QDialogButtonBox::Cancel}));
    // Opening and cancelling must leave the file as it was, byte for byte.
    QCOMPARE(w.dir().read("QUARVEL.PRO"), w.fileBytes());
}

void PropsSheetTest::aPageRefusesOutOfRangeAndKeepsTheFocusInTheBox()
{
    EditorWindow w({"Alpha", "Bravo"});
    w.click(0);
    WhenModal<CEditCurrentSheet> open([&](CEditCurrentSheet& sheet) {
        // Page 2 is Properties, counted from 0 in the order Location, Security, Properties,
        // Groups.
        showPage(sheet, 2);
        QLineEdit* maxFiles = child<QLineEdit>(sheet, "maxFilesEdit");
        // One more than the largest number the 16-bit field of the record can hold.
        typeInto(maxFiles, QStringLiteral("65536"));
        // Drops earlier messages, so that the counts below start at the refusal.
        w.prompt().shown.clear();
        // The click on the Groups tab has to fail: the page stays at 2, and one message names the
        // box.
        showPage(sheet, 3); // leaving the page
        QCOMPARE(sheet.tabs()->currentIndex(), 2);
        QCOMPARE(sheet.focusWidget(), maxFiles); // the sheet's focus, whether or not it is active yet
        QCOMPARE(w.prompt().shown.size(), std::size_t{1});
        QCOMPARE(w.prompt().shown.front().text,
                 std::string("Please enter a whole number from 0 to 65535 in the box \"Maximum files (user/day)\"."));
        QCOMPARE(w.prompt().shown.front().icon, MessageIcon::Exclamation);
        saveScreenshot(sheet, QStringLiteral("sheet-refused-65536"));
        pressOk(sheet); // refused on OK too
        QVERIFY(sheet.isVisible());
        QCOMPARE(w.prompt().shown.size(), std::size_t{2});
        // The top of the range is accepted, which lets the same OK button close the sheet and
        // write the record.
        typeInto(maxFiles, QStringLiteral("65535"));
        pressOk(sheet);
        QVERIFY(!sheet.isVisible());
    });
    w.press("editButton");
    QTRY_VERIFY(open.ran());
    const AreaDefinition after = definitionAt(w.dir(), 0);
    QCOMPARE(after.maxFilesPerDay(), std::uint16_t{65535});
}

// The last row, "ok", is taken by the final else of the test; the other three are matched by name.
void PropsSheetTest::aRefusedBoxKeepsTheFocusWhateverLeftThePage_data()
{
    QTest::addColumn<QString>("leave");
    for (const char* way : {"ctrl+tab", "ctrl+shift+tab", "tab click", "ok"})
        QTest::newRow(way) << QString(way);
}

// The real message box takes the activation from the sheet while it is up:
// the keyboard comes back to the refused box, whichever way the page was left.
void PropsSheetTest::aRefusedBoxKeepsTheFocusWhateverLeftThePage()
{
    QFETCH(QString, leave);
    // A real message box is needed here: the scripted prompt puts up no window, and so would never
    // take the activation away.
    ui::QtPrompt prompt;
    AreaSheetRequest request;
    request.caption = "Alpha";
    CEditCurrentSheet sheet(request, prompt, CodePages::defaults());
    sheet.show();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // sheet has to be active before the keys are sent.
    QApplication::setActiveWindow(&sheet);
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    // The key goes to whatever has the focus, as from a keyboard, and the page has to change from
    // 0 to 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(sheet.tabs()->currentIndex(), 1);
    QVERIFY(sheet.securityPage()->isAncestorOf(QApplication::focusWidget())); // the focus went with the page
    // Alt+L reaches the access level box by its shortcut, so the box gets the focus the way an
    // operator would give it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    auto* level = child<QLineEdit>(sheet, "accessLevelEdit");
    QCOMPARE(QApplication::focusWidget(), level);
    // Above the limit of 65535, so each way of leaving the page has to be refused.
    QTest::keyClicks(level, QStringLiteral("70000"));
    QString told;
    // Set up before the page is left: the message box comes up during the key or click below, and
    // that call does not return until the box is answered.
    WhenModal<QMessageBox> message([&](QMessageBox& box) {
        told = box.text();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    // Qt reports Shift+Tab as Key_Backtab, not as Key_Tab with the Shift modifier, so the backward
    // step has to send that key.
    if (leave == "ctrl+tab")
        QTest::keyClick(level, Qt::Key_Tab, Qt::ControlModifier);
    else if (leave == "ctrl+shift+tab")
        QTest::keyClick(level, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    else if (leave == "tab click")
        showPage(sheet, 2);
    else
        pressOk(sheet);
    // Checked without waiting: the message has come and gone by the time the key or click returns.
    QVERIFY(message.ran());
    QCOMPARE(told, QStringLiteral("Please enter a whole number from 0 to 65535 in the box \"Access level\"."));
    QVERIFY(sheet.isVisible());
    QCOMPARE(sheet.tabs()->currentIndex(), 1);
    QApplication::setActiveWindow(&sheet); // as the window manager gives it back
    // The focus has to be in the box itself, not merely on its page, or the digits typed next
    // would go elsewhere.
    QCOMPARE(QApplication::focusWidget(), level);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("255")); // replaces the selected 70000
    QCOMPARE(level->text(), QStringLiteral("255"));
}

void PropsSheetTest::ctrlTabStepsThePagesFromADropDownList_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("page");
    // The conversion makes the value the column's type, since a single modifier is a plain enum
    // value. The two joined by | in the next row already have that type.
    QTest::newRow("ctrl+tab") << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
    // From page 0 the backward step wraps round to the last page, 3.
    QTest::newRow("ctrl+shift+tab") << (Qt::ControlModifier | Qt::ShiftModifier) << 3;
}

// A drop-down list takes the key as a letter to look for, unless the sheet
// gets it first; the list keeps its choice.
void PropsSheetTest::ctrlTabStepsThePagesFromADropDownList()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, page);
    ScriptedPrompt prompt; // the Groups page tells that the group file is missing
    AreaSheetRequest request;
    // A choice other than the first, so that a list which took the key or was reset would show a
    // different index.
    request.values.location.dateFormat = 1;
    CEditCurrentSheet sheet(request, prompt, CodePages::defaults());
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    auto* dateFormat = child<QComboBox>(sheet, "dateFormatCombo");
    dateFormat->setFocus();
    const bool back = (modifiers & Qt::ShiftModifier) != 0;
    // Sent to the list itself, where the key would arrive from the keyboard; the sheet has to take
    // it before the list does.
    QTest::keyClick(dateFormat, back ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
    QCOMPARE(sheet.tabs()->currentIndex(), page);
    QCOMPARE(dateFormat->currentIndex(), 1);
}

void PropsSheetTest::typingRulesOfTheBoxes()
{
    EditorWindow w({"Alpha"});
    WhenModal<CEditCurrentSheet> open([&](CEditCurrentSheet& sheet) {
        // The sheet opens with the focus in the Name box.
        QCOMPARE(sheet.focusWidget(), child<QLineEdit>(sheet, "nameEdit"));
        typeInto(child<QLineEdit>(sheet, "listingPathEdit"), QStringLiteral("c:\\bbs\\caf\u00e9.bbs"));
        QCOMPARE(child<QLineEdit>(sheet, "listingPathEdit")->text(), QStringLiteral("C:\\BBS\\CAF\u00c9.BBS"));
        // typeInto replaces the whole text. The accented letter exists in both code pages and
        // stays in lower case, as the name takes no capitals.
        typeInto(child<QLineEdit>(sheet, "nameEdit"), QStringLiteral("caf\u00e9 \u20ac"));
        QCOMPARE(child<QLineEdit>(sheet, "nameEdit")->text(),
                 QStringLiteral("caf\u00e9 ?")); // the euro sign has no OEM character
        // typeText adds to what is there: the 6 characters of the name and 73 of the 100 typed
        // make 79, where the box stops.
        typeText(child<QLineEdit>(sheet, "nameEdit"), QString(100, 'x'));
        QCOMPARE(child<QLineEdit>(sheet, "nameEdit")->text().size(), 79);
        showPage(sheet, 1);
        // The letter and the hyphen are dropped as they are typed, so 123 is left and the page can
        // be left without a refusal.
        typeInto(child<QLineEdit>(sheet, "accessLevelEdit"), QStringLiteral("1a2-3"));
        QCOMPARE(child<QLineEdit>(sheet, "accessLevelEdit")->text(), QStringLiteral("123"));
        // This box is for show: it is disabled, holds a fixed text and is passed over by Tab.
        QVERIFY(!child<QLineEdit>(sheet, "accessFlagsEdit")->isEnabled());
        QCOMPARE(child<QLineEdit>(sheet, "accessFlagsEdit")->text(), QStringLiteral("not implemented yet"));
        QCOMPARE(child<QLineEdit>(sheet, "accessFlagsEdit")->focusPolicy(), Qt::NoFocus);
        pressOk(sheet);
    });
    w.press("editButton");
    QTRY_VERIFY(open.ran());
    // The window's list shows the name in ANSI, where the accented letter is 0xE9. The file, read
    // below, has it as 0x82.
    QCOMPARE(w.texts().front(), std::string("caf\xE9 ?") + std::string(73, 'x'));
    const std::string record = recordAt(w.dir(), 0);
    // The listing path starts at byte 80 of the record. Its 15 characters and the ending zero make
    // the 16 compared; the length is given to std::string because a plain literal would stop at
    // that zero.
    QCOMPARE(record.substr(80, 16), std::string("C:\\BBS\\CAF\xC9.BBS\0", 16)); // paths are not converted
    QCOMPARE(record.substr(0, 5), std::string("caf\x82 "));                     // the name is stored in OEM
}

// One row for each pair of known pages, named "oem,ansi", so a failure tells which pair lost a
// byte.
void PropsSheetTest::everyByteOfEveryPageSurvivesAnEdit_data()
{
    QTest::addColumn<int>("oem");
    QTest::addColumn<int>("ansi");
    for (int oem : CodePages::knownOemPages()) {
        for (int ansi : CodePages::knownAnsiPages())
            QTest::newRow(qPrintable(QStringLiteral("%1,%2").arg(oem).arg(ansi))) << oem << ansi;
    }
}

// A box that shows a stored text and is then edited gives back every byte
// it was given, also those the ANSI page has no character for (shown as the
// control characters of their number): each byte 1 to 255, a quarter of them
// in each box at a time, with a letter typed at the end.
void PropsSheetTest::everyByteOfEveryPageSurvivesAnEdit()
{
    QFETCH(int, oem);
    QFETCH(int, ansi);
    const CodePages pages = CodePages::make(oem, ansi);
    // The chunks are 1 to 64, 65 to 128, 129 to 192 and 193 to 255. With the typed letter a box
    // holds at most 65 characters, well under the limit of 79.
    for (int first = 1; first < 256; first += 64) {
        std::string bytes;
        for (int b = first; b < std::min(first + 64, 256); ++b)
            bytes += static_cast<char>(b);
        AreaSheetRequest request;
        request.caption = "Alpha";
        // The same bytes go into the name, the listing path and the files path; the 0 is the date
        // format.
        request.values.location = {bytes, bytes, bytes, 0};
        ScriptedPrompt prompt;
        CEditCurrentSheet sheet(request, prompt, pages);
        sheet.show();
        for (const char* box : {"nameEdit", "listingPathEdit", "filesPathEdit"}) {
            auto* edit = child<QLineEdit>(sheet, box);
            edit->setFocus();
            // Moves the cursor to the end without selecting. With the text still selected, the
            // typed letter would replace the bytes under test.
            edit->end(false);
            typeText(edit, QStringLiteral("x"));
        }
        pressOk(sheet);
        // The message may be evaluated even when the check passes, so front() is kept from being
        // called on an empty list.
        QVERIFY2(prompt.shown.empty(), prompt.shown.empty() ? "" : prompt.shown.front().text.c_str());
        const LocationValues& taken = sheet.values().location;
        // Capitals apply to the typed letter alone: the lower-case letters stored in the chunk
        // from 65 to 128 have to come back as they were, in the path boxes too.
        QCOMPARE(taken.name, bytes + "x");
        QCOMPARE(taken.listingPath, bytes + "X"); // the path boxes take capitals
        QCOMPARE(taken.filesPath, bytes + "X");
    }
}

void PropsSheetTest::groupsPageEnablesAListWhileItsBoxIsChecked()
{
    EditorWindow w({"Alpha"});
    // The middle record has an empty name. It still takes a row in the lists, or the group numbers
    // after it would shift.
    writeGroupFile(w.dir(), {"Games", "", "Utilities"});
    AreaDefinition record(makeRecord("Alpha", "", 1));
    // Group numbers start at 1, and 0 means no group. Slots 0 and 2 are therefore in use, with
    // groups 2 and 3, and the other two are free.
    record.setGroup(0, 2);
    record.setGroup(1, 0);
    record.setGroup(2, 3);
    record.setGroup(3, 0);
    replaceRecord(w, 0, record);
    WhenModal<CEditCurrentSheet> open([&](CEditCurrentSheet& sheet) {
        showPage(sheet, 3);
        ui::CPropFileGroup& page = *sheet.groupsPage();
        QCOMPARE(page.groupList(0)->count(), 3);
        QCOMPARE(page.groupList(0)->itemText(1),
                 QStringLiteral("\u00b7\u00b7\u00b7<empty definition>\u00b7\u00b7\u00b7"));
        QVERIFY(page.usedCheck(0)->isChecked());
        QVERIFY(page.groupList(0)->isEnabled());
        // Group 2 stands at index 1: the index is the group number less one.
        QCOMPARE(page.groupList(0)->currentIndex(), 1);
        QVERIFY(!page.usedCheck(1)->isChecked());
        QVERIFY(!page.groupList(1)->isEnabled());
        // An unused slot has no choice at all, rather than the first group, which would look like
        // a stored number.
        QCOMPARE(page.groupList(1)->currentIndex(), -1);
        QCOMPARE(page.groupList(2)->currentIndex(), 2);

        // A slot that is checked but left without a choice is stored as 0, as the check on
        // group(1) below shows.
        QTest::mouseClick(page.usedCheck(1), Qt::LeftButton); // checked, nothing chosen
        QVERIFY(page.groupList(1)->isEnabled());
        // The list keeps its index for the operator, yet the slot is stored as 0: the check box
        // decides, not the list.
        QTest::mouseClick(page.usedCheck(0), Qt::LeftButton); // unchecked: keeps its choice
        QVERIFY(!page.groupList(0)->isEnabled());
        QCOMPARE(page.groupList(0)->currentIndex(), 1);
        page.groupList(2)->setFocus();
        // Moves from index 2 to index 1, so group 2 is stored. An empty definition can be chosen
        // like any other.
        QTest::keyClick(page.groupList(2), Qt::Key_Up); // Utilities -> the empty slot
        QTest::mouseClick(page.allGroupsCheck(), Qt::LeftButton);
        // Switching the all-groups box does not change the rule: the list of a slot still follows
        // its own check box.
        QVERIFY(page.groupList(3)->isEnabled() == page.usedCheck(3)->isChecked());
        saveScreenshot(sheet, QStringLiteral("sheet-groups"));
        pressOk(sheet);
    });
    w.click(0);
    w.press("editButton");
    QTRY_VERIFY(open.ran());
    const AreaDefinition after = definitionAt(w.dir(), 0);
    QCOMPARE(after.group(0), std::uint8_t{0});
    QCOMPARE(after.group(1), std::uint8_t{0});
    QCOMPARE(after.group(2), std::uint8_t{2});
    // The expected flag is worked out from the record put in, so the test does not depend on what
    // makeRecord sets.
    QCOMPARE(after.allGroups(), static_cast<std::uint8_t>(record.allGroups() ? 0 : 1));
}

// Group numbers end at 255: the lists end with a note that cannot be chosen.
void PropsSheetTest::groupsPageNotesRecordsBeyondGroup255()
{
    EditorWindow w({"Alpha"});
    // Of the 300 records, 255 can be chosen. With the note the list has 256 items, and the note
    // counts the remaining 45.
    writeGroupFile(w.dir(), std::vector<std::string>(300, "Group"));
    AreaDefinition record(makeRecord("Alpha", "", 1));
    record.setGroup(0, 255);
    replaceRecord(w, 0, record);
    WhenModal<CEditCurrentSheet> open([&](CEditCurrentSheet& sheet) {
        showPage(sheet, 3);
        QComboBox* list = sheet.groupsPage()->groupList(0);
        QCOMPARE(list->count(), 256);
        QCOMPARE(list->itemText(255),
                 QString("(45 more records in FGROUPS.VK cannot be chosen: group numbers end at 255)"));
        // Group 255, the last number a record can hold, stands at index 254, just before the note.
        QCOMPARE(list->currentIndex(), 254);
        list->setFocus();
        // The choice is already on the last group, so Down has only the note below it. Neither
        // Down nor End may move onto it.
        QTest::keyClick(list, Qt::Key_Down); // the note is passed over
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(list->currentIndex(), 254);
        pressOk(sheet);
    });
    w.click(0);
    w.press("editButton");
    QTRY_VERIFY(open.ran());
}

void PropsSheetTest::groupsPageWithoutTheGroupFile()
{
    EditorWindow w({"Alpha"});
    const std::string before = recordAt(w.dir(), 0);
    WhenModal<CEditCurrentSheet> open([&](CEditCurrentSheet& sheet) {
        // Clears the prompt here, so that the single message counted below is the one from showing
        // the Groups page.
        w.prompt().shown.clear();
        showPage(sheet, 3);
        QCOMPARE(w.prompt().shown.size(), std::size_t{1});
        QCOMPARE(w.prompt().shown.front().text, std::string("Cannot load group definitions."));
        QCOMPARE(w.prompt().shown.front().icon, MessageIcon::Stop);
        ui::CPropFileGroup& page = *sheet.groupsPage();
        for (int slot = 0; slot < 4; ++slot) {
            QCOMPARE(page.groupList(slot)->count(), 0);
            // With no groups to offer, checking the box must not enable the empty list. The second
            // click puts the box back, so that OK has no change to store.
            QTest::mouseClick(page.usedCheck(slot), Qt::LeftButton);
            QVERIFY(!page.groupList(slot)->isEnabled());
            QTest::mouseClick(page.usedCheck(slot), Qt::LeftButton);
        }
        showPage(sheet, 0);
        showPage(sheet, 3);
        QCOMPARE(w.prompt().shown.size(), std::size_t{1}); // once, when first shown
        pressOk(sheet);
    });
    w.press("editButton");
    QTRY_VERIFY(open.ran());
    // Compares the whole record after OK: the page could not show the stored group numbers, and
    // must not replace them with 0.
    QCOMPARE(recordAt(w.dir(), 0), before); // the stored groups are not lost
}

void PropsSheetTest::fileChooserLeavesTheWorkingDirectory()
{
    // Maps drive C to the window's own folder, so LISTS there is C:\LISTS in the stored paths. The
    // Windows branch below stores native paths instead.
    EditorWindow w({"Alpha"}, "C=@");
    QDir(QString::fromStdString(w.dir().path())).mkpath(QStringLiteral("LISTS"));
    // The chooser works with Qt's form of a path; the record holds the
    // system's own (a backslash between names on Windows).
    const QString folder =
        QDir::fromNativeSeparators(QString::fromStdString(w.dir().path())) + QStringLiteral("/LISTS");
#ifdef Q_OS_WIN
    const QString stored = QDir::toNativeSeparators(folder + QStringLiteral("/AREA1.BBS"));
    const QString chosen = QDir::toNativeSeparators(folder + QStringLiteral("/OTHER.BBS"));
#else // through the drive map
    const QString stored = QStringLiteral("C:\\LISTS\\AREA1.BBS");
    const QString chosen = QStringLiteral("C:\\LISTS\\OTHER.BBS");
#endif
    w.dir().write("LISTS/AREA1.BBS", "");
    w.dir().write("LISTS/OTHER.BBS", "");
    AreaDefinition record(makeRecord("Alpha", stored.toStdString(), 1));
    replaceRecord(w, 0, record);
    // Taken before the sheet opens and compared after the cancel, after the choice and after the
    // sheet has closed.
    const QString cwd = QDir::currentPath();
    QString openedIn;
    QStringList filters;
    QString listingAfterCancel;
    WhenModal<CEditCurrentSheet> open([&](CEditCurrentSheet& sheet) {
        // Typed but not yet saved. Neither a cancelled chooser nor a chosen file may reset it to
        // the stored name.
        typeInto(child<QLineEdit>(sheet, "nameEdit"), QStringLiteral("Typed name"));
        const QString listing = child<QLineEdit>(sheet, "listingPathEdit")->text();
        // The first round uses the real file dialog. It notes the folder and the filters, then
        // cancels, which has to leave the listing path as it was.
        WhenModal<QFileDialog> cancelled([&](QFileDialog& chooser) {
            openedIn = chooser.directory().absolutePath();
            filters = chooser.nameFilters();
            chooser.reject();
        });
        QTest::mouseClick(child<QPushButton>(sheet, "selectFileButton"), Qt::LeftButton);
        QVERIFY(cancelled.ran());
        listingAfterCancel = child<QLineEdit>(sheet, "listingPathEdit")->text();
        QCOMPARE(child<QLineEdit>(sheet, "nameEdit")->text(), QStringLiteral("Typed name"));
        QCOMPARE(QDir::currentPath(), cwd);

        // The dialog reads its folder in the background and may reset a name
        // chosen in it meanwhile: the choice itself comes from a chooser in
        // its place, given the folder the dialog opened in.
        QString chooserFolder;
        sheet.findChild<ui::CPropFileLoc*>()->setFileChooser([&](const QString& in) {
            chooserFolder = in;
            return in + QStringLiteral("/OTHER.BBS");
        });
        QTest::mouseClick(child<QPushButton>(sheet, "selectFileButton"), Qt::LeftButton);
        // The replacement has to be given the folder of the stored listing path, in Qt's form with
        // forward slashes.
        QCOMPARE(chooserFolder, folder);
        // The chooser returned a path in Qt's form; the box shows the form that is stored, a DOS
        // path through the map or a native path on Windows.
        QCOMPARE(child<QLineEdit>(sheet, "listingPathEdit")->text(), chosen);
        QCOMPARE(child<QLineEdit>(sheet, "nameEdit")->text(), QStringLiteral("Typed name"));
        QCOMPARE(QDir::currentPath(), cwd);
        // Makes sure the choice really replaced the text the box held when the sheet opened.
        QVERIFY(listing != child<QLineEdit>(sheet, "listingPathEdit")->text());
        pressOk(sheet);
    });
    w.click(0);
    w.press("editButton");
    QTRY_VERIFY(open.ran());
    QCOMPARE(openedIn, folder);
    QCOMPARE(filters, ui::CPropFileLoc::listingFilters());
    QCOMPARE(listingAfterCancel, stored);
    QCOMPARE(QDir::currentPath(), cwd);
    const AreaDefinition after(
        decodeAreaDefinition(reinterpret_cast<const std::uint8_t*>(recordAt(w.dir(), 0).data())));
    QCOMPARE(QString::fromStdString(after.listingPath()), chosen);
    QCOMPARE(after.name(), std::string("Typed name"));
}

// A board with DOS paths: the chooser opens in the folder that the stored
// listing path names through the map (in other case than on disk), and a
// file chosen under the mapped folder is stored as its DOS path.
void PropsSheetTest::fileChooserFindsAndStoresDosPathsThroughTheDriveMap()
{
#ifdef Q_OS_WIN
    QSKIP("Windows opens a DOS path as it is stored, with no drive map");
#endif
    // Drive C is a subfolder here, so a path under the window's folder is not by itself under the
    // drive.
    EditorWindow w({"Alpha"}, "C=@/drive-c");
    const QString root = QString::fromStdString(w.dir().path());
    QDir(root).mkpath(QStringLiteral("drive-c/Bbs/Lists"));
    w.dir().write("drive-c/Bbs/Lists/area1.bbs", "");
    w.dir().write("drive-c/Bbs/Lists/Games.bbs", "");
    // The stored path is all capitals while the names on disk are mixed, so the folder has to be
    // found without regard to case.
    replaceRecord(w, 0, AreaDefinition(makeRecord("Alpha", "C:\\BBS\\LISTS\\AREA1.BBS", 1)));
    QString chooserFolder;
    WhenModal<CEditCurrentSheet> open([&](CEditCurrentSheet& sheet) {
        sheet.findChild<ui::CPropFileLoc*>()->setFileChooser([&](const QString& in) {
            chooserFolder = in;
            return in + QStringLiteral("/Games.bbs");
        });
        QTest::mouseClick(child<QPushButton>(sheet, "selectFileButton"), Qt::LeftButton);
        // Only one file has this name in any case, so the path can be stored in capitals and still
        // lead to it.
        QCOMPARE(child<QLineEdit>(sheet, "listingPathEdit")->text(), QStringLiteral("C:\\BBS\\LISTS\\GAMES.BBS"));
        pressOk(sheet);
    });
    w.click(0);
    w.press("editButton");
    QTRY_VERIFY(open.ran());
    // The chooser gets the folder as it is spelled on disk, since a case-sensitive file system
    // would not open the stored spelling.
    QCOMPARE(chooserFolder, root + QStringLiteral("/drive-c/Bbs/Lists"));
    const AreaDefinition after = definitionAt(w.dir(), 0);
    QCOMPARE(after.listingPath(), std::string("C:\\BBS\\LISTS\\GAMES.BBS"));
}

// A file under no mapped folder has no DOS path: the BBS could not open it.
// The page says so and the listing path stays; a file beside one whose name
// differs only in case keeps its own case, so that it is the one opened.
void PropsSheetTest::fileChooserRefusesAFileTheBbsCannotReach()
{
#ifdef Q_OS_WIN
    QSKIP("on Windows a chosen file is stored as the Windows path it is: no drive map");
#endif
    EditorWindow w({"Alpha"}, "C=@/drive-c");
    QDir(QString::fromStdString(w.dir().path())).mkpath(QStringLiteral("drive-c/LISTS"));
    QDir(QString::fromStdString(w.dir().path())).mkpath(QStringLiteral("elsewhere"));
    // On a case-sensitive file system these are two files, so a path put into capitals would lead
    // to the second when the first was chosen.
    w.dir().write("drive-c/LISTS/new.bbs", "");
    w.dir().write("drive-c/LISTS/NEW.BBS", "");
    w.dir().write("elsewhere/areas.bbs", "");
    replaceRecord(w, 0, AreaDefinition(makeRecord("Alpha", "C:\\LISTS\\AREA1.BBS", 1)));
    const QString root = QString::fromStdString(w.dir().path());
    WhenModal<CEditCurrentSheet> open([&](CEditCurrentSheet& sheet) {
        QString chosen = root + QStringLiteral("/elsewhere/areas.bbs");
        // Captures chosen by reference: the same chooser returns the second path once the variable
        // is changed below.
        sheet.findChild<ui::CPropFileLoc*>()->setFileChooser([&](const QString&) { return chosen; });
        QTest::mouseClick(child<QPushButton>(sheet, "selectFileButton"), Qt::LeftButton);
        QCOMPARE(w.prompt().shown.size(), std::size_t{1});
        const Message& told = w.prompt().shown[0];
        // rfind with position 0 tests whether the message starts with this text. The reason after
        // the colon is left open, and the message itself is shown if the check fails.
        QVERIFY2(told.text.rfind("The BBS cannot reach " + chosen.toStdString() + ": ", 0) == 0, told.text.c_str());
        QCOMPARE(told.icon, MessageIcon::Exclamation);
        QCOMPARE(child<QLineEdit>(sheet, "listingPathEdit")->text(), QStringLiteral("C:\\LISTS\\AREA1.BBS"));

        // This file lies under the mapped folder, so it can be stored. The lower-case name must
        // stay, as its capital form is the other file.
        chosen = root + QStringLiteral("/drive-c/LISTS/new.bbs");
        QTest::mouseClick(child<QPushButton>(sheet, "selectFileButton"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(sheet, "listingPathEdit")->text(), QStringLiteral("C:\\LISTS\\new.bbs"));
        pressOk(sheet);
    });
    w.click(0);
    w.press("editButton");
    QTRY_VERIFY(open.ran());
    const AreaDefinition after = definitionAt(w.dir(), 0);
    QCOMPARE(after.listingPath(), std::string("C:\\LISTS\\new.bbs"));
}

// The sheet opens with the focus in the Name box, its text selected; Alt+S
// then opens the chooser (the button clicks itself a moment later). Chosen or
// cancelled, the next key must not replace the area's name.
void PropsSheetTest::fileChooserGivesTheFocusBackToItsButton()
{
    EditorWindow w({"Alpha"});
    QString focusAfterCancel;
    QString focusAfterChoice;
    WhenModal<CEditCurrentSheet> open([&](CEditCurrentSheet& sheet) {
        QApplication::setActiveWindow(&sheet); // for the letters
        auto* name = child<QLineEdit>(sheet, "nameEdit");
        // The starting point that matters: with the focus here and the name selected, a single
        // letter would replace the whole name.
        QCOMPARE(sheet.focusWidget(), name);
        WhenModal<QFileDialog> cancelled([](QFileDialog& chooser) { chooser.reject(); });
        QTest::keyClick(name, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(cancelled.ran());
        // The handler having run does not mean that the page has finished with the dialog. The
        // focus is read only after the page has let go of it.
        QTRY_VERIFY(!sheet.locationPage()->fileChooser()); // back from it
        focusAfterCancel = sheet.focusWidget()->objectName();
        // Goes to whatever has the focus. On the button the letter does nothing; in the Name box
        // it would replace the text, which the check on Alpha below would show.
        QTest::keyClick(sheet.focusWidget(), Qt::Key_X);

        bool chosen = false;
        sheet.locationPage()->setFileChooser([&](const QString& in) {
            chosen = true;
            return in + QStringLiteral("/FILES.BBS");
        });
        QApplication::setActiveWindow(&sheet); // as the window manager gives it back
        // Puts the focus back in the Name box, so that the second round starts like the first and
        // the return to the button is tested again.
        name->setFocus();
        QTest::keyClick(name, Qt::Key_S, Qt::AltModifier);
        // Waits because the shortcut's click comes a moment after the key, so the chooser has not
        // yet been called when keyClick returns.
        QTRY_VERIFY(chosen);
        focusAfterChoice = sheet.focusWidget()->objectName();
        QTest::keyClick(sheet.focusWidget(), Qt::Key_X);
        // One check for both rounds: the name has survived the letter typed after the cancel and
        // the one typed after the choice.
        QCOMPARE(name->text(), QStringLiteral("Alpha"));
    });
    w.click(0);
    w.press("editButton");
    QTRY_VERIFY(open.ran());
    QCOMPARE(focusAfterCancel, QStringLiteral("selectFileButton"));
    QCOMPARE(focusAfterChoice, QStringLiteral("selectFileButton"));
}

// Fills the pages with plausible values and saves a picture of each, checking on the way that
// every tab can be reached by a click.
void PropsSheetTest::screenshotsOfThePages()
{
    EditorWindow w({"Alpha"});
    writeGroupFile(w.dir(), {"Games", "", "Utilities"});
    AreaDefinition record(makeRecord("MS-DOS Utilities", "C:\\BBS\\LISTS\\UTILDOS.BBS", 1));
    record.setFilesPath("C:\\BBS\\FILES\\UTILDOS\\");
    record.setDateFormat(1);
    record.setGroup(0, 1);
    record.setGroup(1, 0);
    record.setGroup(2, 0);
    record.setGroup(3, 0);
    replaceRecord(w, 0, record);
    WhenModal<CEditCurrentSheet> open([&](CEditCurrentSheet& sheet) {
        // In the order of the tabs, since the page index picks the name.
        const char* names[] = {"sheet-location", "sheet-security", "sheet-properties", "sheet-groups-page"};
        for (int page = 0; page < 4; ++page) {
            showPage(sheet, page);
            QCOMPARE(sheet.tabs()->currentIndex(), page);
            QVERIFY(saveScreenshot(sheet, QString::fromLatin1(names[page])));
        }
        // Format 1 of the record is shown as DD/MM/YY. The combo box can be read although the
        // Groups page is now in front.
        QCOMPARE(child<QComboBox>(sheet, "dateFormatCombo")->currentText(), QStringLiteral("DD/MM/YY"));
        QCOMPARE(sheet.windowTitle(), QStringLiteral("MS-DOS Utilities"));
    });
    w.click(0);
    w.press("editButton");
    QTRY_VERIFY(open.ran());
    // One record is 266 bytes, so the file still holds exactly the one area.
    QCOMPARE(w.dir().read("QUARVEL.PRO").size(), std::size_t{266}); // cancelled
}

// Supplies main() with a QApplication, which the widgets need, and runs the slots in the order
// they are declared.
QTEST_MAIN(PropsSheetTest)
#include "props_sheet_test.moc"
