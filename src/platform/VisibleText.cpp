/*
 * Walks the text once, writing control characters and stray bytes as escapes and copying whole
 * valid sequences unchanged. The order of the tests matters: C1 controls are valid UTF-8, so they
 * must be caught before utf8SequenceLength lets them through.
 */
#include "platform/VisibleText.h"

#include "platform/Utf8.h"

#include <cstdio>

namespace quarvel {

std::string visibleText(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    char escape[8];
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b == '\t') {
            out += "\\t";
        } else if (b == '\n') {
            out += "\\n";
        } else if (b == '\r') {
            out += "\\r";
        } else if (b < 0x20 || b == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02x", b);
            out += escape;
        } else if (b == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(utf8[++i]));
            out += escape;
        } else if (const std::size_t length = utf8SequenceLength(utf8, i); length == 0) {
            // A host's name that is not UTF-8 (the bytes of a DOS disk).
            std::snprintf(escape, sizeof escape, "\\x%02x", b);
            out += escape;
        } else {
            out.append(utf8.substr(i, length));
            // The loop's own ++i adds the last step.
            i += length - 1;
        }
    }
    return out;
}

} // namespace quarvel
