// The JSON reader: any bytes give a value or a fault with its place, never a
// crash or a stack exhausted by nesting; a string it gives is valid UTF-8.
#include "platform/Json.h"
#include "platform/JsonReader.h"

#include <cstdlib>
#include <string_view>

namespace {

void walk(const quarvel::JsonValue& value)
{
    using Kind = quarvel::JsonValue::Kind;
    if (value.line() < 1 || value.column() < 1)
        std::abort();
    if (value.kind() == Kind::String && quarvel::jsonString(value.text()).find("\xEF\xBF\xBD") != std::string::npos &&
        value.text().find("\xEF\xBF\xBD") == std::string::npos)
        std::abort(); // the writer found bytes that are not UTF-8
    if (value.kind() == Kind::Number)
        (void)value.integer();
    for (const quarvel::JsonValue& item : value.items())
        walk(item);
    for (const quarvel::JsonMember& member : value.members())
        walk(member.value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto value = quarvel::parseJson(text);
    if (value)
        walk(*value);
    else if (value.message().rfind("line ", 0) != 0)
        std::abort();
    return 0;
}
