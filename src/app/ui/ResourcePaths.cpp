/*
 * Loads pixmaps and icons by path, registering the image resources once before the first load, and
 * cuts single tool bar images out of one horizontal strip.
 */
#include "app/ui/ResourcePaths.h"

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
    // An index outside the strip gives a null pixmap.
    if (index < 0 || index >= kToolBarImageCount) {
        return {};
    }
    return loadPixmap(kToolBarStripPath).copy(index * kToolBarImageWidth, 0, kToolBarImageWidth, kToolBarImageHeight);
}

} // namespace quarvel::ui
