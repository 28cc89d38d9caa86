/*
 * Reads JSON text in one forward pass by recursive descent, with a function for each kind of value
 * and a shared cursor that also tracks line and column. The pass has three uses: building a whole
 * tree, building it while the items of one root array go to a callback, or noting just the root's
 * members and a count of values. The first fault is recorded with its position, and false is
 * passed up through the calls until parsing ends. Numbers stay as written and are converted when
 * asked for. The accessors give an empty result for a value of another kind.
 */
#include "platform/JsonReader.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace quarvel {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// A parser serves one document: the cursor, the counts and the fault are not reset. It borrows the
// text, the outline, the streamed key and the callback, which must outlive parseDocument.
class JsonParser {
public:
    // outline: the values are counted and let go, and the root's members
    // noted, in place of the tree.
    explicit JsonParser(std::string_view text, JsonOutline* outline = nullptr) : m_text(text), m_outline(outline) {}
    // The items of the root's array member key go to onItem in place of the tree.
    void streamItems(std::string_view key, const JsonItemSink& onItem)
    {
        m_streamedKey = key;
        m_onItem = &onItem;
    }

    Result<JsonValue> parseDocument()
    {
        JsonValue value;
        skipBlanks();
        if (!parseValue(value, 0))
            return failure();
        skipBlanks();
        if (m_at != m_text.size()) {
            fault("text after the end of the document");
            return failure();
        }
        return value;
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    // The NUL at the end matches none of the characters the callers look for, so they can test
    // peek without checking for the end first.
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }
    // Counted in bytes from 1, so a character of two UTF-8 bytes moves the column by two.
    int column() const { return static_cast<int>(m_at - m_lineStart) + 1; }

    // Returns false, so that a parse function can record a fault and give up in one statement.
    bool fault(const std::string& what) { return faultAt(m_line, column(), what); }
    bool faultAt(int line, int atColumn, const std::string& what)
    {
        // The first fault is kept, as it is the one nearest to the cause.
        if (m_fault.empty())
            m_fault = "line " + std::to_string(line) + ", column " + std::to_string(atColumn) + ": " + what;
        return false;
    }
    Status failure() const { return Status::failure(m_fault); }

    // The one place where lines are counted: a raw line break inside a string is refused, so none
    // can pass elsewhere. In "\r\n" just the '\n' counts.
    void skipBlanks()
    {
        while (!atEnd()) {
            const char c = m_text[m_at];
            if (c == '\n') {
                ++m_line;
                m_lineStart = ++m_at;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++m_at;
            } else {
                break;
            }
        }
    }

    bool expectWord(std::string_view word)
    {
        // What follows the word is left to the caller: in "truex" the word matches, and the 'x' is
        // then refused as a missing comma or as text after the document.
        if (m_text.substr(m_at, word.size()) != word)
            return fault("expected a value");
        m_at += word.size();
        return true;
    }

    // True while streaming too: the tree is then built as usual, apart from the streamed items.
    bool keeping() const { return m_outline == nullptr; }
    static bool isContainer(const JsonValue& value)
    {
        return value.m_kind == JsonValue::Kind::Array || value.m_kind == JsonValue::Kind::Object;
    }

    // Expects the cursor on the first character of the value, blanks already skipped. The position
    // is stored before reading, so it marks where the value starts. Depth grows for arrays and
    // objects alone, the root being 1. streamedFrom matters just for an array; another kind of
    // value under the streamed key is kept in the tree.
    bool parseValue(JsonValue& value, int depth, const JsonValue* streamedFrom = nullptr)
    {
        if (!keeping())
            ++m_outline->values;
        value.m_line = m_line;
        value.m_column = column();
        if (atEnd())
            return fault("the document ends where a value should be");
        switch (peek()) {
        case '{':
            return parseObject(value, depth + 1);
        case '[':
            return parseArray(value, depth + 1, streamedFrom);
        case '"':
            value.m_kind = JsonValue::Kind::String;
            return parseString(value.m_content.emplace<std::string>());
        case 't':
            value.m_kind = JsonValue::Kind::Boolean;
            value.m_boolean = true;
            return expectWord("true");
        case 'f':
            value.m_kind = JsonValue::Kind::Boolean;
            return expectWord("false");
        case 'n':
            value.m_kind = JsonValue::Kind::Null;
            return expectWord("null");
        default:
            value.m_kind = JsonValue::Kind::Number;
            // Whatever starts no other value ends up here, so a stray character is reported by
            // parseNumber as "expected a value".
            return parseNumber(value.m_content.emplace<std::string>());
        }
    }

