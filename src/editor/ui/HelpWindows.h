#pragma once
// The windows of the File Areas window's Help menu that belong to the
// application (the About box, the tip of the day): the window asks for them
// through this port, so that it needs nothing of the application's windows.
class QWidget;

namespace quarvel::ui {

class HelpWindows {
public:
    virtual ~HelpWindows() = default;
    virtual void showAbout(QWidget* owner) = 0;
    virtual void showTipOfTheDay(QWidget* owner) = 0;
};

} // namespace quarvel::ui
