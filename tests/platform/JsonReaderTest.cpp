// The strict JSON reader: what it accepts, what it gives, and where it says a
// fault lies.
#include "platform/JsonReader.h"

#include <gtest/gtest.h>

namespace quarvel {
namespace {

TEST(JsonReader, ReadsEveryKindWithItsPlace)
{
    auto doc = parseJson(" {\"a\": [1, -2.5e3, true, false, null],\n  \"b\": {\"c\": \"d\"}, \"\": 0}\n");
    ASSERT_TRUE(doc) << doc.message();
    ASSERT_EQ(doc->kind(), JsonValue::Kind::Object);
    ASSERT_EQ(doc->members().size(), 3u);
    EXPECT_EQ(doc->members()[0].key, "a"); // in the order written
    // The values found are references into doc, which has to outlive them. find returns null for a
    // missing key, so a key is dereferenced directly just where the text above surely holds it.
    const JsonValue& a = *doc->find("a");
    ASSERT_EQ(a.items().size(), 5u);
    EXPECT_EQ(a.items()[0].integer(), 1);
    // text() gives a number as it was written. Its value, -2500, is whole, yet integer() refuses
    // it because of the fraction and exponent.
    EXPECT_EQ(a.items()[1].text(), "-2.5e3");
    EXPECT_EQ(a.items()[1].integer(), std::nullopt); // a number, but no whole one
    EXPECT_TRUE(a.items()[2].boolean());
    EXPECT_EQ(a.items()[3].kind(), JsonValue::Kind::Boolean);
    EXPECT_EQ(a.items()[4].kind(), JsonValue::Kind::Null);
    const JsonValue& c = *doc->find("b")->find("c");
    EXPECT_EQ(c.text(), "d");
    EXPECT_EQ(c.line(), 2);
    // Columns count from 1: two blanks, "b" in 3 to 5, the colon in 6, the brace in 8, "c" in 9 to
    // 11, and the opening quote of "d" in 14.
    EXPECT_EQ(c.column(), 14);
    EXPECT_EQ(doc->find("missing"), nullptr);
    // An empty key is a key like others, so it is found rather than reported missing.
    EXPECT_EQ(doc->find("")->integer(), 0);
}

TEST(JsonReader, ResolvesEscapesToUtf8)
{
    struct Case {
        std::string json;
        std::string text;
    };
    // Raw literals hand the backslashes to the parser unread by the compiler. The pair D83D DE00
    // gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600, which takes four bytes in UTF-8. The NUL is
    // built with a count because a literal would end at it.
    const Case cases[] = {
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("\u0041\u00e9\u20AC")", "A\xC3\xA9\xE2\x82\xAC"},
        {R"("\u0000")", std::string(1, '\0')},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"}, // a surrogate pair
        {"\"Caf\xC3\xA9 \xF0\x9F\x98\x80\"", "Caf\xC3\xA9 \xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        auto value = parseJson(c.json);
        ASSERT_TRUE(value) << c.json << ": " << value.message();
        EXPECT_EQ(value->text(), c.text) << c.json;
    }
}

TEST(JsonReader, WholeNumbersFitSixtyFourBits)
{
    EXPECT_EQ(parseJson("9223372036854775807")->integer(), INT64_MAX);
    EXPECT_EQ(parseJson("-0")->integer(), 0);
    // One more than the largest signed 64-bit value still parses as a number, but integer() gives
    // nothing instead of wrapping around.
    EXPECT_EQ(parseJson("9223372036854775808")->integer(), std::nullopt);
    // The spelling decides, not the value: 1.0 and 1E2 are whole in value and still refused.
    EXPECT_EQ(parseJson("1.0")->integer(), std::nullopt);
    EXPECT_EQ(parseJson("1E2")->integer(), std::nullopt);
}

TEST(JsonReader, TheOutlineCountsTheValuesAndTheRootsMembers)
{
    auto outline =
        outlineJson("{\"a\": [1, [2, 3], {\"x\": 4}],\n \"b\": {\"c\": [5], \"d\": 6}, \"e\": \"f\", \"g\": []}");
    ASSERT_TRUE(outline) << outline.message();
    EXPECT_EQ(outline->values, 14u);
    ASSERT_EQ(outline->members.size(), 4u);
    const JsonOutlineMember& a = outline->members[0];
    EXPECT_EQ(a.key, "a");
    EXPECT_EQ(a.kind, JsonValue::Kind::Array);
    EXPECT_EQ(a.items, 3u); // its own items, not those of the arrays in it
    EXPECT_EQ(a.line, 1);
    EXPECT_EQ(a.column, 7);
    EXPECT_EQ(outline->find("b")->items, 2u);
    EXPECT_EQ(outline->find("b")->line, 2);
    EXPECT_EQ(outline->find("e")->kind, JsonValue::Kind::String);
    EXPECT_EQ(outline->find("e")->items, 0u);
    EXPECT_EQ(outline->find("g")->items, 0u);
    EXPECT_EQ(outline->find("c"), nullptr); // only the root's members

    auto scalar = outlineJson("[[], 7]");
    ASSERT_TRUE(scalar);
    EXPECT_EQ(scalar->values, 3u);
    EXPECT_TRUE(scalar->members.empty());
}

// The items of the root's member go to the sink as they are read, with the
// root's earlier members; that member comes back empty, and nothing else is
// streamed: an array of that key deeper down, or another root member.
TEST(JsonReader, StreamingHandsOnTheItemsOfOneRootMember)
{
    std::vector<std::string> seen;
    const auto sink = [&seen](const JsonValue& root, std::size_t index, JsonValue&& item) {
        seen.push_back(std::to_string(index) + " " + std::to_string(root.members().size()) + " " +
                       std::to_string(item.line()) + ":" + std::to_string(item.column()) + " " +
                       std::string(JsonValue::kindName(item.kind())));
    };
    auto doc =
        parseJsonStreaming("{\"a\": {\"list\": [1]},\n \"list\": [{\"x\": [2]},\n  3], \"b\": [4]}", "list", sink);
    ASSERT_TRUE(doc) << doc.message();
    EXPECT_EQ(seen, (std::vector<std::string>{"0 1 2:11 an object", "1 1 3:3 a number"}));
    EXPECT_EQ(doc->find("list")->kind(), JsonValue::Kind::Array);
    EXPECT_TRUE(doc->find("list")->items().empty());
    EXPECT_EQ(doc->find("a")->find("list")->items().size(), 1u);
    EXPECT_EQ(doc->find("b")->items().size(), 1u);

    // A fault after the items still fails the document where it lies.
    seen.clear();
    auto twice = parseJsonStreaming("{\"list\": [1, 2],\n \"list\": []}", "list", sink);
    ASSERT_FALSE(twice);
    EXPECT_EQ(twice.message(), "line 2, column 2: the key \"list\" is given twice");
    EXPECT_EQ(seen.size(), 2u);
}

TEST(JsonReader, RefusesWhatTheStandardDoesNotAllowAndSaysWhere)
{
    struct Case {
        std::string json;
        std::string fault; // the start of the message
    };
    // An object of many keys, where the keys so far are looked up in a set.
    std::string many = "{";
    for (int k = 0; k < 20; ++k)
        many += "\"k" + std::to_string(k) + "\": 0, ";
    const Case cases[] = {
        {"", "line 1, column 1: the document ends where a value should be"},
        {many + "\"k3\": 1}", "line 1, column 192: the key \"k3\" is given twice"},
        {many.substr(0, many.find("\"k16\"")) + "\"k0\": 1}", "line 1, column 152: the key \"k0\" is given twice"},
        {"\"ab\ncd\"", "line 1, column 4: a control character inside a string"},
        {"\"ab\xE9\"", "line 1, column 4: bytes that are not UTF-8"},
        {"{\"a\": 1,}", "line 1, column 9: expected a key"},
        {"[1, 2,]", "line 1, column 7: expected a value"},
        {"[1 2]", "line 1, column 4: expected ',' or ']'"},
        {"{\"a\" 1}", "line 1, column 6: expected ':'"},
        {"{\"a\": 1,\n \"a\": 2}", "line 2, column 2: the key \"a\" is given twice"},
        {"'a'", "line 1, column 1: expected a value"},
        {"tru", "line 1, column 1: expected a value"},
        {"01", "line 1, column 2: text after the end"},
        {"1.", "line 1, column 3: expected a digit after the decimal point"},
        {"1e", "line 1, column 3: expected a digit in the exponent"},
        {"-", "line 1, column 1: expected a value"},
        {"+1", "line 1, column 1: expected a value"},
        {"NaN", "line 1, column 1: expected a value"},
        {"\"a\nb\"", "line 1, column 3: a control character inside a string"},
        {"\"\\x\"", "line 1, column 3: unknown escape \\x"},
        {"\"\\u12G4\"", "line 1, column 6: expected four hex digits"},
        {"\"\\udc00\"", "line 1, column 8: a low surrogate without a high one"},
        {"\"\\ud800x\"", "line 1, column 8: a high surrogate without a low one"},
        {"\"\\ud800\\u0041\"", "line 1, column 14: a high surrogate without a low one"},
        {"\"\xE9t\xE9\"", "line 1, column 2: bytes that are not UTF-8"},
        {"\"\xC0\x80\"", "line 1, column 2: bytes that are not UTF-8"},     // an overlong NUL
        {"\"\xED\xA0\x80\"", "line 1, column 2: bytes that are not UTF-8"}, // a surrogate in UTF-8
        {"\"abc", "line 1, column 5: the document ends inside a string"},
        {"{} {}", "line 1, column 4: text after the end of the document"},
        {"\n\n  [1,\n   x]", "line 4, column 4: expected a value"},
        {std::string(kJsonMaxDepth + 1, '['), "line 1, column 65: nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        auto value = parseJson(c.json);
        ASSERT_FALSE(value) << c.json;
        EXPECT_EQ(value.message().substr(0, c.fault.size()), c.fault) << c.json;
        // The outline refuses the same text in the same words; a key given
        // twice is found by parseJson alone.
        auto outline = outlineJson(c.json);
        if (c.fault.find("given twice") == std::string::npos)
            EXPECT_EQ(outline ? std::string("no fault") : outline.message(), value.message()) << c.json;
        else
            EXPECT_TRUE(outline) << outline.message();
    }
    // As deep as allowed is read.
    std::string deepest(kJsonMaxDepth, '[');
    deepest += std::string(kJsonMaxDepth, ']');
    EXPECT_TRUE(parseJson(deepest));
}

} // namespace
} // namespace quarvel
