#pragma once
// Commands of the File Areas window whose windows are not built yet. Their
// menu items and buttons stand where the template puts them, disabled while
// the flag is false; the selection-state rule does not enable them.
namespace quarvel::ui::features {

inline constexpr bool kGlobalAreaEditor = false; // 32805, 1024

} // namespace quarvel::ui::features
