#pragma once
// The numbered string table. Texts are UTF-8; the numbers are those the
// messages are known by.
#include <string>

namespace quarvel {

namespace strings {
inline constexpr int kAboutMenuItem = 101;
inline constexpr int kWorkingCaption = 104;
inline constexpr int kMemoryFormat = 106;
inline constexpr int kDiskFreeFormat = 107;
inline constexpr int kUnavailable = 108;
inline constexpr int kDidYouKnow = 113;
inline constexpr int kTipsFileMissing = 114;
inline constexpr int kTipsFileTrouble = 115;
inline constexpr int kNoAnchor = 117;
inline constexpr int kMessageCaption = 118;
inline constexpr int kNotSavedOnExit = 119;
inline constexpr int kSaveBeforeReload = 120;
inline constexpr int kUnableToLoad = 121;
inline constexpr int kSwapNeedsTwo = 122;
inline constexpr int kCannotOpenOriginal = 123;
inline constexpr int kCannotCreateNew = 124;
inline constexpr int kDeleteSeveral = 125;
inline constexpr int kAreaLimit = 126;
inline constexpr int kCloneNeedsOne = 127;
inline constexpr int kEditNeedsOne = 128;
inline constexpr int kSaveFirst = 129;
inline constexpr int kCannotUpdateRecord = 130;
inline constexpr int kNoGroupSelected = 131;

} // namespace strings

// The string's text in the user's language (the desktop editor's; English in
// quarvel-cli), or an empty string for a number the table lacks.
std::string loadString(int id);

} // namespace quarvel
