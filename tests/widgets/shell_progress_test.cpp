// The two progress windows: when they show, keys that must not close them,
// the owner they disable (only while they show), the percentage they show and
// the pacing of their repaints. Most cases show the window at create (no
// delay); the delay has cases of its own.
#include "widgets/CAnimationLabel.h"
#include "widgets/CSortingDlg.h"
#include "widgets/CWorkingDlg.h"
#include "widgets/PacedProgressModel.h"
#include "widgets/ProgressWindow.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

#include "screenshots.h"

#include <memory>
#include <optional>

using namespace quarvel::ui;

namespace {

// Most windows here show at create, without the delay a short pass has.
constexpr qint64 kShownAtOnce = 0;
// The creator's reading of the text line's bytes, which the window shows as it
// is given: Latin-1 here, which agrees with the ANSI page 1252 on the bytes
// these cases set.
const ScreenText kLatin1 = [](std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
};

} // namespace

class ProgressWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shortPassShowsNoWindow_data();
    void shortPassShowsNoWindow();
    void windowShowsOnceThePassLasts_data();
    void windowShowsOnceThePassLasts();
    void ownerNeverDisabledWithoutWindow_data();
    void ownerNeverDisabledWithoutWindow();
    void enterAndEscDoNothing_data();
    void enterAndEscDoNothing();
    void ownerDisabledWhileWindowLives_data();
    void ownerDisabledWhileWindowLives();
    void ownerDisabledBeforeStaysDisabled();
    void percentageAfterEachStep_data();
    void percentageAfterEachStep();
    void emptyRangeKeepsInitialText();
    void textLineShowsTheCreatorsReading();
    void finalStateShownAtDestroyDespitePacing();
    void callsWithoutCreateAreHarmless();
    void textReadLateAgreesWithEveryStepRule();
    void screenshotsMidRun();

private:
    // The windows go by this clock, which moves only when a test says so: no
    // test waits for time to pass.
    ProgressClock clock()
    {
        return [this] { return m_nowNs; };
    }
    void passMs(qint64 ms) { m_nowNs += ms * 1000000; }
    void passUs(qint64 us) { m_nowNs += us * 1000; }
    // Lets the window's next step repaint: the windows drain at most every 15 ms.
    void waitForDrain() { passMs(20); }

    std::unique_ptr<QWidget> m_owner;
    qint64 m_nowNs = 0;
};

namespace {

// delay: none for the windows' own show delay.
std::unique_ptr<CProgressDlg> makeWindow(const QString& kind, QWidget* parent, const ProgressClock& clock,
                                         std::optional<qint64> delay = kShownAtOnce)
{
    const qint64 showDelay = delay.value_or(ProgressWindow::kShowDelayMs);
    if (kind == "working")
        return std::make_unique<CWorkingDlg>(parent, kLatin1, showDelay, clock);
    return std::make_unique<CSortingDlg>(parent, showDelay, clock);
}

QDialog* dialogOf(quarvel::ProgressSink& sink)
{
    return dynamic_cast<QDialog*>(&sink);
}

// Counts the times a widget is shown.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QObject* watched) { watched->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

// Notes whether a call queued before it has run: the event queue was drained.
class QueuedCall {
public:
    explicit QueuedCall(QObject* context)
    {
        QMetaObject::invokeMethod(
            context, [this] { ran = true; }, Qt::QueuedConnection);
    }
    bool ran = false;
};

void addKinds()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("working") << QString("working");
    QTest::newRow("sorting") << QString("sorting");
}

} // namespace

void ProgressWindowTest::init()
{
    m_owner = std::make_unique<QWidget>();
    m_owner->resize(300, 200);
    auto* button = new QPushButton("Owner", m_owner.get());
    button->move(10, 10);
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
}

void ProgressWindowTest::cleanup()
{
    m_owner.reset();
}

void ProgressWindowTest::shortPassShowsNoWindow_data()
{
    addKinds();
}

void ProgressWindowTest::shortPassShowsNoWindow()
{
    QFETCH(QString, kind);
    auto sink = makeWindow(kind, m_owner.get(), clock(), std::nullopt);
    QCOMPARE(sink->showDelayMs(), ProgressWindow::kShowDelayMs);
    ShowCounter counter(dialogOf(*sink));
    QueuedCall queued(m_owner.get());
    sink->create();
    QVERIFY(m_owner->isEnabled());
    sink->setRange(0, 1000);
    sink->setStep(1);
    for (int i = 0; i < 1000; ++i) { // 100 ms in all
        passUs(100);
        sink->stepIt();
        QVERIFY(m_owner->isEnabled());
    }
    sink->destroy();
    QVERIFY(m_owner->isEnabled());
    QCOMPARE(counter.shows, 0);
    QVERIFY(!dialogOf(*sink)->isVisible());
    // Nothing was handled while the owner, enabled, could take a command.
    QVERIFY(!queued.ran);
}

