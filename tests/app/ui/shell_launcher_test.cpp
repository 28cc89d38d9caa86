// The launcher and start-up: the VELKARAN check, the start-up windows in
// their order, the three buttons and their keys, the index command, the
// command line, and the tips file beside the program.
#include "app/DailyTips.h"
#include "app/Profile.h"
#include "app/ui/CAreaConfigApp.h"
#include "app/ui/CDailyTipDlg.h"
#include "app/ui/CLauncherDlg.h"
#include "app/ui/CSplashDlg.h"
#include "app/ui/CommandLine.h"
#include "editor/ui/CAreaEditorDlg.h"
#include "platform/SharedFile.h"
#include "support/MemorySettings.h"
#include "support/Recorders.h"
#include "support/TempDir.h"
#include "widgets/CWorkingDlg.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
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
    // Takes the same ScriptedPrompt that `desktop` carries, so that the counts in `calls` refer to
    // the messages this launcher shows. The prompt is held by reference and must outlive the
    // launcher.
    RecordingLauncher(const DesktopServices& desktop, const test::ScriptedPrompt& prompt, bool showLogo)
        : CLauncherDlg(desktop, showLogo), m_prompt(prompt)
    {
    }
    QStringList calls;

protected:
    // The count is read when the hook runs, so "splash after 0" proves the splash came before the
    // first message, which a check made after exec() could not tell.
    void showSplash() override { calls << QString("splash after %1").arg(m_prompt.shown.size()); }
    void showStartupTip() override { calls << QString("tip after %1").arg(m_prompt.shown.size()); }

private:
    const test::ScriptedPrompt& m_prompt;
};

// A launcher whose folder chooser gives the folders queued, then none.
class ChoosingLauncher : public CLauncherDlg {
public:
    using CLauncherDlg::CLauncherDlg;
    // Taken from the front, one per opening of the chooser. An empty entry stands for a chooser
    // the user cancelled.
    QStringList choices;

protected:
    // An exhausted queue gives a null string, which reads the same as a cancelled chooser, so an
    // unexpected further call picks no folder.
    QString chooseSystemDir() override { return choices.isEmpty() ? QString() : choices.takeFirst(); }
};

// Notes, at each show of a working window, whether the launcher was disabled.
class WorkingWindowShows : public QObject {
public:
    // Installed on the application object because the working window does not exist yet and the
    // test has no pointer to it. Qt drops the filter when this object is destroyed, so a watcher
    // local to a block stops with the block.
    explicit WorkingWindowShows(const QWidget& launcher) : m_launcher(launcher) { qApp->installEventFilter(this); }
    // One entry per show event, so the list also tells how many times a working window came up.
    QList<bool> launcherDisabled;

protected:
    // Looks at the launcher at the moment of the event, since by the time the click that started
    // the build returns the launcher is enabled again.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<CWorkingDlg*>(watched) != nullptr)
            launcherDisabled << !m_launcher.isEnabled();
        // False lets the event travel on to its receiver; true would swallow it for the whole
        // application.
        return false;
    }

private:
    const QWidget& m_launcher;
};

// Runs `body` inside the launcher's modal loop; gives exec()'s result.
int runLauncher(CLauncherDlg& launcher, const std::function<void()>& body)
{
    // The zero timer fires in the first event loop that runs. A splash or tip window with a loop
    // of its own would catch it too early, so callers pass showLogo false or use a launcher that
    // overrides both hooks.
    QTimer::singleShot(0, &launcher, [&launcher, body] {
        QVERIFY(QTest::qWaitForWindowExposed(&launcher));
        body();
        // A failed check inside `body` returns from `body` alone, so this still runs and ends the
        // loop. A launcher that `body` closed itself is left as it is, and exec() gives the result
        // of that closing.
        if (launcher.isVisible()) {
            launcher.reject();
        }
    });
    return launcher.exec();
}

// Runs the current directory elsewhere for as long as it lives.
class CurrentDirectory {
public:
    // The old path is read in the initialiser, before the body changes directory. The current
    // directory belongs to the whole process, so relative paths everywhere follow it while this
    // object lives.
    explicit CurrentDirectory(const std::string& path) : m_old(QDir::currentPath())
    {
        QDir::setCurrent(QString::fromStdString(path));
    }
    ~CurrentDirectory() { QDir::setCurrent(m_old); }
    // A copy would restore the old directory a second time, possibly in the middle of another
    // test.
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    QString m_old;
};

