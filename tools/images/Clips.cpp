// The two clips of the progress windows, each a strip of frames on a
// transparent background: papers flying from one folder to another while
// the program works, and a torch sweeping its beam over index cards while it
// sorts.
#include "Images.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace images {

namespace {

constexpr double kPi = std::numbers::pi;

// A folder takes two calls so that sheets can be painted between its back and its front. The front
// flap covers y 23.5 to 38.5 and hides the lower part of a sheet that is leaving or landing.
void drawFolder(QPainter& p, double x, bool front)
{
    const QColor face(250, 210, 80);
    const QColor edge(140, 100, 10);
    p.setPen(QPen(edge, 1));
    if (!front) {
        // The back wall with its tab.
        QPainterPath back;
        back.moveTo(x, 38.5);
        back.lineTo(x, 16.5);
        back.lineTo(x + 4, 12.5);
        back.lineTo(x + 16, 12.5);
        back.lineTo(x + 20, 16.5);
        back.lineTo(x + 44, 16.5);
        back.lineTo(x + 44, 38.5);
        back.closeSubpath();
        p.setBrush(face.darker(125));
        p.drawPath(back);
        return;
    }
    QLinearGradient shade(0, 22, 0, 39);
    shade.setColorAt(0, face.lighter(110));
    shade.setColorAt(1, face.darker(110));
    p.setBrush(shade);
    QPainterPath flap;
    flap.moveTo(x - 3, 23.5);
    flap.lineTo(x + 41, 23.5);
    flap.lineTo(x + 44, 38.5);
    flap.lineTo(x, 38.5);
    flap.closeSubpath();
    p.drawPath(flap);
}

// The centre becomes the origin, so the sheet, its shadow and its ruled lines turn and fade as
// one; the restore keeps the turn and the opacity from reaching what is drawn next.
void drawSheet(QPainter& p, QPointF centre, double angleDegrees, double alpha)
{
    p.save();
    p.translate(centre);
    p.rotate(angleDegrees);
    p.setOpacity(alpha);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(QRectF(-5, -6, 12, 15));
    p.setPen(QPen(QColor(60, 60, 110), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(-6.5, -7.5, 12, 15));
    p.setPen(QPen(QColor(120, 140, 200), 1));
    for (int line = 0; line < 4; ++line) {
        const double y = -4.5 + line * 3;
        p.drawLine(QPointF(-4.5, y), QPointF(line == 3 ? 0 : 3.5, y));
    }
    p.restore();
}

} // namespace

QImage workingClip(int scale)
{
    const int w = kWorkingFrameWidth;
    QImage strip = blankImage(w * kWorkingFrames, kWorkingFrameHeight, scale);
    QPainter p(&strip);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    // The flight runs between the middles of the folders: the left back wall spans x 18 to 62,
    // middle 40, and the right one 198 to 242, middle 220. Move a folder and its end of the flight
    // must move too.
    const double from = 40;
    const double to = w - 40;
    for (int frame = 0; frame < kWorkingFrames; ++frame) {
        p.save();
        p.translate(frame * w, 0);
        p.setClipRect(0, 0, w, kWorkingFrameHeight);
        drawFolder(p, 18, false);
        drawFolder(p, w - 62, false);
        // Three sheets in flight, a third of the way apart, so the stream never stops.
        for (int sheet = 0; sheet < 3; ++sheet) {
            // u is the sheet's progress from 0 to 1. Frame 0 has the sheets at u = 0, 1/3 and 2/3,
            // so x = 40, 100 and 160. A frame 17 would repeat frame 0, so the strip loops without
            // a jump.
            const double u = std::fmod(static_cast<double>(frame) / kWorkingFrames + sheet / 3.0, 1.0);
            const double x = from + (to - from) * u;
            // Half a sine wave lifts the sheet from y = 27 to y = 8 at mid-flight, where it is
            // upright and its top edge just fits in the frame.
            const double y = 27 - std::sin(kPi * u) * 19;
            const double angle = std::sin(2 * kPi * u) * 35;
            const double fade = std::min(1.0, std::min(u, 1 - u) * 8);
            drawSheet(p, QPointF(x, y), angle, 0.25 + 0.75 * fade);
        }
        drawFolder(p, 18, true);
        drawFolder(p, w - 62, true);
        p.restore();
    }
    return strip;
}

namespace {

// The torch stands at the bottom centre and turns about its tail.
const QPointF kPivot(40, 46);
constexpr double kSweepDegrees = 44;

void drawCards(QPainter& p, double beamDegrees)
{
    QFont font("DejaVu Sans", 7, QFont::Bold);
    font.setPixelSize(9);
    p.setFont(font);
    const char* letters[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i) {
        const QRectF card(3 + i * 15.5, 3 + std::abs(i - 2) * 3.0, 12, 14);
        const QPointF towards = card.center() - kPivot;
        // Angles count clockwise from straight up, to match the rotate call that turns the beam.
        // The middle card lies at 0 degrees and the outer ones at about 46 to either side, just
        // past the 44 degree sweep. The light on a card is gone at 16 degrees off the beam.
        const double cardDegrees = std::atan2(towards.x(), -towards.y()) * 180 / kPi;
        const double lit = std::max(0.0, 1 - std::abs(cardDegrees - beamDegrees) / 16);
        const int paper = static_cast<int>(190 + 65 * lit);
        p.setPen(QPen(QColor(70, 70, 70), 1));
        // An unlit card is plain grey 190; a fully lit one is 255, 255, 216, a warm tint, as its
        // blue is held to 85 per cent.
        p.setBrush(QColor(paper, paper, static_cast<int>(paper * (0.85 + 0.15 * (1 - lit)))));
        p.drawRoundedRect(card, 1.5, 1.5);
        const int ink = static_cast<int>(110 - 110 * lit);
        p.setPen(QColor(ink, ink, static_cast<int>(ink + 60 * lit)));
        p.drawText(card, Qt::AlignCenter, letters[i]);
    }
}

// Expects the origin at the pivot and the torch pointing along negative y. The cone starts at y =
// -16, inside the torch's head, so drawTorch has to follow and cover its blunt end.
void drawBeam(QPainter& p)
{
    QPainterPath cone;
    cone.moveTo(-3.5, -16);
    cone.lineTo(-17, -46);
    cone.quadTo(0, -52, 17, -46);
    cone.lineTo(3.5, -16);
    cone.closeSubpath();
    QLinearGradient glow(0, -16, 0, -48);
    glow.setColorAt(0, QColor(255, 250, 170, 210));
    glow.setColorAt(1, QColor(255, 230, 80, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawPath(cone);
}

void drawTorch(QPainter& p)
{
    QLinearGradient metal(-4, 0, 4, 0);
    metal.setColorAt(0, QColor(90, 20, 20));
    metal.setColorAt(0.4, QColor(220, 60, 50));
    metal.setColorAt(1, QColor(80, 15, 15));
    p.setPen(QPen(QColor(40, 0, 0), 0.8));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(-3, -13, 6, 14), 1.5, 1.5);
    QLinearGradient chrome(-5, 0, 5, 0);
    chrome.setColorAt(0, QColor(120, 120, 120));
    chrome.setColorAt(0.4, QColor(245, 245, 245));
    chrome.setColorAt(1, QColor(100, 100, 100));
    p.setBrush(chrome);
    p.setPen(QPen(QColor(50, 50, 50), 0.8));
    QPainterPath head;
    head.moveTo(-3, -12);
    head.lineTo(-4.5, -17);
    head.lineTo(4.5, -17);
    head.lineTo(3, -12);
    head.closeSubpath();
    p.drawPath(head);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 200));
    p.drawRect(QRectF(-3.8, -17.6, 7.6, 1.4));
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(-1, -8, 2, 3)); // the switch
}

} // namespace

QImage sortingClip(int scale)
{
    const int w = kSortingFrameWidth;
    QImage strip = blankImage(w * kSortingFrames, kSortingFrameHeight, scale);
    QPainter p(&strip);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int frame = 0; frame < kSortingFrames; ++frame) {
        // One whole sine period over the 29 frames: the beam starts upright, swings right, then
        // left, and ends a step short of upright, so the loop closes.
        const double beam = kSweepDegrees * std::sin(2 * kPi * frame / kSortingFrames);
        p.save();
        p.translate(frame * w, 0);
        // Set before the turn, so the clip stays square to the frame. At the full 44 degrees the
        // cone's outer corner reaches about x = 84 in an 80-wide frame and would spill into the
        // next one.
        p.setClipRect(0, 0, w, kSortingFrameHeight);
        drawCards(p, beam);
        p.translate(kPivot);
        p.rotate(beam);
        drawBeam(p);
        drawTorch(p);
        p.restore();
    }
    return strip;
}

} // namespace images
