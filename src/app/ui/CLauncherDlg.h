#pragma once
// The launcher, the program's main window: three buttons that open the File
// Areas window, build the filebase index, or exit. It shows the start-up logo
// (splash and tip) before it initialises, and refuses to work without the
// BBS system directory: VELKARAN, else the one chosen here before, kept in
// the settings. Without either it says that VELKARAN is not set and offers
// to choose the directory, which is then kept.
#include "editor/ui/DesktopServices.h"

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

namespace quarvel::ui {

class CLauncherDlg : public QDialog {
    Q_OBJECT
public:
    CLauncherDlg(const DesktopServices& desktop, bool showLogo, QWidget* parent = nullptr);

    // Creation (the logo), initialisation (the system directory), then the
    // modal loop. Without a system directory the launcher closes as by OK at
    // once.
    int exec() override;
    const std::string& systemDir() const { return m_systemDir; }
    QPushButton* editButton() const { return m_editButton; }
    QPushButton* indexButton() const { return m_indexButton; }
    QPushButton* exitButton() const { return m_exitButton; }
    // The line under the buttons: what the last index build did.
    QLabel* resultLine() const { return m_resultLine; }

public slots:
    void editAreas();  // ids::kLauncherEditAreas
    void buildIndex(); // ids::kLauncherBuildIndex
    void showAbout();  // ids::kSysCommandAbout

protected:
    // The start-up logo: the splash window, then the tip of the day when its
    // setting asks for it.
    virtual void showSplash();
    virtual void showStartupTip();
    // The folder chooser of the system directory; empty when cancelled.
    virtual QString chooseSystemDir();
    // The About item, where the platform has no system menu to hold it (the
    // Help menu holds it too).
    void contextMenuEvent(QContextMenuEvent* event) override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif

private:
    bool initialize();
    void addHelpMenu(); // where the platform has no system menu
    void addAboutToSystemMenu();
    QPushButton* addButton(const QString& text, const char* objectName);
    void showResult(const std::string& text); // empty: no line

    DesktopServices m_desktop;
    bool m_showLogo;
    std::string m_systemDir;
    QPushButton* m_editButton = nullptr;
    QPushButton* m_indexButton = nullptr;
    QPushButton* m_exitButton = nullptr;
    QLabel* m_resultLine = nullptr;
};

} // namespace quarvel::ui
