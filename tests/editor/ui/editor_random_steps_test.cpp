// The File Areas window under long seeded random sequences of clicks, keys,
// buttons, menu items, tool bar and context-menu items, Undo and Redo, Find
// and Select by. After each step the window's posted work runs, as it does
// before the next input reaches the window, and then what the view itself
// holds is compared with the AreaList, with nothing brought level first: the
// rows, the selection model's selection and current row, the status bar's
// counts, and the enabled state of every button, menu item and tool bar
// button against the command table's rules.
//
// QUARVEL_RANDOM_SEED chooses the first seed (one sequence a seed, the next
// sequences take the following seeds) and QUARVEL_RANDOM_STEPS the number of
// steps in all. A failure names the seed and the step, with the steps before it.
#include "editor_fixture.h"

#include "editor/ui/CAreaStatusBar.h"
#include "editor/ui/CFindDlg.h"
#include "res/StatusTexts.h"
#include "res/Strings.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>

using namespace quarvel;
using namespace quarvel::test;

namespace {

constexpr int kStepsPerSequence = 300;
constexpr int kDefaultSteps = 6000;

int envNumber(const char* name, int fallback)
{
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok ? n : fallback;
}

// The commands a sequence runs from the menu, the tool bar and the context
// menu: those whose dialogs are the controller's ports or none. Edit Current,
// the Global Area Editor, Export, Import, Exit and the Help items open real
// windows of their own, and change no row or selection. Add Areas from
// Folders and Restore Previous Version open a folder chooser and the list of
// versions, real windows too; their rows are tested on their own
// (AddAreasFromFolders, ScriptRestoreVersion, the window's file dialog test).
bool sequenceRuns(EditorCommand c)
{
    switch (c) {
    case EditorCommand::AddFolderAreas:
    case EditorCommand::RestoreVersion:
    case EditorCommand::EditCurrent:
    case EditorCommand::Global:
    case EditorCommand::Export:
    case EditorCommand::Import:
    case EditorCommand::Exit:
    case EditorCommand::About:
    case EditorCommand::TipOfTheDay:
    case EditorCommand::Stardate:
    case EditorCommand::SortPopup:
        return false;
    default:
        return true;
    }
}

// Whether the selection-state rule runs after a step, and with what.
enum class Rule {
    Stays, // the states stay as they were
    Runs,  // the states are those of the rows selected after the step
    Put,   // Undo and Redo put back the states of a step (the history's)
};

class Sequence {
public:
    explicit Sequence(unsigned seed) : m_seed(seed), m_random(seed), m_window(names(), "", &m_select)
    {
        writeRecords();
        writeGroupFile(m_window.dir(), {"Sysop", "Games", "Files"});
        m_window.controller().reload();
        settle();
        m_ruleCount = m_window.controller().list().selectedCount();
        m_shownSteps.push_back("open");
        // A window the sequence does not answer would wait for a user.
        QObject::connect(&m_watchdog, &QTimer::timeout, &m_watchdog, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            m_unexpected = modal->objectName().toStdString() + " (" + modal->metaObject()->className() + ")";
            modal->close();
        });
        m_watchdog.start(100);
    }

    // Gives the first disagreement, or nothing after every step agreed.
    std::string run(int steps)
    {
        for (int i = 1; i <= steps; ++i) {
            const std::string problem = step();
            if (!problem.empty()) {
                std::ostringstream out;
                out << "seed " << m_seed << ", step " << i << ": " << problem << "\nthe steps, last "
                    << m_shownSteps.size() << ":";
                for (const std::string& s : m_shownSteps)
                    out << "\n  " << s;
                return out.str();
            }
        }
        return {};
    }

private:
    static std::vector<std::string> names()
    {
        // Names that repeat words, so that the Find texts hit several rows.
        static const char* const words[] = {"GAMES", "FILES", "DOS", "UTILS", "MUSIC"};
        std::vector<std::string> out;
        for (int i = 0; i < 28; ++i)
            out.push_back(std::string(words[i % 5]) + " " + std::to_string(i));
        return out;
    }