// Hands each modal window that comes up, once it is on the screen, to step.
// An environment variable set (or, empty, unset) for one test, and as it was
// afterwards.
class ScopedVariable {
public:
    // The value before the change is fetched in the initialiser list, ahead of the body that
    // overwrites it.
    ScopedVariable(const char* name, const QString& value) : m_name(name), m_before(qgetenv(name))
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }
    ~ScopedVariable()
    {
        // A null array means the variable did not exist, so it is removed again; one that existed
        // with an empty value is not null and is put back by qputenv.
        if (m_before.isNull())
            qunsetenv(m_name);
        else
            qputenv(m_name, m_before);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Kept as a bare pointer and read again in the destructor, so the name must live as long as
    // the object; the tests pass string literals.
    const char* m_name;
    QByteArray m_before;
};

// Drives windows whose exec() blocks the test. A timer looks for the active modal window from
// inside whichever event loop is running, so the watcher has to be built before the call that
// blocks, and whatever `step` refers to must outlive it.
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> step) : m_step(std::move(step))
    {
        // The lambda holds `this` without a context object. That holds because the timer is a
        // member: it dies with the watcher and takes the connection along.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start(5);
    }

private:
    void look()
    {
        // Just the last window is remembered. A window that stays up is handed over once, but one
        // that is active again after a different modal window was handed over counts as new.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == m_last || !modal->isVisible())
            return;
        // Noted before the step runs, since the step may close or even destroy the window, after
        // which the plain pointer must not be read.
        m_last = modal;
        m_step(modal);
    }

    std::function<void(QWidget*)> m_step;
    QTimer m_timer;
    QPointer<QWidget> m_last; // a window built where the last one was is still new
};

} // namespace

// The tests that build a launcher set or unset VELKARAN themselves first, because the variable is
// left as the previous test made it. Settings and messages live in members that init() resets, so
// launchers built one after another in a single test share them, as successive starts of the
// program would.
class LauncherTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and, for a function with data, before each row.
    void init();
    void withoutVelkaranShowsMessageAndCloses_data();
    void withoutVelkaranShowsMessageAndCloses();
    void chosenSystemDirKeptAndUsedWithoutVelkaran();
    void realMessageBoxOffersTheChooser();
    void nologoSkipsSplashAndTip();
    void startupWindowsInTheirOrder_data();
    void startupWindowsInTheirOrder();
    void projectTipsBesideTheProgram();
    void windowButtonsAndKeys_data();
    void windowButtonsAndKeys();
    void longVelkaranKeptWhole();
    void areaEditorOpensAndReopensOverLauncher();
    void areaEditorShowsNamesInTheLaunchersCodePages();
    void codePagesFromTheSetting_data();
    void codePagesFromTheSetting();
    void driveMapFromTheSetting_data();
    void driveMapFromTheSetting();
    void indexBuiltOverLauncher();
    void indexFailureIsTold_data();
    void indexFailureIsTold();
    void commandLine_data();
    void commandLine();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();

private:
    // Bundles the fixture's own members, so a setting written by one launcher is found by the next
    // one built in the same test.
    DesktopServices desktop() { return {m_prompt, m_settings, m_findMemory, m_pages}; }

    FindMemory m_findMemory;
    test::MemorySettings m_settings;
    test::ScriptedPrompt m_prompt; // every window's message boxes
    CodePages m_pages = CodePages::defaults();
};

void LauncherTest::init()
{
    // Assigned over rather than replaced, so the object that desktop() hands out stays the same
    // one.
    m_settings = test::MemorySettings();
    m_prompt.shown.clear();
    // Answers a test queued but did not use would otherwise be given to the first message of the
    // next test.
    m_prompt.answers.clear();
}

void LauncherTest::withoutVelkaranShowsMessageAndCloses_data()
{
    // The two rows must behave alike: a variable that is set but empty counts as no system
    // directory.
    QTest::addColumn<bool>("setEmpty");
    QTest::newRow("unset") << false;
    QTest::newRow("empty") << true;
}

void LauncherTest::withoutVelkaranShowsMessageAndCloses()
{
    QFETCH(bool, setEmpty);
    if (setEmpty) {
        // On Unix this leaves the variable set but empty. On Windows an empty value removes it, so
        // there both rows test the same state.
        qputenv("VELKARAN", "");
    } else {
        qunsetenv("VELKARAN");
    }
    m_prompt.answers = {MessageAnswer::Ok};
    RecordingLauncher launcher(desktop(), m_prompt, true);
    // Nobody closes the launcher here: exec() comes back by itself once the message is answered
    // with OK, and it reports Accepted, not Rejected.
    QCOMPARE(launcher.exec(), int(QDialog::Accepted));
    QVERIFY(!launcher.isVisible());
    // Both hooks ran while no message had been shown, so the logo and the tip come before the
    // check of the variable is told to the user.
    QCOMPARE(launcher.calls, (QStringList{"splash after 0", "tip after 0"}));
    QCOMPARE(m_prompt.shown.size(), size_t(1));
    const Message& message = m_prompt.shown.front();
    QCOMPARE(message.text, std::string("VELKARAN environment not set!"));
    // The caption of this message differs from the launcher's window title, which is "Quarvel/95".
    QCOMPARE(message.caption, std::string("Quarvel/32"));
    QCOMPARE(message.icon, MessageIcon::Error);
    QCOMPARE(message.buttons, MessageButtons::Ok);
    QCOMPARE(message.otherButton, std::string("Choose the system directory..."));
    QVERIFY(launcher.systemDir().empty());
    // Answering OK chooses no folder, so nothing may be kept for the next start.
    QVERIFY(m_settings.writes.empty());
}

