// The start-up windows and the About box: the splash's timer and keys, the
// tip of the day's buttons and what they store, the About box's figures, the
// settings file, and the File Areas window's Help menu that opens them.
#include "app/Profile.h"
#include "app/ui/CAboutBox.h"
#include "app/ui/CAreaConfigApp.h"
#include "app/ui/CDailyTipDlg.h"
#include "app/ui/CSplashDlg.h"
#include "app/ui/QtSettingsStore.h"
#include "editor_fixture.h"
#include "platform/FileSystem.h"
#include "res/Strings.h"
#include "res/Texts.h"
#include "support/MemorySettings.h"
#include "support/Recorders.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "screenshots.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#ifndef Q_OS_WIN
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

using namespace quarvel;
using namespace quarvel::ui;

namespace {

constexpr std::string_view kTip = profile::kTipSection;
// The code pages of a tip that is not UTF-8: the pair without a setting.
const CodePages kPages = CodePages::defaults();

// Runs step on the next modal window that comes up, from inside its loop.
void whenModalOpens(std::function<void(QWidget*)> step)
{
    // Has to be called before the window is opened, because opening a modal window blocks the
    // caller in a loop of its own, and the timer fires from inside that loop. Timer and step are
    // captured by value, as the callback outlives this call.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        QWidget* modal = QApplication::activeModalWidget();
        // The editor dialog is passed over, so that the step waits for the window opened from it.
        if (modal == nullptr || !modal->isVisible() || qobject_cast<CAreaEditorDlg*>(modal) != nullptr)
            return;
        // Stopped first, since the step may run events in which the timer would fire again. It is
        // deleteLater() and not delete, because the lambda being run belongs to a connection of
        // this timer.
        timer->stop();
        timer->deleteLater();
        step(modal);
    });
    timer->start(5);
}

// A tip dialog on a tips file of the test's own.
struct TipWindow {
    // Members go in reverse order, so the dialog, declared last, is destroyed before the settings,
    // prompt and folder it was built with.
    test::TempDir dir;
    test::MemorySettings settings;
    test::ScriptedPrompt prompt;
    std::unique_ptr<CDailyTipDlg> dlg;

    explicit TipWindow(const std::string& content, const char* startUp = nullptr)
    {
        dir.write("quarvel.tip", content);
        if (startUp != nullptr)
            settings.set(kTip, profile::kTipStartUp, startUp);
        open();
    }
    // Also called for a second run of the dialog on the same settings and file, as after a
    // restart; see tipButtonsGoRoundTheFile.
    void open()
    {
        dlg = std::make_unique<CDailyTipDlg>(settings, prompt, kPages, nullptr,
                                             std::vector<std::string>{dir.file("quarvel.tip")});
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    }
    void closeWith(Qt::Key key)
    {
        QTest::keyClick(dlg.get(), key);
        QVERIFY(!dlg->isVisible());
        // The dialog is gone before the caller looks at the settings, so anything it stores on its
        // way out is there to be read.
        dlg.reset();
    }
};

