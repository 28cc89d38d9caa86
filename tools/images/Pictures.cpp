// The start-up picture (the program's name over a BBS's text screen of file
// areas, a ringed planet beside it) and the tip window's light bulb.
#include "Images.h"
#include "res/Texts.h"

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
    // Steps the state modulo 2^32 by unsigned wrap-around and uses its upper 16 bits, since the
    // low bits of such a sequence repeat quickly. The result lies in 0 to bound - 1; bound must be
    // above zero, and past 65536 the higher values would not occur. From the seed 95, next(520)
    // gives 255.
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
        // Both numbers are already drawn when a star is skipped, so changing this region does not
        // move the other stars. It also means that fewer than 14 may appear.
        if (c.x() < 345 && c.y() > 20) {
            continue; // keep the title and the screen clear
        }
        QRadialGradient glow(c, 3);
        glow.setColorAt(0, Qt::white);
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(glow);
        p.drawEllipse(c, 3, 3);
    }
}

// A nebula's glow: a soft coloured cloud that fades to nothing.
void drawGlow(QPainter& p, QPointF centre, double radius, QColor colour)
{
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, colour);
    // colour is a copy, so the caller's alpha is untouched. The ellipse ends just where the alpha
    // reaches 0, which leaves no visible rim.
    colour.setAlpha(0);
    glow.setColorAt(1, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
}

