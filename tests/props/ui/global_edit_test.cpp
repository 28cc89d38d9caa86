// The Global Area Editor's dialog, driven with real clicks and keys: the
// three-state flags' cycle, the enabling rules, a refused box keeping the
// dialog open with the focus in it, and one pass through the window.
#include "editor_fixture.h"

#include "props/PageRules.h"
#include "props/ui/CGlobalEditDlg.h"
#include "props/ui/CTriStateBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstring>

using namespace quarvel;
using namespace quarvel::test;
using quarvel::ui::CGlobalEditDlg;

namespace {

// The dialogs built directly in these tests offer three groups. The middle one carries the
// empty-definition text, so item 1 of each list shows how such a record is presented.
const std::vector<std::string> kGroups = {"Members", std::string(kEmptyDefinitionText), "Sysops"};

// Clicks 8 pixels from the left edge at half height, on the indicator. A box stretched wider than
// its label would miss a click at its centre, since Qt takes clicks on the indicator and label
// only.
void clickBox(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
}

QCheckBox* check(QWidget& dlg, const char* name)
{
    return child<QCheckBox>(dlg, name);
}

QLineEdit* edit(QWidget& dlg, const char* name)
{
    return child<QLineEdit>(dlg, name);
}

// Sends a real click, so the dialog's own checks decide whether it closes. The tests open these
// dialogs with show(), so they can go on after the click and read result(), isVisible() and
// values().
void pressApply(CGlobalEditDlg& dlg)
{
    QTest::mouseClick(child<QPushButton>(dlg, "applyButton"), Qt::LeftButton);
}

} // namespace

class GlobalEditTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test slot. The prompt lives as long as the test object, so
    // without this the message counts would include those of earlier tests.
    void init() { m_prompt.shown.clear(); }
    void startsAsThePartDrawsIt();
    void threeStateBoxesCycleCheckedThenIndeterminate();
    void checkBoxesEnableTheirControls();
    void aRefusedBoxKeepsTheDialogOpen();
    void appliedThroughTheWindow();
    void everyCharacterOfEveryPageTypesAsInAScript();

private:
    test::ScriptedPrompt m_prompt; // the dialog's message boxes
    CodePages m_pages = CodePages::defaults();
};

// Checks the dialog before any click, then applies it untouched: the neutral state has to pass the
// range checks and ask for no change.
void GlobalEditTest::startsAsThePartDrawsIt()
{
    CGlobalEditDlg dlg(kGroups, m_prompt, m_pages);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.windowTitle(), QString("Global Area Editor"));
    // Partially checked means "leave the areas as they are"; it comes back as TriState::Unchanged
    // at the end of this test.
    for (const char* flag : {"copyLocal", "freeDownload", "includeInTops", "allGroups"})
        QCOMPARE(check(dlg, flag)->checkState(), Qt::PartiallyChecked);
    for (const char* box :
         {"filesReplace", "filesWith", "listReplace", "listWith", "accessLevel", "minAge", "maxFiles", "maxKb"})
        QVERIFY(!edit(dlg, box)->isEnabled());
    // The box starts with 0 rather than empty: an empty number is refused even in a disabled box,
    // and would block the Apply below.
    QCOMPARE(edit(dlg, "accessLevel")->text(), QString("0"));
    for (int slot = 0; slot < 4; ++slot) {
        QCOMPARE(dlg.groupList(slot)->count(), 3);
        QCOMPARE(dlg.groupList(slot)->currentIndex(), 0); // the first group
        QVERIFY(!dlg.groupList(slot)->isEnabled());
    }
    QCOMPARE(dlg.groupList(0)->itemText(1),
             QString::fromUtf8("\u00b7\u00b7\u00b7<empty definition>\u00b7\u00b7\u00b7"));
    // As the default button, Apply also answers Enter pressed in one of the boxes.
    QVERIFY(child<QPushButton>(dlg, "applyButton")->isDefault());
    QCOMPARE(child<QPushButton>(dlg, "applyButton")->text(), QString("Apply"));
    QCOMPARE(child<QPushButton>(dlg, "cancelButton")->text(), QString("Cancel"));
    QVERIFY(saveScreenshot(dlg, "global_edit"));
    // Apply as the dialog starts changes nothing.
    pressApply(dlg);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const GlobalEditValues v = dlg.values();
    QVERIFY(v.allGroups == TriState::Unchanged && v.copyLocal == TriState::Unchanged);
    QVERIFY(!v.setAccessLevel && !v.substFilesPath && !v.groupUsed[0]);
}

