// The Select by dialogs driven with real mouse and key events: their texts
// and initial states, the wrapping spin control, the refused level, the
// push-like buttons, and the three commands from the File Areas window.
#include "editor_fixture.h"

#include "areas/AreaDefinition.h"
#include "areas/GroupDefinitions.h"
#include "select/ui/CLevelSpinBox.h"
#include "select/ui/CSelectGroupDlg.h"
#include "select/ui/CSelectLevelDlg.h"
#include "select/ui/CSelectTypeDlg.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace quarvel;
using namespace quarvel::test;
using Rows = std::vector<int>;

namespace {

// Runs act on the next modal dialog once it is open (polling from its own
// event loop for at most two seconds); act must close it.
void whenModalOpens(std::function<void(QDialog&)> act)
{
    // The timer has no parent and lives until its own callback retires it. It is also the context
    // object of the connection, so the lambda and its copy of act go when it does.
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    // act is copied because the caller returns from here before a dialog exists. Whatever act
    // captures by reference must still be alive when the dialog opens, so callers trigger the
    // dialog in the same scope.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Only ticks without a dialog count: 200 of them at 10 ms make the two seconds. The 200th
        // falls through with dialog null, so the timer ends quietly and act never runs; a test
        // that needs the dialog has to record that act was called.
        if (!dialog && ++*tries < 200)
            return;
        // Stopped before act runs, because act may spin an event loop of its own, and another tick
        // there would call it a second time.
        timer->stop();
        // A plain delete would destroy this lambda and the captured act while they are still
        // running.
        timer->deleteLater();
        if (dialog)
            act(*dialog);
    });
    timer->start(10);
}

// Clicks near the left end, where a radio button's indicator and text are.
void clickButton(QWidget& dialog, const char* name)
{
    auto* button = child<QAbstractButton>(dialog, name);
    // Without a position, mouseClick would aim at the widget's centre, which can lie beyond the
    // text of a stretched radio button and so miss it.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

// Rewrites QUARVEL.PRO of the window's directory with one record per level,
// so that a scan finds these levels under the rows already loaded.
// Writes the window's QUARVEL.PRO anew and reloads it.
void writeLevels(EditorWindow& w, const std::vector<std::uint16_t>& levels)
{
    // Records are written in the order of levels, so levels[i] is what a scan meets at row i.
    // Callers give as many levels as the window has rows.
    std::vector<AreaRecordBytes> records;
    for (std::uint16_t level : levels) {
        AreaDefinition d;
        d.setName("Area");
        d.setAccessLevel(level);
        records.push_back(d.bytes());
    }
    w.dir().write("QUARVEL.PRO", recordsToBytes(records));
    // Comes after the write, so that the window and the file hold the same records when a test
    // starts selecting.
    w.controller().reload();
}

} // namespace

// Tests of single dialogs build them on the stack, show them without a modal loop and read
// result() and choice() after the closing event. The last three tests go through an EditorWindow
// instead, where the menu action blocks in the dialog's modal loop, so whenModalOpens has to be
// armed first. A slot ending in _data supplies the rows for the test of the same name. Qt Test
// uses one object for all of them, so m_prompt carries over from test to test unless cleared.
class SelectDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again before each data row, so a count of
    // shown messages starts at zero.
    void init() { m_prompt.shown.clear(); }
    void groupDialogListsEveryGroupWithNoEntryChosen();
    void groupDialogGivesTheChosenPositionAndTheBox();
    void groupDialogNoteAfterGroup255IsNoChoice();
    void groupDialogFirstArrowChoosesAnEnd_data();
    void groupDialogFirstArrowChoosesAnEnd();
    void levelSpinWrapsWithinItsRange();
    void levelAboveTheSpinsReachIsAccepted();
    void refusedLevelKeepsTheDialogOpen();
    void typeButtonsReleaseEachOtherInTheirRow();
    void typeButtonsSharingALetterArePressedInTurn();
    void pressedTypeButtonsStandOut_data();
    void pressedTypeButtonsStandOut();
    void windowSelectsByLevelThroughTheDialog();
    void cancelShowsTheCaretRow();
    void missingGroupFileOpensNoDialog();

