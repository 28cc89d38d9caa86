// What a screen reader reads on every window: each control the user can
// reach or press must have a name, and a button that shows only a picture a
// description too. The names are read the way the platform's bridge reads
// them, through QAccessible; each window's controls are listed with their
// names, so a run shows what a screen reader says.
#include "editor_fixture.h"
#include "every_dialog.h"
#include "widgets/CSortingDlg.h"
#include "widgets/CWorkingDlg.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <map>

using namespace quarvel;
using namespace quarvel::test;

namespace {

QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
        return QStringLiteral("button");
    case QAccessible::CheckBox:
        return QStringLiteral("check box");
    case QAccessible::RadioButton:
        return QStringLiteral("radio button");
    case QAccessible::ComboBox:
        return QStringLiteral("combo box");
    case QAccessible::EditableText:
        return QStringLiteral("text");
    case QAccessible::SpinBox:
        return QStringLiteral("spin box");
    case QAccessible::List:
        return QStringLiteral("list");
    case QAccessible::PageTabList:
        return QStringLiteral("tabs");
    case QAccessible::ProgressBar:
        return QStringLiteral("progress bar");
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return QStringLiteral("menu button");
    default:
        return QStringLiteral("role %1").arg(int(role));
    }
}

// A widget the user reaches with the keyboard or presses with the mouse, or
// one that tells the state of the work (a progress bar). The parts that make
// up a spin box or a combo box are read as that control.
bool isControl(const QWidget& w)
{
    const QWidget* parent = w.parentWidget();
    if (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent))
        return false;
    if (qobject_cast<const QScrollBar*>(&w))
        return false; // the scroll area's own, named by the platform
    if (qobject_cast<const QProgressBar*>(&w) || qobject_cast<const QAbstractButton*>(&w))
        return true;
    if (w.focusPolicy() == Qt::NoFocus)
        return false;
    if (w.focusProxy() != nullptr)
        return false; // reached as its proxy
    return !w.isWindow();
}

// The name a screen reader says for the control. A combo box's own name is
// its current text on Linux, whatever name is set on it: there the bridge
// reads the label through the control's "labelled by" relation.
QString nameOf(QWidget& w, QAccessibleInterface& face)
{
    if (qobject_cast<QComboBox*>(&w)) {
        for (const auto& [label, relation] : face.relations(QAccessible::Label)) {
            Q_UNUSED(relation);
            if (!label->text(QAccessible::Name).isEmpty())
                return label->text(QAccessible::Name);
        }
        return {};
    }
    return face.text(QAccessible::Name);
}

QString groupOf(const QWidget& w)
{
    for (const QWidget* up = w.parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* group = qobject_cast<const QGroupBox*>(up))
            return group->title();
    }
    return {};
}