    bool parseObject(JsonValue& value, int depth)
    {
        // The limit bounds the recursion, and with it the stack a deeply nested text can use.
        if (depth > kJsonMaxDepth)
            return fault("nested deeper than " + std::to_string(kJsonMaxDepth) + " levels");
        value.m_kind = JsonValue::Kind::Object;
        // Set here because an empty object returns before the count is stored, and the count of an
        // earlier container would otherwise remain.
        m_lastCount = 0;
        ++m_at; // {
        skipBlanks();
        if (peek() == '}') {
            ++m_at;
            return true;
        }
        // The keys so far are compared one by one while they are few, as
        // in a record, and through a set once they are many.
        constexpr std::size_t kFewKeys = 16;
        std::unordered_set<std::string> keys;
        auto& members = value.m_content.emplace<std::vector<JsonMember>>();
        std::size_t count = 0;
        for (;;) {
            skipBlanks();
            if (peek() != '"')
                return fault("expected a key in double quotes");
            JsonMember member;
            // The position of the key is taken before reading it, so that a repeated key is
            // reported where it starts and not after its closing quote.
            const int keyLine = m_line;
            const int keyColumn = column();
            if (!parseString(member.key))
                return false;
            // Checked before the value is read, so a second streamed array is refused before its
            // items go out. An outline keeps no members to compare with and skips the check.
            if (keeping() && isGivenAlready(members, keys, member.key, kFewKeys))
                return faultAt(keyLine, keyColumn, "the key \"" + member.key + "\" is given twice");
            skipBlanks();
            if (peek() != ':')
                return fault("expected ':' after the key");
            ++m_at;
            skipBlanks();
            // Depth 1 limits streaming to members of the root; the same key deeper down is read as
            // usual. The callback is handed the unfinished root, which holds the members read
            // before this one.
            const bool streamed = depth == 1 && m_onItem && member.key == m_streamedKey;
            if (!parseValue(member.value, depth, streamed ? &value : nullptr))
                return false;
            ++count;
            // A streamed member lands here as an empty array, since its items went to the
            // callback. In an outline a scalar gets the count 0, because m_lastCount would still
            // be that of an earlier container.
            if (keeping())
                members.push_back(std::move(member));
            else if (depth == 1)
                m_outline->members.push_back({member.key, member.value.m_kind, member.value.m_line,
                                              member.value.m_column, isContainer(member.value) ? m_lastCount : 0});
            skipBlanks();
            if (peek() == ',') {
                // The loop then demands another key, so a comma before the closing brace is
                // refused.
                ++m_at;
                continue;
            }
            if (peek() == '}') {
                ++m_at;
                m_lastCount = count;
                if (!m_onItem) // a tree kept whole keeps no room to grow; a streamed item is let go soon
                    members.shrink_to_fit();
                return true;
            }
            return fault("expected ',' or '}'");
        }
    }

    // streamedFrom: the root whose member this is, when its items go to m_onItem.
    // Whether key is among the members so far, which then take it: compared
    // one by one while they are few, and through the set of their keys once
    // they are many.
    static bool isGivenAlready(const std::vector<JsonMember>& members, std::unordered_set<std::string>& keys,
                               const std::string& key, std::size_t few)
    {
        // With few at 16, the first 16 keys are compared directly. The next one finds 16 members
        // and an empty set, which is filled once; from then on each new key goes into the set by
        // the insert that tests it. The caller must therefore add the member when the answer is
        // false, or the two would differ.
        if (members.size() < few) {
            return std::any_of(members.begin(), members.end(), [&key](const JsonMember& m) { return m.key == key; });
        }
        if (keys.empty()) {
            for (const JsonMember& m : members)
                keys.insert(m.key);
        }
        return !keys.insert(key).second;
    }

