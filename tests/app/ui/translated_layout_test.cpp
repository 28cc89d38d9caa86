// Every window and dialog laid out in a longer language: the generated
// pseudo-translation (each text about 40 % longer, its letters accented),
// then German and Russian. A label, button, box, tab or menu title whose
// text does not fit where the layout puts it fails, and so does a text the
// pseudo-translation did not reach: one that never went through translation.
#include "editor/ui/CRestoreVersionDlg.h"
#include "editor_fixture.h"
#include "every_dialog.h"
#include "res/Translation.h"
#include "screenshots.h"
#include "widgets/Translations.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <optional>

using namespace quarvel;
using namespace quarvel::test;

namespace {

QString shown(QString text)
{
    return text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// What a text the pseudo-translation made looks like: its closing bracket.
bool pseudoTranslatedText(const QString& text)
{
    return text.contains(QChar(0x27E7));
}

class Survey {
public:
    explicit Survey(bool pseudo) : m_pseudo(pseudo) {}

    void add(const QString& name, QWidget& window)
    {
        window.show();
        if (window.layout())
            window.layout()->activate();
        QCoreApplication::processEvents();
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (w->window() == &window && w->isVisibleTo(&window))
                check(name, *w);
        }
        saveScreenshot(window, QStringLiteral("translated-") + m_language + QLatin1Char('-') + name);
    }
    // A title the window shows in its frame, which no child holds.
    void title(const QString& name, const QWidget& window) { translated(name, window.windowTitle()); }
    // A text the checks below do not take for one (a note in prose).
    void text(const QString& name, const QString& text) { translated(name, text); }
    void setLanguage(const QString& language) { m_language = language; }
    const QStringList& faults() const { return m_faults; }

private:
    void fault(const QString& window, const QString& text, const QString& why)
    {
        m_faults << m_language + QLatin1String(": ") + window + QLatin1String(": \"") + shown(text) +
                        QLatin1String("\" ") + why;
    }
    void translated(const QString& window, const QString& text)
    {
        if (m_pseudo && !shown(text).trimmed().isEmpty() && !pseudoTranslatedText(text))
            fault(window, text, QStringLiteral("is not translated"));
    }
    void check(const QString& window, QWidget& w)
    {
        if (auto* label = qobject_cast<QLabel*>(&w)) {
            if (label->text().isEmpty())
                return;
            const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                : label->sizeHint().width() <= label->width() &&
                                                      label->sizeHint().height() <= label->height();
            if (!fits)
                fault(window, label->text(), QStringLiteral("does not fit its label"));
            // Names, numbers and paths are the board's, not texts to translate.
            // A Windows path has its colon too (the status bar's C:\BBS).
            const bool path = QDir::isAbsolutePath(QDir::fromNativeSeparators(label->text()));
            if (label->buddy() || (label->text().contains(QLatin1Char(':')) && !path))
                translated(window, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
            if (button->text().isEmpty())
                return;
            if (button->sizeHint().width() > button->width() || button->sizeHint().height() > button->height())
                fault(window, button->text(), QStringLiteral("does not fit its button"));
            translated(window, button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(&w)) {
            if (group->title().isEmpty())
                return;
            if (group->minimumSizeHint().width() > group->width())
                fault(window, group->title(), QStringLiteral("does not fit its box"));
            translated(window, group->title());
        } else if (auto* combo = qobject_cast<QComboBox*>(&w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const int room = combo->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                                 .width();
            for (int i = 0; i < combo->count(); ++i) {
                if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) > room)
                    fault(window, combo->itemText(i), QStringLiteral("does not fit its box"));
            }
        } else if (auto* tabs = qobject_cast<QTabBar*>(&w)) {
            if (tabs->sizeHint().width() > tabs->width())
                fault(window, tabs->tabText(tabs->count() - 1), QStringLiteral("does not fit the row of tabs"));
            for (int i = 0; i < tabs->count(); ++i)
                translated(window, tabs->tabText(i));
        } else if (auto* tools = qobject_cast<QToolBar*>(&w)) {
            // A tool bar too narrow hides its last buttons behind an extension.
            for (QAction* action : tools->actions()) {
                QWidget* tool = tools->widgetForAction(action);
                if (tool && !tool->isVisibleTo(tools))
                    fault(window, action->toolTip(), QStringLiteral("is hidden: the tool bar is too narrow"));
            }
        } else if (auto* header = qobject_cast<QHeaderView*>(&w)) {
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                const QString text = header->model()->headerData(section, header->orientation()).toString();
                if (header->isSectionHidden(section) || text.isEmpty())
                    continue;
                if (header->fontMetrics().horizontalAdvance(text) + margin > header->sectionSize(section))
                    fault(window, text, QStringLiteral("does not fit its column"));
                translated(window, text);
            }
        } else if (auto* bar = qobject_cast<QMenuBar*>(&w)) {
            for (QAction* menu : bar->actions()) {
                if (!bar->rect().contains(bar->actionGeometry(menu)) || bar->actionGeometry(menu).isEmpty())
                    fault(window, menu->text(), QStringLiteral("does not fit the menu bar"));
                translated(window, menu->text());
                if (menu->menu())
                    menuItems(window, *menu->menu());
            }
        }
    }
    // The commands of a menu and its submenus, which show once it opens.
    void menuItems(const QString& window, const QMenu& menu)
    {
        for (QAction* item : menu.actions()) {
            if (item->isSeparator())
                continue;
            translated(window, item->text());
            if (item->menu())
                menuItems(window, *item->menu());
        }
    }

    bool m_pseudo;
    QString m_language;
    QStringList m_faults;
};

// Lays out every window and dialog of the program in the language installed.
void surveyWindows(Survey& survey)
{
    EditorWindow w({"Alpha", "Bravo"});
    survey.add(QStringLiteral("File Areas"), w.dlg());

    // The folder chooser of Add Areas from Folders is Qt's own: only its title
    // is ours. The list of versions has a note beside its labels.
    QVERIFY(visitMenuDialogs(
        w,
        [&survey](const QString& name, auto& dialog) {
            survey.title(name, dialog);
            if (auto* note = dialog.template findChild<QLabel*>(QStringLiteral("versionsNote")))
                survey.text(name, note->text());
            survey.add(name, dialog);
        },
        [&survey](const QString& name, QFileDialog& dialog) { survey.title(name, dialog); }));

    visitEveryDialog(w, [&survey](const QString& name, auto& dialog) { survey.add(name, dialog); });
}

// A language's translations that note each text of the program they do not
// hold: one that went through translation but was never marked for it, so
// that the translations never got it. Qt's own texts (QFileDialog, the
// standard buttons) are its translations' to give.
class NotingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        const bool qtOwn = context[0] == 'Q' && QChar::isUpper(static_cast<unsigned char>(context[1]));
        if (text.isEmpty() && sourceText != nullptr && *sourceText != '\0' && !qtOwn)
            m_missing.insert(QString::fromUtf8(sourceText));
        return text;
    }
    QStringList missing() const { return {m_missing.begin(), m_missing.end()}; }