private:
    test::ScriptedPrompt m_prompt;             // the level dialog's message boxes
    CodePages m_pages = CodePages::defaults(); // the group dialog's
};

// Checks the dialog as it first appears, then confirms it untouched: accepting without an entry is
// allowed and reports position -1.
void SelectDialogsTest::groupDialogListsEveryGroupWithNoEntryChosen()
{
    // The last name is a single byte E9 after "Caf", not UTF-8. The dialog has to decode it
    // through m_pages to show the é expected below.
    const std::vector<std::string> groups = {"Sysop", std::string(kEmptyDefinitionText), "Caf\xE9"};
    ui::CSelectGroupDlg dlg(groups, m_pages, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.windowTitle(), QString("Select By Group"));
    // With neither a system menu nor a close button in the title bar, the dialog is left through
    // its buttons or the keyboard.
    QVERIFY(!(dlg.windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(!(dlg.windowFlags() & Qt::WindowCloseButtonHint));
    auto* list = child<QListWidget>(dlg, "groupList");
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(1)->text(), QString::fromUtf8("\u00B7\u00B7\u00B7<empty definition>\u00B7\u00B7\u00B7"));
    QCOMPARE(list->item(2)->text(), QString::fromUtf8("Café"));
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(child<QLabel>(dlg, "groupsLabel")->text(), QString("&Groups:"));
    // The buddy is what makes Alt+G in the label move the focus to the list.
    QCOMPARE(child<QLabel>(dlg, "groupsLabel")->buddy(), list);
    auto* box = child<QCheckBox>(dlg, "includeAllGroupsCheck");
    QCOMPARE(box->text(), QString("&Include areas that have the All Groups flag set"));
    QVERIFY(!box->isChecked());
    QCOMPARE(child<QPushButton>(dlg, "selectButton")->text(), QString("&Select"));
    // Being the default button is what lets Enter confirm the dialog while the focus is in the
    // list, as the tests below do.
    QVERIFY(child<QPushButton>(dlg, "selectButton")->isDefault());
    QCOMPARE(child<QPushButton>(dlg, "cancelButton")->text(), QString("Cancel"));
    saveScreenshot(dlg, "select-by-group");
    // Confirmed at once: no entry, box off.
    clickButton(dlg, "selectButton");
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.choice().selectedGroup, -1);
    QVERIFY(!dlg.choice().includeAllGroups);
}

// The note that ends a list of 255 groups (groupChooserEntries) is shown
// and cannot be selected.
void SelectDialogsTest::groupDialogNoteAfterGroup255IsNoChoice()
{
    // The 255 groups take positions 0 to 254, so the note stands at position 255, which must never
    // come back as a choice.
    std::vector<std::string> entries(255, "Group");
    entries.push_back("(1 more record in FGROUPS.VK cannot be chosen: group numbers end at 255)");
    ui::CSelectGroupDlg dlg(entries, m_pages, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* list = child<QListWidget>(dlg, "groupList");
    QCOMPARE(list->count(), 256);
    // visualItemRect gives viewport coordinates. Unless the last entry is scrolled into view, the
    // click would land outside the viewport and prove nothing about the note.
    list->scrollToBottom();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(255)).center());
    QVERIFY(list->selectedItems().isEmpty());
    // The dialog still accepts, but with -1 rather than the 255 of the clicked line.
    QTest::keyClick(&dlg, Qt::Key_Return);
    QCOMPARE(dlg.choice().selectedGroup, -1);
}

// Expected positions in a list of three entries. Up has nothing to step back from and chooses the
// first entry, just as Down does; End gives the last, position 2.
void SelectDialogsTest::groupDialogFirstArrowChoosesAnEnd_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("chosen");
    QTest::newRow("down") << int(Qt::Key_Down) << 0;
    QTest::newRow("up") << int(Qt::Key_Up) << 0;
    QTest::newRow("end") << int(Qt::Key_End) << 2;
}