#ifndef Q_OS_WIN
// What the process writes to stderr while it lives.
class StderrCapture {
public:
    // Keeps a copy of the original descriptor, so that restore() can put it back. The flush sends
    // text buffered earlier to the old place, not into the file.
    explicit StderrCapture(const std::string& file) : m_file(file), m_saved(::dup(STDERR_FILENO))
    {
        std::fflush(stderr);
        // After dup2 the standard descriptor refers to the file as well, so fd itself can be
        // closed at once.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    // Covers a test that leaves early through a failed check and never calls take().
    ~StderrCapture() { restore(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    // Gives stderr back first, so that the file is complete before it is read. It also removes the
    // file, which the count of folder entries in settingsFileThatIsNoRegularFile depends on.
    std::string take()
    {
        restore();
        std::string text;
        if (std::FILE* f = std::fopen(m_file.c_str(), "rb")) {
            for (int c; (c = std::fgetc(f)) != EOF;)
                text += static_cast<char>(c);
            std::fclose(f);
        }
        std::filesystem::remove(m_file);
        return text;
    }

private:
    void restore()
    {
        // Negative once stderr has been given back, so the destructor does nothing after take().
        if (m_saved < 0)
            return;
        // Text still buffered belongs in the file, so it is flushed before the descriptor changes
        // back.
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    std::string m_file;
    int m_saved;
};

// Ends the process with SIGALRM unless it is let go within seconds.
struct Alarm {
    // A call blocked in the system cannot be ended by a Qt timer, so a signal does it. A process
    // has one such alarm: a second object would replace the time of the first, and the destructor
    // cancels it.
    explicit Alarm(unsigned seconds) { ::alarm(seconds); }
    ~Alarm() { ::alarm(0); }
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;
};

// XDG_CONFIG_HOME set for one test, so the user's settings place is the
// test's own folder.
struct ConfigHome {
    // Both fields are initialised before the constructor's body sets the variable, so they hold
    // the old state. The flag is needed because qgetenv returns an empty value both for an empty
    // variable and for a missing one.
    QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    explicit ConfigHome(const std::string& path) { qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(path)); }
    ~ConfigHome() { wasSet ? qputenv("XDG_CONFIG_HOME", saved) : qunsetenv("XDG_CONFIG_HOME"); }
    ConfigHome(const ConfigHome&) = delete;
    ConfigHome& operator=(const ConfigHome&) = delete;
};
#endif

// The line with the semicolon is a comment and the indented one is no tip, so the five lines hold
// three tips.
const char* const kThreeTips = "; three tips\nFirst tip\n  an indented note\nSecond tip\nThird tip\n";

} // namespace

// No fields: the tests build their own folders, settings and windows. What belongs to the whole
// process, such as the application font, stderr and XDG_CONFIG_HOME, is changed through guards
// that put it back.
class ShellWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void splashShowsPictureCentredAndClosesByItsTimer();
    void splashClosesOnEnterOnly();
    void tipButtonsGoRoundTheFile();
    void tipCloseStoresCheckBoxEscStoresNothing_data();
    void tipCloseStoresCheckBoxEscStoresNothing();
    void tipWithoutFileOrWithoutTips_data();
    void tipWithoutFileOrWithoutTips();
    void tipTextShownAsItStands();
    void tipBoxGrowsToFitTheTip_data();
    void tipBoxGrowsToFitTheTip();
    void aboutBoxFigures_data();
    void aboutBoxFigures();
    void settingsFileRoundTrip();
    void settingsFileWrittenByHand();
    void settingsFileThatCannotBeWritten();
    void settingsFileThatIsNoRegularFile_data();
    void settingsFileThatIsNoRegularFile();
    void settingsValuesKeptAsTheirLinesSay();
    void settingsFileTooLargeIsLeftAlone();
    void settingsLockThatIsNoRegularFile_data();
    void settingsLockThatIsNoRegularFile();
    void areaEditorHelpMenuOpensTipAndAbout();
};

void ShellWindowsTest::splashShowsPictureCentredAndClosesByItsTimer()
{
    // The default time is checked as a figure alone; the run below uses 40 milliseconds so as not
    // to wait for it.
    QCOMPARE(CSplashDlg().period(), 3500);
    CSplashDlg splash(nullptr, 40);
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash.findChild<QLabel*>("splashPicture")->pixmap().size(), QSize(520, 317));
    QElapsedTimer clock;
    clock.start();
    // exec() blocks, so the checks are queued to run inside its loop. A failed check in the lambda
    // leaves just the lambda, and the splash still closes by its timer.
    QTimer::singleShot(0, &splash, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QCOMPARE(splash.size(), QSize(520, 317));
        QCOMPARE(splash.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
        QVERIFY(quarvel::test::saveScreenshot(splash, "splash"));
    });
    QCOMPARE(splash.exec(), int(QDialog::Accepted));
    QVERIFY(clock.elapsed() >= 40);
    QVERIFY(!splash.isVisible());
}

void ShellWindowsTest::splashClosesOnEnterOnly()
{
    CSplashDlg splash;
    QTimer::singleShot(0, &splash, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QTest::keyClick(&splash, Qt::Key_Escape);
        QVERIFY(splash.isVisible());
        QTest::keyClick(&splash, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(splash.isVisible());
        // close() returns false when the window ignores the close event.
        QVERIFY(!splash.close()); // the window manager's close, as Alt+F4 sends it
        QVERIFY(splash.isVisible());
        QTest::keyClick(&splash, Qt::Key_Return);
    });
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(splash.exec(), int(QDialog::Accepted));
    // The timer also ends with Accepted, so the result alone does not tell which closed the
    // splash. A time below the default 3500 milliseconds shows it was the key.
    QVERIFY(clock.elapsed() < 3500);
}