class Survey {
public:
    // Every control of the window as it now shows.
    void add(const QString& window, QWidget& root)
    {
        QStringList line;
        for (QWidget* w : root.findChildren<QWidget*>()) {
            if (w->window() != &root || !w->isVisibleTo(&root) || !isControl(*w))
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
            if (face == nullptr) {
                m_faults << window + QLatin1String(": ") + w->objectName() + QLatin1String(" is not accessible");
                continue;
            }
            const QString name = nameOf(*w, *face);
            const QString description = face->text(QAccessible::Description);
            QString entry = roleName(face->role()) + QLatin1String(" \"") + name + QLatin1Char('"');
            if (!description.isEmpty())
                entry += QLatin1String(" (") + description + QLatin1Char(')');
            line << entry;
            const QString what =
                window + QLatin1String(": ") + w->metaObject()->className() + QLatin1Char(' ') + w->objectName();
            if (name.trimmed().isEmpty())
                m_faults << what + QLatin1String(" has no name");
            // A picture alone says nothing of what the button does and which key runs it.
            auto* button = qobject_cast<QAbstractButton*>(w);
            if (button && button->text().isEmpty() && description.isEmpty())
                m_faults << what + QLatin1String(" shows a picture but has no description");
            if (auto* tabs = qobject_cast<QTabBar*>(w)) {
                for (int i = 0; i < tabs->count(); ++i) {
                    if (tabs->tabText(i).isEmpty())
                        m_faults << what + QLatin1String(": tab ") + QString::number(i) + QLatin1String(" has no name");
                }
            }
            // Two controls of one name cannot be told apart by ear, unless a
            // group box around them, read on the way in, tells which is which.
            if (!name.isEmpty() && !button &&
                !m_seen.emplace(window + QLatin1Char('\n') + groupOf(*w) + QLatin1Char('\n') + name, w).second)
                m_faults << what + QLatin1String(" has the name \"") + name + QLatin1String("\" of another control");
        }
        if (auto* bar = root.findChild<QMenuBar*>()) {
            for (QAction* menu : bar->actions()) {
                if (!menu->isSeparator() && menu->text().isEmpty())
                    m_faults << window + QLatin1String(": a menu of the bar has no name");
            }
        }
        qInfo().noquote() << window + QLatin1String(" -- ") + line.join(QLatin1String("; "));
    }
    const QStringList& faults() const { return m_faults; }

private:
    QStringList m_faults;
    std::map<QString, QWidget*> m_seen;
};

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlOfEveryWindowHasAName();
    void theListAndTheToolBarReadAsTheyShow();
};

void AccessibleNamesTest::everyControlOfEveryWindowHasAName()
{
    Survey survey;
    EditorWindow w({"Alpha", "Bravo"});
    survey.add(QStringLiteral("File Areas"), w.dlg());

    const auto add = [&survey](const QString& name, auto& dialog) { survey.add(name, dialog); };
    visitEveryDialog(w, add);
    QVERIFY(visitMenuDialogs(w, add, [](const QString&, QFileDialog&) {})); // Qt's own chooser

    ui::CWorkingDlg working(
        &w.dlg(), [](std::string_view bytes) { return QString::fromLatin1(bytes); }, 0);
    survey.add(QStringLiteral("Working"), working);
    ui::CSortingDlg sorting(&w.dlg(), 0);
    survey.add(QStringLiteral("Sorting"), sorting);

    for (const QString& fault : survey.faults())
        qWarning().noquote() << fault;
    QVERIFY2(survey.faults().isEmpty(), "controls without a name");
}

void AccessibleNamesTest::theListAndTheToolBarReadAsTheyShow()
{
    EditorWindow w({"Alpha", "Bravo"});
    w.dlg().show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.dlg()));
    // The list reads as the label above it says, without the colon.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&w.list());
    QVERIFY(list != nullptr);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("File Areas"));
    // A tool bar button reads as its command's menu item, key and all in the description.
    auto* remove = w.dlg().findChild<QToolButton*>(QStringLiteral("deleteToolButton"));
    QVERIFY(remove != nullptr);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(remove);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Delete Areas"));
    QCOMPARE(button->text(QAccessible::Description), QStringLiteral("Delete Areas (Del)"));
    // A push button of few words is described by its command's menu item.
    QAccessibleInterface* swap = QAccessible::queryAccessibleInterface(w.button("swapButton"));
    QCOMPARE(swap->text(QAccessible::Name), QStringLiteral("Swap"));
    QCOMPARE(swap->text(QAccessible::Description), QStringLiteral("Swap Two Areas"));
    // The buttons still show pictures only.
    QCOMPARE(remove->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // The tool bar is the list's, and the button it shows in a narrow window,
    // hidden but still read over the bridge, has a name too.
    QToolBar* bar = w.dlg().findChild<QToolBar*>(QStringLiteral("toolBar"));
    QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name), QStringLiteral("File Areas"));
    auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(more != nullptr);
    QVERIFY(!QAccessible::queryAccessibleInterface(more)->text(QAccessible::Name).isEmpty());
}

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