private:
    mutable QSet<QString> m_missing;
};

// The translators of one language, installed while it lives.
class Language {
public:
    explicit Language(QTranslator* translator) : m_translator(translator)
    {
        QCoreApplication::installTranslator(m_translator.get());
        texts::setTranslator([](const char* context, const char* source, int count) {
            return QCoreApplication::translate(context, source, nullptr, count).toStdString();
        });
    }
    ~Language()
    {
        QCoreApplication::removeTranslator(m_translator.get());
        texts::setTranslator(nullptr);
    }

private:
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace

class TranslatedLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void pseudoTranslationFitsEveryWindow();
    void translationsFitEveryWindow_data();
    void translationsFitEveryWindow();
};

void TranslatedLayoutTest::pseudoTranslationFitsEveryWindow()
{
    Language pseudo(new ui::PseudoTranslator);
    Survey survey(true);
    survey.setLanguage(QStringLiteral("pseudo"));
    surveyWindows(survey);
    QVERIFY2(survey.faults().isEmpty(), qPrintable(survey.faults().join(QLatin1String("\n"))));
}

void TranslatedLayoutTest::translationsFitEveryWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("Russian") << QStringLiteral("ru");
}

void TranslatedLayoutTest::translationsFitEveryWindow()
{
    QFETCH(QString, language);
    auto* translator = new NotingTranslator;
    QVERIFY2(translator->load(QStringLiteral("quarvel_") + language, QStringLiteral(QUARVEL_TRANSLATIONS_DIR)),
             QUARVEL_TRANSLATIONS_DIR);
    Language installed(translator);
    Survey survey(false);
    survey.setLanguage(language);
    surveyWindows(survey);
    QVERIFY2(survey.faults().isEmpty(), qPrintable(survey.faults().join(QLatin1String("\n"))));
    QVERIFY2(translator->missing().isEmpty(),
             qPrintable(QStringLiteral("not translated: ") + translator->missing().join(QLatin1String(" | "))));
}

QTEST_MAIN(TranslatedLayoutTest)
#include "translated_layout_test.moc"