// With no entry chosen the list has no current entry either, which the style
// would draw as if chosen and the first arrow key would move away from.
void SelectDialogsTest::groupDialogFirstArrowChoosesAnEnd()
{
    QFETCH(int, key);
    QFETCH(int, chosen);
    ui::CSelectGroupDlg dlg({"Sysop", "Games", "Music"}, m_pages, nullptr);
    dlg.show();
    // focusWidget() is null while no window of the application is active, so the dialog must be
    // active, not merely exposed, before the focus is compared.
    QApplication::setActiveWindow(&dlg);
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    auto* list = child<QListWidget>(dlg, "groupList");
    QCOMPARE(QApplication::focusWidget(), list);
    QVERIFY(!list->currentIndex().isValid());
    QTest::keyClick(list, Qt::Key(key));
    // The key has to select the entry, not just make it current, since the choice is read back as
    // the selected group.
    QCOMPARE(list->selectedItems(), (QList<QListWidgetItem*>{list->item(chosen)}));
    QTest::keyClick(&dlg, Qt::Key_Return);
    QCOMPARE(dlg.choice().selectedGroup, chosen);
}

// The entry and the box are independent of each other and both reach choice(). A second dialog
// shows that Escape rejects.
void SelectDialogsTest::groupDialogGivesTheChosenPositionAndTheBox()
{
    ui::CSelectGroupDlg dlg({"Sysop", "Games", "Music"}, m_pages, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* list = child<QListWidget>(dlg, "groupList");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(2)).center());
    clickButton(dlg, "includeAllGroupsCheck");
    QVERIFY(child<QCheckBox>(dlg, "includeAllGroupsCheck")->isChecked());
    QTest::keyClick(&dlg, Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.choice().selectedGroup, 2);
    QVERIFY(dlg.choice().includeAllGroups);

    ui::CSelectGroupDlg escaped({"Sysop"}, m_pages, nullptr);
    escaped.show();
    QVERIFY(QTest::qWaitForWindowExposed(&escaped));
    QTest::keyClick(&escaped, Qt::Key_Escape);
    QCOMPARE(escaped.result(), int(QDialog::Rejected));
}

// The spin runs from 0 to 32767 and wraps at both ends, a cycle of 32768 positions. It works on
// the text of the separate edit, so each step is read from there.
void SelectDialogsTest::levelSpinWrapsWithinItsRange()
{
    ui::CSelectLevelDlg dlg(m_prompt, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.windowTitle(), QString("Select By Access Level"));
    auto* edit = child<QLineEdit>(dlg, "accessLevelEdit");
    auto* spin = child<ui::CLevelSpinBox>(dlg, "accessLevelSpin");
    QCOMPARE(edit->text(), QString("0"));
    QVERIFY(child<QRadioButton>(dlg, "exactMatchRadio")->isChecked());
    QCOMPARE(child<QRadioButton>(dlg, "exactMatchRadio")->text(), QString("E&xact level match"));
    QCOMPARE(child<QRadioButton>(dlg, "lessOrEqualRadio")->text(), QString("&Less than or equal"));
    QCOMPARE(child<QRadioButton>(dlg, "greaterOrEqualRadio")->text(), QString("&Greater than or equal"));
    QCOMPARE(child<QGroupBox>(dlg, "matchGroup")->title(), QString("Match"));
    QCOMPARE(child<QLabel>(dlg, "accessLevelLabel")->text(), QString("&Access Level:"));
    saveScreenshot(dlg, "select-by-level");

    // One below 0 wraps to the top of the range, and the Up that follows wraps back to 0.
    QTest::keyClick(spin, Qt::Key_Down);
    QCOMPARE(edit->text(), QString("32767"));
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(edit->text(), QString("0"));
    // A text within the range becomes the spin's position, so the next step counts from 32760.
    edit->setText("32760");
    QTest::keyClick(spin, Qt::Key_PageUp); // ten steps
    // 32760 + 10 = 32770, which is 32768 positions past 2: the page step wraps by the distance
    // left over and does not stop at 0.
    QCOMPARE(edit->text(), QString("2"));
    // A typed level the spin cannot reach: the step starts from its own position.
    edit->setText("40000");
    QTest::keyClick(spin, Qt::Key_Up);
    // The spin still stood at 2 from the page step, so Up gives 3. The 40000 is replaced, not
    // stepped to 40001.
    QCOMPARE(edit->text(), QString("3"));
}