void GlobalEditTest::threeStateBoxesCycleCheckedThenIndeterminate()
{
    CGlobalEditDlg dlg(kGroups, m_prompt, m_pages);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCheckBox* tops = check(dlg, "includeInTops");
    // The box starts partially checked, so four clicks go once round the three states and end on
    // unchecked. A stock three-state QCheckBox would go from partially checked to checked first,
    // so this order needs the dialog's own box class.
    const Qt::CheckState cycle[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked};
    for (const Qt::CheckState expected : cycle) {
        clickBox(tops);
        QCOMPARE(tops->checkState(), expected);
    }
    // The loop left this box unchecked, so a fifth click checks it. copyLocal is still in its
    // starting state, and its first click unchecks it.
    clickBox(tops);                    // checked: include, so excludeFromTops 0
    clickBox(check(dlg, "copyLocal")); // unchecked
    pressApply(dlg);
    QVERIFY(dlg.values().includeInTops == TriState::On);
    QVERIFY(dlg.values().copyLocal == TriState::Off);
}

void GlobalEditTest::checkBoxesEnableTheirControls()
{
    CGlobalEditDlg dlg(kGroups, m_prompt, m_pages);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Each row pairs a check box with the controls it switches. The group names count from 1,
    // while dlg.groupList() counts from 0.
    const struct {
        const char* check;
        std::vector<const char*> controls;
    } rules[] = {
        {"substFilesPath", {"filesReplace", "filesWith"}},
        {"substListPath", {"listReplace", "listWith"}},
        {"setAccessLevel", {"accessLevel"}},
        {"setMinAge", {"minAge"}},
        {"setMaxFiles", {"maxFiles"}},
        {"setMaxKb", {"maxKb"}},
        {"groupUsed1", {"groupIndex1"}},
        {"groupUsed2", {"groupIndex2"}},
        {"groupUsed3", {"groupIndex3"}},
        {"groupUsed4", {"groupIndex4"}},
    };
    // The second click puts the box back, so every row is tested with the other boxes off.
    for (const auto& rule : rules) {
        clickBox(check(dlg, rule.check));
        for (const char* name : rule.controls)
            QVERIFY2(child<QWidget>(dlg, name)->isEnabled(), name);
        clickBox(check(dlg, rule.check));
        for (const char* name : rule.controls)
            QVERIFY2(!child<QWidget>(dlg, name)->isEnabled(), name);
    }
    // Typing rules: capitals in the Replace and With boxes; a disabled box keeps its text.
    clickBox(check(dlg, "substFilesPath"));
    // The box has to be enabled first, as a disabled one takes no keys.
    typeInto(edit(dlg, "filesReplace"), QStringLiteral("c:\\files"));
    QCOMPARE(edit(dlg, "filesReplace")->text(), QString("C:\\FILES"));
    clickBox(check(dlg, "substFilesPath"));
    QCOMPARE(edit(dlg, "filesReplace")->text(), QString("C:\\FILES"));
}

// 256 is no minimum age; an access level box emptied, then disabled, still
// blocks Apply: every box is held to its rule, enabled or not.
void GlobalEditTest::aRefusedBoxKeepsTheDialogOpen()
{
    CGlobalEditDlg dlg(kGroups, m_prompt, m_pages);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    clickBox(check(dlg, "setMinAge"));
    typeInto(edit(dlg, "minAge"), QStringLiteral("256"));
    pressApply(dlg);
    QVERIFY(dlg.isVisible());
    // Asks the dialog for its focus widget, which holds even when the window is not the active
    // one.
    QCOMPARE(dlg.focusWidget(), static_cast<QWidget*>(edit(dlg, "minAge")));
    QCOMPARE(m_prompt.shown.size(), std::size_t{1});
    QCOMPARE(m_prompt.shown.back().text,
             std::string("Please enter a whole number from 0 to 255 in the box \"Minimum age\"."));
    QVERIFY(m_prompt.shown.back().icon == MessageIcon::Exclamation);
    QVERIFY(saveScreenshot(dlg, "global_edit_refused"));
    // With a valid age in place, the next refusal can come from the access level alone.
    typeInto(edit(dlg, "minAge"), QStringLiteral("255"));

    clickBox(check(dlg, "setAccessLevel"));
    typeInto(edit(dlg, "accessLevel"), QString());
    clickBox(check(dlg, "setAccessLevel"));
    QVERIFY(!edit(dlg, "accessLevel")->isEnabled());
    pressApply(dlg);
    QVERIFY(dlg.isVisible());
    // One more message than before; back() is the newest.
    QCOMPARE(m_prompt.shown.size(), std::size_t{2});
    QCOMPARE(m_prompt.shown.back().text,
             std::string("Please enter a whole number from 0 to 65535 in the box \"Access level\"."));
    // The box is enabled again so that it can be typed in.
    clickBox(check(dlg, "setAccessLevel"));
    typeInto(edit(dlg, "accessLevel"), QStringLiteral("20"));
    pressApply(dlg);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.values().minAge, std::uint8_t{255});
    QCOMPARE(dlg.values().accessLevel, 20u);
}

