/*
 * Plays a strip image by timer: open() loads it and starts the ticks, each tick moves the frame
 * index on and asks for a repaint, and the paint copies that frame's part of the strip.
 */
#include "widgets/CAnimationLabel.h"

#include "widgets/ResourcePaths.h"

#include <QPainter>

namespace quarvel::ui {

CAnimationLabel::CAnimationLabel(const ClipFormat& format, QWidget* parent) : QWidget(parent), m_format(format)
{
    setFixedSize(m_format.width, m_format.height);
    connect(&m_timer, &QTimer::timeout, this, &CAnimationLabel::advance);
}

bool CAnimationLabel::open()
{
    m_strip = loadPixmap(m_format.path, devicePixelRatioF());
    if (m_strip.isNull()) {
        return false;
    }
    m_frame = 0;
    // Whole milliseconds: 10 frames a second tick every 100 ms, 6 every 166.
    m_timer.start(1000 / m_format.framesPerSecond);
    update();
    return true;
}

QSize CAnimationLabel::sizeHint() const
{
    return {m_format.width, m_format.height};
}

void CAnimationLabel::advance()
{
    m_frame = (m_frame + 1) % m_format.frames;
    update();
}

void CAnimationLabel::paintEvent(QPaintEvent*)
{
    if (m_strip.isNull()) {
        return;
    }
    QPainter painter(this);
    // The source in the strip's own pixels, of which a screen of twice the
    // density has twice as many.
    const qreal ratio = m_strip.devicePixelRatio();
    // Frame 3 of a 260 x 40 clip at ratio 2 is read from x = 1560, 520 wide and 80 high.
    const QRectF source(m_frame * m_format.width * ratio, 0, m_format.width * ratio, m_format.height * ratio);
    painter.drawPixmap(QRectF(0, 0, m_format.width, m_format.height), m_strip, source);
}

} // namespace quarvel::ui