void ShellWindowsTest::tipButtonsGoRoundTheFile()
{
    TipWindow w(kThreeTips);
    CDailyTipDlg& dlg = *w.dlg;
    QCOMPARE(dlg.windowTitle(), QString("Tip of the Day"));
    QCOMPARE(dlg.tipText(), QString("First tip"));
    // No StartUp is stored yet, so a missing setting counts as showing tips.
    QVERIFY(dlg.startupBox()->isChecked());
    QCOMPARE(dlg.startupBox()->text(), QString("&Show Tips on StartUp"));
    QCOMPARE(dlg.nextButton()->text(), QString("&Next Tip"));
    QCOMPARE(dlg.closeButton()->text(), QString("&Close"));
    QVERIFY(dlg.closeButton()->isDefault());
    QVERIFY(quarvel::test::saveScreenshot(dlg, "tip_of_the_day"));
    QStringList shown;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(dlg.nextButton(), Qt::LeftButton);
        shown << dlg.tipText();
    }
    QCOMPARE(shown, (QStringList{"Second tip", "Third tip", "First tip"}));
    QTest::keyClick(dlg.nextButton(), Qt::Key_Space); // from the keyboard
    QCOMPARE(dlg.tipText(), QString("Second tip"));
    QVERIFY(dlg.nextButton()->isEnabled());
    w.closeWith(Qt::Key_Return); // Enter presses Close
    // The stored value is the reverse of the check box: "0" is a checked box, "1" a cleared one.
    QCOMPARE(w.settings.get(kTip, profile::kTipStartUp), std::optional<std::string>("0"));
    // "; three tips\n", "First tip\n", "  an indented note\n", "Second tip\n"
    QCOMPARE(w.settings.get(kTip, profile::kTipFilePos), std::optional<std::string>("53"));
    // The stored position is the offset just after the tip on show: 13 + 10 + 19 + 11 = 53 bytes
    // up to the end of "Second tip". The next run reads on from there and finds the third tip.
    w.open();
    QCOMPARE(w.dlg->tipText(), QString("Third tip"));
}

void ShellWindowsTest::tipCloseStoresCheckBoxEscStoresNothing_data()
{
    QTest::addColumn<QString>("startUp");
    QTest::addColumn<QString>("actions"); // c: click the check box, n: Next Tip, then the closing key
    QTest::addColumn<int>("closingKey");
    QTest::addColumn<QString>("stored"); // "StartUp" afterwards; empty: never written
    QTest::newRow("cleared, closed") << "0"
                                     << "c" << int(Qt::Key_Return) << "1";
    QTest::newRow("cleared, Next Tip, closed: the box stays cleared") << "0"
                                                                      << "cn" << int(Qt::Key_Return) << "1";
    QTest::newRow("set again, closed") << "1"
                                       << "c" << int(Qt::Key_Return) << "0";
    QTest::newRow("cleared, Esc: nothing stored") << "0"
                                                  << "cn" << int(Qt::Key_Escape) << "";
    QTest::newRow("Esc keeps an old 1") << "1"
                                        << "" << int(Qt::Key_Escape) << "";
}

void ShellWindowsTest::tipCloseStoresCheckBoxEscStoresNothing()
{
    QFETCH(QString, startUp);
    QFETCH(QString, actions);
    QFETCH(int, closingKey);
    QFETCH(QString, stored);
    TipWindow w(kThreeTips, qPrintable(startUp));
    QCOMPARE(w.dlg->startupBox()->isChecked(), startUp == "0");
    // In the rows "c" comes at most once and before any "n", so from the first action on the box
    // is expected to be the reverse of this.
    const bool checkedAtStart = w.dlg->startupBox()->isChecked();
    for (const QChar action : actions) {
        if (action == 'c') {
            // Clicks near the left edge, where the indicator is. A click in the middle of the
            // widget could miss, as a check box reacts only over its indicator and text.
            QTest::mouseClick(w.dlg->startupBox(), Qt::LeftButton, {}, QPoint(6, w.dlg->startupBox()->height() / 2));
            QCOMPARE(w.dlg->startupBox()->isChecked(), !checkedAtStart);
        } else {
            QTest::mouseClick(w.dlg->nextButton(), Qt::LeftButton);
            QCOMPARE(w.dlg->startupBox()->isChecked(), !checkedAtStart);
        }
    }
    w.closeWith(Qt::Key(closingKey));
    const std::optional<std::string> after = w.settings.get(kTip, profile::kTipStartUp);
    if (stored.isEmpty()) {
        QCOMPARE(after, std::optional<std::string>(startUp.toStdString()));
        // The value alone cannot show this, because writing the old value again would leave it the
        // same; so the record of writes is searched for the key.
        QVERIFY(std::none_of(w.settings.writes.begin(), w.settings.writes.end(),
                             [](const std::string& write) { return write.rfind("Tip/StartUp", 0) == 0; }));
    } else {
        QCOMPARE(after, std::optional<std::string>(stored.toStdString()));
    }
    QVERIFY(w.settings.get(kTip, profile::kTipFilePos).has_value()); // stored however the window closed
}

void ShellWindowsTest::tipWithoutFileOrWithoutTips_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("text");
    QTest::newRow("no tips file") << false << ""
                                  << "Tips file does not exist in the prescribed directory";
    // A comment, a blank line and an indented line: a file that exists but gives no tip.
    QTest::newRow("only comments") << true << "; nothing yet\n\n  indented\n"
                                   << QString::fromUtf8(texts::kNoTipsInFile);
}