// Started from the desktop's menu: the message offers the chooser (a
// cancelled one brings the message back), the folder chosen is kept and
// used at the next start without a word, VELKARAN still wins, and a kept
// folder that is gone is asked for again.
void LauncherTest::chosenSystemDirKeptAndUsedWithoutVelkaran()
{
    test::TempDir dir;
    qunsetenv("VELKARAN");
    // Two answers for two rounds: the first opens the chooser, which is cancelled and brings the
    // message back; the second opens it again and gets the folder. That makes the two messages
    // counted below.
    m_prompt.answers = {MessageAnswer::Other, MessageAnswer::Other};
    ChoosingLauncher first(desktop(), false);
    first.choices = {QString(), QString::fromStdString(dir.path())};
    runLauncher(first, [&] { QVERIFY(first.editButton()->isEnabled()); });
    QCOMPARE(first.systemDir(), dir.path());
    QCOMPARE(m_prompt.shown.size(), std::size_t{2});
    QCOMPARE(m_settings.get(profile::kPathsSection, profile::kSystemDir), std::optional<std::string>(dir.path()));

    // Cleared so that the emptiness check after the second start speaks of that start alone.
    m_prompt.shown.clear();
    // The variable is still unset, so the directory can come from nowhere but the entry the first
    // launcher wrote.
    CLauncherDlg again(desktop(), false);
    runLauncher(again, [] {});
    QCOMPARE(again.systemDir(), dir.path());
    QVERIFY(m_prompt.shown.empty());

    // A second folder, different from the kept one, shows which of the two sources was used.
    test::TempDir other;
    qputenv("VELKARAN", other.path().c_str());
    CLauncherDlg withVariable(desktop(), false);
    runLauncher(withVariable, [] {});
    QCOMPARE(withVariable.systemDir(), other.path());
    // Unset again, or the last part would take the variable and never look at the kept folder.
    qunsetenv("VELKARAN");

    // A path inside an existing directory under a name that was not created, so the entry is
    // present but its folder is not.
    m_settings.set(profile::kPathsSection, profile::kSystemDir, dir.file("gone"));
    m_prompt.answers = {MessageAnswer::Ok};
    CLauncherDlg gone(desktop(), false);
    // Called directly and not through runLauncher(), as the launcher ends by itself after the
    // message, just as it does when there is no entry at all.
    QCOMPARE(gone.exec(), int(QDialog::Accepted));
    QVERIFY(gone.systemDir().empty());
    QCOMPARE(m_prompt.shown.size(), std::size_t{1});
    QCOMPARE(m_prompt.shown.front().text, std::string("VELKARAN environment not set!"));
}

// The message box itself: OK is the default, and its own button opens the
// chooser.
void LauncherTest::realMessageBoxOffersTheChooser()
{
    test::TempDir dir;
    qunsetenv("VELKARAN");
    // Opens real message boxes, unlike the scripted prompt of the other tests, so something has to
    // press their buttons while exec() blocks.
    QtPrompt prompt;
    DesktopServices services{prompt, m_settings, m_findMemory, m_pages};
    ChoosingLauncher launcher(services, false);
    launcher.choices = {QString::fromStdString(dir.path())};
    QString text;
    QString defaultButton;
    const ModalWatcher watcher([&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        // The watcher sees two windows in turn: first the box, later the launcher, which comes up
        // because a folder was chosen. Rejecting the launcher is what ends the exec() below.
        if (box == nullptr) {
            if (window == &launcher)
                launcher.reject();
            return;
        }
        text = box->text();
        // Read before the click, as the click closes the box.
        defaultButton = box->defaultButton()->text();
        // The extra button is looked up by its text, so the test also fails if the label changes:
        // the box would stay open and the launcher would not appear.
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QStringLiteral("Choose the system directory..."))
                button->click();
        }
    });
    // Rejected also tells this path from the one where the message is answered with OK, which
    // gives Accepted.
    QCOMPARE(launcher.exec(), int(QDialog::Rejected)); // the launcher came up, and was closed
    QCOMPARE(text, QStringLiteral("VELKARAN environment not set!"));
    QCOMPARE(defaultButton, QStringLiteral("OK"));
    QCOMPARE(launcher.systemDir(), dir.path());
}