void ProgressWindowTest::windowShowsOnceThePassLasts_data()
{
    addKinds();
}

void ProgressWindowTest::windowShowsOnceThePassLasts()
{
    QFETCH(QString, kind);
    constexpr int kDelay = 60;
    auto sink = makeWindow(kind, m_owner.get(), clock(), kDelay);
    QDialog* dialog = dialogOf(*sink);
    QueuedCall queued(m_owner.get());
    sink->create();
    sink->setRange(0, 100);
    sink->setStep(1);
    // Before the delay the owner keeps its input, so no event is handled.
    for (qint64 passed = 0; passed < kDelay / 2; passed += 2) {
        sink->stepIt();
        passMs(2);
    }
    QVERIFY(!dialog->isVisible());
    QVERIFY(m_owner->isEnabled());
    QVERIFY(!queued.ran);
    passMs(kDelay);
    sink->stepIt(); // the first step past the delay shows it and disables the owner
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isEnabled());
    QVERIFY(!m_owner->isEnabled());
    QVERIFY(queued.ran); // drained with the owner disabled
    sink->destroy();
    QVERIFY(!dialog->isVisible());
    QVERIFY(m_owner->isEnabled());
}

void ProgressWindowTest::ownerNeverDisabledWithoutWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("delay");
    QTest::addColumn<int>("slowItem");
    QTest::addColumn<int>("shownAfterItem"); // -1: at create
    // Five items of 2 ms each but one, a large listing read in 5 s.
    for (const char* kind : {"working", "sorting"}) {
        QTest::addRow("%s, slow last item", kind) << QString(kind) << ProgressWindow::kShowDelayMs << 4 << 4;
        QTest::addRow("%s, slow first item", kind) << QString(kind) << ProgressWindow::kShowDelayMs << 0 << 0;
        QTest::addRow("%s, shown at open, slow last item", kind)
            << QString(kind) << ProgressWindow::kShownAtOpen << 4 << -1;
        QTest::addRow("%s, shown at open, slow first item", kind)
            << QString(kind) << ProgressWindow::kShownAtOpen << 0 << -1;
    }
}

void ProgressWindowTest::ownerNeverDisabledWithoutWindow()
{
    QFETCH(QString, kind);
    QFETCH(qint64, delay);
    QFETCH(int, slowItem);
    QFETCH(int, shownAfterItem);
    constexpr int kItems = 5;
    auto sink = makeWindow(kind, m_owner.get(), clock(), delay);
    QDialog* dialog = dialogOf(*sink);
    const auto ownerDisabledOnlyWithWindow = [&] { return m_owner->isEnabled() || dialog->isVisible(); };
    sink->create();
    QVERIFY(ownerDisabledOnlyWithWindow());
    QCOMPARE(dialog->isVisible(), shownAfterItem == -1);
    sink->setRange(0, kItems);
    sink->setStep(1);
    for (int item = 0; item < kItems; ++item) {
        sink->setText("Area " + std::to_string(item));
        // The item's work runs in the state it finds: no call reaches the
        // window until the work is done.
        QVERIFY(ownerDisabledOnlyWithWindow());
        passMs(item == slowItem ? 5000 : 2);
        sink->stepIt();
        QVERIFY(ownerDisabledOnlyWithWindow());
        QCOMPARE(dialog->isVisible(), item >= shownAfterItem);
        QCOMPARE(m_owner->isEnabled(), !dialog->isVisible());
    }
    sink->destroy();
    QVERIFY(!dialog->isVisible());
    QVERIFY(m_owner->isEnabled());
}

void ProgressWindowTest::enterAndEscDoNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("key");
    for (const char* kind : {"working", "sorting"}) {
        QTest::addRow("%s Enter", kind) << QString(kind) << int(Qt::Key_Return);
        QTest::addRow("%s keypad Enter", kind) << QString(kind) << int(Qt::Key_Enter);
        QTest::addRow("%s Esc", kind) << QString(kind) << int(Qt::Key_Escape);
    }
}