void ShellWindowsTest::tipWithoutFileOrWithoutTips()
{
    QFETCH(bool, fileExists);
    QFETCH(QString, content);
    QFETCH(QString, text);
    test::TempDir dir;
    if (fileExists)
        dir.write("quarvel.tip", content.toStdString());
    test::MemorySettings settings;
    test::ScriptedPrompt prompt;
    {
        CDailyTipDlg dlg(settings, prompt, kPages, nullptr, {dir.file("quarvel.tip")});
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.tipText(), text);
        QVERIFY(!dlg.nextButton()->isEnabled());
        QVERIFY(quarvel::test::saveScreenshot(dlg, fileExists ? "tip_of_the_day_no_tips" : "tip_of_the_day_no_file"));
        QTest::mouseClick(dlg.closeButton(), Qt::LeftButton);
    }
    QCOMPARE(settings.get(kTip, profile::kTipStartUp), std::optional<std::string>("0"));
    // The position is stored only where a file was there to read. StartUp is stored in both cases,
    // because Close was pressed.
    QCOMPARE(settings.get(kTip, profile::kTipFilePos).has_value(), fileExists);
    QVERIFY(prompt.shown.empty());
}

void ShellWindowsTest::tipTextShownAsItStands()
{
    const std::string longTip = "A long tip that the panel wraps: " + std::string(60, 'x') + " and then " + [] {
        std::string words;
        for (int i = 0; i < 60; ++i)
            words += "word" + std::to_string(i) + " ";
        return words;
    }();
    // The encoding is settled tip by tip. 0xE9 followed by a blank is not valid UTF-8, so the
    // second tip is read through kPages, while the third, valid UTF-8, is taken as such. The line
    // ends are mixed, and no carriage return may show in the text.
    TipWindow w("Press <b>Save</b> & see\r\nCaf\xE9 cr\xE8me\r\nCaf\xC3\xA9 in UTF-8\n" + longTip + "\n");
    QCOMPARE(w.dlg->tipText(), QString("Press <b>Save</b> & see")); // plain text, never markup
    QTest::mouseClick(w.dlg->nextButton(), Qt::LeftButton);
    QCOMPARE(w.dlg->tipText(), QString::fromUtf8("Caf\xC3\xA9 cr\xC3\xA8me")); // the ANSI page
    QTest::mouseClick(w.dlg->nextButton(), Qt::LeftButton);
    QCOMPARE(w.dlg->tipText(), QString::fromUtf8("Caf\xC3\xA9 in UTF-8"));
    QTest::mouseClick(w.dlg->nextButton(), Qt::LeftButton);
    QCOMPARE(w.dlg->tipText(), QString::fromStdString(longTip));
    QVERIFY(quarvel::test::saveScreenshot(*w.dlg, "tip_of_the_day_long"));
}

void ShellWindowsTest::tipBoxGrowsToFitTheTip_data()
{
    QTest::addColumn<double>("fontScale"); // the desktop's font against Qt's default
    QTest::addColumn<int>("words");
    QTest::addColumn<bool>("scrolled");
    QTest::newRow("a short tip") << 1.0 << 10 << false;
    QTest::newRow("a long tip") << 1.0 << 40 << false; // as long as the longest of the demo's
    // fits in half of a screen 800 pixels high in the fonts Linux and Wine give
    QTest::newRow("a long tip in a large font") << 1.7 << 28 << false;
    QTest::newRow("a tip longer than half the screen") << 1.7 << 120 << true;
}

// The tip is shown whole, wrapped to the panel's width, in whatever font the
// desktop gives; only a tip taller than half the screen needs the scroll bar.
void ShellWindowsTest::tipBoxGrowsToFitTheTip()
{
    QFETCH(double, fontScale);
    QFETCH(int, words);
    QFETCH(bool, scrolled);
    const QFont desktopFont = QApplication::font();
    QFont large = desktopFont;
    large.setPointSizeF(desktopFont.pointSizeF() * fontScale);
    // Set before the dialog is built, so that the tip is laid out in it from the start; the guard
    // puts the old font back even when a check fails.
    QApplication::setFont(large);
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(desktopFont); });
    std::string tip = "A tip of many words: " + std::string(50, 'x');
    for (int i = 0; i < words; ++i)
        tip += " word" + std::to_string(i);
    // The short tip comes first, so the test sees the panel grow for the long one and, after the
    // file wraps round, shrink again.
    TipWindow w("Short\n" + tip + "\n");
    QTest::mouseClick(w.dlg->nextButton(), Qt::LeftButton);
    QCOMPARE(w.dlg->tipText(), QString::fromStdString(tip));
    // Lets pending layout events run before the scroll bar is asked whether it shows.
    QCoreApplication::processEvents();
    auto* text = w.dlg->findChild<QPlainTextEdit*>("tipText");
    const bool scrolls = text->verticalScrollBar()->isVisible();
    QVERIFY(quarvel::test::saveScreenshot(*w.dlg, QStringLiteral("tip_of_the_day_%1").arg(QTest::currentDataTag())));
    QCOMPARE(scrolls, scrolled);
    QVERIFY(w.dlg->frameGeometry().height() <= QGuiApplication::primaryScreen()->availableGeometry().height());
    QTest::mouseClick(w.dlg->nextButton(), Qt::LeftButton); // back to the short tip: the panel's own height
    QCOMPARE(w.dlg->findChild<QWidget*>("tipPanel")->height(), 190);
}

