/*
 * Writes a widget's picture or a ready image as a PNG into the folder an environment variable
 * names, and counts an unset variable as success.
 */
#include "screenshots.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace quarvel::test {

bool saveScreenshot(const QImage& image, const QString& name)
{
    const QString dir = qEnvironmentVariable("QUARVEL_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return true;
    QDir().mkpath(dir);
    return image.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

bool saveScreenshot(QWidget& widget, const QString& name)
{
    return saveScreenshot(widget.grab().toImage(), name);
}

} // namespace quarvel::test