void ProgressWindowTest::enterAndEscDoNothing()
{
    QFETCH(QString, kind);
    QFETCH(int, key);
    auto sink = makeWindow(kind, m_owner.get(), clock());
    QDialog* dialog = dialogOf(*sink);
    QVERIFY(sink->create());
    sink->setRange(0, 4);
    sink->setStep(1);
    dialog->activateWindow();
    QTest::keyClick(dialog, Qt::Key(key));
    sink->stepIt();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->result(), 0);
    QVERIFY(!m_owner->isEnabled());
    sink->destroy();
    QVERIFY(!dialog->isVisible());
}

void ProgressWindowTest::ownerDisabledWhileWindowLives_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("destroyByCall");
    QTest::newRow("working, destroy") << QString("working") << true;
    QTest::newRow("working, deleted") << QString("working") << false;
    QTest::newRow("sorting, destroy") << QString("sorting") << true;
    QTest::newRow("sorting, deleted") << QString("sorting") << false;
}

void ProgressWindowTest::ownerDisabledWhileWindowLives()
{
    QFETCH(QString, kind);
    QFETCH(bool, destroyByCall);
    // The parent is a child control: its window is the owner.
    auto* child = m_owner->findChild<QPushButton*>();
    auto sink = makeWindow(kind, child, clock());
    QVERIFY(m_owner->isEnabled());
    sink->create();
    QVERIFY(!m_owner->isEnabled());
    QVERIFY(dialogOf(*sink)->isEnabled()); // its own window, not grayed with the owner
    QVERIFY(dialogOf(*sink)->isVisible());
    sink->setRange(0, 3);
    sink->setStep(1);
    for (int i = 0; i < 3; ++i) {
        sink->stepIt();
        QVERIFY(!m_owner->isEnabled());
    }
    if (destroyByCall) {
        sink->destroy();
        QVERIFY(m_owner->isEnabled());
    }
    sink.reset();
    QVERIFY(m_owner->isEnabled());
}

void ProgressWindowTest::ownerDisabledBeforeStaysDisabled()
{
    for (const char* kind : {"working", "sorting"}) {
        m_owner->setEnabled(false);
        auto sink = makeWindow(kind, m_owner.get(), clock());
        sink->create();
        sink->destroy();
        QVERIFY2(!m_owner->isEnabled(), kind);
        sink.reset();
        QVERIFY2(!m_owner->isEnabled(), kind);
        m_owner->setEnabled(true);
    }
}

void ProgressWindowTest::percentageAfterEachStep_data()
{
    QTest::addColumn<int>("high");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("0..4") << 4 << QStringList{"25%", "50%", "75%", "100%"};
    QTest::newRow("0..3") << 3 << QStringList{"33%", "66%", "100%"};
}

void ProgressWindowTest::percentageAfterEachStep()
{
    QFETCH(int, high);
    QFETCH(QStringList, texts);
    CWorkingDlg dlg(m_owner.get(), kLatin1, kShownAtOnce, clock());
    dlg.create();
    auto* percent = dlg.findChild<QLabel*>("percentLabel");
    auto* bar = dlg.findChild<QProgressBar*>("progressBar");
    QVERIFY(percent && bar);
    QCOMPARE(percent->text(), QString(" 0 %"));
    dlg.setRange(0, high);
    QCOMPARE(dlg.setStep(1), 10);
    for (int i = 0; i < high; ++i) {
        waitForDrain();
        QCOMPARE(dlg.stepIt(), i);
        QCOMPARE(percent->text(), texts[i]);
        QCOMPARE(bar->value(), i + 1);
    }
    dlg.destroy();
}

void ProgressWindowTest::emptyRangeKeepsInitialText()
{
    CWorkingDlg dlg(m_owner.get(), kLatin1, kShownAtOnce, clock());
    dlg.create();
    dlg.setRange(0, 0);
    dlg.setStep(1);
    dlg.destroy();
    QCOMPARE(dlg.findChild<QLabel*>("percentLabel")->text(), QString(" 0 %"));
}

void ProgressWindowTest::textLineShowsTheCreatorsReading()
{
    CWorkingDlg dlg(m_owner.get(), kLatin1, kShownAtOnce, clock());
    dlg.create();
    dlg.setRange(0, 2);
    dlg.setStep(1);
    dlg.setText("Caf\xe9 files"); // e acute in 1252 and in Latin-1
    waitForDrain();
    dlg.stepIt();
    QCOMPARE(dlg.findChild<QLabel*>("textLabel")->text(), QString::fromUtf8("Caf\u00e9 files"));
    dlg.destroy();
}