void ShellWindowsTest::aboutBoxFigures_data()
{
    QTest::addColumn<quint64>("memory");
    QTest::addColumn<bool>("diskKnown");
    QTest::addColumn<quint64>("clusters");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("memoryText");
    QTest::addColumn<QString>("diskText");
    // 100 clusters of 4 sectors of 512 bytes are 204800 bytes, and 204800 / 1024 = 200 KB.
    QTest::newRow("16 MB, 100 clusters of 4 x 512 bytes on C:")
        << quint64(16) * 1024 * 1024 << true << quint64(100) << "C:"
        << "16384 KB"
        << "200 KB Free on C:";
    // 5,000,000,000 x 2048 bytes / 1024 is 10,000,000,000 KB, beyond 32 bits even when counted in
    // kilobytes. The 32 bytes of memory round down to 0 KB.
    QTest::newRow("more than 4 GB free") << quint64(32) << true << quint64(5'000'000'000) << "/home"
                                         << "0 KB"
                                         << "10000000000 KB Free on /home";
    // 8 GB are 8388608 KB, while the count in bytes does not fit in 32 bits. Without disk figures
    // the box says so instead of showing 0.
    QTest::newRow("free space unavailable") << quint64(8) * 1024 * 1024 * 1024 << false << quint64(0) << ""
                                            << "8388608 KB"
                                            << "Unavailable";
}

void ShellWindowsTest::aboutBoxFigures()
{
    QFETCH(quint64, memory);
    QFETCH(bool, diskKnown);
    QFETCH(quint64, clusters);
    QFETCH(QString, location);
    SystemFacts facts{memory, std::nullopt};
    if (diskKnown)
        facts.diskFree = DiskFreeSpace{clusters, 4, 512, location.toStdString()};
    CAboutBox about(facts);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.windowTitle(), QString("About Quarvel/95"));
    QCOMPARE(about.findChild<QLabel*>("aboutTitle")->text(), QString("Quarvel/95 Version 4.0r2"));
    QCOMPARE(about.findChild<QLabel*>("aboutIcon")->pixmap().size(), QSize(32, 32));
    QCOMPARE(about.findChild<QLabel*>("memoryLabel")->text(), QString("Available physical memory:"));
    QCOMPARE(about.findChild<QLabel*>("diskLabel")->text(), QString("Free diskspace available:"));
    QTEST(about.findChild<QLabel*>("memoryText")->text(), "memoryText");
    QTEST(about.findChild<QLabel*>("diskText")->text(), "diskText");
    QTest::keyClick(&about, Qt::Key_Return);
    QVERIFY(!about.isVisible());

    CAboutBox machine; // this machine's own figures
    machine.show();
    QVERIFY(QTest::qWaitForWindowExposed(&machine));
    // The figures differ from machine to machine, so only the form of the texts is checked.
    QVERIFY(machine.findChild<QLabel*>("memoryText")->text().endsWith(" KB"));
    QVERIFY(machine.findChild<QLabel*>("diskText")->text().contains(" KB Free on "));
    QVERIFY(quarvel::test::saveScreenshot(machine, "about_box"));
    QTest::keyClick(&machine, Qt::Key_Escape);
    QVERIFY(!machine.isVisible());
}

