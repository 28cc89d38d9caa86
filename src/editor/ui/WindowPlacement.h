#pragma once
// A window's size and position kept in the settings between runs. A place
// kept on a larger screen, or on a screen no longer there, is brought within
// the screen at hand.
#include "platform/SettingsStore.h"

#include <QMargins>
#include <QRect>
#include <QSize>

#include <string_view>

class QWidget;

namespace quarvel::ui {

// The frame's top left and the size, moved and shrunk as little as needed to
// lie within `available`, and no smaller than `minimum`.
QRect placeWithin(const QRect& kept, const QRect& available, const QSize& minimum);
// The same for a kept place given as the frame's top left and the client's
// size: the frame around the client (its margins) is what must lie within
// `available`. Gives the frame's top left and the client's size.
QRect placeClientWithin(const QRect& kept, const QMargins& frame, const QRect& available, const QSize& minimum);

// Gives the window the size and position kept in the section, if any, within
// the screen where it was; false when none is kept (the window stays where
// it would open).
bool restoreWindowPlace(QWidget& window, const SettingsStore& settings, std::string_view section);
void saveWindowPlace(const QWidget& window, SettingsStore& settings, std::string_view section);

} // namespace quarvel::ui
