/*
 * Each window is a local object run by exec(), so a call returns only after the window has closed
 * and been destroyed.
 */
#include "app/ui/AppHelpWindows.h"

#include "app/ui/CAboutBox.h"
#include "app/ui/CDailyTipDlg.h"

namespace quarvel::ui {

void AppHelpWindows::showAbout(QWidget* owner)
{
    CAboutBox about(owner);
    about.exec();
}

void AppHelpWindows::showTipOfTheDay(QWidget* owner)
{
    CDailyTipDlg tip(m_desktop.settings, m_desktop.prompt, m_desktop.codePages, owner);
    tip.exec();
}

} // namespace quarvel::ui