void ShellWindowsTest::settingsFileRoundTrip()
{
    test::TempDir dir;
    const QString path = QString::fromStdString(dir.file("Quarvel.ini"));
    {
        QtSettingsStore store(path);
        QCOMPARE(store.readInt(kTip, profile::kTipStartUp, 0), 0);
        QCOMPARE(store.readText(kTip, profile::kTipTimeStamp), std::string());
        store.writeInt(kTip, profile::kTipFilePos, 1234);
        store.writeText(kTip, profile::kTipTimeStamp, "Tue Jul  1 09:05:00 1997");
        store.writeText(profile::kGeneralSection, profile::kCodePage, "850,1252");
        QVERIFY(store.writtenToFile());
    }
    // A second store, made after the first is gone, has to take the values from the file.
    QtSettingsStore again(path);
    QCOMPARE(again.readInt(kTip, profile::kTipFilePos, 0), 1234);
    QCOMPARE(again.readText(kTip, profile::kTipTimeStamp), std::string("Tue Jul  1 09:05:00 1997"));
    QCOMPARE(again.readText(profile::kGeneralSection, profile::kCodePage), std::string("850,1252"));
    // Lines end as the system's text files do.
#ifdef Q_OS_WIN
    const QString eol = "\r\n";
#else
    const QString eol = "\n";
#endif
    // Latin-1 turns each byte into one character, so the line ends can be searched for exactly as
    // written.
    const QString file = QString::fromLatin1(dir.read("Quarvel.ini"));
    QVERIFY2(file.contains("[Tip]" + eol) && file.contains("FilePos=1234" + eol) && file.contains("[General]" + eol),
             qPrintable(file));
    QVERIFY(QtSettingsStore::userProfilePath().endsWith("Quarvel/Quarvel.ini"));
}

void ShellWindowsTest::settingsFileWrittenByHand()
{
    test::TempDir dir;
    dir.write("Quarvel.ini", "[General]\nCodePage=866,1251\n\n[Tip]\nStartUp=1\nFilePos=many\n"
                             "TimeStamp=Tue Jul  1 09:05:00 1997\n");
    QtSettingsStore store(QString::fromStdString(dir.file("Quarvel.ini")));
    // The value comes back as one text, though Qt's own INI reading would split it at the comma
    // into a list.
    QCOMPARE(store.readText(profile::kGeneralSection, profile::kCodePage), std::string("866,1251"));
    QCOMPARE(store.readInt(kTip, profile::kTipStartUp, 0), 1);
    QCOMPARE(store.readInt(kTip, profile::kTipFilePos, 0), 0); // not a number: the default
    QCOMPARE(store.readText(kTip, profile::kTipTimeStamp), std::string("Tue Jul  1 09:05:00 1997"));
}

void ShellWindowsTest::settingsFileThatCannotBeWritten()
{
    test::TempDir dir;
    // A file in the folder's place makes the write fail for any user; missing permissions would
    // not stop root.
    dir.write("blocker", "a file where a directory should be");
    QtSettingsStore store(QString::fromStdString(dir.file("blocker/Quarvel.ini")));
    store.writeInt(kTip, profile::kTipStartUp, 1);
    store.writeText(kTip, profile::kTipTimeStamp, "stamp");
    QVERIFY(!store.writtenToFile());
    QCOMPARE(store.readInt(kTip, profile::kTipStartUp, 0), 1); // the values live on in memory
    QCOMPARE(store.readText(kTip, profile::kTipTimeStamp), std::string("stamp"));

    // A tip dialog on such a store works as on any other.
    dir.write("quarvel.tip", "Only tip\n");
    test::ScriptedPrompt prompt;
    CDailyTipDlg dlg(store, prompt, kPages, nullptr, {dir.file("quarvel.tip")});
    QCOMPARE(dlg.tipText(), QString("Only tip"));
    QVERIFY(!dlg.showAtStartup());
}

void ShellWindowsTest::settingsFileThatIsNoRegularFile_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("FIFO") << true;
    QTest::newRow("link to a device") << false;
}

