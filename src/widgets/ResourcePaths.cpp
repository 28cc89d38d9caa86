#include "widgets/ResourcePaths.h"

#include <QPixmapCache>

int quarvelInitImageResources();

namespace quarvel::ui {

namespace {
void registerImages()
{
    [[maybe_unused]] static const int once = quarvelInitImageResources();
}

QString doubledPath(const char* path)
{
    return QString::fromLatin1(path).replace(QLatin1String(".png"), QLatin1String("@2x.png"));
}

// The drawing of twice the size, at its ratio of two pixels a point.
QPixmap doubledPixmap(const char* path)
{
    registerImages();
    QPixmap doubled(doubledPath(path));
    doubled.setDevicePixelRatio(2);
    return doubled;
}

// Cut once per process: every File Areas window shows the same images.
QPixmap cutOnce(int index, int scale)
{
    const QString key = QStringLiteral("quarvel-toolbar-%1@%2x").arg(index).arg(scale);
    QPixmap image;
    if (!QPixmapCache::find(key, &image)) {
        const QPixmap strip = scale == 1 ? loadPixmap(kToolBarStripPath) : doubledPixmap(kToolBarStripPath);
        image =
            strip.copy(index * kToolBarImageWidth * scale, 0, kToolBarImageWidth * scale, kToolBarImageHeight * scale);
        image.setDevicePixelRatio(scale);
        QPixmapCache::insert(key, image);
    }
    return image;
}

} // namespace

QPixmap loadPixmap(const char* path)
{
    registerImages();
    return QPixmap(QString::fromLatin1(path));
}

QPixmap loadPixmap(const char* path, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1)
        return loadPixmap(path);
    if (devicePixelRatio == 2)
        return doubledPixmap(path);
    // Between and above the two drawings: the icon scales the nearer larger one.
    const QPixmap plain = loadPixmap(path);
    return loadIcon(path).pixmap(plain.size(), devicePixelRatio);
}

QIcon loadIcon(const char* path)
{
    QIcon icon(loadPixmap(path));
    icon.addPixmap(doubledPixmap(path));
    return icon;
}

QPixmap toolBarImage(int index)
{
    if (index < 0 || index >= kToolBarImageCount)
        return {};
    return cutOnce(index, 1);
}

QIcon toolBarIcon(int index)
{
    if (index < 0 || index >= kToolBarImageCount)
        return {};
    QIcon icon(cutOnce(index, 1));
    icon.addPixmap(cutOnce(index, 2));
    return icon;
}

} // namespace quarvel::ui
