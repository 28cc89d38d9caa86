/*
 * Builds the area editor's window around an AreaEditorController and carries commands one way and
 * results the other. A button, menu item, shortcut or tool bar press ends in runCommand, which
 * offers the command to the controller first and turns to the window's own popup and help dialogs
 * when the controller does not take it. The controller answers through the AreaEditorView methods,
 * which enable actions, move the focus, show texts and close the window. The construction order
 * matters: the dialogs exist before the controller that refers to them, and the actions before the
 * controls and menus that look them up.
 */
#include "editor/ui/CAreaEditorDlg.h"

#include "app/Profile.h"
#include "editor/ui/AnsiOnScreen.h"
#include "editor/ui/AreaListBinding.h"
#include "editor/ui/AreaListDelegate.h"
#include "editor/ui/AreaListModel.h"
#include "editor/ui/CAreaListBox.h"
#include "editor/ui/CAreaStatusBar.h"
#include "editor/ui/CAreaToolBar.h"
#include "editor/ui/CFindDlg.h"
#include "editor/ui/CRestoreVersionDlg.h"
#include "editor/ui/MenuBuilder.h"
#include "editor/ui/QtFileChooser.h"
#include "editor/ui/WindowPlacement.h"
#include "props/ui/CEditCurrentSheet.h"
#include "props/ui/CGlobalEditDlg.h"
#include "res/Menus.h"
#include "res/ResourceIds.h"
#include "res/Texts.h"
#include "select/ui/SelectByDialogs.h"
#include "widgets/AccessibleNames.h"
#include "widgets/CSortingDlg.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace quarvel::ui {

namespace {

// The text is kept untranslated, since the table is a compile-time constant; buildControls passes
// it through tr() once a translator can be at work.
struct ButtonSpec {
    EditorCommand command;
    const char* text;
};

// The window's push buttons, top to bottom.
constexpr ButtonSpec kButtons[] = {
    {EditorCommand::EditCurrent, QT_TRANSLATE_NOOP("quarvel::ui::CAreaEditorDlg", "E&dit...")},
    {EditorCommand::Global, QT_TRANSLATE_NOOP("quarvel::ui::CAreaEditorDlg", "&Global...")},
    {EditorCommand::FindText, QT_TRANSLATE_NOOP("quarvel::ui::CAreaEditorDlg", "F&ind...")},
    {EditorCommand::MoveSelected, QT_TRANSLATE_NOOP("quarvel::ui::CAreaEditorDlg", "&Move")},
    {EditorCommand::SortPopup, QT_TRANSLATE_NOOP("quarvel::ui::CAreaEditorDlg", "&Sort...")},
    {EditorCommand::Swap, QT_TRANSLATE_NOOP("quarvel::ui::CAreaEditorDlg", "S&wap")},
    {EditorCommand::Save, QT_TRANSLATE_NOOP("quarvel::ui::CAreaEditorDlg", "Sa&ve")},
    {EditorCommand::Exit, QT_TRANSLATE_NOOP("quarvel::ui::CAreaEditorDlg", "E&xit")},
};

} // namespace