void LauncherTest::nologoSkipsSplashAndTip()
{
    qunsetenv("VELKARAN");
    // The missing variable is still told: leaving out the logo drops the splash and the tip, not
    // the check.
    m_prompt.answers = {MessageAnswer::Ok};
    RecordingLauncher launcher(desktop(), m_prompt, false);
    launcher.exec();
    QVERIFY(launcher.calls.isEmpty());
    QCOMPARE(m_prompt.shown.size(), size_t(1));
}

void LauncherTest::startupWindowsInTheirOrder_data()
{
    // The `windows` column lists what must appear, in order, each entry spelled as the test below
    // records it.
    QTest::addColumn<bool>("velkaran");
    QTest::addColumn<bool>("showLogo");
    QTest::addColumn<QString>("startUp"); // the profile's entry; empty: missing
    QTest::addColumn<QStringList>("windows");
    const QString splash = "splash";
    const QString tip = "tip: First tip";
    QTest::newRow("without VELKARAN: splash, tip, message")
        << false << true << "" << QStringList{splash, tip, "message: VELKARAN environment not set!"};
    // A stored "0" shows the tip, as a missing entry does in the row above; "1" in the next row
    // switches it off.
    QTest::newRow("ordinary start: splash, tip, launcher")
        << true << true << "0" << QStringList{splash, tip, "launcher"};
    QTest::newRow("tips switched off: splash, launcher") << true << true << "1" << QStringList{splash, "launcher"};
    QTest::newRow("-nologo: the launcher alone") << true << false << "" << QStringList{"launcher"};
}

void LauncherTest::startupWindowsInTheirOrder()
{
    QFETCH(bool, velkaran);
    QFETCH(bool, showLogo);
    QFETCH(QString, startUp);
    QFETCH(QStringList, windows);
    test::TempDir dir;
    dir.write("quarvel.tip", "; the test's tips\nFirst tip\nSecond tip\n");
    // Declared after `dir`, so it is destroyed first and the process has left the temporary
    // directory before that is removed.
    const CurrentDirectory here(dir.path());
    if (velkaran) {
        qputenv("VELKARAN", dir.path().c_str());
    } else {
        qunsetenv("VELKARAN");
    }
    test::MemorySettings settings;
    // An empty column writes no entry at all. In the -nologo row the settings therefore start
    // untouched, and the check for no writes at the end sees just what the launcher did.
    if (!startUp.isEmpty()) {
        settings.set(profile::kTipSection, profile::kTipStartUp, startUp.toStdString());
    }
    // Used in the row without VELKARAN; in the others no message asks for it and init() drops it.
    m_prompt.answers = {MessageAnswer::Ok};
    QStringList seen;
    CLauncherDlg launcher(DesktopServices{m_prompt, settings, m_findMemory, m_pages}, showLogo);
    // Closing one window lets the launcher's start go on to the next, so the order in which the
    // watcher meets them is the order of the start itself.
    const ModalWatcher watcher([&](QWidget* window) {
        if (auto* splash = qobject_cast<CSplashDlg*>(window)) {
            seen << "splash";
            // The period is checked as a value; the Return key then ends the splash so the test
            // need not wait for it to run out.
            QCOMPARE(splash->period(), 3500);
            QTest::keyClick(splash, Qt::Key_Return);
        } else if (auto* tip = qobject_cast<CDailyTipDlg*>(window)) {
            // The window's text comes without the line break that DailyTips::tipText() keeps at
            // its end, so it can be compared with the bare "First tip".
            seen << "tip: " + tip->tipText();
            QTest::mouseClick(tip->closeButton(), Qt::LeftButton);
        } else if (window == &launcher) {
            seen << "launcher";
            QTest::keyClick(&launcher, Qt::Key_Escape);
        }
    });
    launcher.exec();
    // Scripted messages open no window, so the watcher cannot see them and they are added at the
    // end. Their place after the splash and tip is proved by
    // withoutVelkaranShowsMessageAndCloses().
    for (const Message& message : m_prompt.shown) {
        seen << "message: " + QString::fromStdString(message.text);
    }
    QCOMPARE(seen, windows);
    // The position is a byte offset into the tips file: the comment line takes 18 bytes with its
    // line break and "First tip" 10, so after the first tip it stands at 28, the start of "Second
    // tip".
    if (showLogo) {
        // The tip is read and its position moves on whether it is shown or not.
        QCOMPARE(settings.get(profile::kTipSection, profile::kTipFilePos), std::optional<std::string>("28"));
    } else {
        QVERIFY(settings.writes.empty());
    }
}