// Changes rows 0 and 2 of three and leaves row 1 out, so that row shows whether the edit reaches
// an area that was not selected.
void GlobalEditTest::appliedThroughTheWindow()
{
    EditorWindow w({"Alpha", "Bravo", "Charlie"});
    // A group record here is 100 bytes, the name first and zeros after it. Two of them give the
    // lists an item 1 to choose.
    std::string groups(100, '\0');
    groups.replace(0, 7, "Members");
    w.dir().write("FGROUPS.VK", groups + groups);
    w.click(0);
    w.click(2, Qt::ControlModifier);
    QVERIFY(w.button("globalButton")->isEnabled());
    // Set up before the button is pressed, because the modal dialog has to be driven while it is
    // open.
    WhenModal<CGlobalEditDlg> open([&](CGlobalEditDlg& dlg) {
        clickBox(check(dlg, "groupUsed2"));
        // Slot index 1 belongs to groupUsed2. Item 1 is stored as group number 2, since numbers
        // start at 1.
        dlg.groupList(1)->setCurrentIndex(1);
        clickBox(check(dlg, "setMaxKb"));
        typeInto(edit(dlg, "maxKb"), QStringLiteral("4096"));
        pressApply(dlg);
    });
    w.press("globalButton");
    QTRY_VERIFY(open.ran());
    const std::string bytes = w.dir().read("QUARVEL.PRO");
    const std::string before = w.fileBytes();
    for (int row = 0; row < 3; ++row) {
        AreaRecordBytes record;
        // The records lie back to back without a header, so row 2 starts at twice the record size.
        std::memcpy(record.data(), bytes.data() + row * kAreaRecordSize, kAreaRecordSize);
        const AreaDefinition d(record);
        if (row == 1) {
            QCOMPARE(bytes.substr(kAreaRecordSize, kAreaRecordSize), before.substr(kAreaRecordSize, kAreaRecordSize));
        } else {
            QCOMPARE(d.group(1), std::uint8_t{2});
            QCOMPARE(d.maxKbPerDay(), std::uint16_t{4096});
        }
    }
    // The change is already in the file read above, so nothing is left to save.
    QVERIFY(!w.controller().dirty());
    QCOMPARE(w.listSelection(), (std::vector<int>{0, 2}));
}

// The Replace and With boxes let each character of the pages in as the
// script's sheet does (capitals, the OEM page's characters): one rule for
// both faces, for every byte of every pair of pages that a key can type (a
// control character is no key's text).
void GlobalEditTest::everyCharacterOfEveryPageTypesAsInAScript()
{
    const BoxId boxes[] = {BoxId::GlobalListReplace, BoxId::GlobalListWith, BoxId::GlobalFilesReplace,
                           BoxId::GlobalFilesWith};
    // The names, the BoxId entries and the taken pointers below run in parallel: entry i must mean
    // the same box in all three.
    const char* names[] = {"listReplace", "listWith", "filesReplace", "filesWith"};
    for (int oem : CodePages::knownOemPages()) {
        for (int ansi : CodePages::knownAnsiPages()) {
            const CodePages pages = CodePages::make(oem, ansi);
            // Splits the bytes into 32 to 106, 107 to 181 and 182 to 255, so that each text stays
            // short.
            for (int first = 0x20; first < 256; first += 75) {
                std::string bytes;
                for (int b = first; b < std::min(first + 75, 256); ++b) {
                    const std::string byte(1, static_cast<char>(b));
                    // Judges the character the ANSI page gives for the byte, not the byte itself:
                    // 0x7F, for one, is left out.
                    if (QString::fromStdString(pages.ansiToUtf8(byte)).front().isPrint())
                        bytes += byte;
                }
                // A fresh dialog for each chunk, built with the pair under test instead of
                // m_pages.
                CGlobalEditDlg dlg(kGroups, m_prompt, pages);
                dlg.show();
                clickBox(check(dlg, "substListPath"));
                clickBox(check(dlg, "substFilesPath"));
                // The window gets Unicode text, as a keyboard would send it, while typeIntoBox
                // below gets the ANSI bytes. Both have to end in the same stored bytes.
                for (const char* name : names)
                    typeInto(edit(dlg, name), QString::fromStdString(pages.ansiToUtf8(bytes)));
                pressApply(dlg);
                // Checked before the values are read, as a refused box would leave the dialog
                // open.
                QCOMPARE(dlg.result(), int(QDialog::Accepted));
                const GlobalEditValues& v = dlg.values();
                const std::string* taken[] = {&v.listReplace, &v.listWith, &v.filesReplace, &v.filesWith};
                for (std::size_t i = 0; i < std::size(boxes); ++i)
                    QVERIFY2(
                        *taken[i] == typeIntoBox(boxRule(boxes[i]), bytes, pages),
                        qPrintable(
                            QStringLiteral("%1 in %2,%3 from byte %4").arg(names[i]).arg(oem).arg(ansi).arg(first)));
            }
        }
    }
}

// Supplies main() with a QApplication and runs the private slots. The .moc include below is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(GlobalEditTest)
#include "global_edit_test.moc"