CAreaEditorDlg::CAreaEditorDlg(std::string systemDir, const DesktopServices& desktop, QWidget* parent)
    : QDialog(parent), m_desktop(desktop)
{
    setObjectName(QStringLiteral("areaEditor"));
    // The desktop shows its own mark of unsaved changes in place of "[*]".
    setWindowTitle(QString::fromStdString(texts::areaEditorTitle()) + QStringLiteral("[*]"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // These helpers are created before the controller, which is handed references to them, and are
    // declared before it, so it is destroyed first. They take this window as the parent of what
    // they show.
    m_sheet = std::make_unique<QtAreaPropertySheet>(this, desktop.prompt, desktop.codePages, desktop.drives);
    m_selectDialogs = std::make_unique<SelectByDialogs>(this, desktop.prompt, desktop.codePages);
    m_globalDialog = std::make_unique<QtGlobalEditDialog>(this, desktop.prompt, desktop.codePages);
    m_fileChooser = std::make_unique<QtFileChooser>(this, QString::fromStdString(systemDir));
    m_versionChooser = std::make_unique<QtVersionChooser>(this);
    // The window passes itself as both the view and the progress factory. For each of the three
    // selections a dialog supplied by the desktop wins; otherwise the one SelectByDialogs object
    // serves.
    const AreaEditorServices services{.prompt = desktop.prompt,
                                      .progress = *this,
                                      .view = *this,
                                      .findMemory = desktop.findMemory,
                                      .propertySheet = *m_sheet,
                                      .globalEdit = *m_globalDialog,
                                      .selectGroup = desktop.selectGroup ? *desktop.selectGroup : *m_selectDialogs,
                                      .selectLevel = desktop.selectLevel ? *desktop.selectLevel : *m_selectDialogs,
                                      .selectType = desktop.selectType ? *desktop.selectType : *m_selectDialogs,
                                      .codePages = desktop.codePages,
                                      .fileChooser = *m_fileChooser,
                                      .drives = desktop.drives,

                                      .versionChooser = *m_versionChooser,
                                      .keptVersions = desktop.keptVersions};
    // systemDir is moved away here, so the file chooser above had to take its copy first, and
    // buildControls asks the controller for the folder.
    m_controller = std::make_unique<AreaEditorController>(std::move(systemDir), services);
    // Buttons and menu items find their actions with at(), which throws for a command that has
    // none yet, so the actions come first. The menu bar needs the buttons and the layout that
    // buildControls makes.
    buildActions();
    buildControls();
    buildMenuBar();
    buildPopupMenus();
    // A new QAction is enabled, so both rules are applied once by hand before the window is shown;
    // later the controller calls these methods itself.
    applySelectionState(m_controller->selectionState());
    applyHistoryState(m_controller->canUndo(), m_controller->canRedo());
    restoreWindowPlace(*this, m_desktop.settings, profile::kAreaEditorSection);
}

// Defined here because the header only forward-declares several of the types that the unique_ptr
// members delete. The list also has a Qt parent, but the members go before QWidget deletes its
// children, and a deleted child leaves its parent, so it is deleted once.
CAreaEditorDlg::~CAreaEditorDlg() = default;

QListView* CAreaEditorDlg::listView() const
{
    return m_listView.get();
}

// Creates the list, the tool bar, the buttons and the status bar and installs the window's layout.
// The controller and the actions must exist already.
void CAreaEditorDlg::buildControls()
{
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto* label = new QLabel(tr("File Areas:"), group);
    label->setObjectName(QStringLiteral("fileAreasLabel"));

    auto* frame = new QFrame(group);
    frame->setObjectName(QStringLiteral("toolBarFrame"));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
    m_toolBar = new CAreaToolBar(frame);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1); // the tool bar sits one pixel inside the border
    frameLayout->setSpacing(0);
    frameLayout->addWidget(m_toolBar);
    frameLayout->addStretch(1);
    connect(m_toolBar, &CAreaToolBar::command, this, &CAreaEditorDlg::runCommand);

    m_listView = std::make_unique<CAreaListBox>(group);
    CAreaListBox* list = m_listView.get();
    list->setObjectName(QStringLiteral("areaList"));
    list->setMinimumSize(320, 300);
    nameAfter(*list, *label);
    nameAfter(*m_toolBar, *label);
    // The order of the next steps is fixed: setModel gives the view a new selection model, and the
    // binding must be built on that one, not on the one it replaces.
    m_model = std::make_unique<AreaListModel>(m_controller->list(), m_desktop.codePages, this);
    list->setModel(m_model.get());
    auto* delegate = new AreaListDelegate(*m_model, list);
    list->setItemDelegate(delegate);
    m_binding = std::make_unique<AreaListBinding>(
        m_controller->list(), *m_model, *list->selectionModel(), [this] { m_controller->userChangedSelection(); },
        this);
    list->setBinding(m_binding.get(), delegate);
    // The handler's answer goes back to the list unchanged: with -2 the list drops the key, with
    // another value it acts on the key itself.
    list->setKeyHandler([this](int vk) { return m_controller->handleListKey(vk); });
    connect(list, &CAreaListBox::contextMenuAt, this, &CAreaEditorDlg::showContextMenu);
    // A double click on a row: Edit Current, once the click's own handling is done.
    connect(
        list, &QAbstractItemView::doubleClicked, this, [this] { m_controller->editCurrentArea(); },
        Qt::QueuedConnection);

    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(frame, 1);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(top);
    groupLayout->addWidget(list, 1);

    auto* buttons = new QVBoxLayout;
    for (const ButtonSpec& spec : kButtons) {
        auto* button = new QPushButton(tr(spec.text), this);
        button->setObjectName(commandObjectName(spec.command, "Button"));
        // "Move" and "Swap" alone say little to a screen reader's user: the
        // description is the command's menu item with its key.
        button->setAccessibleDescription(QString::fromStdString(commandTip(commandRow(spec.command))));
        followAction(*button, *m_actions.at(spec.command));
        // The stretch goes in just before Save, so the first six buttons stay at the top and Save
        // and Exit sit at the bottom, however tall the window is.
        if (spec.command == EditorCommand::Save)
            buttons->addStretch(1);
        buttons->addWidget(button);
        m_buttons[spec.command] = button;
    }
    // Enter pressed outside the list runs Edit, unless another push button has the focus and so
    // becomes the default. Inside the list the key handler sees Enter first.
    m_buttons.at(EditorCommand::EditCurrent)->setDefault(true);

    m_statusBar = new CAreaStatusBar(m_controller->list(), QString::fromStdString(m_controller->systemDir()), this);
    // The binding reports list changes as they come; the status bar gathers them into one refresh,
    // so this may fire often.
    connect(m_binding.get(), &AreaListBinding::listChanged, m_statusBar, &CAreaStatusBar::listChanged);

    // The status bar runs along the window's bottom edge, under the list and
    // the buttons with their margins.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* main = new QHBoxLayout;
    // The outer layout has no margins, so the inner one takes the style's left margin on all four
    // sides to keep the list and buttons off the window's edge.
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    main->setContentsMargins(margin, margin, margin, margin);
    main->addWidget(group, 1);
    main->addLayout(buttons);
    outer->addLayout(main, 1);
    outer->addWidget(m_statusBar);
}

// Makes one action for each row of the command table and files it in m_actions, where the buttons,
// the menu bar and the two apply methods find it.
void CAreaEditorDlg::buildActions()
{
    for (const CommandRow& row : commandRows()) {
        auto* action = new QAction(this);
        action->setObjectName(commandObjectName(row.command, "Action"));
        if (!row.keys.empty()) {
            // Held by the window too, so that the keys work with every menu closed.
            action->setShortcuts(
                QKeySequence::listFromString(QString::fromUtf8(row.keys.data(), qsizetype(row.keys.size()))));
            addAction(action);
        }
        // Copied out of the row so that the lambda holds the command by value and does not depend
        // on the row after the loop.
        const EditorCommand command = row.command;
        connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
        m_actions[command] = action;
    }
}

// Menu items get the shared actions, so enabling an action once changes the menu item and its
// button together.
void CAreaEditorDlg::buildMenuBar()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    fillMenuBar(*m_menuBar, loadMenu(ids::kAreaEditorMenu),
                [this](const CommandRow& row) { return m_actions.at(row.command); });
    std::vector<QAbstractButton*> buttons;
    // The map yields the buttons in the order of the EditorCommand values, not in the order they
    // stand in the window.
    for (const auto& [command, button] : m_buttons)
        buttons.push_back(button);
    shareLettersWithButtons(*m_menuBar, buttons);
    // A dialog has no menu bar place of its own; the layout keeps the bar above the contents and
    // counts its height. This needs the layout set by buildControls.
    layout()->setMenuBar(m_menuBar);
}