// The edit takes any level up to 65535, although the spin ends at 32767. 40000 lies between the
// two limits, so it can only be typed.
void SelectDialogsTest::levelAboveTheSpinsReachIsAccepted()
{
    ui::CSelectLevelDlg dlg(m_prompt, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* edit = child<QLineEdit>(dlg, "accessLevelEdit");
    // Typing replaces the selected "0"; otherwise the digits would be added to it.
    edit->selectAll();
    QTest::keyClicks(edit, "40000");
    QTest::mouseClick(child<QRadioButton>(dlg, "greaterOrEqualRadio"), Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_Return); // Enter presses "&Select"
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.choice().level, 40000u);
    QCOMPARE(dlg.choice().matchMode, LevelMatch::GreaterOrEqual);
    QVERIFY(m_prompt.shown.empty());
}

// A refused level brings one message, leaves the dialog open and the text as typed, and prepares
// the field for a new entry.
void SelectDialogsTest::refusedLevelKeepsTheDialogOpen()
{
    // One value above 65535, one empty text and one that is no number; all three get the same
    // message.
    for (const char* typed : {"70000", "", "abc"}) {
        // init() runs once per test function, not per turn of this loop, so the count of messages
        // is reset here.
        m_prompt.shown.clear();
        ui::CSelectLevelDlg dlg(m_prompt, nullptr);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QApplication::setActiveWindow(&dlg);
        auto* edit = child<QLineEdit>(dlg, "accessLevelEdit");
        edit->setText(QString::fromLatin1(typed));
        // Taking the focus away from the field first gives the later focus check its meaning: the
        // dialog must have moved it back.
        clickButton(dlg, "selectButton"); // the focus is on the button now
        QCOMPARE(m_prompt.shown.size(), std::size_t{1});
        const Message& m = m_prompt.shown.front();
        QCOMPARE(m.text, std::string("Enter the access level as a whole number from 0 to 65535."));
        QCOMPARE(m.icon, MessageIcon::Exclamation);
        // result() alone could not tell, since 0 is both its initial value and Rejected. The
        // visible window shows that the dialog was not closed.
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.result(), 0);
        // Waited for, as the focus may arrive only after further events have been handled. It
        // belongs to the spin box, not to the edit.
        QTRY_COMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(child<ui::CLevelSpinBox>(dlg, "accessLevelSpin")));
        QCOMPARE(edit->text(), QString::fromLatin1(typed));
        // With the refused text selected, the next key typed replaces it. For the empty text both
        // sides are empty.
        QCOMPARE(edit->selectedText(), QString::fromLatin1(typed));
    }
}