// A FIFO would hold the start-up for ever; a device behind a link would be
// replaced by a text file. Either is left as it is, with one warning, and
// the settings live in memory from their defaults. Nothing outside the
// test's folder is written, whatever the code does: the device is one of the
// folder's own where this user may make one (root), else /dev/null, which
// only root could replace.
void ShellWindowsTest::settingsFileThatIsNoRegularFile()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has no FIFO, and no device a link names, to put in the settings file's place");
#else
    QFETCH(bool, fifo);
    test::TempDir dir;
    // Has to be in place before userProfilePath() is asked, so that the path leads into the test's
    // folder; the comparison below makes sure of it before the FIFO or link is made.
    const ConfigHome home(dir.path());
    std::filesystem::create_directory(dir.file("Quarvel"));
    const std::string ini = dir.file("Quarvel/Quarvel.ini");
    QCOMPARE(QtSettingsStore::userProfilePath(), QString::fromStdString(ini));
    std::string device = dir.file("null");
    if (fifo) {
        QCOMPARE(::mkfifo(ini.c_str(), 0600), 0);
    } else {
        if (::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            device = "/dev/null";
        QCOMPARE(::symlink(device.c_str(), ini.c_str()), 0);
    }
    // stat follows the link, so this records the device itself; the lstat further down looks at
    // the link.
    struct stat before {};
    QCOMPARE(::stat(ini.c_str(), &before), 0);

    StderrCapture err(dir.file("stderr.txt"));
    {
        const Alarm alarm(20); // a store that blocks on the FIFO ends the run here
        QtSettingsStore store(QtSettingsStore::userProfilePath());
        QCOMPARE(store.readInt(kTip, profile::kTipStartUp, 7), 7);
        store.writeInt(kTip, profile::kTipStartUp, 1);
        store.writeText(kTip, profile::kTipTimeStamp, "stamp");
        QVERIFY(!store.writtenToFile());
        QCOMPARE(store.readInt(kTip, profile::kTipStartUp, 0), 1);
        QCOMPARE(store.readText(kTip, profile::kTipTimeStamp), std::string("stamp"));
    }
    const std::string warned = err.take();
    // One line for the whole life of the store, although it was read and written several times.
    QCOMPARE(std::count(warned.begin(), warned.end(), '\n'), 1);
    QVERIFY2(warned.find(ini + "\" is not a regular file") != std::string::npos, warned.c_str());

    struct stat after {};
    QCOMPARE(::stat(ini.c_str(), &after), 0);
    // The same inode, mode and device number show that the entry was not replaced by another.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_rdev, before.st_rdev);
    QCOMPARE(::lstat(ini.c_str(), &after), 0);
    QVERIFY(fifo ? S_ISFIFO(after.st_mode) : S_ISLNK(after.st_mode));
    if (!fifo)
        QCOMPARE(std::filesystem::read_symlink(ini).string(), device);
    // Expected are the Quarvel folder and the entry in it, 2 in all, and 3 where the test made a
    // device of its own. The device string names a path in the folder even in the FIFO case, where
    // nothing is created there, hence the test of fifo. The stderr file is gone since take().
    int entries = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        (void)entry;
        ++entries;
    }
    QCOMPARE(entries, device.starts_with(dir.path()) && !fifo ? 3 : 2); // no lock or temporary file beside it
#endif
}

// The drive map as the README writes it, a share and a folder with a quote
// come back as they stand, and a write of another entry leaves every other
// byte of the file (comments, line ends, an entry Qt would read as a list)
// as it was.
void ShellWindowsTest::settingsValuesKeptAsTheirLinesSay()
{
    test::TempDir dir;
#ifdef Q_OS_WIN // the folders of the map are absolute paths of the system
    const std::string drives = "C=E:\\bbs\\c;D=F:\\;\\\\SERVER\\FILES=G:\\files";
#else
    const std::string drives = "C=/srv/bbs/c;D=/mnt/cdrom;\\\\SERVER\\FILES=/mnt/files";
#endif
    const std::string handWritten = "; the sysop's own\r\n[Paths]\r\nDrives=" + drives +
                                    "\r\nSystemDir=/srv/bbs/\"my\" board\r\n[General]\r\nCodePage=850,1252\r\n";
    dir.write("Quarvel.ini", handWritten);
    const QString path = QString::fromStdString(dir.file("Quarvel.ini"));
    {
        QtSettingsStore store(path);
        QCOMPARE(store.readText(profile::kPathsSection, profile::kDrives), drives);
        QCOMPARE(store.readText(profile::kPathsSection, "SystemDir"), std::string("/srv/bbs/\"my\" board"));
        std::string problem;
        const DriveMap map = driveMapFromSetting(store, problem);
        QVERIFY2(problem.empty(), problem.c_str());
        // The setting is split at semicolons and keeps its order: C, D, then the share, whose key
        // keeps both leading backslashes.
        QCOMPARE(map.mappings().size(), std::size_t{3});
        QCOMPARE(map.mappings()[2].key, std::string("\\\\SERVER\\FILES"));
        store.writeInt(kTip, profile::kTipFilePos, 12);
        QVERIFY(store.writtenToFile());
    }
    // The new section goes after a blank line at the end, with the carriage returns the file
    // already uses, also on systems whose own line ends are a bare line feed.
    QCOMPARE(dir.read("Quarvel.ini"), handWritten + "\r\n[Tip]\r\nFilePos=12\r\n");

    // Written by the program, read by the next run: the same values.
    const char* const values[] = {
        "C=/srv/c;E=/mnt/cd", "\\\\SERVER\\FILES=/mnt/f", "\"quoted\"", " blank ", "a,b", "x=y;z#w"};
    for (const char* value : values) {
        // The temporary store is gone at the end of the statement, and the next line reads with a
        // new one, so the value has made the trip through the file. The values include quotes,
        // blanks at the ends, a comma and the characters ; and #, which INI files often treat
        // specially.
        QtSettingsStore(path).writeText(profile::kPathsSection, profile::kDrives, value);
        QCOMPARE(QtSettingsStore(path).readText(profile::kPathsSection, profile::kDrives), std::string(value));
    }
}