void ProgressWindowTest::finalStateShownAtDestroyDespitePacing()
{
    // 10,000 quick steps repaint only when due; destroy still shows the end.
    CWorkingDlg dlg(m_owner.get(), kLatin1, kShownAtOnce, clock());
    dlg.create();
    dlg.setRange(0, 10000);
    dlg.setStep(1);
    for (int i = 0; i < 10000; ++i) {
        dlg.setText("Area " + std::to_string(i));
        dlg.stepIt();
    }
    dlg.destroy();
    QCOMPARE(dlg.findChild<QLabel*>("percentLabel")->text(), QString("100%"));
    QCOMPARE(dlg.findChild<QLabel*>("textLabel")->text(), QString("Area 9999"));
    QCOMPARE(dlg.findChild<QProgressBar*>("progressBar")->value(), 10000);
}

void ProgressWindowTest::callsWithoutCreateAreHarmless()
{
    CSortingDlg dlg(m_owner.get(), kShownAtOnce, clock());
    dlg.setRange(0, 5);
    QCOMPARE(dlg.stepIt(), 0);
    dlg.setText("ignored");
    dlg.destroy();
    QVERIFY(m_owner->isEnabled());
    QVERIFY(!dlg.isVisible());
}

void ProgressWindowTest::textReadLateAgreesWithEveryStepRule()
{
    // The text is worked out only when read; a range or step changed between
    // readings still gives the text the steps before it made.
    struct Call {
        char kind; // r = setRange, s = setStep, i = stepIt
        int a;
        int b;
    };
    const std::vector<std::vector<Call>> runs = {
        {{'r', 0, 7}, {'s', 2, 0}, {'i', 0, 0}, {'i', 0, 0}},
        {{'r', 0, 4}, {'s', 1, 0}, {'i', 0, 0}, {'r', 0, 0}},
        {{'r', 0, 4}, {'s', 1, 0}, {'i', 0, 0}, {'r', 5, 5}, {'i', 0, 0}},
        {{'r', 0, 3}, {'s', 1, 0}, {'i', 0, 0}, {'i', 0, 0}, {'i', 0, 0}, {'i', 0, 0}, {'s', 5, 0}},
        {{'r', 10, 20}, {'s', 15, 0}, {'i', 0, 0}, {'i', 0, 0}},
    };
    for (const std::vector<Call>& run : runs) {
        quarvel::ProgressModel everyStep;
        PacedProgressModel paced;
        for (const Call& call : run) {
            if (call.kind == 'r') {
                everyStep.setRange(call.a, call.b);
                paced.setRange(call.a, call.b);
            } else if (call.kind == 's') {
                QCOMPARE(paced.setStep(call.a), everyStep.setStep(call.a));
            } else {
                QCOMPARE(paced.stepIt(), everyStep.stepIt());
            }
        }
        QCOMPARE(paced.text(), everyStep.text());
        QCOMPARE(paced.bar().position(), everyStep.bar().position());
    }
}

void ProgressWindowTest::screenshotsMidRun()
{
    CWorkingDlg working(m_owner.get(), kLatin1, kShownAtOnce, clock());
    working.create();
    working.setRange(0, 8);
    working.setStep(1);
    working.setText("Utilities for the modem and the terminal");
    for (int i = 0; i < 3; ++i) {
        waitForDrain();
        working.stepIt();
    }
    QTRY_VERIFY(working.findChild<CAnimationLabel*>()->frame() >= 3); // the clip moves on a few frames
    QVERIFY(quarvel::test::saveScreenshot(working, "working_dialog"));
    working.destroy();

    CSortingDlg sorting(m_owner.get(), kShownAtOnce, clock());
    sorting.create();
    sorting.setRange(0, 9);
    for (int i = 0; i < 6; ++i) {
        waitForDrain();
        sorting.stepIt();
    }
    QTRY_VERIFY(sorting.findChild<CAnimationLabel*>()->frame() >= 3);
    QVERIFY(quarvel::test::saveScreenshot(sorting, "sorting_dialog"));
    QCOMPARE(sorting.findChild<QProgressBar*>("progressBar")->value(), 6);
    QVERIFY(sorting.findChild<QWidget*>("animation") != nullptr);
    sorting.destroy();
}

QTEST_MAIN(ProgressWindowTest)
#include "shell_progress_test.moc"