void SelectDialogsTest::typeButtonsReleaseEachOtherInTheirRow()
{
    ui::CSelectTypeDlg dlg(nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.windowTitle(), QString("Select by Type"));
    // One line per criterion, with its Ignore button last; the loop below relies on that place
    // when it expects b == 2 to be on.
    const char* rows[3][3] = {{"cdRomOnlyButton", "localOnlyButton", "ignoreLocationButton"},
                              {"freeAreasButton", "restrictedButton", "ignoreAreaTypeButton"},
                              {"inTopFilesButton", "excludedButton", "ignoreListingButton"}};
    const QStringList texts = {"&CD-ROM only", "&Local only",  "I&gnore",   "Fr&ee areas", "&Restricted",
                               "Ig&nore",      "In &TOPFILES", "E&xcluded", "Ignor&e"};
    for (int r = 0; r < 3; ++r) {
        for (int b = 0; b < 3; ++b) {
            auto* button = child<QPushButton>(dlg, rows[r][b]);
            // texts is flat, row after row: row 1, button 2 is entry 1 * 3 + 2 = 5, "Ig&nore". The
            // three Ignore buttons differ in their letters, so each must be matched by place.
            QCOMPARE(button->text(), texts[r * 3 + b]);
            QVERIFY(button->isCheckable());
            QCOMPARE(button->isChecked(), b == 2); // Ignore is on in every row
        }
    }
    QVERIFY(child<QRadioButton>(dlg, "orRadio")->isChecked());
    QCOMPARE(child<QGroupBox>(dlg, "booleanGroup")->title(), QString("&Boolean"));
    saveScreenshot(dlg, "select-by-type");

    clickButton(dlg, "cdRomOnlyButton");
    QVERIFY(child<QPushButton>(dlg, "cdRomOnlyButton")->isChecked());
    QVERIFY(!child<QPushButton>(dlg, "ignoreLocationButton")->isChecked());
    QVERIFY(child<QPushButton>(dlg, "ignoreAreaTypeButton")->isChecked()); // other rows keep theirs
    clickButton(dlg, "cdRomOnlyButton");                                   // pressing the one that is on keeps it on
    QVERIFY(child<QPushButton>(dlg, "cdRomOnlyButton")->isChecked());
    clickButton(dlg, "localOnlyButton");
    QVERIFY(!child<QPushButton>(dlg, "cdRomOnlyButton")->isChecked());
    clickButton(dlg, "freeAreasButton");
    clickButton(dlg, "excludedButton");
    clickButton(dlg, "andRadio");
    QVERIFY(!child<QRadioButton>(dlg, "orRadio")->isChecked());
    saveScreenshot(dlg, "select-by-type-chosen");
    clickButton(dlg, "selectButton");
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Left on after the clicks are Local only, Free areas and Excluded, one per row, with And in
    // place of the initial Or.
    const TypeChoice c = dlg.choice();
    QCOMPARE(c.location, LocationCriterion::LocalOnly);
    QCOMPARE(c.areaType, AreaTypeCriterion::FreeAreas);
    QCOMPARE(c.listingStatus, ListingCriterion::Excluded);
    QCOMPARE(c.combine, Combine::And);
}

// "Fr&ee areas" and "Ignor&e" (Listing Status) share Alt+E: each press gives
// the next of them the focus and presses it, the first when neither has the
// focus.
void SelectDialogsTest::typeButtonsSharingALetterArePressedInTurn()
{
    ui::CSelectTypeDlg dlg(nullptr);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    auto* free = child<QPushButton>(dlg, "freeAreasButton");
    auto* ignoreAreaType = child<QPushButton>(dlg, "ignoreAreaTypeButton");
    auto* ignoreListing = child<QPushButton>(dlg, "ignoreListingButton");
    auto* excluded = child<QPushButton>(dlg, "excludedButton");
    // The focus widget is looked up at each press, because the press before may have moved the
    // focus.
    const auto alt = [&](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); };

    alt(Qt::Key_X); // a letter of its own presses its button
    // The checked state is waited for, as a button pressed by its letter may change only a moment
    // after the key event. The focus is compared at once below.
    QTRY_VERIFY(excluded->isChecked());
    alt(Qt::Key_E);
    QCOMPARE(QApplication::focusWidget(), free);
    QTRY_VERIFY(free->isChecked());
    // Pressing Free areas releases only its own row's Ignore; Excluded, in the listing row, stays
    // on until the next Alt+E presses that row's Ignore.
    QVERIFY(!ignoreAreaType->isChecked());
    QVERIFY(excluded->isChecked());
    alt(Qt::Key_E);
    QCOMPARE(QApplication::focusWidget(), ignoreListing);
    QTRY_VERIFY(ignoreListing->isChecked());
    QVERIFY(!excluded->isChecked());
    QVERIFY(free->isChecked());
    alt(Qt::Key_E); // round again
    QCOMPARE(QApplication::focusWidget(), free);

    alt(Qt::Key_E);
    QCOMPARE(QApplication::focusWidget(), ignoreListing);
    // This releases Free areas, so that the check after the next Alt+E sees a new press and not
    // the state left from before.
    QTest::mouseClick(ignoreAreaType, Qt::LeftButton);
    excluded->setFocus(); // neither has the focus: the first again
    alt(Qt::Key_E);
    QCOMPARE(QApplication::focusWidget(), free);
    QTRY_VERIFY(free->isChecked());
    QVERIFY(!ignoreAreaType->isChecked());
    QCOMPARE(free->text(), QStringLiteral("Fr&ee areas")); // the letters stay shown
    QCOMPARE(ignoreListing->text(), QStringLiteral("Ignor&e"));
}

