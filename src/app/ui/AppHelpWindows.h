#pragma once
// The application's About box and tip of the day, opened modally over the
// window that asks.
#include "editor/ui/DesktopServices.h"
#include "editor/ui/HelpWindows.h"

namespace quarvel::ui {

class AppHelpWindows final : public HelpWindows {
public:
    explicit AppHelpWindows(const DesktopServices& desktop) : m_desktop(desktop) {}
    void showAbout(QWidget* owner) override;
    void showTipOfTheDay(QWidget* owner) override;

private:
    DesktopServices m_desktop;
};

} // namespace quarvel::ui
