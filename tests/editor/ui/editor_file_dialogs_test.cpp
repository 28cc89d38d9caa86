// File / Export..., File / Import... and Edit / Add Areas from Folders... of
// the File Areas window through Qt's file dialogs, and File / Restore
// Previous Version... through its list.
#include "editor_fixture.h"

#include "areas/AreaExport.h"
#include "areas/AreaFile.h"
#include "editor/ui/CAreaStatusBar.h"
#include "editor/ui/CRestoreVersionDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

using namespace quarvel;
using namespace quarvel::test;
using Texts = std::vector<std::string>;

namespace {

// Chooses path in the next file dialog (with the name filter whose text
// starts with filterStart, when given) and accepts it.
// folder: where the dialog opened.
WhenModal<QFileDialog> choose(const std::string& path, const QString& filterStart = {}, QString* title = nullptr,
                              QString* folder = nullptr)
{
    return WhenModal<QFileDialog>([=](QFileDialog& dialog) {
        if (title != nullptr)
            *title = dialog.windowTitle();
        if (folder != nullptr)
            *folder = dialog.directory().absolutePath();
        // As a user, who acts on the dialog once it shows its folder: the
        // folder's files come in after the dialog opens, and the file they
        // hold that the dialog proposes is selected then, over any name
        // typed before.
        if (auto* files = dialog.findChild<QFileSystemModel*>()) {
            const QModelIndex shown = files->index(dialog.directory().absolutePath());
            for (int waited = 0; files->rowCount(shown) == 0 && waited < 2000; waited += 10)
                QTest::qWait(10);
            QCoreApplication::processEvents();
        }
        // The filter as the user chooses it, in the dialog's list of types.
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        for (int i = 0; types != nullptr && i < types->count(); ++i) {
            if (!filterStart.isEmpty() && types->itemText(i).startsWith(filterStart)) {
                types->setCurrentIndex(i);
                emit types->activated(i); // what a click on the item sends
                emit types->textActivated(types->itemText(i));
            }
        }
        // The name typed into the box, as a user does (selectFile leaves a
        // box that has the focus as it is).
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        name->setText(QString::fromStdString(path));
        static_cast<QDialog&>(dialog).accept(); // QFileDialog::accept, as the Save or Open button
    });
}

QString outcome(EditorWindow& w)
{
    // What shows is the outcome, cut to fit in the middle where it is longer.
    const ui::CAreaStatusBar& bar = *w.dlg().statusBar();
    if (bar.currentMessage().isEmpty())
        return {};
    const QString shown = bar.currentMessage();
    const QString whole = bar.outcome();
    const qsizetype cut = shown.indexOf(QChar(0x2026));
    if (cut < 0 ? shown != whole : !(whole.startsWith(shown.left(cut)) && whole.endsWith(shown.mid(cut + 1))))
        return QStringLiteral("shown \"%1\" for \"%2\"").arg(shown, whole);
    return whole;
}

} // namespace

class EditorFileDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void exportWritesTheChosenFileInTheChosenForm();
    void importLoadsTheListFromTheNewFile();
    void theDialogsOpenInTheSystemDirectoryThenWhereTheLastFileWas();
    void addAreasTakesTheChosenFolderAndItsOptions();
    void restoreListsTheVersionsAndLoadsTheOneChosen();
};

void EditorFileDialogsTest::exportWritesTheChosenFileInTheChosenForm()
{
    EditorWindow w({"Alpha", "Beta"});
    QAction* exportAction = w.menuAction("exportAction");
    QCOMPARE(exportAction->text(), QString("&Export..."));
    QString title;
    const std::string json = w.dir().file("areas.json");
    {
        const auto chosen = choose(json, {}, &title);
        exportAction->trigger();
        QVERIFY(chosen.ran());
    }
    QCOMPARE(title, QString("Export Areas"));
    QCOMPARE(outcome(w), QString::fromStdString("2 records exported to " + json));
    QVERIFY(!w.dlg().statusBar()->findChild<QLabel*>(QStringLiteral("systemFolderLabel"))->isVisible());
    w.click(1, Qt::ControlModifier); // the counts again, as one of them changes
    QTRY_COMPARE(outcome(w), QString());
    QVERIFY(w.dlg().statusBar()->findChild<QLabel*>(QStringLiteral("systemFolderLabel"))->isVisible());
    const auto image = readAreaFileImage(areaFilePath(w.dir().path()));
    QCOMPARE(w.dir().read("areas.json"), areasJson(image.value(), *OemUnicodeMap::forPage(437)));
    // The CSV filter, and a name without its suffix: it gets ".csv".
    {
        const auto chosen = choose(w.dir().file("table"), "Spreadsheet");
        exportAction->trigger();
        QVERIFY(chosen.ran());
    }
    QVERIFY(w.dir().exists("table.csv"));
    QCOMPARE(w.dir().read("table.csv").substr(0, 3), std::string("\xEF\xBB\xBF"));
    QVERIFY(w.prompt().shown.empty());
}

