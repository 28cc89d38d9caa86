#pragma once
// A strict JSON reader (RFC 8259) for the documents the command line reads
// back: one value, objects whose keys are unique, strings of valid UTF-8 with
// the escapes of the standard (a lone surrogate is refused), numbers as the
// grammar writes them. Nothing is guessed or repaired: the first fault ends
// the reading, and its text gives the line and column where it lies. Each
// value keeps its own line and column, so that whoever checks the values can
// say where a wrong one is.
#include "platform/Result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarvel {

struct JsonMember;

class JsonValue {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    Kind kind() const { return m_kind; }
    int line() const { return m_line; }     // from 1
    int column() const { return m_column; } // from 1, in bytes

    bool boolean() const { return m_boolean; }
    // A string's text (UTF-8, escapes resolved), or a number as written.
    const std::string& text() const;
    // A number written as a whole number ("12", "-3"; not "1.0" or "1e2")
    // that fits 64 bits.
    std::optional<std::int64_t> integer() const;
    const std::vector<JsonValue>& items() const;
    const std::vector<JsonMember>& members() const;
    // The member's value, or nullptr.
    const JsonValue* find(std::string_view key) const;

    // "a string", "a number", ... for messages.
    static std::string_view kindName(Kind kind);

private:
    friend class JsonParser;

    Kind m_kind = Kind::Null;
    bool m_boolean = false;
    int m_line = 1;
    int m_column = 1;
    // A value holds one of these at most: the tree of a document of many
    // small values stays some 56 bytes a value.
    std::variant<std::monostate, std::string, std::vector<JsonValue>, std::vector<JsonMember>> m_content;
};

struct JsonMember {
    std::string key;
    JsonValue value;
};

// Arrays and objects may nest this deep; deeper is a fault, so that no input
// can exhaust the stack.
inline constexpr int kJsonMaxDepth = 64;

// The one value of text (blanks around it allowed). A failure's text is
// "line L, column C: WHAT". The values take some 100 bytes each, so a caller
// that reads what others wrote looks at the document's outline first.
Result<JsonValue> parseJson(std::string_view text);

// Reads text as parseJson does, but the items of the root object's array
// member streamedKey are handed to onItem one at a time as each is read,
// with the root as far as it is read (its members before that one), and
// not kept: the root comes back with that member an empty array. The
// memory a document takes is then that of its largest item, not of all.
// Items before a fault later in the text have been handed on already.
using JsonItemSink = std::function<void(const JsonValue& rootSoFar, std::size_t index, JsonValue&& item)>;
Result<JsonValue> parseJsonStreaming(std::string_view text, std::string_view streamedKey, const JsonItemSink& onItem);

// A member of the document's root object as the outline sees it.
struct JsonOutlineMember {
    std::string key;
    JsonValue::Kind kind = JsonValue::Kind::Null;
    int line = 1;
    int column = 1;
    std::size_t items = 0; // of an array, or the members of an object
};

// What a document holds, found in one pass that keeps none of its values:
// how many values there are in all, and the root's members with how many
// items each holds. It needs no more memory than the nesting and the longest
// string take, so that a caller can refuse a document too large for it
// before parseJson builds it.
struct JsonOutline {
    std::size_t values = 0; // every value, arrays and objects included
    std::vector<JsonOutlineMember> members;
    // The root's member of that key (the first, where the key is given twice), or nullptr.
    const JsonOutlineMember* find(std::string_view key) const;
};

// Fails as parseJson fails on the same text, but for a key given twice,
// which only parseJson finds.
Result<JsonOutline> outlineJson(std::string_view text);

// The value of a hex digit of either case, or -1 for any other character.
int hexDigitValue(char c);

} // namespace quarvel
