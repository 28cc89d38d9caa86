// The tool bar strip: six 16x15 images on light grey, in command order:
// move up, move down, insert empty, delete, clone, clear.
#include "Images.h"

#include <QPainter>
#include <QPolygon>

#include <utility>

namespace images {

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 15;

void arrow(QPainter& p, bool up)
{
    // A shaft of 3 pixels and a head of 9, pointing up or down.
    for (int row = 0; row < 5; ++row) {
        const int y = up ? 3 + row : 11 - row;
        p.fillRect(7 - row, y, 2 * row + 1, 1, vga::black);
    }
    p.fillRect(6, up ? 8 : 3, 3, 4, vga::black);
}

void dottedFrame(QPainter& p)
{
    for (int x = 2; x <= 13; x += 2) {
        p.fillRect(x, 4, 1, 1, vga::black);
        p.fillRect(x + 1, 13, 1, 1, vga::black);
    }
    for (int y = 4; y <= 13; y += 2) {
        p.fillRect(2, y, 1, 1, vga::black);
        p.fillRect(13, y + 1, 1, 1, vga::black);
    }
    // The spark at the top left corner: a yellow star with a dark rim.
    p.fillRect(2, 0, 1, 7, vga::olive);
    p.fillRect(-1, 3, 7, 1, vga::olive);
    p.fillRect(2, 1, 1, 5, vga::yellow);
    p.fillRect(0, 3, 5, 1, vga::yellow);
    p.fillRect(1, 2, 3, 3, vga::yellow);
    p.fillRect(2, 3, 1, 1, vga::white);
}

void redCross(QPainter& p)
{
    // A dark shadow a pixel down and right, then the bright strokes.
    for (const auto& [offset, colour] : {std::pair{1, vga::maroon}, std::pair{0, vga::red}}) {
        for (int i = 0; i < 10; ++i) {
            p.fillRect(3 + i + offset, 2 + i + offset, 2, 2, colour);
            p.fillRect(11 - i + offset, 2 + i + offset, 2, 2, colour);
        }
    }
}

void document(QPainter& p, int x, int y)
{
    p.fillRect(x, y, 8, 10, vga::navy);
    p.fillRect(x + 1, y + 1, 6, 8, vga::white);
    p.fillRect(x + 1, y + 1, 6, 1, vga::blue);
    for (int line = 0; line < 3; ++line) {
        p.fillRect(x + 2, y + 3 + 2 * line, line == 2 ? 3 : 4, 1, vga::grey);
    }
}

void blankPage(QPainter& p)
{
    const QPolygon page({QPoint(3, 1), QPoint(9, 1), QPoint(12, 4), QPoint(12, 13), QPoint(3, 13)});
    p.setPen(vga::black);
    p.setBrush(vga::white);
    p.drawPolygon(page);
    // The folded corner.
    p.setBrush(vga::silver);
    p.drawPolygon(QPolygon({QPoint(9, 1), QPoint(9, 4), QPoint(12, 4)}));
}

} // namespace

QImage toolBarStrip(int scale)
{
    QImage image(6 * kWidth * scale, kHeight * scale, QImage::Format_ARGB32);
    image.fill(vga::silver);
    QPainter p(&image);
    const auto at = [&p, scale](int index) {
        p.setViewport(index * kWidth * scale, 0, kWidth * scale, kHeight * scale);
        p.setWindow(0, 0, kWidth, kHeight);
        p.setClipRect(0, 0, kWidth, kHeight);
    };
    at(0);
    arrow(p, true);
    at(1);
    arrow(p, false);
    at(2);
    dottedFrame(p);
    at(3);
    redCross(p);
    at(4);
    document(p, 2, 1);
    document(p, 6, 4);
    at(5);
    blankPage(p);
    return image;
}

} // namespace images
