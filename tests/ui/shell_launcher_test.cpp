// The launcher and start-up: the VELKARAN check, the logo hooks, the three
// buttons and their keys, the index command, and the command line.
#include "app/ui/CAboutBox.h"
#include "app/ui/CLauncherDlg.h"
#include "app/ui/CommandLine.h"
#include "editor/ui/CAreaEditorDlg.h"
#include "platform/SharedFile.h"
#include "support/TempDir.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "screenshots.h"

#include <filesystem>
#include <functional>
#include <optional>

using namespace quarvel;
using namespace quarvel::ui;

namespace {

// Records the logo hooks and how many messages had been shown when each ran.
class RecordingLauncher : public CLauncherDlg {
public:
    using CLauncherDlg::CLauncherDlg;
    // One entry per hook call, in call order: "splash after 0" means that no message had been
    // shown by then.
    QStringList calls;

protected:
    void showSplash() override { calls << QString("splash after %1").arg(QtPrompt::shownMessages().size()); }
    void showStartupTip() override { calls << QString("tip after %1").arg(QtPrompt::shownMessages().size()); }
};

// Runs `body` inside the launcher's modal loop; gives exec()'s result.
int runLauncher(CLauncherDlg& launcher, const std::function<void()>& body)
{
    // exec() does not return until the launcher closes, so the body is queued beforehand and runs
    // from its event loop.
    QTimer::singleShot(0, &launcher, [&launcher, body] {
        QVERIFY(QTest::qWaitForWindowExposed(&launcher));
        body();
        // A check that fails in body returns from body only; rejecting here still ends exec().
        if (launcher.isVisible()) {
            launcher.reject();
        }
    });
    return launcher.exec();
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared, once per row where a _data slot
// adds rows, with init() before each run. One object serves them all, so every launcher gets the
// same find memory. Environment variables also carry over, so a test sets or clears VELKARAN
// itself before it makes a launcher.
class LauncherTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void withoutVelkaranShowsMessageAndCloses_data();
    void withoutVelkaranShowsMessageAndCloses();
    void nologoSkipsSplashAndTip();
    void windowButtonsAndKeys_data();
    void windowButtonsAndKeys();
    void longVelkaranKeptWhole();
    void areaEditorOpensAndReopensOverLauncher();
    void indexBuiltOverLauncher();
    void indexFailureIsTold_data();
    void indexFailureIsTold();
    void aboutBoxNamesVersion();
    void commandLine_data();
    void commandLine();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();

private:
    FindMemory m_findMemory;
};

// QtPrompt keeps its messages and queued answers in static state shared by the tests; without
// this, the message counts below would include earlier ones.
void LauncherTest::init()
{
    QtPrompt::clearShown();
    QtPrompt::setNextAnswers({});
}

void LauncherTest::withoutVelkaranShowsMessageAndCloses_data()
{
    QTest::addColumn<bool>("setEmpty");
    QTest::newRow("unset") << false;
    QTest::newRow("empty") << true;
}

// The launcher is run with a plain exec(): it closes by itself once the message is answered, so no
// body is needed to end the loop. An empty variable has to give the same outcome as an unset one.
void LauncherTest::withoutVelkaranShowsMessageAndCloses()
{
    QFETCH(bool, setEmpty);
    if (setEmpty) {
        qputenv("VELKARAN", "");
    } else {
        qunsetenv("VELKARAN");
    }
    QtPrompt::setNextAnswers({MessageAnswer::Ok});
    RecordingLauncher launcher(m_findMemory, true);
    QCOMPARE(launcher.exec(), int(QDialog::Accepted));
    QVERIFY(!launcher.isVisible());
    // Both hooks ran while the count was still 0, and one message is counted afterwards, so the
    // message came after both.
    QCOMPARE(launcher.calls, (QStringList{"splash after 0", "tip after 0"}));
    QCOMPARE(QtPrompt::shownMessages().size(), size_t(1));
    const Message& message = QtPrompt::shownMessages().front();
    QCOMPARE(message.text, std::string("VELKARAN environment not set!"));
    QCOMPARE(message.caption, std::string("Quarvel/32"));
    QCOMPARE(message.icon, MessageIcon::Error);
    QCOMPARE(message.buttons, MessageButtons::Ok);
    QVERIFY(launcher.systemDir().empty());
}

void LauncherTest::nologoSkipsSplashAndTip()
{
    qunsetenv("VELKARAN");
    QtPrompt::setNextAnswers({MessageAnswer::Ok});
    RecordingLauncher launcher(m_findMemory, false);
    launcher.exec();
    QVERIFY(launcher.calls.isEmpty());
    QCOMPARE(QtPrompt::shownMessages().size(), size_t(1));
}

void LauncherTest::windowButtonsAndKeys_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter presses Exit") << "enter" << int(QDialog::Accepted);
    QTest::newRow("Exit button") << "exit" << int(QDialog::Accepted);
    QTest::newRow("Esc") << "esc" << int(QDialog::Rejected);
    QTest::newRow("close box") << "close" << int(QDialog::Rejected);
}

