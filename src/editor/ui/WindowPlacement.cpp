/*
 * Saves a window's place as four integers in a settings section and puts it back fitted to a
 * screen. Restoring reads the integers, picks the screen, adds the frame margins to the client
 * size, clamps that outer rectangle and takes the margins off again before resizing and moving the
 * window.
 */
#include "editor/ui/WindowPlacement.h"

#include "app/Profile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace quarvel::ui {

QRect placeWithin(const QRect& kept, const QRect& available, const QSize& minimum)
{
    // The minimum is applied last, so it wins over the available size and the result can then be
    // larger than the screen area.
    const int width = std::max(std::min(kept.width(), available.width()), minimum.width());
    const int height = std::max(std::min(kept.height(), available.height()), minimum.height());
    // QRect::right() is left + width - 1, hence the + 1. With 1920 pixels available from 0, a
    // window 400 wide kept at 1800 moves to 1520. The outer max keeps the left edge visible when
    // the width does not fit.
    const int left = std::max(available.left(), std::min(kept.left(), available.right() + 1 - width));
    const int top = std::max(available.top(), std::min(kept.top(), available.bottom() + 1 - height));
    return {left, top, width, height};
}

QRect placeClientWithin(const QRect& kept, const QMargins& frame, const QRect& available, const QSize& minimum)
{
    const QSize around(frame.left() + frame.right(), frame.top() + frame.bottom());
    // With margins 8, 31, 8, 8 a 1920x1080 client needs 1936x1119; clamped to 1920x1040, it leaves
    // a client of 1904x1001.
    const QRect placed = placeWithin(QRect(kept.topLeft(), kept.size() + around), available, minimum + around);
    return {placed.topLeft(), placed.size() - around};
}

namespace {

// The window manager's frame around the window: its own once it has been
// shown, else that of the window it opens over (the desktop frames both
// alike), else none known.
QMargins frameMarginsOf(const QWidget& window)
{
    for (const QWidget* w = &window; w != nullptr; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (const QWindow* handle = w->windowHandle(); handle != nullptr && !handle->frameMargins().isNull())
            return handle->frameMargins();
    }
    return {};
}

} // namespace

bool restoreWindowPlace(QWidget& window, const SettingsStore& settings, std::string_view section)
{
    const QRect kept(
        settings.readInt(section, profile::kWindowLeft, 0), settings.readInt(section, profile::kWindowTop, 0),
        settings.readInt(section, profile::kWindowWidth, 0), settings.readInt(section, profile::kWindowHeight, 0));
    // Absent keys read as 0, so a section with no size kept ends here.
    if (kept.width() <= 0 || kept.height() <= 0)
        return false;
    QScreen* screen = QGuiApplication::screenAt(kept.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return false;
    const QRect place =
        placeClientWithin(kept, frameMarginsOf(window), screen->availableGeometry(), window.minimumSizeHint());
    // resize() takes the client's size and move() the frame's corner, the same pair
    // placeClientWithin returns.
    window.resize(place.size());
    window.move(place.topLeft());
    return true;
}

void saveWindowPlace(const QWidget& window, SettingsStore& settings, std::string_view section)
{
    // pos() includes the frame while width() and height() leave it out; restoreWindowPlace relies
    // on this mix.
    settings.writeInt(section, profile::kWindowLeft, window.pos().x());
    settings.writeInt(section, profile::kWindowTop, window.pos().y());
    settings.writeInt(section, profile::kWindowWidth, window.width());
    settings.writeInt(section, profile::kWindowHeight, window.height());
}

} // namespace quarvel::ui
