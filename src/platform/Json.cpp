/*
 * Turns text into a quoted JSON string in one pass from left to right. Each step measures the
 * UTF-8 sequence at the current position: single bytes go through the escaping switch, longer
 * sequences are copied whole, and an invalid byte is replaced and skipped alone.
 */
#include "platform/Json.h"

#include "platform/Utf8.h"

#include <cstdint>

namespace quarvel {

namespace {

void appendEscaped(std::string& out, char c)
{
    static const char hex[] = "0123456789abcdef";
    switch (c) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\b':
        out += "\\b";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        break;
    }
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 0x20 || byte == 0x7F) {
        out += "\\u00";
        out += hex[byte >> 4];
        out += hex[byte & 0x0F];
        return;
    }
    out += c;
}

} // namespace

std::string jsonString(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = utf8SequenceLength(utf8, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else if (length == 1) {
            appendEscaped(out, utf8[i]);
            ++i;
        } else {
            out.append(utf8.substr(i, length));
            i += length;
        }
    }
    out += '"';
    return out;
}

} // namespace quarvel