void ShellWindowsTest::settingsFileTooLargeIsLeftAlone()
{
    test::TempDir dir;
    // The filler alone is kMaxFileSize characters long, so the two lines in front put the file
    // just over the limit. StartUp=1 comes first, so a store that took just the beginning would be
    // noticed.
    const std::string big =
        "[Tip]\nStartUp=1\n" + std::string(static_cast<std::size_t>(QtSettingsStore::kMaxFileSize), ';') + "\n";
    dir.write("Quarvel.ini", big);
#ifndef Q_OS_WIN // the warning goes to standard error, caught here on POSIX only
    StderrCapture err(dir.file("stderr.txt"));
#endif
    {
        QtSettingsStore store(QString::fromStdString(dir.file("Quarvel.ini")));
        QCOMPARE(store.readInt(kTip, profile::kTipStartUp, 0), 0); // its values are not taken
        store.writeInt(kTip, profile::kTipStartUp, 1);
        QVERIFY(!store.writtenToFile());
        QCOMPARE(store.readInt(kTip, profile::kTipStartUp, 0), 1);
    }
#ifndef Q_OS_WIN
    const std::string warned = err.take();
    QVERIFY2(warned.find("is larger than 1 MB") != std::string::npos, warned.c_str());
#endif
    QCOMPARE(dir.read("Quarvel.ini").size(), big.size());
}

void ShellWindowsTest::settingsLockThatIsNoRegularFile_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("FIFO") << true;
    QTest::newRow("folder") << false;
}

// Whatever stands at the lock's name, the write neither waits for it nor
// changes it.
void ShellWindowsTest::settingsLockThatIsNoRegularFile()
{
    QFETCH(bool, fifo);
    test::TempDir dir;
    const std::string lock = dir.file("Quarvel.ini.lock");
#ifdef Q_OS_WIN
    if (fifo)
        QSKIP("Windows has no FIFO to put at the lock's name");
    QVERIFY(std::filesystem::create_directory(quarvel::fileSystemPath(lock)));
#else
    QCOMPARE(fifo ? ::mkfifo(lock.c_str(), 0600) : ::mkdir(lock.c_str(), 0700), 0);
    const Alarm alarm(20); // a store that waits on the lock ends the run here
#endif
    {
        QtSettingsStore store(QString::fromStdString(dir.file("Quarvel.ini")));
        store.writeInt(kTip, profile::kTipStartUp, 1);
        // The write has to reach the file even though no lock file can be made under that name.
        QVERIFY(store.writtenToFile());
    }
    QCOMPARE(QtSettingsStore(QString::fromStdString(dir.file("Quarvel.ini"))).readInt(kTip, profile::kTipStartUp, 0),
             1);
    // symlink_status does not follow links, so the entry itself is examined: it must still be
    // there and of the same kind.
    const auto status = std::filesystem::symlink_status(quarvel::fileSystemPath(lock));
    QVERIFY(fifo ? std::filesystem::is_fifo(status) : std::filesystem::is_directory(status));
}

void ShellWindowsTest::areaEditorHelpMenuOpensTipAndAbout()
{
    quarvel::test::EditorWindow w({"Utilities", "Games"});
    QAction* tipItem = w.menuAction("tipOfTheDayAction");
    QVERIFY(tipItem != nullptr && tipItem->isEnabled());
    QCOMPARE(tipItem->text(), QString("T&ip of the Day..."));
    QString opened;
    // Registered before the keys are sent, since the dialog can be reached only while its own loop
    // runs. The step notes the text and closes the dialog with Esc.
    whenModalOpens([&](QWidget* window) {
        auto* tip = qobject_cast<CDailyTipDlg*>(window);
        QVERIFY(tip != nullptr);
        QCOMPARE(tip->parentWidget(), &w.dlg());
        opened = tip->tipText();
        QTest::keyClick(tip, Qt::Key_Escape);
    });
    // Alt+H opens the Help menu, I its "T&ip of the Day...".
    QTest::keyClick(&w.dlg(), Qt::Key_H, Qt::AltModifier);
    // The menu may open a little later than the key, and the second key has to go to the open
    // popup, not to the window.
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_I);
    QTRY_COMPARE(opened, QString("Tips file does not exist in the prescribed directory"));
    QVERIFY(w.settings().writes.empty()); // Esc, and no tips file: nothing to store

    bool aboutOpened = false;
    whenModalOpens([&](QWidget* window) {
        aboutOpened = qobject_cast<CAboutBox*>(window) != nullptr;
        // Whatever window came up is closed, so a wrong one fails the check below instead of
        // blocking the test.
        QTest::keyClick(window, Qt::Key_Return);
    });
    w.menuAction("aboutAction")->trigger();
    // trigger() comes back only after the box has closed, so the flag can be checked without
    // waiting.
    QVERIFY(aboutOpened);
    QVERIFY(w.dlg().isVisible());
}

QTEST_MAIN(ShellWindowsTest)
#include "shell_windows_test.moc"
