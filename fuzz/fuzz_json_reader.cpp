// The JSON reader: any bytes give a value or a fault with its place, never a
// crash or a stack exhausted by nesting; a string it gives is valid UTF-8.
// The outline agrees with the value: the same fault, or as many values and
// the root's members.
#include "platform/Json.h"
#include "platform/JsonReader.h"

#include <cstdlib>
#include <string_view>

namespace {

std::size_t walk(const quarvel::JsonValue& value)
{
    using Kind = quarvel::JsonValue::Kind;
    if (value.line() < 1 || value.column() < 1)
        std::abort();
    if (value.kind() == Kind::String && quarvel::jsonString(value.text()).find("\xEF\xBF\xBD") != std::string::npos &&
        value.text().find("\xEF\xBF\xBD") == std::string::npos)
        std::abort(); // the writer found bytes that are not UTF-8
    if (value.kind() == Kind::Number)
        (void)value.integer();
    std::size_t values = 1;
    for (const quarvel::JsonValue& item : value.items())
        values += walk(item);
    for (const quarvel::JsonMember& member : value.members())
        values += walk(member.value);
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto value = quarvel::parseJson(text);
    auto outline = quarvel::outlineJson(text);
    if (value) {
        if (!outline || outline->values != walk(*value) || outline->members.size() != value->members().size())
            std::abort();
    } else if (value.message().rfind("line ", 0) != 0) {
        std::abort();
    } else if (value.message().find("given twice") == std::string::npos &&
               (outline || outline.message() != value.message())) {
        std::abort();
    }
    return 0;
}
