#include "widgets/ResourcePaths.h"

#include <QPixmapCache>

int quarvelInitImageResources();

namespace quarvel::ui {

namespace {
void registerImages()
{
    [[maybe_unused]] static const int once = quarvelInitImageResources();
}
} // namespace

QPixmap loadPixmap(const char* path)
{
    registerImages();
    return QPixmap(QString::fromLatin1(path));
}

QIcon loadIcon(const char* path)
{
    return QIcon(loadPixmap(path));
}

QPixmap toolBarImage(int index)
{
    if (index < 0 || index >= kToolBarImageCount) {
        return {};
    }
    // Cut once per process: every File Areas window shows the same images.
    const QString key = QStringLiteral("quarvel-toolbar-%1").arg(index);
    QPixmap image;
    if (!QPixmapCache::find(key, &image)) {
        image =
            loadPixmap(kToolBarStripPath).copy(index * kToolBarImageWidth, 0, kToolBarImageWidth, kToolBarImageHeight);
        QPixmapCache::insert(key, image);
    }
    return image;
}

QIcon toolBarIcon(int index)
{
    return QIcon(toolBarImage(index));
}

} // namespace quarvel::ui
