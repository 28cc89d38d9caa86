#pragma once
// The program's pictures, drawn with QPainter. Each function gives one image
// at its final size times scale, drawn at that scale (the pixel art with each
// pixel a square of scale x scale, the rest with the finer detail);
// main.cpp writes them as PNG files with a resource list.
#include <QColor>
#include <QImage>

namespace images {

// The sixteen colours of the classic VGA palette, which the icons and the
// tool bar keep to.
namespace vga {
inline const QColor black{0, 0, 0};
inline const QColor maroon{128, 0, 0};
inline const QColor green{0, 128, 0};
inline const QColor olive{128, 128, 0};
inline const QColor navy{0, 0, 128};
inline const QColor purple{128, 0, 128};
inline const QColor teal{0, 128, 128};
inline const QColor silver{192, 192, 192};
inline const QColor grey{128, 128, 128};
inline const QColor red{255, 0, 0};
inline const QColor lime{0, 255, 0};
inline const QColor yellow{255, 255, 0};
inline const QColor blue{0, 0, 255};
inline const QColor fuchsia{255, 0, 255};
inline const QColor aqua{0, 255, 255};
inline const QColor white{255, 255, 255};
} // namespace vga

// A transparent image of the given size times scale.
QImage blankImage(int width, int height, int scale = 1);

QImage launcherIcon(int scale = 1);  // 32x32
QImage aboutIcon(int scale = 1);     // 32x32
QImage toolBarStrip(int scale = 1);  // 96x15: six 16x15 images on light grey
QImage splashPicture(int scale = 1); // 520x317
QImage tipPicture(int scale = 1);    // 40x53

// Clips are strips: frame i is the frameWidth-wide slice at x = i * frameWidth.
inline constexpr int kWorkingFrames = 17;
inline constexpr int kWorkingFrameWidth = 260;
inline constexpr int kWorkingFrameHeight = 40;
inline constexpr int kSortingFrames = 29;
inline constexpr int kSortingFrameWidth = 80;
inline constexpr int kSortingFrameHeight = 48;
QImage workingClip(int scale = 1);
QImage sortingClip(int scale = 1);

} // namespace images
