#pragma once
// What the Select by Access Level edit accepts: a whole number from 0 to
// 65535, blanks around it allowed. Anything else keeps the dialog open with
// one message.
#include "platform/UserPrompt.h"

#include <optional>
#include <string_view>

namespace quarvel {

inline constexpr unsigned kMaxAccessLevel = 65535;
// The spin control reaches only this far; typing goes up to kMaxAccessLevel.
inline constexpr int kLevelSpinMaximum = 32767;

// The level in the edit's text (UTF-8), or nothing when it is not a level.
std::optional<unsigned> parseLevelEntry(std::string_view text);

// The message that refuses an entry: exclamation icon, OK, the window's caption.
Message levelEntryRefusal();

} // namespace quarvel