void CAreaEditorDlg::buildPopupMenus()
{
    // Both popups keep states of their own, so their items have actions of
    // their own, each enabled by the table's rule for its place.
    const auto ownAction = [this](QMenu* menu, const CommandRow& row, Place place, const char* what) {
        const EditorCommand command = row.command;
        auto* action = new QAction(menu);
        action->setObjectName(commandObjectName(command, what));
        // This is the state for the selection at construction time. The context menu's actions are
        // also kept in m_contextActions, because prepareContextMenu sets them anew before the menu
        // opens; the sort popup's actions are not kept.
        action->setEnabled(enabledAt(row, place, m_controller->list().selectedCount()));
        connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
        return action;
    };
    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(QStringLiteral("contextMenu"));
    fillPopupMenu(*m_contextMenu, loadMenu(ids::kAreaContextMenu), Place::ContextMenu,
                  [this, ownAction](const CommandRow& row) {
                      QAction* action = ownAction(m_contextMenu, row, Place::ContextMenu, "ContextAction");
                      m_contextActions[row.command] = action;
                      return action;
                  });
    m_sortPopup = new QMenu(this);
    m_sortPopup->setObjectName(QStringLiteral("sortPopup"));
    fillPopupMenu(*m_sortPopup, loadMenu(ids::kSortPopupMenu), Place::SortPopup,
                  [this, ownAction](const CommandRow& row) {
                      return ownAction(m_sortPopup, row, Place::SortPopup, "PopupAction");
                  });
}

