#pragma once
// The working window's text line as the desktop shows it: the names a pass
// hands it are bytes in the ANSI page of the setting, and the screen is
// Unicode. The windows that open a working window hand it this reading.
#include "areas/CodePage.h"
#include "widgets/CWorkingDlg.h"

namespace quarvel::ui {

inline ScreenText ansiOnScreen(const CodePages& pages)
{
    return [pages](std::string_view ansi) { return QString::fromStdString(pages.ansiToUtf8(ansi)); };
}

} // namespace quarvel::ui
