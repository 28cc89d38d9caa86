#pragma once
// The program's images, built from sources in tools/images into the resource
// file, each also drawn at twice the size beside it (launcher@2x.png) for
// screens of twice the density. Image i of the tool bar strip goes with
// command ids::kTbMoveUp + i.
#include <QIcon>
#include <QPixmap>

namespace quarvel::ui {

inline constexpr const char* kLauncherIconPath = ":/quarvel/launcher.png"; // 32x32, ids::kLauncherIcon
inline constexpr const char* kAboutIconPath = ":/quarvel/about.png";       // 32x32
inline constexpr const char* kToolBarStripPath = ":/quarvel/toolbar.png";  // 96x15, ids::kToolBarBitmap
inline constexpr const char* kSplashPath = ":/quarvel/splash.png";         // 520x317
inline constexpr const char* kTipPicturePath = ":/quarvel/tip.png";        // 40x53
inline constexpr int kToolBarImageWidth = 16;
inline constexpr int kToolBarImageHeight = 15;
inline constexpr int kToolBarImageCount = 6;

// The picture as drawn for one pixel a point.
QPixmap loadPixmap(const char* path);
// The picture for a screen of the given density: the drawing of twice the
// size at 2, with its device pixel ratio, so that it shows at the size of the
// other and sharp.
QPixmap loadPixmap(const char* path, qreal devicePixelRatio);
// Both drawings of the picture in one icon, from which Qt takes the one for
// each screen.
QIcon loadIcon(const char* path);
// Image `index` (0..5) of the tool bar strip, and both drawings of it as an icon.
QPixmap toolBarImage(int index);
QIcon toolBarIcon(int index);

} // namespace quarvel::ui