// The build puts the project's own tips beside the program, where a start
// from a directory without tips finds them.
void LauncherTest::projectTipsBesideTheProgram()
{
    // The directory of the built program, not of this test, which may lie elsewhere.
    const std::string programDir = QFileInfo(QUARVEL_EXECUTABLE).absolutePath().toStdString();
    test::TempDir elsewhere;
    // The current directory is an empty one, so a tips file of the source tree or of another test
    // cannot be found by accident.
    const CurrentDirectory here(elsewhere.path());
    std::optional<OpenTipsFile> file = openTipsFile(tipsFileCandidates({"", "", programDir}));
    QVERIFY(file.has_value());
    // Read before `file` is moved into DailyTips below.
    QCOMPARE(QFileInfo(QString::fromStdString(file->path)).absolutePath().toStdString(), programDir);
    test::MemorySettings settings;
    test::ScriptedPrompt prompt;
    DailyTips tips(settings, prompt, std::move(file));
    // Marks the start of the round: the loop below goes on until this text comes back, which
    // relies on the tips starting over after the last one.
    const std::string first = tips.tipText();
    QVERIFY(tips.canShowNextTip());
    int count = 1;
    // Counts the tips of one full round: with 25 different tips it steps 24 times and the next
    // step brings back the first, leaving 25. The limit of 1000 ends the loop if the first text
    // never returns.
    for (tips.showNextTip(); tips.tipText() != first && count < 1000; tips.showNextTip()) {
        ++count;
        // A tip shorter than the piece length and ending in a line break was read to the end of
        // its line, not cut off. The first tip is passed over, since the loop stops on it.
        QVERIFY2(tips.tipText().size() < kTipPieceLength && tips.tipText().back() == '\n', tips.tipText().c_str());
    }
    QVERIFY2(count >= 20, qPrintable(QString::number(count)));
    QVERIFY(prompt.shown.empty());
}

void LauncherTest::windowButtonsAndKeys_data()
{
    // Four ways to close the launcher, with the exec() result each must give: the Exit button and
    // its key accept, Esc and the close box reject.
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
    // The logo is switched on, but the overridden hooks open no windows, so the timer of
    // runLauncher() reaches the launcher's own loop.
    RecordingLauncher launcher(desktop(), m_prompt, true);
    const int got = runLauncher(launcher, [&] {
        QCOMPARE(launcher.windowTitle(), QString("Quarvel/95"));
        QCOMPARE(launcher.editButton()->text(), QString("Configure and edit the file &areas..."));
        QCOMPARE(launcher.indexButton()->text(), QString("Create the filebase &index"));
        QCOMPARE(launcher.exitButton()->text(), QString("E&xit"));
        QVERIFY(launcher.exitButton()->isDefault());
        QVERIFY(launcher.isEnabled() && launcher.editButton()->isEnabled() && launcher.indexButton()->isEnabled());
        QVERIFY(!(launcher.windowFlags() & Qt::WindowMaximizeButtonHint));
        // QIcon does not enlarge a pixmap beyond the sizes it has, and an empty icon gives an
        // empty one, so this size proves that an icon of at least 32 by 32 is set.
        QCOMPARE(launcher.windowIcon().pixmap(32, 32).size(), QSize(32, 32));
        if (how == "enter") {
            (void)quarvel::test::saveScreenshot(launcher, "launcher");
            // Sent to the dialog itself and not to a button, so it is the default button that
            // takes it.
            QTest::keyClick(&launcher, Qt::Key_Return);
        } else if (how == "exit") {
            QTest::mouseClick(launcher.exitButton(), Qt::LeftButton);
        } else if (how == "esc") {
            QTest::keyClick(&launcher, Qt::Key_Escape);
        } else {
            launcher.close();
        }
        // runLauncher() would reject a launcher still open, which gives the same result as Esc or
        // the close box. This check keeps that fallback from passing for the key or the box having
        // worked.
        QVERIFY(!launcher.isVisible());
    });
    QCOMPARE(got, result);
    QCOMPARE(launcher.systemDir(), dir.path());
    QVERIFY(m_prompt.shown.empty());
}

void LauncherTest::longVelkaranKeptWhole()
{
    // 136 characters in all: 9 before the run of letters, 120 in it and 7 after. The folder is not
    // created, yet no message is expected: a path from the variable is taken as it stands, while a
    // kept folder that is gone is asked for again.
    const std::string longPath = "/srv/bbs/" + std::string(120, 'v') + "/system";
    qputenv("VELKARAN", longPath.c_str());
    CLauncherDlg launcher(desktop(), false);
    runLauncher(launcher, [] {});
    QCOMPARE(launcher.systemDir(), longPath);
    QVERIFY(m_prompt.shown.empty());
}