    bool parseArray(JsonValue& value, int depth, const JsonValue* streamedFrom)
    {
        if (depth > kJsonMaxDepth)
            return fault("nested deeper than " + std::to_string(kJsonMaxDepth) + " levels");
        value.m_kind = JsonValue::Kind::Array;
        m_lastCount = 0;
        ++m_at; // [
        skipBlanks();
        if (peek() == ']') {
            ++m_at;
            return true;
        }
        // An empty array has returned by now and holds no vector, which items() covers with its
        // shared empty one.
        auto& items = value.m_content.emplace<std::vector<JsonValue>>();
        std::size_t count = 0;
        for (;;) {
            skipBlanks();
            JsonValue item;
            // streamedFrom is not passed on, so an array inside a streamed item arrives whole
            // within that item.
            if (!parseValue(item, depth))
                return false;
            // Items go out as they are read, with their index from 0. A fault later in the text
            // still makes the parse fail after the callback has had them, so its work is not final
            // until the parse succeeds. An outline drops the item.
            if (streamedFrom)
                (*m_onItem)(*streamedFrom, count, std::move(item));
            else if (keeping())
                items.push_back(std::move(item));
            ++count;
            skipBlanks();
            if (peek() == ',') {
                // After a comma a value must follow: in "[1,]" the ']' reaches parseNumber and is
                // refused.
                ++m_at;
                continue;
            }
            if (peek() == ']') {
                ++m_at;
                m_lastCount = count;
                if (!m_onItem)
                    items.shrink_to_fit();
                return true;
            }
            return fault("expected ',' or ']'");
        }
    }

    // Four hex digits after "\u".
    bool parseHex4(std::uint32_t& code)
    {
        code = 0;
        for (int k = 0; k < 4; ++k) {
            const int digit = atEnd() ? -1 : hexDigitValue(m_text[m_at]);
            if (digit < 0)
                return fault("expected four hex digits after \\u");
            // Each digit shifts the earlier ones by four bits: "00e9" gives 0, 0, 14 and then 14 *
            // 16 + 9 = 233, which is U+00E9.
            code = code * 16 + static_cast<std::uint32_t>(digit);
            ++m_at;
        }
        return true;
    }

    bool parseEscape(std::string& out)
    {
        ++m_at; // the backslash
        if (atEnd())
            return fault("the document ends inside a string");
        const char c = m_text[m_at++];
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            break;
        default:
            // Steps back so that the reported column is that of the unknown letter.
            --m_at;
            return fault(std::string("unknown escape \\") + c);
        }
        std::uint32_t code = 0;
        if (!parseHex4(code))
            return false;
        // A low surrogate is consumed together with its high one further down, so one met here
        // stands alone.
        if (code >= 0xDC00 && code <= 0xDFFF)
            return fault("a low surrogate without a high one before it");
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (m_text.substr(m_at, 2) != "\\u")
                return fault("a high surrogate without a low one after it");
            m_at += 2;
            if (!parseHex4(low))
                return false;
            if (low < 0xDC00 || low > 0xDFFF)
                return fault("a high surrogate without a low one after it");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, code);
        return true;
    }

    // Appends to out, which callers pass empty, and expects the cursor on the opening quote. It
    // leaves the cursor after the closing one.
    bool parseString(std::string& out)
    {
        ++m_at; // the opening quote
        for (;;) {
            if (atEnd())
                return fault("the document ends inside a string");
            const char c = m_text[m_at];
            if (c == '"') {
                ++m_at;
                return true;
            }
            if (c == '\\') {
                if (!parseEscape(out))
                    return false;
                continue;
            }
            if (static_cast<unsigned char>(c) < 0x20)
                return fault("a control character inside a string (write it as an escape)");
            if (static_cast<unsigned char>(c) < 0x80) { // a run of plain ASCII, taken at once
                // The first character has passed the tests above, so the run starts at the next.
                // It stops before a quote, a backslash, a control byte or a byte of 0x80 and up,
                // which the outer loop then handles.
                std::size_t end = m_at + 1;
                while (end < m_text.size()) {
                    const auto b = static_cast<unsigned char>(m_text[end]);
                    if (b < 0x20 || b >= 0x80 || b == '"' || b == '\\')
                        break;
                    ++end;
                }
                out.append(m_text.substr(m_at, end - m_at));
                m_at = end;
                continue;
            }
            const std::size_t length = utf8SequenceLength(m_text, m_at);
            if (length == 0)
                return fault("bytes that are not UTF-8");
            out.append(m_text.substr(m_at, length));
            m_at += length;
        }
    }

    // Checks the form and copies the characters, so no digit is lost to a conversion here;
    // integer() converts later.
    bool parseNumber(std::string& out)
    {
        const std::size_t start = m_at;
        if (peek() == '-')
            ++m_at;
        if (peek() == '0') {
            // Nothing but a point or an exponent may follow a leading zero: of "012" just the "0"
            // is taken, and the caller refuses the "1".
            ++m_at;
        } else if (isDigit(peek())) {
            while (isDigit(peek()))
                ++m_at;
        } else {
            // Back to the start, so that a lone minus is reported at the minus itself.
            m_at = start;
            return fault("expected a value");
        }
        if (peek() == '.') {
            ++m_at;
            if (!isDigit(peek()))
                return fault("expected a digit after the decimal point");
            while (isDigit(peek()))
                ++m_at;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_at;
            if (peek() == '+' || peek() == '-')
                ++m_at;
            if (!isDigit(peek()))
                return fault("expected a digit in the exponent");
            while (isDigit(peek()))
                ++m_at;
        }
        out.assign(m_text.substr(start, m_at - start));
        return true;
    }

    std::string_view m_text;
    JsonOutline* m_outline;
    std::string_view m_streamedKey;
    const JsonItemSink* m_onItem = nullptr;
    // The items or members of the array or object that ended last: a root
    // member's, once its value is read.
    std::size_t m_lastCount = 0;
    // Byte offset of the next character to read; it stays at or below the size of the text, which
    // substr needs so as not to throw.
    std::size_t m_at = 0;
    int m_line = 1;
    std::size_t m_lineStart = 0;
    std::string m_fault;
};