    // Records with levels, groups and flags for the Select by commands, some
    // empty (marker rows, which Pack removes), the list a new length each seed.
    void writeRecords()
    {
        const std::vector<std::string> all = names();
        const int count = 4 + static_cast<int>(m_random() % 24);
        std::vector<std::string> keep(all.begin(), all.begin() + count);
        std::vector<AreaFields> fields;
        for (int i = 0; i < count; ++i) {
            AreaFields f{};
            f.name = m_random() % 6 == 0 ? "" : keep[static_cast<std::size_t>(i)].c_str();
            f.level = static_cast<std::uint16_t>(m_random() % 4 * 10);
            f.groups = {static_cast<std::uint8_t>(1 + m_random() % 3), 0, 0, 0};
            f.allGroups = m_random() % 5 == 0 ? 1 : 0;
            f.copyLocal = static_cast<std::uint8_t>(m_random() % 2);
            f.freeDownload = static_cast<std::uint8_t>(m_random() % 2);
            f.excludeFromTops = static_cast<std::uint8_t>(m_random() % 2);
            fields.push_back(f);
        }
        writeAreaFields(m_window.dir(), fields);
    }

    int pick(int n) { return static_cast<int>(m_random() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    AreaList& list() { return m_window.controller().list(); }

    // The window's posted work (the status bar's counts among it) runs.
    static void settle() { QCoreApplication::sendPostedEvents(); }

    std::string step()
    {
        m_window.prompt().answers.clear();
        m_window.prompt().shown.clear();
        m_answer.reset();
        if (chance(60)) {
            static const MessageAnswer answers[] = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
            m_answer = answers[pick(3)];
            m_window.prompt().answers.push_back(*m_answer);
        }
        m_before.rows = list().selectedRows();
        m_before.dirty = m_window.controller().dirty();
        m_before.anchor = m_window.controller().anchorIndex();

        std::string name;
        const Rule rule = act(name);
        settle();
        m_shownSteps.push_back(name + answerNote());
        if (m_shownSteps.size() > 40)
            m_shownSteps.pop_front();
        if (!m_unexpected.empty())
            return "a window nothing answers opened: " + m_unexpected;
        if (rule == Rule::Runs)
            m_ruleCount = list().selectedCount();
        else if (rule == Rule::Put)
            m_ruleCount = countOfState(m_window.controller().selectionState());
        return compare();
    }

    std::string answerNote()
    {
        if (m_window.prompt().shown.empty())
            return {};
        std::string note = " [message";
        const Message& m = m_window.prompt().shown.front();
        note += m.stringId > 0 ? " " + std::to_string(m.stringId) : ": " + m.text.substr(0, 30);
        if (m_answer)
            note += *m_answer == MessageAnswer::Yes ? ", Yes" : *m_answer == MessageAnswer::No ? ", No" : ", Cancel";
        return note + "]";
    }

    // The answer the first message of the step had.
    MessageAnswer firstAnswer()
    {
        const auto& shown = m_window.prompt().shown;
        if (shown.empty())
            return MessageAnswer::Ok;
        return m_answer ? *m_answer : shown.front().defaultAnswer;
    }

    // A count of selected rows whose states these are (0 and 1 share theirs).
    static int countOfState(const SelectionState& state)
    {
        for (int n : {1, 2, 3}) {
            if (selectionStateFor(n) == state)
                return n;
        }
        return -1;
    }

    // One random input; name says what it was.
    Rule act(std::string& name)
    {
        const int what = pick(100);
        if (what < 30)
            return mouse(name);
        if (what < 60)
            return keys(name);
        if (what < 85)
            return command(name);
        if (what < 92)
            return findWindow(name);
        return contextItem(name);
    }

    Rule mouse(std::string& name)
    {
        if (list().empty()) {
            // An empty list gets a row again rather than a click on nothing.
            name = "Ins (no row to click)";
            m_window.key(Qt::Key_Insert);
            return Rule::Stays;
        }
        const int row = pick(list().count());
        static const std::pair<Qt::KeyboardModifiers, const char*> kinds[] = {
            {Qt::NoModifier, "click"}, {Qt::ControlModifier, "Ctrl+click"}, {Qt::ShiftModifier, "Shift+click"}};
        const auto& [modifiers, label] = kinds[pick(3)];
        name = std::string(label) + " " + std::to_string(row);
        m_window.click(row, modifiers);
        return Rule::Runs; // a click on a row is reported, changed or not
    }

    Rule keys(std::string& name)
    {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        static const Key kKeys[] = {
            {Qt::Key_Down, Qt::NoModifier, "Down"},
            {Qt::Key_Up, Qt::NoModifier, "Up"},
            {Qt::Key_Home, Qt::NoModifier, "Home"},
            {Qt::Key_End, Qt::NoModifier, "End"},
            {Qt::Key_PageDown, Qt::NoModifier, "PgDn"},
            {Qt::Key_PageUp, Qt::NoModifier, "PgUp"},
            {Qt::Key_Down, Qt::ShiftModifier, "Shift+Down"},
            {Qt::Key_Up, Qt::ShiftModifier, "Shift+Up"},
            {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
            {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
            {Qt::Key_PageDown, Qt::ShiftModifier, "Shift+PgDn"},
            {Qt::Key_Down, Qt::ControlModifier, "Ctrl+Down"},
            {Qt::Key_Up, Qt::ControlModifier, "Ctrl+Up"},
            {Qt::Key_Space, Qt::NoModifier, "Space"},
            {Qt::Key_Space, Qt::ControlModifier, "Ctrl+Space"},
            {Qt::Key_Insert, Qt::NoModifier, "Ins"},
            {Qt::Key_Delete, Qt::NoModifier, "Del"},
            {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
            {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
            {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
            {Qt::Key_F3, Qt::NoModifier, "F3"},
            {Qt::Key_F3, Qt::ShiftModifier, "Shift+F3"},
        };
        // The navigation keys come more often: they are most of a user's keys.
        const int count = static_cast<int>(std::size(kKeys));
        const Key& k = kKeys[chance(60) ? pick(13) : pick(count)];
        name = k.name;
        m_window.key(k.key, k.modifiers);
        switch (k.key) {
        case Qt::Key_Insert:
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
        case Qt::Key_F3:
            return Rule::Stays;
        case Qt::Key_Z:
        case Qt::Key_Y:
            return Rule::Put;
        case Qt::Key_A:
            return Rule::Runs; // Select All
        default:
            // The list reports a change of the selection, and only that.
            return list().selectedRows() != m_before.rows ? Rule::Runs : Rule::Stays;
        }
    }

    // A command from its menu item, its button or its tool bar button.
    Rule command(std::string& name)
    {
        std::vector<const CommandRow*> rows;
        for (const CommandRow& row : commandRows()) {
            if (sequenceRuns(row.command))
                rows.push_back(&row);
        }
        const CommandRow& row = *rows[static_cast<std::size_t>(pick(static_cast<int>(rows.size())))];
        const bool selectBy = row.command == EditorCommand::SelectByGroup ||
                              row.command == EditorCommand::SelectByLevel || row.command == EditorCommand::SelectByType;
        if (selectBy)
            chooseSelectAnswers();
        const QString base = QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size()));
        auto* button = m_window.dlg().findChild<QPushButton*>(base + QStringLiteral("Button"));
        auto* tool = m_window.dlg().findChild<QToolButton*>(base + QStringLiteral("ToolButton"));
        const int place = pick(3);
        bool ran = false;
        if (place == 1 && button) {
            name = std::string(row.name) + " button";
            ran = button->isEnabled();
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (place == 2 && tool) {
            name = std::string(row.name) + " tool bar button";
            ran = true; // never disabled
            QTest::mouseClick(tool, Qt::LeftButton);
        } else {
            name = std::string(row.name) + " menu item";
            QAction* action = m_window.menuAction((base + QStringLiteral("Action")).toLatin1().constData());
            ran = action->isEnabled();
            action->trigger();
        }
        return ran ? ruleAfter(row.command) : Rule::Stays;
    }

    // The Select by dialogs' answers for the next command: a choice, or Cancel.
    void chooseSelectAnswers()
    {
        m_select.group.reset();
        m_select.level.reset();
        m_select.type.reset();
        if (chance(15))
            return;
        m_select.group = GroupChoice{pick(4) - 1, chance(30)};
        m_select.level = LevelChoice{static_cast<unsigned>(pick(4) * 10), static_cast<LevelMatch>(pick(3))};
        m_select.type = TypeChoice{static_cast<LocationCriterion>(pick(3)), static_cast<AreaTypeCriterion>(pick(3)),
                                   static_cast<ListingCriterion>(pick(3)), static_cast<Combine>(pick(2))};
    }

    // Whether the rule runs after a command that ran.
    Rule ruleAfter(EditorCommand command)
    {
        switch (command) {
        case EditorCommand::SelectAll:
        case EditorCommand::UnselectAll:
        case EditorCommand::Pack: // through Unselect All, before row 0 is selected
            return Rule::Runs;
        case EditorCommand::Reload:
            // The question of unsaved changes, and Cancel stops it.
            return m_before.dirty && firstAnswer() == MessageAnswer::Cancel ? Rule::Stays : Rule::Runs;
        case EditorCommand::SelectByGroup:
        case EditorCommand::SelectByLevel:
        case EditorCommand::SelectByType:
            // With unsaved changes the save-first question, and only Yes goes on.
            return m_before.dirty && firstAnswer() != MessageAnswer::Yes ? Rule::Stays : Rule::Runs;
        case EditorCommand::MoveSelected:
        case EditorCommand::SortAscending:
        case EditorCommand::SortDescending:
            return m_before.anchor == -1 ? Rule::Stays : Rule::Runs; // no anchor: a message
        case EditorCommand::Undo:
        case EditorCommand::Redo:
            return Rule::Put;
        default:
            return Rule::Stays;
        }
    }

    Rule findWindow(std::string& name)
    {
        ui::CFindDlg* find = m_window.dlg().findWindow();
        if (!find) {
            name = "find button";
            QTest::mouseClick(m_window.button("findButton"), Qt::LeftButton);
            return Rule::Stays;
        }
        if (chance(15)) {
            name = "find window Cancel";
            QTest::mouseClick(find->findChild<QPushButton*>(QStringLiteral("findCancel")), Qt::LeftButton);
            return Rule::Stays;
        }
        static const char* const texts[] = {"GAMES", "1", "DOS 2", "S", "<EMPTY", "NOWHERE"};
        const char* text = texts[pick(static_cast<int>(std::size(texts)))];
        auto* edit = find->findChild<QLineEdit*>(QStringLiteral("findText"));
        if (edit->text() != QString::fromLatin1(text))
            typeInto(edit, QString::fromLatin1(text));
        const bool up = chance(30);
        QTest::mouseClick(find->findChild<QWidget*>(up ? QStringLiteral("findUp") : QStringLiteral("findDown")),
                          Qt::LeftButton);
        name = std::string("Find Next of the find window, ") + (up ? "up, " : "down, ") + text;
        QTest::mouseClick(find->findChild<QPushButton*>(QStringLiteral("findNext")), Qt::LeftButton);
        return Rule::Stays;
    }

    Rule contextItem(std::string& name)
    {
        m_window.dlg().prepareContextMenu();
        // The context menu's own rule, set as it pops up.
        std::vector<std::pair<const CommandRow*, QAction*>> items;
        for (const CommandRow& row : commandRows()) {
            const QString objectName =
                QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())) + "ContextAction";
            auto* action = m_window.dlg().contextMenu()->findChild<QAction*>(objectName);
            if (!action)
                continue;
            if (action->isEnabled() != enabledAt(row, Place::ContextMenu, list().selectedCount())) {
                m_contextProblem = "context item " + objectName.toStdString() + " shows the wrong state";
            }
            if (sequenceRuns(row.command))
                items.emplace_back(&row, action);
        }
        const auto& [row, action] = items[static_cast<std::size_t>(pick(static_cast<int>(items.size())))];
        name = std::string(row->name) + " context item";
        const bool ran = action->isEnabled();
        action->trigger();
        return ran ? ruleAfter(row->command) : Rule::Stays;
    }

    std::string compare()
    {
        if (!m_contextProblem.empty())
            return std::exchange(m_contextProblem, {});
        const AreaList& areas = list();
        QListView& view = m_window.list();
        const QAbstractItemModel* model = view.model();
        std::ostringstream out;
        if (model->rowCount() != areas.count()) {
            out << "the view has " << model->rowCount() << " rows, the list " << areas.count();
            return out.str();
        }
        std::vector<int> shown;
        for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
            shown.push_back(index.row());
        std::sort(shown.begin(), shown.end());
        const std::vector<int> selected = areas.selectedRows();
        if (shown != selected) {
            out << "the view selects rows" << rowsText(shown) << ", the list" << rowsText(selected);
            return out.str();
        }
        const QModelIndex current = view.selectionModel()->currentIndex();
        const int currentRow = current.isValid() ? current.row() : -1;
        if (currentRow != areas.caret()) {
            out << "the view's current row is " << currentRow << ", the list's caret " << areas.caret();
            return out.str();
        }
        auto* bar = m_window.dlg().statusBar();
        const std::string counts = bar->findChild<QLabel*>(QStringLiteral("areaCountLabel"))->text().toStdString() +
                                   " / " +
                                   bar->findChild<QLabel*>(QStringLiteral("selectedCountLabel"))->text().toStdString();
        const std::string listCounts =
            texts::areaCount(areas.count()) + " / " + texts::selectedCount(areas.selectedCount());
        if (counts != listCounts)
            return "the status bar shows " + counts + ", the list has " + listCounts;
        return compareEnabling();
    }

    std::string compareEnabling()
    {
        const AreaEditorController& c = m_window.controller();
        for (const CommandRow& row : commandRows()) {
            const QString base = QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size()));
            const bool history = followsHistory(row.rule);
            const bool expected = history ? allowsByHistory(row.rule, c.canUndo(), c.canRedo())
                                          : enabledAt(row, Place::MenuBar, m_ruleCount);
            auto* action = m_window.dlg().findChild<QAction*>(base + QStringLiteral("Action"));
            if (action && action->isEnabled() != expected)
                return mismatch(base + " menu item", action->isEnabled());
            auto* button = m_window.dlg().findChild<QPushButton*>(base + QStringLiteral("Button"));
            if (button && button->isEnabled() != expected)
                return mismatch(base + " button", button->isEnabled());
            auto* tool = m_window.dlg().findChild<QToolButton*>(base + QStringLiteral("ToolButton"));
            if (tool && !tool->isEnabled())
                return mismatch(base + " tool bar button", false);
        }
        return {};
    }

    std::string mismatch(const QString& what, bool enabled)
    {
        std::ostringstream out;
        out << what.toStdString() << " is " << (enabled ? "enabled" : "disabled") << " with the rule's count "
            << m_ruleCount << " (the list selects " << m_window.controller().list().selectedCount() << ")";
        return out.str();
    }

    static std::string rowsText(const std::vector<int>& rows)
    {
        std::string text = " {";
        for (std::size_t i = 0; i < rows.size(); ++i)
            text += (i ? "," : "") + std::to_string(rows[i]);
        return text + "}";
    }

    struct Before {
        std::vector<int> rows;
        bool dirty = false;
        int anchor = -1;
    };

    unsigned m_seed;
    std::mt19937 m_random;
    FakeSelectDialogs m_select;
    EditorWindow m_window;
    int m_ruleCount = 1; // the selected rows at the rule's last run
    Before m_before;
    std::optional<MessageAnswer> m_answer;
    std::deque<std::string> m_shownSteps;
    std::string m_unexpected;
    std::string m_contextProblem;
    QTimer m_watchdog;
};

} // namespace

class EditorRandomStepsTest : public QObject {
    Q_OBJECT
private slots:
    void viewAndListAgreeAfterEveryStep();
};

void EditorRandomStepsTest::viewAndListAgreeAfterEveryStep()
{
    const int firstSeed = envNumber("QUARVEL_RANDOM_SEED", 1);
    const int steps = envNumber("QUARVEL_RANDOM_STEPS", kDefaultSteps);
    for (int done = 0, seed = firstSeed; done < steps; done += kStepsPerSequence, ++seed) {
        Sequence sequence(static_cast<unsigned>(seed));
        const std::string problem = sequence.run(std::min(kStepsPerSequence, steps - done));
        if (!problem.empty())
            QFAIL(problem.c_str());
    }
}

QTEST_MAIN(EditorRandomStepsTest)
#include "editor_random_steps_test.moc"