// Rows shown by the File Areas window that the edit button opens; the window
// is closed again with Esc once it is the modal window and has loaded.
int rowsInAreaEditor(CLauncherDlg& launcher)
{
    // Stays at -1 if the editor was never read, which no real row count can equal.
    int rows = -1;
    // A std::function, so that the lambda can name itself and try again. It refers to locals of
    // this function, which stay alive because the click below does not return until the editor is
    // closed.
    std::function<void()> closeWhenOpen;
    closeWhenOpen = [&] {
        auto* editor = qobject_cast<CAreaEditorDlg*>(QApplication::activeModalWidget());
        if (editor == nullptr || !editor->isVisible()) {
            // The editor may not be up yet at the first look, so another is queued while the event
            // loops go on running.
            QTimer::singleShot(10, &launcher, closeWhenOpen);
            return;
        }
        QCOMPARE(editor->parentWidget(), &launcher);
        rows = editor->listView()->model()->rowCount();
        QTest::keyClick(editor, Qt::Key_Escape);
    };
    // Queued before the click: the click runs the editor's modal loop and blocks, so nothing
    // placed after it could close the window.
    QTimer::singleShot(10, &launcher, closeWhenOpen);
    QTest::mouseClick(launcher.editButton(), Qt::LeftButton);
    return rows;
}

void LauncherTest::areaEditorOpensAndReopensOverLauncher()
{
    test::TempDir dir;
    test::writeAreaFile(dir, {"Utilities", "Games"});
    qputenv("VELKARAN", dir.path().c_str());
    CLauncherDlg launcher(desktop(), false);
    runLauncher(launcher, [&] {
        // Three loops are nested here: the launcher's, the click inside `body`, and the editor's,
        // which ends before the count comes back.
        QCOMPARE(rowsInAreaEditor(launcher), 2);
        QVERIFY(launcher.isVisible());
        test::writeAreaFile(dir, {"Utilities", "Games", "Graphics"});
        QCOMPARE(rowsInAreaEditor(launcher), 3); // each opening loads the file anew
        // With the editor gone the launcher is the active modal window again, so it can take the
        // next command.
        QVERIFY(QApplication::activeModalWidget() == &launcher);
    });
    QVERIFY(m_prompt.shown.empty());
}

// The window the launcher opens converts names with the pages the launcher
// was given, not with a pair of its own.
void LauncherTest::areaEditorShowsNamesInTheLaunchersCodePages()
{
    test::TempDir dir;
    test::writeAreaFile(dir, {"\x9B"}); // the cent sign in 437, o with stroke in 850
    qputenv("VELKARAN", dir.path().c_str());
    // A pair unlike the fixture's default, or a window that made its own default pages could not
    // be told from one that uses the launcher's.
    const CodePages pages850 = CodePages::make(850, 1252);
    CLauncherDlg launcher(DesktopServices{m_prompt, m_settings, m_findMemory, pages850}, false);
    QString shown;
    runLauncher(launcher, [&] {
        std::function<void()> readWhenOpen;
        readWhenOpen = [&] {
            auto* editor = qobject_cast<CAreaEditorDlg*>(QApplication::activeModalWidget());
            // Waits for a row as well as for the window, since the text of the first one is read
            // next.
            if (editor == nullptr || editor->listView()->model()->rowCount() == 0) {
                QTimer::singleShot(10, &launcher, readWhenOpen);
                return;
            }
            shown = editor->listView()->model()->index(0, 0).data().toString();
            QTest::keyClick(editor, Qt::Key_Escape);
        };
        QTimer::singleShot(10, &launcher, readWhenOpen);
        QTest::mouseClick(launcher.editButton(), Qt::LeftButton);
    });
    // The two bytes are the UTF-8 form of the o with stroke, the reading of 0x9B in page 850.
    QCOMPARE(shown, QString::fromUtf8("\xC3\xB8"));
}

// QUARVEL_CODEPAGE first, then the profile's entry, then 437 and 1252; a
// setting that names no known pair gives 437 and 1252.
void LauncherTest::codePagesFromTheSetting_data()
{
    QTest::addColumn<QString>("variable"); // empty: not set
    QTest::addColumn<QString>("profile");  // empty: no entry
    QTest::addColumn<int>("oem");
    QTest::addColumn<int>("ansi");
    QTest::newRow("neither") << ""
                             << "" << 437 << 1252;
    QTest::newRow("the profile's OEM page") << ""
                                            << "850" << 850 << 1252;
    QTest::newRow("the profile's pair") << ""
                                        << "866,1251" << 866 << 1251;
    // The variable replaces the whole entry and is not merged with it: "850" names no ANSI page,
    // so that falls back to 1252 and not to the profile's 1251.
    QTest::newRow("the variable first") << "850"
                                        << "866,1251" << 850 << 1252;
    // Both pages fall back together, and the setting is still a number here; the next row has one
    // that is not.
    QTest::newRow("an unknown pair") << ""
                                     << "999" << 437 << 1252;
    QTest::newRow("not a number") << ""
                                  << "cp850" << 437 << 1252;
}

