#pragma once
// The File Areas window: its buttons and list, its menu (ids::kAreaEditorMenu),
// the tool bar, the context menu and the sort popup around the area list.
// Every command goes to the AreaEditorController; this class only shows what
// the controller decides.
// Each command of the command table has one action, which its menu item and
// its button share; the tool bar, the context menu and the sort popup keep
// their own states and have their own actions.
//
// The window opens the list (Load) when it is first shown, so that the
// progress window of Load has a visible owner: `dlg.exec()` (or show()) loads.
// The class lives in quarvel::ui, like the other windows.
#include "editor/AreaEditorController.h"
#include "editor/ui/DesktopServices.h"

#include <QDialog>

#include <map>
#include <memory>
#include <string>

class QAction;
class QListView;
class QMenu;
class QMenuBar;
class QPushButton;

namespace quarvel::ui {
class AreaListModel;
class AreaListBinding;
class CAreaListBox;
class CAreaStatusBar;
class CAreaToolBar;
class CFindDlg;
class QtFileChooser;
class QtVersionChooser;
class SelectByDialogs;
} // namespace quarvel::ui

namespace quarvel::ui {

class CAreaEditorDlg : public QDialog, private AreaEditorView, private ProgressFactory {
    Q_OBJECT
public:
    CAreaEditorDlg(std::string systemDir, const DesktopServices& desktop, QWidget* parent = nullptr);
    ~CAreaEditorDlg() override;

    AreaEditorController& controller() { return *m_controller; }
    QListView* listView() const;
    CFindDlg* findWindow() const { return m_findDlg.get(); }
    QMenu* contextMenu() const { return m_contextMenu; }
    QMenu* sortPopup() const { return m_sortPopup; }
    CAreaStatusBar* statusBar() const { return m_statusBar; }

    // The context menu as it shows now (Clone, Properties set by the
    // selection) and where the sort popup opens, for the mouse and for tests.
    void prepareContextMenu();
    QPoint sortPopupPosition() const;

public slots:
    void reject() override; // Esc and the close box run Exit

protected:
    bool event(QEvent* event) override; // a status tip shows in the status bar
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // AreaEditorView
    void focusList() override;
    void scrollToRow(int row) override;
    void applySelectionState(const SelectionState& state) override;
    void showFindWindow() override;
    void closeFindWindow() override;
    void closeWindow() override;
    void applyHistoryState(bool canUndo, bool canRedo) override;
    void dirtyChanged(bool dirty) override;
    void showStatusText(const std::string& text) override;
    // ProgressFactory
    std::unique_ptr<ProgressSink> makeWorking() override;
    std::unique_ptr<ProgressSink> makeSorting() override;

    void buildControls();
    void buildMenuBar();
    void buildPopupMenus();
    void buildActions();
    void runCommand(EditorCommand command);
    void showSortPopup();
    void showTipOfTheDay();
    void showContextMenu(const QPoint& viewportPos);

    DesktopServices m_desktop;
    std::unique_ptr<AreaPropertySheet> m_sheet; // Edit Current's sheet over this window
    std::unique_ptr<SelectByDialogs> m_selectDialogs;
    std::unique_ptr<GlobalEditPort> m_globalDialog;
    std::unique_ptr<QtFileChooser> m_fileChooser;       // Export's and Import's file dialogs
    std::unique_ptr<QtVersionChooser> m_versionChooser; // Restore Previous Version's list
    std::unique_ptr<AreaEditorController> m_controller;
    // What refers to the controller's list is declared after it and so goes
    // before it, the Find window first: the members' order is the order of
    // destruction, backwards.
    std::unique_ptr<AreaListModel> m_model;
    std::unique_ptr<CAreaListBox> m_listView;
    std::unique_ptr<AreaListBinding> m_binding;
    CAreaToolBar* m_toolBar = nullptr;
    CAreaStatusBar* m_statusBar = nullptr;
    QMenuBar* m_menuBar = nullptr;
    std::map<EditorCommand, QAction*> m_actions; // shared by the menu item and the button
    std::map<EditorCommand, QPushButton*> m_buttons;
    std::map<EditorCommand, QAction*> m_contextActions;
    QMenu* m_contextMenu = nullptr;
    QMenu* m_sortPopup = nullptr;
    bool m_opened = false;
    // Load and the sorted move give the focus to the list while their
    // progress window keeps this window disabled: it moves there on enabling.
    bool m_focusListOnEnable = false;
    std::unique_ptr<CFindDlg> m_findDlg;
};

} // namespace quarvel::ui

// Reachable by the bare name too, like the shell windows.
using quarvel::ui::CAreaEditorDlg;
