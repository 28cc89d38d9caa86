// The start-up picture (a ringed planet rising under the program's name) and
// the tip window's light bulb.
#include "Images.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cstdint>

namespace images {

namespace {

// The same stars on every build: a small linear congruential sequence.
class StarSequence {
public:
    int next(int bound)
    {
        m_state = m_state * 1103515245u + 12345u;
        return static_cast<int>((m_state >> 16) % static_cast<std::uint32_t>(bound));
    }

private:
    std::uint32_t m_state = 95;
};

void drawStars(QPainter& p, int width, int height)
{
    StarSequence random;
    for (int i = 0; i < 260; ++i) {
        const int x = random.next(width);
        const int y = random.next(height);
        const int shade = 110 + random.next(146);
        p.fillRect(x, y, 1, 1, QColor(shade, shade, std::min(255, shade + 30)));
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const QPointF c(random.next(width), random.next(height * 2 / 3));
        if (c.x() < 450 && c.y() > 50 && c.y() < 200) {
            continue; // keep the title clear
        }
        QRadialGradient glow(c, 3);
        glow.setColorAt(0, Qt::white);
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(glow);
        p.drawEllipse(c, 3, 3);
    }
}

void drawPlanet(QPainter& p)
{
    const QPointF centre(440, 262);
    const double radius = 100;
    const QRectF ring(-215, -38, 430, 76);
    const QPen ringPen(QColor(230, 200, 90, 210), 6);
    const QPen ringInner(QColor(255, 240, 170, 110), 2);
    p.save();
    p.translate(centre);
    p.rotate(-14);
    p.setBrush(Qt::NoBrush);
    p.setPen(ringPen);
    p.drawArc(ring, 0, 180 * 16); // far side, behind the planet
    p.setPen(ringInner);
    p.drawArc(ring.adjusted(14, 6, -14, -6), 0, 180 * 16);
    p.restore();

    QRadialGradient body(centre + QPointF(-55, -70), radius * 1.6);
    body.setColorAt(0, QColor(140, 230, 235));
    body.setColorAt(0.4, QColor(0, 130, 145));
    body.setColorAt(1, QColor(0, 25, 45));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);

    p.save();
    p.translate(centre);
    p.rotate(-14);
    p.setBrush(Qt::NoBrush);
    p.setPen(ringPen);
    p.drawArc(ring, 180 * 16, 180 * 16); // near side, in front
    p.setPen(ringInner);
    p.drawArc(ring.adjusted(14, 6, -14, -6), 180 * 16, 180 * 16);
    p.restore();
}

void drawTitle(QPainter& p)
{
    QFont title("DejaVu Sans", 10, QFont::Bold);
    title.setPixelSize(64);
    title.setItalic(true);
    QPainterPath text;
    text.addText(34, 120, title, "Quarvel/95");
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawPath(text.translated(4, 4));
    QLinearGradient face(0, 70, 0, 122);
    face.setColorAt(0, QColor(255, 255, 210));
    face.setColorAt(0.5, QColor(255, 220, 60));
    face.setColorAt(1, QColor(210, 120, 0));
    p.setBrush(face);
    p.setPen(QPen(QColor(80, 40, 0), 1.5));
    p.drawPath(text);

    QFont sub("DejaVu Sans", 10);
    sub.setPixelSize(17);
    p.setFont(sub);
    p.setPen(QColor(200, 225, 255));
    p.drawText(QRect(38, 136, 440, 24), Qt::AlignLeft, "File area editor for Velkaran bulletin boards");
    p.setPen(QPen(QColor(255, 220, 60, 180), 2));
    p.drawLine(38, 166, 300, 166);

    QFont small("DejaVu Sans", 10);
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(QColor(150, 170, 210));
    p.drawText(QRect(38, 174, 300, 18), Qt::AlignLeft, "Areas, listings and the filebase index");
}

} // namespace

QImage splashPicture()
{
    QImage image(520, 317, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 317);
    sky.setColorAt(0, QColor(0, 0, 30));
    sky.setColorAt(1, QColor(10, 20, 80));
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    drawStars(p, 520, 317);
    drawPlanet(p);
    drawTitle(p);
    p.setPen(QPen(QColor(90, 110, 170), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 519, 316));
    return image;
}

QImage tipPicture()
{
    QImage image = blankImage(40, 53);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Rays around the glass.
    p.setPen(QPen(QColor(230, 180, 0), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 1.5), QPointF(20, 4.5));
    p.drawLine(QPointF(4, 8), QPointF(6.5, 10));
    p.drawLine(QPointF(36, 8), QPointF(33.5, 10));
    p.drawLine(QPointF(1.5, 21), QPointF(4.5, 21));
    p.drawLine(QPointF(38.5, 21), QPointF(35.5, 21));
    // The glass: a round top narrowing into a neck.
    QPainterPath glass;
    glass.moveTo(14, 36);
    glass.cubicTo(14, 30, 7, 28, 7, 20);
    glass.arcTo(QRectF(7, 7, 26, 26), 180, -180);
    glass.cubicTo(33, 28, 26, 30, 26, 36);
    glass.closeSubpath();
    QRadialGradient light(QPointF(16, 15), 20);
    light.setColorAt(0, Qt::white);
    light.setColorAt(0.4, QColor(255, 250, 150));
    light.setColorAt(1, QColor(250, 200, 20));
    p.setBrush(light);
    p.setPen(QPen(QColor(120, 90, 0), 1.2));
    p.drawPath(glass);
    // The filament.
    p.setPen(QPen(QColor(200, 100, 0), 1));
    p.setBrush(Qt::NoBrush);
    QPainterPath filament;
    filament.moveTo(17, 35);
    filament.lineTo(17, 26);
    filament.cubicTo(18, 22, 22, 22, 23, 26);
    filament.lineTo(23, 35);
    p.drawPath(filament);
    // The screw base.
    for (int band = 0; band < 4; ++band) {
        const double y = 36.5 + band * 3.2;
        QLinearGradient metal(13, 0, 27, 0);
        metal.setColorAt(0, QColor(110, 110, 110));
        metal.setColorAt(0.35, QColor(235, 235, 235));
        metal.setColorAt(1, QColor(90, 90, 90));
        p.setBrush(metal);
        p.setPen(QPen(QColor(60, 60, 60), 0.8));
        p.drawRoundedRect(QRectF(13.5 + band * 0.4, y, 13 - band * 0.8, 3), 1.2, 1.2);
    }
    p.setBrush(QColor(50, 50, 50));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(16.5, 49, 7, 3.5), 1.5, 1.5);
    return image;
}

} // namespace images