void LauncherTest::codePagesFromTheSetting()
{
    QFETCH(QString, variable);
    QFETCH(QString, profile);
    // An empty column unsets the variable, so a value in the environment the tests are run from
    // cannot decide a row.
    const ScopedVariable set("QUARVEL_CODEPAGE", variable);
    test::MemorySettings settings;
    if (!profile.isEmpty())
        settings.set(profile::kGeneralSection, profile::kCodePage, profile.toStdString());
    const CodePages pages = codePagesFromSetting(settings);
    // Holds for the bad settings too: whatever the setting says, the caller gets a usable pair.
    QVERIFY(pages.valid());
    QTEST(pages.oemPage(), "oem");
    QTEST(pages.ansiPage(), "ansi");
}

void LauncherTest::driveMapFromTheSetting_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("folderOfC"); // empty: no mapping of C
    QTest::addColumn<QString>("problem");
    QTest::newRow("none") << ""
                          << ""
                          << ""
                          << "";
    QTest::newRow("the profile's") << ""
                                   << "C=/srv/c"
                                   << "/srv/c"
                                   << "";
    // The profile maps the same letter to another folder, so the result shows which source was
    // read.
    QTest::newRow("the variable first") << "C=/mnt/c"
                                        << "C=/srv/c"
                                        << "/mnt/c"
                                        << "";
    // One bad pair discards the map as a whole: C is well formed here and still has no folder. The
    // problem text quotes the part that could not be read.
    QTest::newRow("a bad pair: no map") << ""
                                        << "C=/srv/c;D"
                                        << ""
                                        << "\"D\"";
}

void LauncherTest::driveMapFromTheSetting()
{
#ifdef Q_OS_WIN
    QSKIP("Windows opens a DOS path as it is stored, with no drive map");
#endif
    QFETCH(QString, variable);
    QFETCH(QString, profile);
    QFETCH(QString, folderOfC);
    QFETCH(QString, problem);
    const ScopedVariable set("QUARVEL_DRIVES", variable);
    test::MemorySettings settings;
    if (!profile.isEmpty())
        settings.set(profile::kPathsSection, profile::kDrives, profile.toStdString());
    std::string told;
    const DriveMap map = driveMapFromSetting(settings, told);
    std::size_t taken = 0;
    // The pointer leads into `map`, or is null when the letter has no mapping; null is turned into
    // an empty string below to match the empty column.
    const DriveMapping* c = map.mappingOf("C:\\X", taken);
    QCOMPARE(c ? QString::fromStdString(c->folder) : QString(), folderOfC);
    // Needed beside the next check, because every string contains the empty one: without it a
    // message told in a row that expects none would pass.
    QCOMPARE(told.empty(), problem.isEmpty());
    QVERIFY(QString::fromStdString(told).contains(problem));
}

void LauncherTest::indexBuiltOverLauncher()
{
    test::TempDir dir;
    // Two files here and one in the other listing make the three files told below. One line
    // separates name and description by spaces, the other by a tab, and both must count.
    dir.write("one.bbs", "PKZIP.EXE   Compression utility\r\nREADME.TXT\tRead me\r\n");
    dir.write("two.bbs", "GAME.ZIP  A game\r\n");
    dir.write("QUARVEL.PRO", test::recordsToBytes({test::makeRecord("Utilities", dir.file("one.bbs")),
                                                   test::makeRecord("Games", dir.file("two.bbs"), 2)}));
    qputenv("VELKARAN", dir.path().c_str());
    CLauncherDlg launcher(desktop(), false);
    runLauncher(launcher, [&] {
        // Any listing may be the one that takes long: even a quick build
        // shows its window from the start, as it disables the launcher.
        WorkingWindowShows shows(launcher);
        // The click returns after the build has ended, so the result line can be read at once.
        QTest::mouseClick(launcher.indexButton(), Qt::LeftButton);
        // A single `true` says two things: the working window was shown once, and the launcher was
        // already disabled when it came up.
        QCOMPARE(shows.launcherDisabled, QList<bool>{true});
        QVERIFY(launcher.isEnabled());
        QVERIFY(launcher.isVisible());
        // No box to click away: one line under the buttons, until the next command.
        QVERIFY(launcher.resultLine()->isVisible());
        QCOMPARE(launcher.resultLine()->text(), QString("Index built: 3 files in 2 areas"));
        QVERIFY(quarvel::test::saveScreenshot(launcher, "launcher_index_built"));
        // With its listing gone the second area adds no files, so 3 become 2. The area itself is
        // still counted, and the second line tells of the missing listing.
        std::filesystem::remove(dir.file("two.bbs"));
        QTest::mouseClick(launcher.indexButton(), Qt::LeftButton);
        QCOMPARE(launcher.resultLine()->text(),
                 QString("Index built: 2 files in 2 areas\n1 listing not found (quarvel-cli check lists them)"));
    });
    QVERIFY(m_prompt.shown.empty());
    const std::string index = dir.read("FILESIDX.VK");
    // Written by the second build: two entries of 15 bytes make 30. Had the first index with its
    // three entries been kept, this would be 45.
    QCOMPARE(index.size(), size_t(2 * 15));
    QCOMPARE(index.substr(0, 9), std::string("PKZIP.EXE"));
}