void SelectDialogsTest::pressedTypeButtonsStandOut_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

// The fill of a pressed criterion button against an unpressed one, as the
// screen shows them: the mean colour of a band across the button's top,
// above its text, and the largest difference of a colour channel.
void SelectDialogsTest::pressedTypeButtonsStandOut()
{
    QFETCH(bool, dark);
    const QPalette desktop = QApplication::palette();
    // The palette belongs to the whole application. A failed check returns early from the
    // function, and the guard restores the palette on that path too; later tests would otherwise
    // run with the dark one.
    const auto restorePalette = qScopeGuard([&] { QApplication::setPalette(desktop); });
    if (dark) {
        QPalette night(QColor(0x35, 0x35, 0x35), QColor(0x2b, 0x2b, 0x2b)); // button, window
        night.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
        night.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        night.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
        night.setColor(QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
        // Set before the dialog is built, so that it is created with these colours.
        QApplication::setPalette(night);
    }
    ui::CSelectTypeDlg dlg(nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    clickButton(dlg, "localOnlyButton");
    // Both buttons are measured in this one picture, so they are compared in the same state of the
    // dialog.
    const QImage screen = dlg.grab().toImage();
    const auto fill = [&](const char* name) {
        auto* button = child<QPushButton>(dlg, name);
        // The band starts 6 pixels in and 3 down, is 3 high and ends 6 short of the right edge,
        // which keeps it off the frame at the sides. mapTo turns it into dialog coordinates, the
        // ones the picture covers.
        const QRect band(button->mapTo(&dlg, QPoint(6, 3)), QSize(button->width() - 12, 3));
        double red = 0;
        double green = 0;
        double blue = 0;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x) {
                // On a scaled display the picture has more pixels than the dialog has units: with
                // a 400 wide dialog and an 800 wide picture, x = 10 reads column 20.
                const QColor c =
                    screen.pixelColor(x * screen.width() / dlg.width(), y * screen.height() / dlg.height());
                red += c.redF();
                green += c.greenF();
                blue += c.blueF();
            }
        }
        const double n = double(band.width()) * band.height();
        return std::array<double, 3>{red / n, green / n, blue / n};
    };
    const std::array<double, 3> pressed = fill("localOnlyButton");
    const std::array<double, 3> unpressed = fill("cdRomOnlyButton");
    // The largest channel decides, not the average, so a change of hue counts fully. A fill in the
    // dark palette's highlight against its button colour would differ by about 0.03 in red but
    // 0.71 in blue, and give 0.71.
    double difference = 0;
    for (std::size_t i = 0; i < 3; ++i)
        difference = std::max(difference, std::abs(pressed[i] - unpressed[i]));
    // Saved before the check, so the picture exists when the check fails.
    saveScreenshot(dlg, dark ? "select-by-type-dark" : "select-by-type-light");
    // Channels run from 0 to 1, so 0.25 is about 64 of 255 steps.
    QVERIFY2(difference >= 0.25,
             qPrintable(QStringLiteral("the fills differ by %1 %").arg(difference * 100, 0, 'f', 1)));
}

