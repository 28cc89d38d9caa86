#pragma once
// The sections and entries of the program's own settings (SettingsStore).
#include <string_view>

namespace quarvel::profile {

// The OEM and ANSI code pages of area and group names: "OEM" or "OEM,ANSI".
inline constexpr std::string_view kGeneralSection = "General";
inline constexpr std::string_view kCodePage = "CodePage";

// The folders of the DOS drives and shares the records name (DriveMap::parse).
inline constexpr std::string_view kPathsSection = "Paths";
inline constexpr std::string_view kDrives = "Drives";
// The BBS system directory chosen in the launcher, used while VELKARAN is not set.
inline constexpr std::string_view kSystemDir = "SystemDir";

// How many versions of QUARVEL.PRO each write keeps (0 to 99), used while
// QUARVEL_BACKUPS is not set.
inline constexpr std::string_view kBackupSection = "Backup";
inline constexpr std::string_view kBackupKeep = "Keep";

// The tip of the day.
inline constexpr std::string_view kTipSection = "Tip";
inline constexpr std::string_view kTipStartUp = "StartUp";     // 0: show at start-up (the default); else not
inline constexpr std::string_view kTipFilePos = "FilePos";     // byte offset where the next search starts
inline constexpr std::string_view kTipTimeStamp = "TimeStamp"; // the tips file's stamp when last seen to change

// The File Areas window's size and position: the frame's top left, the size
// within the frame.
inline constexpr std::string_view kAreaEditorSection = "AreaEditor";
inline constexpr std::string_view kWindowLeft = "Left";
inline constexpr std::string_view kWindowTop = "Top";
inline constexpr std::string_view kWindowWidth = "Width";
inline constexpr std::string_view kWindowHeight = "Height";

} // namespace quarvel::profile
