#pragma once
// Commands of the File Areas window whose windows are not built yet. Their
// menu items and buttons stand where the template puts them, disabled while
// the flag is false; the selection-state rule does not enable them.
namespace quarvel::ui::features {

inline constexpr bool kEditCurrent = false;      // 32780, 32820, 1016, Enter and double click on the list
inline constexpr bool kGlobalAreaEditor = false; // 32805, 1024
inline constexpr bool kTipOfTheDay = false;      // 32827

} // namespace quarvel::ui::features
