#pragma once
// Screenshots of the windows under test go to QUARVEL_SCREENSHOT_DIR (the
// test run's output folder); without it nothing is written.
#include <QImage>
#include <QString>

class QWidget;

namespace quarvel::test {

// Both give false only when a screenshot was asked for and could not be written.
bool saveScreenshot(const QImage& image, const QString& name);
bool saveScreenshot(QWidget& widget, const QString& name);

} // namespace quarvel::test
