#include "app/ui/CLauncherDlg.h"

#include "app/Profile.h"
#include "app/ui/CAboutBox.h"
#include "app/ui/CAreaConfigApp.h"
#include "app/ui/CDailyTipDlg.h"
#include "app/ui/CSplashDlg.h"
#include "app/ui/LauncherCommands.h"
#include "platform/ProcessStart.h"
#include "res/ResourceIds.h"
#include "res/Strings.h"
#include "res/Texts.h"
#include "widgets/ResourcePaths.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace quarvel::ui {

namespace {
// The result line takes this width too, so a long summary wraps instead of widening the window.
constexpr int kButtonWidth = 236;
constexpr int kButtonHeight = 26;

// The static is filled on the first call and kept, so the returned reference stays valid. Where
// the text is empty, the menus are built without the item.
const QString& aboutItemText()
{
    static const QString text = QString::fromStdString(loadString(strings::kAboutMenuItem));
    return text;
}
} // namespace

CLauncherDlg::CLauncherDlg(const DesktopServices& desktop, bool showLogo, QWidget* parent)
    : QDialog(parent), m_desktop(desktop), m_showLogo(showLogo)
{
    setWindowTitle(QString::fromUtf8(texts::kProgramName));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(8);
    m_editButton = addButton(tr("Configure and edit the file &areas..."), "editAreasButton");
    m_indexButton = addButton(tr("Create the filebase &index"), "buildIndexButton");
    layout->addSpacing(4);
    m_exitButton = addButton(tr("E&xit"), "exitButton");
    m_exitButton->setDefault(true);
    // The buttons are of one width, wider where a language's text needs it.
    int width = kButtonWidth;
    for (QPushButton* button : {m_editButton, m_indexButton, m_exitButton})
        width = std::max(width, button->sizeHint().width());
    for (QPushButton* button : {m_editButton, m_indexButton, m_exitButton})
        button->setFixedSize(width, std::max(kButtonHeight, button->sizeHint().height()));
    m_resultLine = new QLabel(this);
    m_resultLine->setObjectName(QStringLiteral("indexResult"));
    m_resultLine->setWordWrap(true);
    m_resultLine->setFixedWidth(width);
    m_resultLine->hide();
    layout->addWidget(m_resultLine);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    addHelpMenu();
    connect(m_editButton, &QPushButton::clicked, this, &CLauncherDlg::editAreas);
    connect(m_indexButton, &QPushButton::clicked, this, &CLauncherDlg::buildIndex);
    connect(m_exitButton, &QPushButton::clicked, this, &QDialog::accept);
}

QPushButton* CLauncherDlg::addButton(const QString& text, const char* objectName)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(objectName));
    layout()->addWidget(button);
    return button;
}

int CLauncherDlg::exec()
{
    if (m_showLogo) {
        showSplash();
    }
    if (m_showLogo) {
        showStartupTip();
    }
    // The modal loop is never entered on this path, so the result is set by hand to keep result()
    // equal to the returned value.
    if (!initialize()) {
        setResult(QDialog::Accepted);
        return QDialog::Accepted;
    }
    return QDialog::exec();
}

// VELKARAN is kept whole, however long: the directory a user named is the one
// to use, and nothing here has a fixed-size buffer to fill. An empty value
// names no directory and counts as not set. It is read as quarvel-cli reads
// it: on Windows through the wide API, so that a folder named beyond the
// ANSI code page is the one opened. Started from the desktop's menu there is
// no VELKARAN: the directory chosen then is kept for the next start.
bool CLauncherDlg::initialize()
{
    addAboutToSystemMenu();
    setWindowIcon(loadIcon(kLauncherIconPath));
    m_systemDir = systemDirFromSetting(m_desktop.settings);
    while (m_systemDir.empty()) {
        Message notSet{-1,
                       texts::tr(texts::kVelkaranNotSet),
                       std::string(texts::kVelkaranCaption),
                       MessageIcon::Error,
                       MessageButtons::Ok,
                       MessageAnswer::Ok};
        notSet.otherButton = texts::tr(texts::kChooseSystemDir);
        if (m_desktop.prompt.show(notSet) != MessageAnswer::Other)
            return false;
        const QString chosen = chooseSystemDir();
        if (chosen.isEmpty())
            continue; // the message again: choose, or end with OK
        m_systemDir = QDir::toNativeSeparators(chosen).toStdString();
        m_desktop.settings.writeText(profile::kPathsSection, profile::kSystemDir, m_systemDir);
    }
    m_exitButton->setFocus();
    return true;
}