// The whole path from the menu action through the dialog to the list's selection, and what that
// selection does to the window's buttons.
void SelectDialogsTest::windowSelectsByLevelThroughTheDialog()
{
    EditorWindow w({"A", "B", "C", "D", "E"});
    writeLevels(w, {9, 0, 7, 0, 5});
    for (const char* name : {"selectByGroupAction", "selectByLevelAction", "selectByTypeAction"})
        QVERIFY(w.menuAction(name)->isEnabled());
    // Set only inside the callback. If no dialog came up, the callback would never run, and this
    // flag is what reports it.
    bool opened = false;
    // Armed before trigger(), which does not return until the dialog has closed. The callback
    // therefore runs while opened is still in scope.
    whenModalOpens([&](QDialog& dlg) {
        opened = dlg.objectName() == QStringLiteral("selectByLevel");
        auto* edit = child<QLineEdit>(dlg, "accessLevelEdit");
        edit->setText("5");
        clickButton(dlg, "greaterOrEqualRadio"); // "&Greater than or equal"
        clickButton(dlg, "selectButton");
    });
    w.menuAction("selectByLevelAction")->trigger();
    QVERIFY(opened);
    // Of the levels 9, 0, 7, 0, 5, those from 5 upwards stand at rows 0, 2 and 4; row 4 equals the
    // limit and counts.
    QCOMPARE(w.listSelection(), (Rows{0, 2, 4}));
    QVERIFY(w.viewAgrees());
    QVERIFY(w.button("moveButton")->isEnabled()); // the rule ran: three rows
    // Swap stays off with three rows selected, while Move is on.
    QVERIFY(!w.button("swapButton")->isEnabled());
    // Selecting rows is no edit, so the window has nothing to save.
    QVERIFY(!w.controller().dirty());
}

void SelectDialogsTest::cancelShowsTheCaretRow()
{
    std::vector<std::string> names;
    // Enough rows that the list has to scroll and row 150 can be out of sight.
    for (int i = 0; i < 200; ++i)
        names.push_back("Area " + std::to_string(i));
    EditorWindow w(names);
    w.click(150);
    w.list().scrollToTop();
    const QModelIndex caret = w.list().model()->index(150, 0);
    // Makes sure the caret row is hidden beforehand; otherwise finding it visible at the end would
    // say nothing about Cancel.
    QVERIFY(!w.list().viewport()->rect().contains(w.list().visualRect(caret)));
    whenModalOpens([](QDialog& dlg) { clickButton(dlg, "cancelButton"); });
    w.menuAction("selectByTypeAction")->trigger();
    // Cancelling leaves the selection as it was, and the view still scrolls back to the caret row.
    QCOMPARE(w.listSelection(), (Rows{150}));
    QVERIFY(w.list().viewport()->rect().contains(w.list().visualRect(caret)));
    QVERIFY(w.viewAgrees());
}

// The group file is opened before the dialog is: when that fails, the user gets one message and
// the selection stays untouched.
void SelectDialogsTest::missingGroupFileOpensNoDialog()
{
    EditorWindow w({"A", "B"});
    bool opened = false;
    // Should a dialog open after all, this closes it, so the test fails on the flag instead of
    // hanging in the modal loop.
    whenModalOpens([&](QDialog& dlg) {
        opened = true;
        dlg.reject();
    });
    w.menuAction("selectByGroupAction")->trigger();
    QCOMPARE(w.prompt().shown.size(), std::size_t{1});
    QCOMPARE(w.prompt().shown.front().text, std::string("Could not open the group defintion file."));
    // Row 0 is the selection the window started with.
    QCOMPARE(w.listSelection(), (Rows{0}));
    // The dialog would have run its modal loop inside trigger().
    QVERIFY(!opened);
}

// Supplies main() with a QApplication and runs the slots. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SelectDialogsTest)
#include "select_dialogs_test.moc"