// Qt sends a StatusTip event when a menu item is highlighted and passes it up the parents until
// one handles it. A QMainWindow shows it by itself, a QDialog does not. Leaving the item sends an
// empty tip, which clears the message and lets the status bar show the folder again. Returning
// true stops the event here.
bool CAreaEditorDlg::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        m_statusBar->showMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

// A window can be shown more than once, for example after being hidden, but the list is opened
// only for the first showing. The flag is set before the call is queued, so a second show event
// cannot queue another.
void CAreaEditorDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_opened)
        return;
    m_opened = true;
    // The Load runs once the window is on the screen, so that its progress
    // window and a message that it failed show over the whole window.
    QMetaObject::invokeMethod(
        this, [this] { m_controller->open(); }, Qt::QueuedConnection);
}

void CAreaEditorDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The Find window stays above its owner, as an owned window does on
    // Windows; a window manager may raise the activated owner over it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_findDlg && m_findDlg->isVisible())
        m_findDlg->raise();
    // The second half of focusList: a request made while the window was disabled is carried out
    // now. The flag is cleared first, so one request moves the focus once and later enabling
    // leaves it alone.
    if (event->type() == QEvent::EnabledChange && isEnabled() && m_focusListOnEnable) {
        m_focusListOnEnable = false;
        m_listView->setFocus(Qt::OtherFocusReason);
    }
}

// The controller returns true for a command it has dealt with. Of the rest, three have a case here
// and others are ignored; the two help commands do nothing when the desktop supplies no help.
void CAreaEditorDlg::runCommand(EditorCommand command)
{
    if (m_controller->runCommand(command))
        return;
    // The commands whose dialogs are the window's own.
    switch (command) {
    case EditorCommand::SortPopup:
        showSortPopup();
        break;
    case EditorCommand::About:
        if (m_desktop.help != nullptr)
            m_desktop.help->showAbout(this);
        break;
    case EditorCommand::TipOfTheDay:
        showTipOfTheDay();
        break;
    default:
        break;
    }
}

// The base reject() is not called, so Esc or the close box does not hide the window by itself. If
// the window is still visible afterwards, QDialog ignores the close event, and the window stays
// until closeWindow is called.
void CAreaEditorDlg::reject()
{
    runCommand(EditorCommand::Exit);
}

// Each item is judged by the context rule in its table row, not by the rule that
// applySelectionState uses for the shared actions.
void CAreaEditorDlg::prepareContextMenu()
{
    for (const auto& [command, action] : m_contextActions)
        action->setEnabled(m_controller->contextItemEnabled(commandRow(command).context));
}

void CAreaEditorDlg::showContextMenu(const QPoint& globalPos)
{
    prepareContextMenu();
    m_contextMenu->exec(globalPos);
}

// Places the popup to the left of the Sort button, its top at the button's lower edge and its
// right side against the button's left side. With the button's lower left corner at (900, 400) and
// a popup 180 wide, the result is (720, 400).
QPoint CAreaEditorDlg::sortPopupPosition() const
{
    const QPushButton* button = m_buttons.at(EditorCommand::SortPopup);
    const QPoint bottomLeft = button->mapToGlobal(QPoint(0, button->height()));
    return {bottomLeft.x() - m_sortPopup->sizeHint().width(), bottomLeft.y()};
}

void CAreaEditorDlg::showSortPopup()
{
    // exec() returns when the popup closes; a chosen item has reached runCommand through its own
    // action, so the returned action is not needed.
    m_sortPopup->exec(sortPopupPosition());
}

void CAreaEditorDlg::showTipOfTheDay()
{
    if (m_desktop.help != nullptr)
        m_desktop.help->showTipOfTheDay(this);
}

// AreaEditorView

