// The Alt+letter keys of every window, each page of the sheet and each menu:
// which controls a letter reaches, listed window by window. A letter that two
// controls of one window reach at once fails, since the platform would then
// only move the focus between them; a letter a window shares on purpose is
// reached through one shortcut of the window's own, and every letter a
// control shows underlined must still reach something.
#include "editor_fixture.h"
#include "every_dialog.h"
#include "res/Translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <map>

using namespace quarvel;
using namespace quarvel::test;

namespace {

QString shown(const QString& text)
{
    return QString(text).remove(QLatin1Char('\t') + text.section(QLatin1Char('\t'), 1)).trimmed();
}

// What one window offers: each key with what the platform hands it to, and
// each underlined letter with the controls that show it.
struct Letters {
    std::map<QString, QStringList> keys;
    std::map<QString, QStringList> underlined;

    void reach(const QKeySequence& key, const QString& what)
    {
        if (!key.isEmpty())
            keys[key.toString()] << what;
    }
    void show(const QString& text, const QString& what)
    {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            underlined[key.toString()] << what;
    }
};

// The keys of the window as the platform matches them: those of its visible
// widgets (a page the sheet does not show has none), enabled or not.
Letters lettersOf(QWidget& window)
{
    Letters letters;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window || !w->isVisibleTo(&window))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            letters.reach(button->shortcut(), shown(button->text()));
            letters.show(button->text(), shown(button->text()));
        } else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) {
            letters.reach(QKeySequence::mnemonic(label->text()), shown(label->text()));
            letters.show(label->text(), shown(label->text()));
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            letters.reach(QKeySequence::mnemonic(group->title()), shown(group->title()));
            letters.show(group->title(), shown(group->title()));
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                letters.reach(QKeySequence::mnemonic(tabs->tabText(i)), shown(tabs->tabText(i)));
                letters.show(tabs->tabText(i), shown(tabs->tabText(i)));
            }
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* menu : bar->actions()) {
                const QString what = shown(menu->text()) + QLatin1String(" menu");
                letters.reach(QKeySequence::mnemonic(menu->text()), what);
                letters.show(menu->text(), what);
            }
        }
    }
    for (QShortcut* shortcut : window.findChildren<QShortcut*>()) {
        auto* owner = qobject_cast<QWidget*>(shortcut->parent());
        if (owner && owner->window() == &window)
            letters.reach(shortcut->key(), shortcut->objectName());
    }
    return letters;
}

// A menu's own letters: its items, a submenu by its title.
Letters lettersOf(QMenu& menu)
{
    Letters letters;
    for (QAction* item : menu.actions()) {
        if (item->isSeparator())
            continue;
        letters.reach(QKeySequence::mnemonic(item->text()), shown(item->text()));
        letters.show(item->text(), shown(item->text()));
    }
    return letters;
}

class Survey {
public:
    template <class W> void add(const QString& name, W& window) { check(name, lettersOf(window)); }
    void addMenus(const QString& owner, const QList<QMenu*>& menus)
    {
        for (QMenu* menu : menus) {
            if (menu->objectName().isEmpty())
                continue; // the bar's own popup of the titles that do not fit
            add(owner + QLatin1String(" / ") + (menu->title().isEmpty() ? menu->objectName() : shown(menu->title())),
                *menu);
        }
    }
    const QStringList& faults() const { return m_faults; }

private:
    void check(const QString& name, const Letters& letters)
    {
        QStringList line;
        for (const auto& [key, reached] : letters.keys) {
            QString entry = key + QLatin1String(": ") + reached.join(QLatin1String(", "));
            const auto showing = letters.underlined.find(key);
            if (showing != letters.underlined.end() && showing->second != reached)
                entry += QLatin1String(" (for ") + showing->second.join(QLatin1String(", ")) + QLatin1Char(')');
            line << entry;
            if (reached.size() > 1)
                m_faults << name + QLatin1String(": ") + key + QLatin1String(" reaches ") +
                                reached.join(QLatin1String(" and "));
        }
        for (const auto& [key, showing] : letters.underlined) {
            if (letters.keys.count(key) == 0)
                m_faults << name + QLatin1String(": ") + key + QLatin1String(" is shown by ") +
                                showing.join(QLatin1String(", ")) + QLatin1String(" but reaches nothing");
        }
        qInfo().noquote() << name + QLatin1String(" -- ") + line.join(QLatin1String("; "));
    }

    QStringList m_faults;
};

} // namespace

class MnemonicsTest : public QObject {
    Q_OBJECT
private slots:
    void eachLetterOfAWindowReachesOneControl_data();
    void eachLetterOfAWindowReachesOneControl();
};

// In English and in each translation: a translator picks the letters anew.
void MnemonicsTest::eachLetterOfAWindowReachesOneControl_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("Russian") << QStringLiteral("ru");
}

void MnemonicsTest::eachLetterOfAWindowReachesOneControl()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral("quarvel_") + language, QStringLiteral(QUARVEL_TRANSLATIONS_DIR)));
        QCoreApplication::installTranslator(&translator);
        texts::setTranslator([](const char* context, const char* source, int count) {
            return QCoreApplication::translate(context, source, nullptr, count).toStdString();
        });
    }
    const auto restore = qScopeGuard([&translator] {
        QCoreApplication::removeTranslator(&translator);
        texts::setTranslator(nullptr);
    });
    Survey survey;
    EditorWindow w({"Alpha", "Bravo"});
    survey.add(QStringLiteral("File Areas"), w.dlg());
    QList<QMenu*> menus = child<QMenuBar>(w.dlg(), "menuBar")->findChildren<QMenu*>();
    menus << w.dlg().contextMenu() << w.dlg().sortPopup();
    survey.addMenus(QStringLiteral("File Areas"), menus);

    const auto add = [&survey](const QString& name, auto& dialog) { survey.add(name, dialog); };
    visitEveryDialog(w, add);
    QVERIFY(visitMenuDialogs(w, add, [](const QString&, QFileDialog&) {})); // Qt's own chooser

    QVERIFY2(survey.faults().isEmpty(), qPrintable(survey.faults().join(QLatin1String("\n"))));
}

QTEST_MAIN(MnemonicsTest)
#include "mnemonics_test.moc"