void drawPlanet(QPainter& p, QPointF centre, double radius)
{
    const QRectF ring(-radius * 1.85, -radius * 0.34, radius * 3.7, radius * 0.68);
    const QPen ringPen(QColor(230, 200, 90, 220), radius * 0.07);
    const QPen ringInner(QColor(255, 240, 170, 120), radius * 0.025);
    // Draws one half of the ring. Arc angles count sixteenths of a degree, anticlockwise from
    // three o'clock, so a start of 0 gives the upper half and 180 * 16 the lower. The planet is
    // painted between the two calls, which makes the ring pass round it.
    const auto drawRing = [&](int startAngle) {
        p.save();
        p.translate(centre);
        p.rotate(-16);
        p.setBrush(Qt::NoBrush);
        p.setPen(ringPen);
        p.drawArc(ring, startAngle, 180 * 16);
        p.setPen(ringInner);
        p.drawArc(ring.adjusted(radius * 0.16, radius * 0.07, -radius * 0.16, -radius * 0.07), startAngle, 180 * 16);
        p.restore();
    };
    drawRing(0); // the far side, behind the planet

    QRadialGradient body(centre + QPointF(-radius * 0.5, -radius * 0.6), radius * 1.7);
    body.setColorAt(0, QColor(150, 235, 240));
    body.setColorAt(0.35, QColor(0, 140, 155));
    body.setColorAt(1, QColor(0, 20, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);
    // Cloud bands across the disc.
    p.save();
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    // The clip comes before the move and the tilt because the disc is given in the picture's
    // coordinates. It trims the bands, drawn across the full diameter, to the round edge. The
    // restore must drop it before the near half of the ring, which reaches outside the disc.
    p.setClipPath(disc);
    p.translate(centre);
    p.rotate(-16);
    p.setBrush(Qt::NoBrush);
    for (const double y : {-0.55, -0.2, 0.25, 0.6}) {
        p.setPen(QPen(QColor(200, 250, 255, 40), radius * 0.09));
        p.drawLine(QPointF(-radius, y * radius), QPointF(radius, y * radius));
    }
    p.restore();
    drawRing(180 * 16); // the near side, in front

    // A moon beside it.
    const QPointF moon = centre + QPointF(radius * 1.25, -radius * 1.45);
    QRadialGradient moonBody(moon + QPointF(-4, -4), radius * 0.22);
    moonBody.setColorAt(0, QColor(240, 240, 230));
    moonBody.setColorAt(1, QColor(90, 90, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(moonBody);
    p.drawEllipse(moon, radius * 0.13, radius * 0.13);
}

void drawTitle(QPainter& p)
{
    QFont title("DejaVu Sans", 10, QFont::Bold);
    title.setPixelSize(62);
    title.setItalic(true);
    QPainterPath text;
    // As a path, the name can be filled once as a shadow and again with a gradient and an outline.
    // 84 is the baseline, and the gradient's 36 to 86 is tied to it and to the letter size, so
    // change them together.
    text.addText(28, 84, title, QString::fromUtf8(quarvel::texts::kProgramName));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawPath(text.translated(4, 4));
    QLinearGradient face(0, 36, 0, 86);
    face.setColorAt(0, QColor(255, 255, 215));
    face.setColorAt(0.5, QColor(255, 215, 60));
    face.setColorAt(1, QColor(215, 115, 0));
    p.setBrush(face);
    p.setPen(QPen(QColor(80, 40, 0), 1.5));
    p.drawPath(text);

    QFont sub("DejaVu Sans", 10);
    sub.setPixelSize(17);
    p.setFont(sub);
    p.setPen(QColor(205, 228, 255));
    p.drawText(QRect(32, 96, 330, 22), Qt::AlignLeft, "File area editor for Velkaran BBS");
    p.setPen(QPen(QColor(255, 215, 60, 190), 2));
    p.drawLine(33, 124, 318, 124);
}

// A text screen of the BBS, as a caller sees the file areas: the listing
// that this program keeps in order.
void drawTerminal(QPainter& p)
{
    const QRectF screen(30, 140, 300, 134);
    p.setPen(QPen(QColor(120, 150, 220, 200), 1.5));
    p.setBrush(QColor(0, 0, 20, 215));
    p.drawRoundedRect(screen, 7, 7);

    QFont mono("DejaVu Sans Mono", 10);
    mono.setPixelSize(12);
    mono.setStyleHint(QFont::TypeWriter);
    p.setFont(mono);
    const int left = 42;
    const int lineHeight = 15;
    // y is the baseline of the line being written. The rows run from 178 to 253 in steps of 15,
    // which leaves the caret at 258 to 270, inside the panel's bottom edge at 274. A seventh row
    // would push the caret out.
    int y = 160;
    p.setPen(QColor(255, 255, 85)); // the classic text screen's bright yellow
    p.drawText(left, y, "File Areas");
    p.setPen(QColor(85, 255, 255));
    p.drawText(left + 200, y, "Files");
    y += 4;
    p.setPen(QPen(QColor(0, 170, 170), 1));
    p.drawLine(left, y, left + 276, y);
    struct Row {
        const char* number;
        const char* name;
        const char* files;
    };
    const Row rows[] = {
        {" 1", "Main Files", " 412"},     {" 2", "BBS Utilities", " 137"}, {" 3", "Communications", "  86"},
        {" 4", "Games - Arcade", " 254"}, {" 5", "Sound Blaster", "  61"}, {" 6", "Uploads", "   9"},
    };
    y += 14;
    for (const Row& row : rows) {
        // Looks at the second character, so the numbers must stay padded to two places: " 3"
        // matches, and so would "13".
        const bool current = row.number[1] == '3';
        if (current) {
            p.fillRect(QRectF(left - 4, y - 11, 284, lineHeight), QColor(0, 0, 170));
        }
        p.setPen(current ? QColor(255, 255, 255) : QColor(85, 255, 85));
        p.drawText(left, y, row.number);
        p.setPen(current ? QColor(255, 255, 255) : QColor(170, 170, 170));
        p.drawText(left + 28, y, row.name);
        p.setPen(current ? QColor(255, 255, 85) : QColor(85, 255, 255));
        p.drawText(left + 200, y, row.files);
        y += lineHeight;
    }
    // The caret of the screen, after the last line.
    p.fillRect(QRectF(left, y - 10, 7, 12), QColor(170, 170, 170));
}

void drawFooter(QPainter& p)
{
    p.fillRect(QRectF(0, 289, 520, 28), QColor(0, 0, 0, 120));
    p.setPen(QPen(QColor(255, 215, 60, 120), 1));
    p.drawLine(QPointF(0, 289.5), QPointF(520, 289.5));
    QFont small("DejaVu Sans", 10);
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(QColor(225, 230, 255));
    // This box and the next overlap from x 240 to 280. The texts stay apart because one is set
    // from the left and the other from the right, as long as both are short.
    p.drawText(QRect(30, 289, 250, 28), Qt::AlignLeft | Qt::AlignVCenter, "Version 4.0r2");
    p.setPen(QColor(150, 165, 210));
    p.drawText(QRect(240, 289, 250, 28), Qt::AlignRight | Qt::AlignVCenter,
               "Areas \u00B7 listings \u00B7 filebase index");
}

} // namespace

QImage splashPicture(int scale)
{
    // A new QImage has undefined pixels. The opaque sky fill below covers the whole picture, so it
    // needs no clearing first as blankImage does.
    QImage image(520 * scale, 317 * scale, QImage::Format_ARGB32);
    QPainter p(&image);
    p.scale(scale, scale);
    QLinearGradient sky(0, 0, 0, 317);
    sky.setColorAt(0, QColor(0, 0, 28));
    sky.setColorAt(0.6, QColor(12, 16, 70));
    sky.setColorAt(1, QColor(30, 10, 70));
    p.fillRect(QRect(0, 0, 520, 317), sky);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on the order is back to front. The terminal has to follow the planet: the ring's
    // left tip reaches about x = 310, and the panel, which extends to 330, lies over it.
    drawGlow(p, QPointF(420, 120), 190, QColor(120, 40, 160, 90));
    drawGlow(p, QPointF(300, 260), 150, QColor(0, 110, 140, 70));
    drawStars(p, 520, 317);
    drawPlanet(p, QPointF(410, 196), 56);
    drawTitle(p);
    drawTerminal(p);
    drawFooter(p);
    p.setPen(QPen(QColor(90, 110, 170), 1));
    // The brush still set is the terminal's dark fill; without this line drawRect would paint it
    // over the whole picture.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 519, 316));
    return image;
}

QImage tipPicture(int scale)
{
    QImage image = blankImage(40, 53, scale);
    QPainter p(&image);
    p.scale(scale, scale);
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
    // The arc begins at (7, 20), where the curve before it ends, and the sweep of -180 runs
    // clockwise over the top to (33, 20). The outline is symmetrical about x = 20.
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
    // Without this, the filament's open path would be filled with the glass's gradient.
    p.setBrush(Qt::NoBrush);
    QPainterPath filament;
    filament.moveTo(17, 35);
    filament.lineTo(17, 26);
    filament.cubicTo(18, 22, 22, 22, 23, 26);
    filament.lineTo(23, 35);
    p.drawPath(filament);
    // The screw base.
    for (int band = 0; band < 4; ++band) {
        // The bands are 3 high and 3.2 apart, so their 0.8 wide outlines run together into dark
        // grooves. Each starts 0.4 further right and is 0.8 narrower, with widths 13, 12.2, 11.4
        // and 10.6, which keeps them centred on x = 20.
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