void LauncherTest::windowButtonsAndKeys()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    test::TempDir dir;
    qputenv("VELKARAN", dir.path().c_str());
    RecordingLauncher launcher(m_findMemory, true);
    const int got = runLauncher(launcher, [&] {
        QCOMPARE(launcher.windowTitle(), QString("Quarvel/95"));
        QCOMPARE(launcher.editButton()->text(), QString("Configure and edit the file &areas..."));
        QCOMPARE(launcher.indexButton()->text(), QString("Create the filebase &index"));
        QCOMPARE(launcher.exitButton()->text(), QString("E&xit"));
        QVERIFY(launcher.exitButton()->isDefault());
        QVERIFY(launcher.isEnabled() && launcher.editButton()->isEnabled() && launcher.indexButton()->isEnabled());
        QVERIFY(!(launcher.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(launcher.windowIcon().pixmap(32, 32).size(), QSize(32, 32));
        if (how == "enter") {
            (void)quarvel::test::saveScreenshot(launcher, "launcher");
            QTest::keyClick(&launcher, Qt::Key_Return);
        } else if (how == "exit") {
            QTest::mouseClick(launcher.exitButton(), Qt::LeftButton);
        } else if (how == "esc") {
            QTest::keyClick(&launcher, Qt::Key_Escape);
        } else {
            launcher.close();
        }
        // Checked inside the body, because runLauncher would reject a launcher still open, and
        // that gives the same Rejected as Esc and the close box.
        QVERIFY(!launcher.isVisible());
    });
    QCOMPARE(got, result);
    QCOMPARE(launcher.systemDir(), dir.path());
    QVERIFY(QtPrompt::shownMessages().empty());
}

void LauncherTest::longVelkaranKeptWhole()
{
    // 9 + 120 + 7 = 136 characters. Nothing here creates this directory, and still no message
    // comes: the launcher keeps the value as it stands.
    const std::string longPath = "/srv/bbs/" + std::string(120, 'v') + "/system";
    qputenv("VELKARAN", longPath.c_str());
    CLauncherDlg launcher(m_findMemory, false);
    runLauncher(launcher, [] {});
    QCOMPARE(launcher.systemDir(), longPath);
    QVERIFY(QtPrompt::shownMessages().empty());
}

// Rows shown by the File Areas window that the edit button opens; the window
// is closed again with Esc once it is the modal window and has loaded.
int rowsInAreaEditor(CLauncherDlg& launcher)
{
    // No row count is negative, so -1 tells that the editor was never read.
    int rows = -1;
    std::function<void()> closeWhenOpen;
    // Refers to itself and to rows by reference. That holds because the click below returns only
    // after the editor's modal loop has ended, while both are still in scope.
    closeWhenOpen = [&] {
        auto* editor = qobject_cast<CAreaEditorDlg*>(QApplication::activeModalWidget());
        // Until the editor opens, the active modal widget is the launcher, which the cast turns
        // into null; the poll then repeats after 10 ms.
        if (editor == nullptr || !editor->isVisible()) {
            QTimer::singleShot(10, &launcher, closeWhenOpen);
            return;
        }
        QCOMPARE(editor->parentWidget(), &launcher);
        rows = editor->listView()->model()->rowCount();
        QTest::keyClick(editor, Qt::Key_Escape);
    };
    // Started before the click, which blocks in the editor's own event loop until the poll closes
    // the editor.
    QTimer::singleShot(10, &launcher, closeWhenOpen);
    QTest::mouseClick(launcher.editButton(), Qt::LeftButton);
    return rows;
}

void LauncherTest::areaEditorOpensAndReopensOverLauncher()
{
    test::TempDir dir;
    test::writeAreaFile(dir, {"Utilities", "Games"});
    qputenv("VELKARAN", dir.path().c_str());
    CLauncherDlg launcher(m_findMemory, false);
    runLauncher(launcher, [&] {
        QCOMPARE(rowsInAreaEditor(launcher), 2);
        QVERIFY(launcher.isVisible());
        test::writeAreaFile(dir, {"Utilities", "Games", "Graphics"});
        QCOMPARE(rowsInAreaEditor(launcher), 3); // each opening loads the file anew
        QVERIFY(QApplication::activeModalWidget() == &launcher);
    });
    QVERIFY(QtPrompt::shownMessages().empty());
}

void LauncherTest::indexBuiltOverLauncher()
{
    test::TempDir dir;
    // Two entries, one split from its description by spaces and one by a tab; with the single
    // entry of two.bbs that makes the 3 files expected below.
    dir.write("one.bbs", "PKZIP.EXE   Compression utility\r\nREADME.TXT\tRead me\r\n");
    dir.write("two.bbs", "GAME.ZIP  A game\r\n");
    dir.write("QUARVEL.PRO", test::recordsToBytes({test::makeRecord("Utilities", dir.file("one.bbs")),
                                                   test::makeRecord("Games", dir.file("two.bbs"), 2)}));
    qputenv("VELKARAN", dir.path().c_str());
    CLauncherDlg launcher(m_findMemory, false);
    runLauncher(launcher, [&] {
        QTest::mouseClick(launcher.indexButton(), Qt::LeftButton);
        QVERIFY(launcher.isEnabled());
        QVERIFY(launcher.isVisible());
        // No box to click away: one line under the buttons, until the next command.
        QVERIFY(launcher.resultLine()->isVisible());
        QCOMPARE(launcher.resultLine()->text(), QString("Index built: 3 files in 2 areas"));
        QVERIFY(quarvel::test::saveScreenshot(launcher, "launcher_index_built"));
        // Only the listing goes, its area record stays: the next build still counts 2 areas, finds
        // the 2 files of one.bbs and reports one listing missing.
        std::filesystem::remove(dir.file("two.bbs"));
        QTest::mouseClick(launcher.indexButton(), Qt::LeftButton);
        QCOMPARE(launcher.resultLine()->text(), QString("Index built: 2 files in 2 areas\n1 listing not found"));
    });
    QVERIFY(QtPrompt::shownMessages().empty());
    const std::string index = dir.read("FILESIDX.VK");
    // The second build replaced the first index: 2 files at 15 bytes each give 30, where the first
    // build's 3 files would give 45.
    QCOMPARE(index.size(), size_t(2 * 15));
    QCOMPARE(index.substr(0, 9), std::string("PKZIP.EXE"));
}

// A build that cannot run (no QUARVEL.PRO, the BBS holding QUARVEL.PRO for
// writing or FILESIDX.VK open) is told in a stop box naming the file; the
// old index stays, and no result line shows.
void LauncherTest::indexFailureIsTold_data()
{
    // held is the file kept open during the build, empty when none is, and named is the file the
    // message has to mention. An empty held also means that QUARVEL.PRO is never written, which is
    // what makes the first row fail.
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("named");
    QTest::newRow("no area file") << QString() << QString("QUARVEL.PRO");
    QTest::newRow("area file held for writing") << QString("QUARVEL.PRO") << QString("QUARVEL.PRO");
    QTest::newRow("index held") << QString("FILESIDX.VK") << QString("FILESIDX.VK");
}

void LauncherTest::indexFailureIsTold()
{
    QFETCH(QString, held);
    QFETCH(QString, named);
    test::TempDir dir;
    dir.write("one.bbs", "PKZIP.EXE   Compression utility\r\n");
    if (!held.isEmpty())
        dir.write("QUARVEL.PRO", test::recordsToBytes({test::makeRecord("Utilities", dir.file("one.bbs"))}));
    // Known content, so that any write to the index during the failed build shows up at the end.
    dir.write("FILESIDX.VK", "old index");
    // Declared outside the block so that the hold lasts through the button click; a file local to
    // the block would be gone before it.
    std::optional<SharedFile> holder;
    if (!held.isEmpty()) {
        // Opened only after both files are written, since it denies writing to others.
        auto file = SharedFile::open(dir.file(held.toStdString()), FileAccess::ReadWrite, FileShare::DenyWrite);
        QVERIFY(file.ok());
        holder.emplace(std::move(*file));
    }
    qputenv("VELKARAN", dir.path().c_str());
    CLauncherDlg launcher(m_findMemory, false);
    runLauncher(launcher, [&] {
        QTest::mouseClick(launcher.indexButton(), Qt::LeftButton);
        QVERIFY(launcher.isEnabled());
        QVERIFY(!launcher.resultLine()->isVisible());
    });
    QCOMPARE(QtPrompt::shownMessages().size(), size_t(1));
    const Message& shown = QtPrompt::shownMessages().front();
    QCOMPARE(shown.caption, std::string("Quarvel/95"));
    QVERIFY(shown.icon == MessageIcon::Stop);
    QVERIFY2(shown.text.find("The filebase index was not built.") == 0, shown.text.c_str());
    QVERIFY2(shown.text.find(named.toStdString()) != std::string::npos, shown.text.c_str());
    QCOMPARE(dir.read("FILESIDX.VK"), std::string("old index"));
    QVERIFY(!dir.exists("FILESIDX.BIN"));
}

void LauncherTest::aboutBoxNamesVersion()
{
    CAboutBox about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.windowTitle(), QString("About Quarvel/95"));
    QVERIFY(about.findChild<QLabel*>("aboutTitle")->text().contains(QUARVEL_VERSION));
    QCOMPARE(about.findChild<QLabel*>("aboutIcon")->pixmap().size(), QSize(32, 32));
    QVERIFY(quarvel::test::saveScreenshot(about, "about_box"));
    QTest::keyClick(&about, Qt::Key_Escape);
    QVERIFY(!about.isVisible());
}