QString CLauncherDlg::chooseSystemDir()
{
    QFileDialog chooser(this, QString::fromStdString(texts::tr(texts::kSystemDirChooserTitle)), QDir::homePath());
    chooser.setObjectName(QStringLiteral("systemDirChooser"));
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return {};
    return chooser.selectedFiles().front();
}

void CLauncherDlg::showSplash()
{
    // Without a parent the splash centres itself on the primary screen.
    CSplashDlg splash;
    splash.exec();
}

// The tip is read, and its position moves on, whether it is shown or not.
void CLauncherDlg::showStartupTip()
{
    CDailyTipDlg tip(m_desktop.settings, m_desktop.prompt, m_desktop.codePages);
    if (tip.showAtStartup()) {
        tip.exec();
    }
}

void CLauncherDlg::showResult(const std::string& text)
{
    // One fact a line: the summary's parts, each whole, in the narrow launcher.
    m_resultLine->setText(QString::fromStdString(text).replace(QStringLiteral("; "), QStringLiteral("\n")));
    // "a; b" appears as two lines. An empty text hides the label, and the window shrinks back.
    m_resultLine->setVisible(!text.empty());
}

void CLauncherDlg::editAreas()
{
    showResult({});
    openAreaEditor(m_systemDir, m_desktop, this);
}

void CLauncherDlg::buildIndex()
{
    // The old summary goes before the build starts. A failed build gives an empty text, so the
    // line then stays hidden.
    showResult({});
    showResult(buildIndexOverLauncher(m_systemDir, this, m_desktop));
}

void CLauncherDlg::showAbout()
{
    CAboutBox about(this);
    about.exec();
}

void CLauncherDlg::contextMenuEvent(QContextMenuEvent* event)
{
#ifdef Q_OS_WIN
    QDialog::contextMenuEvent(event);
#else
    if (aboutItemText().isEmpty()) {
        return;
    }
    QMenu menu(this);
    menu.addAction(aboutItemText(), this, &CLauncherDlg::showAbout);
    menu.exec(event->globalPos());
#endif
}

#ifdef Q_OS_WIN
// Empty here, so that the constructor can call it on either platform.
void CLauncherDlg::addHelpMenu() {}

void CLauncherDlg::addAboutToSystemMenu()
{
    if (aboutItemText().isEmpty()) {
        return;
    }
    // winId() creates the native window if there is none yet, so the menu can be extended before
    // the first show. FALSE asks for this window's own copy of the menu; TRUE would reset it to
    // the standard one.
    HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(winId()), FALSE);
    if (menu != nullptr) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(ids::kSysCommandAbout),
                    reinterpret_cast<LPCWSTR>(aboutItemText().utf16()));
    }
}

bool CLauncherDlg::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    const MSG* msg = static_cast<const MSG*>(message);
    // The platform keeps the lowest four bits of a system command for itself.
    if (msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == static_cast<WPARAM>(ids::kSysCommandAbout)) {
        showAbout();
        *result = 0;
        return true;
    }
    return QDialog::nativeEvent(eventType, message, result);
}
#else
// No system menu holds the About item here: a Help menu shows it, where a
// user looks for it.
void CLauncherDlg::addHelpMenu()
{
    if (aboutItemText().isEmpty()) {
        return;
    }
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    QAction* about = help->addAction(aboutItemText(), this, &CLauncherDlg::showAbout);
    about->setObjectName(QStringLiteral("aboutAction"));
    layout()->setMenuBar(bar);
}

void CLauncherDlg::addAboutToSystemMenu() {}
#endif

} // namespace quarvel::ui