void CAreaEditorDlg::focusList()
{
    // A disabled window takes no focus.
    m_focusListOnEnable = !isEnabled();
    // The request waits for changeEvent. A call on an enabled window leaves the flag false, which
    // also drops an older request still waiting.
    if (m_focusListOnEnable)
        return;
    m_listView->setFocus(Qt::OtherFocusReason);
    // A hit of the Find window gives the keys back to the list, as a focus
    // change into an inactive owner does on Windows.
    if (!isActiveWindow() && m_findDlg && m_findDlg->isActiveWindow())
        activateWindow();
}

// Rows outside the model are ignored: with 40 rows, 0 to 39 scroll, while -1 and 40 do nothing.
void CAreaEditorDlg::scrollToRow(int row)
{
    if (row >= 0 && row < m_model->rowCount())
        m_listView->scrollTo(m_model->index(row));
}

// Leaves out the actions ruled by the undo history. This method and applyHistoryState split the
// actions between them by the same test, so neither overwrites what the other has set, whichever
// runs last.
void CAreaEditorDlg::applySelectionState(const SelectionState& state)
{
    for (const auto& [command, action] : m_actions) {
        if (!followsHistory(commandRow(command).rule))
            action->setEnabled(state.isEnabled(command)); // and the button that follows it
    }
}

// Touches just the actions that applySelectionState skips, so it can be called after an edit
// without the selection state at hand.
void CAreaEditorDlg::applyHistoryState(bool canUndo, bool canRedo)
{
    for (const auto& [command, action] : m_actions) {
        const Enabling rule = commandRow(command).rule;
        if (followsHistory(rule))
            action->setEnabled(allowsByHistory(rule, canUndo, canRedo));
    }
}

void CAreaEditorDlg::dirtyChanged(bool dirty)
{
    // Qt needs the "[*]" placed in the title by the constructor to show this state.
    setWindowModified(dirty);
    m_statusBar->setModified(dirty);
}

void CAreaEditorDlg::showStatusText(const std::string& text)
{
    m_statusBar->showOutcome(QString::fromStdString(text));
}

// An open Find window is closed and replaced, so there is at most one and it starts afresh. Its
// signals go to the controller, which does the searching.
void CAreaEditorDlg::showFindWindow()
{
    closeFindWindow();
    m_findDlg = std::make_unique<CFindDlg>(m_desktop.codePages, this);
    connect(m_findDlg.get(), &CFindDlg::findNext, this,
            [this](const FindRequest& request) { m_controller->findNextMatch(request); });
    connect(m_findDlg.get(), &CFindDlg::findAgain, this, &CAreaEditorDlg::runCommand);
    // The Find window does not close itself through the window directly: the controller is told
    // with a terminating request, so it learns that the search has ended.
    connect(m_findDlg.get(), &CFindDlg::terminating, this, [this] {
        FindRequest request;
        request.terminating = true;
        m_controller->findNextMatch(request); // closes this window
    });
    m_findDlg->show();
}

// Does nothing when no Find window is open. Releasing the pointer first means findWindow() and
// changeEvent no longer see the dialog while it waits for deletion; deleteLater() lets the signal
// handler it may be running in return before it is destroyed.
void CAreaEditorDlg::closeFindWindow()
{
    if (!m_findDlg)
        return;
    CFindDlg* dlg = m_findDlg.release(); // it may be sending the signal that closes it
    dlg->hide();
    dlg->deleteLater();
}

// The place is saved while the window is still on the screen. done() is used rather than reject(),
// which would run Exit again, and so exec() returns Accepted.
void CAreaEditorDlg::closeWindow()
{
    saveWindowPlace(*this, m_desktop.settings, profile::kAreaEditorSection);
    closeFindWindow();
    QDialog::done(QDialog::Accepted);
}

// ProgressFactory

std::unique_ptr<ProgressSink> CAreaEditorDlg::makeWorking()
{
    // The caller owns the returned dialog and ends it by destroying the sink; this window is its
    // parent so that it shows over it.
    return std::make_unique<CWorkingDlg>(this, ansiOnScreen(m_desktop.codePages));
}

std::unique_ptr<ProgressSink> CAreaEditorDlg::makeSorting()
{
    return std::make_unique<CSortingDlg>(this);
}

} // namespace quarvel::ui