// A build that cannot run (no QUARVEL.PRO, the BBS holding QUARVEL.PRO for
// writing or FILESIDX.VK open) is told in a stop box naming the file; the
// old index stays, and no result line shows.
void LauncherTest::indexFailureIsTold_data()
{
    // `held` is the file kept open by someone else during the build; when it is empty, QUARVEL.PRO
    // is not written at all. `named` is the file the message must mention.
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
    // Recognisable contents, so that the end of the test can tell whether the build touched the
    // file.
    dir.write("FILESIDX.VK", "old index");
    // Lives outside the block below so that the file stays open, and held, through the whole run
    // of the launcher.
    std::optional<SharedFile> holder;
    if (!held.isEmpty()) {
        auto file = SharedFile::open(dir.file(held.toStdString()), FileAccess::ReadWrite, FileShare::DenyWrite);
        QVERIFY(file.ok());
        holder.emplace(std::move(*file));
    }
    qputenv("VELKARAN", dir.path().c_str());
    CLauncherDlg launcher(desktop(), false);
    runLauncher(launcher, [&] {
        QTest::mouseClick(launcher.indexButton(), Qt::LeftButton);
        // The launcher must be usable again after a failed build as well, not just after a good
        // one.
        QVERIFY(launcher.isEnabled());
        QVERIFY(!launcher.resultLine()->isVisible());
    });
    QCOMPARE(m_prompt.shown.size(), size_t(1));
    const Message& shown = m_prompt.shown.front();
    QCOMPARE(shown.caption, std::string("Quarvel/95"));
    QVERIFY(shown.icon == MessageIcon::Stop);
    // Position 0 means the text begins with this sentence; the file's name may stand anywhere
    // after it.
    QVERIFY2(shown.text.find("The filebase index was not built.") == 0, shown.text.c_str());
    QVERIFY2(shown.text.find(named.toStdString()) != std::string::npos, shown.text.c_str());
    // Compared while the holder is still open, which works because it denies writing and not
    // reading.
    QCOMPARE(dir.read("FILESIDX.VK"), std::string("old index"));
    QVERIFY(!dir.exists("FILESIDX.BIN"));
}

void LauncherTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("showLogo");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::newRow("ordinary start") << QStringList{} << true << false << false;
    // This and the next three rows fix the accepted spellings: one dash, two dashes or a slash, in
    // any mix of capitals.
    QTest::newRow("-nologo") << QStringList{"-nologo"} << false << false << false;
    QTest::newRow("/nologo") << QStringList{"/nologo"} << false << false << false;
    QTest::newRow("--nologo") << QStringList{"--nologo"} << false << false << false;
    QTest::newRow("/NoLogo") << QStringList{"/NoLogo"} << false << false << false;
    // Without a dash or slash the word is no option, so the logo stays on.
    QTest::newRow("a file name") << QStringList{"nologo"} << true << false << false;
    QTest::newRow("--help") << QStringList{"--help"} << true << true << false;
    QTest::newRow("--version") << QStringList{"--version"} << true << false << true;
    // Unknown options and stray words are passed over and change none of the three flags.
    QTest::newRow("unknown") << QStringList{"--frobnicate", "x"} << true << false << false;
}

void LauncherTest::commandLine()
{
    // The arguments go in without the program's name in front, which is why an ordinary start is
    // an empty list.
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
    // `expected` is a part of the output and not the whole, so the help text may change as long as
    // it names --nologo.
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected");
    QTest::newRow("--help") << "--help"
                            << "--nologo";
    // The pieces are joined by the compiler, so QUARVEL_VERSION has to be defined as a string
    // literal.
    QTest::newRow("--version") << "--version"
                               << "quarvel " QUARVEL_VERSION " (Quarvel/95 4.0r2 file formats)";
}

void LauncherTest::helpAndVersionNeedNoDisplay()
{
    QFETCH(QString, argument);
    QFETCH(QString, expected);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt aborts the program when it cannot load the platform plugin named here. A good exit
    // therefore proves that the answer was given before any graphical application object was
    // built.
    env.insert("QT_QPA_PLATFORM", "no-such-platform"); // a window would fail to start
    // Removed from the child's copy of the environment alone, so that the answer cannot depend on
    // a system directory.
    env.remove("VELKARAN");
    process.setProcessEnvironment(env);
    process.start(QUARVEL_EXECUTABLE, {argument});
    QVERIFY(process.waitForFinished(10000));
    // Checked before the exit code, which means nothing if the process crashed or was aborted.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(QString::fromUtf8(process.readAllStandardOutput()).contains(expected));
}

// Supplies main() with a QApplication, which the windows need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(LauncherTest)
#include "shell_launcher_test.moc"