void EditorFileDialogsTest::importLoadsTheListFromTheNewFile()
{
    EditorWindow w({"Alpha", "Beta"});
    TempDir other;
    const std::string bytes = writeAreaFile(other, {"Uploads", "Games", "Music"});
    const auto image = readAreaFileImage(areaFilePath(other.path()));
    w.dir().write("new.json", areasJson(image.value(), *OemUnicodeMap::forPage(437)));
    QAction* importAction = w.menuAction("importAction");
    QCOMPARE(importAction->text(), QString("&Import..."));
    {
        const auto chosen = choose(w.dir().file("new.json"));
        importAction->trigger();
        QVERIFY(chosen.ran());
    }
    QCOMPARE(w.dir().read("QUARVEL.PRO"), bytes);
    QCOMPARE(w.texts(), (Texts{"Uploads", "Games", "Music"}));
    QVERIFY(w.viewAgrees());
    // Asked first, Yes the default; the status bar then tells what was done.
    QCOMPARE(w.prompt().shown.size(), size_t(1));
    const Message& asked = w.prompt().shown[0];
    QCOMPARE(asked.icon, MessageIcon::Question);
    QCOMPARE(asked.buttons, MessageButtons::YesNo);
    QCOMPARE(asked.defaultAnswer, MessageAnswer::Yes);
    QVERIFY2(asked.text.rfind("QUARVEL.PRO would hold 3 records (2 now): 2 changed (1-2), 1 added (3)", 0) == 0,
             asked.text.c_str());
    QCOMPARE(outcome(w), QString::fromStdString("3 records imported from " + w.dir().file("new.json")));
    // A dialog cancelled: nothing happens.
    {
        const WhenModal<QFileDialog> cancelled([](QFileDialog& dialog) { dialog.reject(); });
        importAction->trigger();
        QVERIFY(cancelled.ran());
    }
    QCOMPARE(w.prompt().shown.size(), size_t(1));
}

void EditorFileDialogsTest::theDialogsOpenInTheSystemDirectoryThenWhereTheLastFileWas()
{
    EditorWindow w({"Alpha"});
    TempDir elsewhere;
    QString opened;
    {
        const auto chosen = choose(elsewhere.file("areas.json"), {}, nullptr, &opened);
        w.menuAction("exportAction")->trigger();
        QVERIFY(chosen.ran());
    }
    QCOMPARE(opened, QDir(QString::fromStdString(w.dir().path())).absolutePath());
    {
        const auto chosen = choose(elsewhere.file("areas.json"), {}, nullptr, &opened);
        w.menuAction("importAction")->trigger();
        QVERIFY(chosen.ran());
    }
    QCOMPARE(opened, QDir(QString::fromStdString(elsewhere.path())).absolutePath());
}

