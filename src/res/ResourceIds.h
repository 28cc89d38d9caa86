/*
 * Gives names to the numbers by which windows, controls, commands, menus, images and clips are
 * known, so that code building a menu or window and code reacting to it agree on them. Control
 * numbers are unique within their own window, not across the whole list, so a control id means
 * something only together with the window it belongs to. Command numbers differ across the menu
 * bar, the context menu and the tool bar.
 */
#pragma once
// Ids of the resources: windows (templates), controls, commands, menus,
// images and animation clips. String numbers are in res/Strings.h.

namespace quarvel::ids {

// Templates and menus
inline constexpr int kLauncherTemplate = 102;
inline constexpr int kWorkingTemplate = 103;
inline constexpr int kAreaEditorTemplate = 129;
// The three menu ids are keys of the map in loadMenu, so they must differ: of two equal keys a
// std::map keeps the first, and the other menu could not be reached.
inline constexpr int kAreaEditorMenu = 130;
inline constexpr int kAreaContextMenu = 143;
inline constexpr int kSortPopupMenu = 184;
inline constexpr int kSortingTemplate = 186;

// Images and clips
inline constexpr int kLauncherIcon = 128;
inline constexpr int kToolBarBitmap = 173;
inline constexpr int kWorkingClip = 181;
inline constexpr int kSortingClip = 188;

// Launcher controls and commands
inline constexpr int kLauncherEditAreas = 1004;
// Launcher and progress window numbers overlap: 1004 is both kLauncherEditAreas and
// kWorkingPercent.
inline constexpr int kLauncherBuildIndex = 1008;
inline constexpr int kLauncherExit = 1011;
inline constexpr int kSysCommandAbout = 16;

// Progress windows
inline constexpr int kWorkingProgress = 1003;
inline constexpr int kWorkingPercent = 1004;
inline constexpr int kWorkingText = 1005;
inline constexpr int kWorkingAnimation = 1105;
inline constexpr int kSortingProgress = 1123;
inline constexpr int kSortingAnimation = 1124;

// File Areas window controls
inline constexpr int kAreaList = 1012;
inline constexpr int kToolBarFrame = 1093;
// Equals kToolBarBitmap, 173, though one names a control and the other an image; changing either
// does not change the other.
inline constexpr int kToolBar = 173;
inline constexpr int kButtonEdit = 1016;
inline constexpr int kButtonGlobal = 1024;
inline constexpr int kButtonFind = 1027;
inline constexpr int kButtonSave = 1030;
inline constexpr int kButtonMove = 1031;
inline constexpr int kButtonSwap = 1033;
inline constexpr int kButtonSort = 1034;
// The same number as kLauncherExit, 1011, in another window.
inline constexpr int kButtonExit = 1011;

// The Global Area Editor and the Select by dialogs
inline constexpr int kGlobalEditTemplate = 150;
inline constexpr int kSelectGroupTemplate = 159;
inline constexpr int kSelectLevelTemplate = 160;
inline constexpr int kSelectTypeTemplate = 174;
inline constexpr int kGroupList = 1075;
inline constexpr int kIncludeAllGroups = 1076;
inline constexpr int kLevelEdit = 1082;
inline constexpr int kLevelSpin = 1083;
inline constexpr int kLevelExact = 1084;
inline constexpr int kLevelLessOrEqual = 1085;
inline constexpr int kLevelGreaterOrEqual = 1086;
inline constexpr int kTypeCdRomOnly = 1094;
inline constexpr int kTypeLocalOnly = 1095;
inline constexpr int kTypeIgnoreLocation = 1096;
inline constexpr int kTypeFreeAreas = 1097;
inline constexpr int kTypeRestricted = 1098;
inline constexpr int kTypeIgnoreAreaType = 1099;
inline constexpr int kTypeInTopFiles = 1100;
inline constexpr int kTypeExcluded = 1101;
inline constexpr int kTypeIgnoreListing = 1102;
inline constexpr int kTypeOr = 1103;
inline constexpr int kTypeAnd = 1104;

// The About box's two figures
inline constexpr int kAboutMemory = 1088;
inline constexpr int kAboutDisk = 1089;

// Commands of kAreaEditorMenu
inline constexpr int kCmdSave = 32771;
inline constexpr int kCmdReload = 32772;
inline constexpr int kCmdExit = 32773;
inline constexpr int kCmdFind = 32774;
inline constexpr int kCmdInsertEmpty = 32777;
inline constexpr int kCmdDelete = 32778;
inline constexpr int kCmdClear = 32779;
inline constexpr int kCmdEditCurrent = 32780;
inline constexpr int kCmdMoveSelected = 32782;
inline constexpr int kCmdClone = 32794;
inline constexpr int kCmdSwap = 32796;
inline constexpr int kCmdPack = 32797;
inline constexpr int kCmdSelectByGroup = 32798;
inline constexpr int kCmdSelectByLevel = 32799;
inline constexpr int kCmdSelectByType = 32800;
inline constexpr int kCmdAbout = 32804;
inline constexpr int kCmdGlobal = 32805;
inline constexpr int kCmdSelectAll = 32807;
inline constexpr int kCmdUnselectAll = 32808;
inline constexpr int kCmdStardate = 32809;
inline constexpr int kCmdMoveUp = 32810;
inline constexpr int kCmdMoveDown = 32811;
inline constexpr int kCmdTipOfTheDay = 32827;
// These two are also the items of kSortPopupMenu.
inline constexpr int kCmdSortAscending = 32835;
inline constexpr int kCmdSortDescending = 32836;
inline constexpr int kCmdExport = 32837;
inline constexpr int kCmdImport = 32838;
inline constexpr int kCmdRestoreVersion = 32845;

// The desktop's own commands of kAreaEditorMenu
inline constexpr int kCmdUndo = 32860;
inline constexpr int kCmdRedo = 32861;
inline constexpr int kCmdFindNext = 32862;
inline constexpr int kCmdFindPrevious = 32863;
inline constexpr int kCmdAddFolderAreas = 32870;

// Items of kAreaContextMenu
inline constexpr int kCtxInsert = 32812;
inline constexpr int kCtxDelete = 32818;
inline constexpr int kCtxClear = 32819;
inline constexpr int kCtxProperties = 32820;
inline constexpr int kCtxClone = 32821;

// Tool bar (image i of kToolBarBitmap goes with command kTbMoveUp + i)
inline constexpr int kTbMoveUp = 32828;
inline constexpr int kTbMoveDown = 32829;
inline constexpr int kTbInsert = 32830;
inline constexpr int kTbDelete = 32831;
inline constexpr int kTbClone = 32832;
inline constexpr int kTbClear = 32833;

} // namespace quarvel::ids