// Holds for strings, with escapes decoded, and for numbers, as written. Other kinds give a shared
// empty string, so the reference is valid either way.
const std::string& JsonValue::text() const
{
    static const std::string none;
    const auto* text = std::get_if<std::string>(&m_content);
    return text ? *text : none;
}

const std::vector<JsonValue>& JsonValue::items() const
{
    static const std::vector<JsonValue> none;
    const auto* items = std::get_if<std::vector<JsonValue>>(&m_content);
    return items ? *items : none;
}

const std::vector<JsonMember>& JsonValue::members() const
{
    static const std::vector<JsonMember> none;
    const auto* members = std::get_if<std::vector<JsonMember>>(&m_content);
    return members ? *members : none;
}

std::optional<std::int64_t> JsonValue::integer() const
{
    const std::string& written = text();
    // Goes by the spelling and not the value: 1.0 and 1e3 give nothing although they are whole,
    // and so does the string "12".
    if (m_kind != Kind::Number || written.find_first_of(".eE") != std::string::npos)
        return std::nullopt;
    std::int64_t value = 0;
    const char* first = written.data();
    const char* last = first + written.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // A number beyond 64 bits, such as 9223372036854775808, is an error here and gives nothing,
    // not a clipped value.
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

// Null for a missing key and for a value that is no object, as members() is then empty. The
// pointer leads into this value and ends with it.
const JsonValue* JsonValue::find(std::string_view key) const
{
    for (const JsonMember& member : members()) {
        if (member.key == key)
            return &member.value;
    }
    return nullptr;
}

std::string_view JsonValue::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Null:
        return "null";
    case Kind::Boolean:
        return "true or false";
    case Kind::Number:
        return "a number";
    case Kind::String:
        return "a string";
    case Kind::Array:
        return "an array";
    case Kind::Object:
        return "an object";
    }
    return "a value";
}

Result<JsonValue> parseJson(std::string_view text)
{
    return JsonParser(text).parseDocument();
}

// The tree returned has an empty array under the streamed key, and the other root members in full.
Result<JsonValue> parseJsonStreaming(std::string_view text, std::string_view streamedKey, const JsonItemSink& onItem)
{
    JsonParser parser(text);
    parser.streamItems(streamedKey, onItem);
    return parser.parseDocument();
}

// An outline may hold a key twice, as repeats are not checked there; the first one is returned.
const JsonOutlineMember* JsonOutline::find(std::string_view key) const
{
    for (const JsonOutlineMember& member : members) {
        if (member.key == key)
            return &member;
    }
    return nullptr;
}

Result<JsonOutline> outlineJson(std::string_view text)
{
    JsonOutline outline;
    // The root value returned has no members or items and is dropped; the result was gathered in
    // outline during the pass.
    if (auto parsed = JsonParser(text, &outline).parseDocument(); !parsed)
        return parsed.status();
    return outline;
}

// The value 0 to 15, or -1 for another character, which parseHex4 turns into its fault.
int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace quarvel