void EditorFileDialogsTest::addAreasTakesTheChosenFolderAndItsOptions()
{
    EditorWindow w({"Alpha", "Beta"}, "C=@/C");
    for (const char* folder : {"C", "C/CD", "C/CD/Sub", "C/CD/Other"})
        QVERIFY(w.dir().makeFolder(folder));
    w.dir().write("C/CD/FILES.BBS", "");
    w.dir().write("C/CD/Sub/areas.lst", "");
    w.click(1);
    QAction* add = w.menuAction("addFolderAreasAction");
    QCOMPARE(add->text(), QString("Add Areas from &Folders..."));
    QString optionsFolder;
    std::optional<WhenModal<QDialog>> options;
    {
        const WhenModal<QFileDialog> folder([&](QFileDialog& dialog) {
            QCOMPARE(dialog.fileMode(), QFileDialog::Directory);
            // The options come next, over the window: the listing's name and the CD-ROM flag.
            options.emplace([&](QDialog& shown) {
                QCOMPARE(shown.objectName(), QString("areaFolderOptions"));
                auto* name = shown.findChild<QLineEdit*>(QStringLiteral("listingNameEdit"));
                auto* cdRom = shown.findChild<QCheckBox*>(QStringLiteral("cdRomCheck"));
                QVERIFY(name != nullptr && cdRom != nullptr);
                QCOMPARE(name->text(), QString("FILES.BBS"));
                name->setText(QStringLiteral("AREAS.LST"));
                cdRom->setChecked(true);
                shown.accept();
            });
            dialog.setDirectory(QString::fromStdString(w.dir().file("C/CD")));
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->clear();
            static_cast<QDialog&>(dialog).accept();
        });
        add->trigger();
        QVERIFY(folder.ran());
    }
    QVERIFY(options && options->ran());
    QCOMPARE(w.texts(), (Texts{"Alpha", "Sub", "Beta"}));
    QVERIFY(w.viewAgrees());
    QCOMPARE(w.listSelection(), (std::vector<int>{1}));
    QVERIFY(w.dlg().isWindowModified());
    QCOMPARE(w.prompt().shown.size(), size_t(1));
    QVERIFY2(w.prompt().shown[0].text.rfind("1 area added from ", 0) == 0, w.prompt().shown[0].text.c_str());
    w.press("saveButton");
    const std::string bytes = w.dir().read("QUARVEL.PRO");
    QCOMPARE(bytes.size(), 3 * kAreaRecordSize);
    const AreaDefinition added =
        decodeAreaDefinition(reinterpret_cast<const std::uint8_t*>(bytes.data()) + kAreaRecordSize);
    QCOMPARE(added.copyLocal(), std::uint8_t(1));
#ifndef _WIN32
    QCOMPARE(added.listingPath(), std::string("C:\\CD\\SUB\\AREAS.LST"));
#endif
}

void EditorFileDialogsTest::restoreListsTheVersionsAndLoadsTheOneChosen()
{
    EditorWindow w({"Alpha", "Beta"});
    const std::string now = w.dir().read("QUARVEL.PRO");
    TempDir other;
    const std::string older = writeAreaFile(other, {"Alpha", "Gamma", "Delta"});
    w.dir().write("QUARVEL.P01", now);
    w.dir().write("QUARVEL.P02", older);
    QAction* restore = w.menuAction("restoreVersionAction");
    QCOMPARE(restore->text(), QString("&Restore Previous Version..."));
    QStringList rows;
    {
        // The second version chosen, as a user clicks it, then Restore.
        const WhenModal<ui::CRestoreVersionDlg> chosen([&rows](ui::CRestoreVersionDlg& dialog) {
            auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("versionList"));
            QVERIFY(list != nullptr);
            for (int row = 0; row < list->topLevelItemCount(); ++row) {
                const QTreeWidgetItem* item = list->topLevelItem(row);
                rows << item->text(0) + " " + item->text(2) + " " + item->text(3);
            }
            QCOMPARE(list->headerItem()->text(1), QString("Kept"));
            QCOMPARE(dialog.chosenVersion(), std::optional<int>(1)); // the newest first
            list->setCurrentItem(list->topLevelItem(1));
            dialog.findChild<QPushButton*>(QStringLiteral("restoreButton"))->click();
        });
        restore->trigger();
        QVERIFY(chosen.ran());
    }
    // number, records, records that differ from QUARVEL.PRO
    QCOMPARE(rows, (QStringList{"QUARVEL.P01 2 0", "QUARVEL.P02 3 2"}));
    QCOMPARE(w.dir().read("QUARVEL.PRO"), older);
    QCOMPARE(w.dir().read("QUARVEL.P01"), now);
    QCOMPARE(w.texts(), (Texts{"Alpha", "Gamma", "Delta"}));
    QVERIFY(w.viewAgrees());
    QVERIFY(w.prompt().shown.empty()); // nothing unsaved: no question
    QCOMPARE(outcome(w), QString("QUARVEL.P02 restored: QUARVEL.PRO holds 3 records"));
}

QTEST_MAIN(EditorFileDialogsTest)
#include "editor_file_dialogs_test.moc"
