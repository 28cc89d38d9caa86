// The launcher's icon (a filing cabinet with file folders standing in its open
// top) and the About box's icon (a ringed planet in a starry sky).
#include "Images.h"

#include <QPainter>
#include <QPainterPath>

namespace images {

QImage blankImage(int width, int height, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

namespace {

void fill(QPainter& p, int x, int y, int w, int h, const QColor& c)
{
    p.fillRect(x, y, w, h, c);
}

// A raised box: black outline, white light at top left, grey shade at bottom right.
void raisedBox(QPainter& p, int x, int y, int w, int h, const QColor& face)
{
    fill(p, x, y, w, h, vga::black);
    fill(p, x + 1, y + 1, w - 2, h - 2, face);
    fill(p, x + 1, y + 1, w - 2, 1, vga::white);
    fill(p, x + 1, y + 1, 1, h - 2, vga::white);
    fill(p, x + 1, y + h - 2, w - 2, 1, vga::grey);
    fill(p, x + w - 2, y + 1, 1, h - 2, vga::grey);
}

void drawer(QPainter& p, int y)
{
    // The drawer front, sunk a pixel into the body.
    fill(p, 9, y, 14, 1, vga::grey);
    fill(p, 9, y, 1, 9, vga::grey);
    fill(p, 9, y + 9, 15, 1, vga::white);
    fill(p, 23, y, 1, 10, vga::white);
    // The label card and the handle below it.
    fill(p, 13, y + 2, 6, 3, vga::black);
    fill(p, 14, y + 3, 4, 1, vga::white);
    fill(p, 13, y + 6, 6, 2, vga::black);
    fill(p, 14, y + 6, 4, 1, vga::grey);
}

void folder(QPainter& p, int x, int top, int tabX, const QColor& face, const QColor& shade)
{
    fill(p, x, top + 2, 7, 7, vga::black);
    fill(p, x + 1, top + 3, 5, 6, face);
    fill(p, x + 5, top + 3, 1, 6, shade);
    fill(p, tabX, top, 4, 3, vga::black);
    fill(p, tabX + 1, top + 1, 2, 2, face);
}

} // namespace

QImage launcherIcon(int scale)
{
    QImage image = blankImage(32, 32, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    // Folders first: the cabinet's open top hides their lower halves.
    folder(p, 8, 1, 9, vga::yellow, vga::olive);
    folder(p, 13, 0, 16, vga::aqua, vga::teal);
    folder(p, 18, 2, 20, vga::yellow, vga::olive);
    raisedBox(p, 6, 7, 20, 24, vga::silver);
    fill(p, 7, 7, 18, 1, vga::grey); // the opening's inner edge
    drawer(p, 9);
    drawer(p, 19);
    // Feet.
    fill(p, 7, 31, 3, 1, vga::black);
    fill(p, 22, 31, 3, 1, vga::black);
    return image;
}

QImage aboutIcon(int scale)
{
    QImage image = blankImage(32, 32, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    p.fillRect(0, 0, 32, 32, vga::navy);
    p.setRenderHint(QPainter::Antialiasing);
    for (const QPoint star :
         {QPoint(3, 4), QPoint(27, 3), QPoint(24, 27), QPoint(5, 25), QPoint(14, 2), QPoint(29, 17), QPoint(2, 14)}) {
        p.fillRect(star.x(), star.y(), 1, 1, vga::white);
    }
    p.fillRect(26, 8, 1, 3, vga::yellow);
    p.fillRect(25, 9, 3, 1, vga::yellow);

    const QRectF planet(8.5, 8.5, 15, 15);
    const QRectF ring(2.5, 13, 27, 6);
    // The ring's far half goes behind the planet, its near half in front.
    p.setPen(QPen(vga::yellow, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(ring, 0, 180 * 16);
    QRadialGradient light(QPointF(12, 12), 13);
    light.setColorAt(0, vga::aqua);
    light.setColorAt(0.55, vga::teal);
    light.setColorAt(1, QColor(0, 48, 64));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(planet);
    p.setPen(QPen(vga::yellow, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(ring, 180 * 16, 180 * 16);
    return image;
}

} // namespace images
