#pragma once
// The lines a File Areas script prints.
#include "editor/AreaEditorController.h"

#include <string>
#include <string_view>

namespace quarvel {

// Line breaks as \n, tabs as \t and other control characters as visible
// escapes, so that a message stays on one line and cannot steer a terminal.
std::string escapeMessageText(std::string_view text);

// "message ID ICON: TEXT", ID being "-" for a text with no string number.
std::string messageLine(const Message& message);

// {"rows":[{"text":T,"sourceIndex":N,"selected":B},...],"caret":N,
//  "anchorIndex":N,"findPosition":N,"dirty":0|1}, texts in UTF-8.
std::string windowStateJson(const AreaEditorController& controller);

} // namespace quarvel