// The switch works with '-', '/' or '--' and in mixed case, but not as a bare word. Help and
// version leave showLogo true, and an unknown switch changes none of the three values.
void LauncherTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("showLogo");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::newRow("ordinary start") << QStringList{} << true << false << false;
    QTest::newRow("-nologo") << QStringList{"-nologo"} << false << false << false;
    QTest::newRow("/nologo") << QStringList{"/nologo"} << false << false << false;
    QTest::newRow("--nologo") << QStringList{"--nologo"} << false << false << false;
    QTest::newRow("/NoLogo") << QStringList{"/NoLogo"} << false << false << false;
    QTest::newRow("a file name") << QStringList{"nologo"} << true << false << false;
    QTest::newRow("--help") << QStringList{"--help"} << true << true << false;
    QTest::newRow("--version") << QStringList{"--version"} << true << false << true;
    QTest::newRow("unknown") << QStringList{"--frobnicate", "x"} << true << false << false;
}

void LauncherTest::commandLine()
{
    QFETCH(QStringList, arguments);
    std::vector<std::string> args;
    for (const QString& a : arguments) {
        args.push_back(a.toStdString());
    }
    const CommandLine line = parseCommandLine(args);
    QTEST(line.showLogo, "showLogo");
    QTEST(line.help, "help");
    QTEST(line.version, "version");
}

void LauncherTest::helpAndVersionNeedNoDisplay_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected");
    QTest::newRow("--help") << "--help"
                            << "--nologo";
    QTest::newRow("--version") << "--version"
                               << "Quarvel/95 " QUARVEL_VERSION;
}

// Runs the program as a process of its own, because the platform plugin is picked when the
// application object is made, and this test process already has one. With a platform that does not
// exist, making that object aborts, so a normal exit with code 0 shows that the answer was printed
// without it.
void LauncherTest::helpAndVersionNeedNoDisplay()
{
    QFETCH(QString, argument);
    QFETCH(QString, expected);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "no-such-platform"); // a window would fail to start
    // The child inherits this process's environment, where earlier tests may have left VELKARAN
    // set.
    env.remove("VELKARAN");
    process.setProcessEnvironment(env);
    process.start(QUARVEL_EXECUTABLE, {argument});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(QString::fromUtf8(process.readAllStandardOutput()).contains(expected));
}

// Supplies main with a QApplication; the moc file is included because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(LauncherTest)
#include "shell_launcher_test.moc"
