#pragma once
// UTF-8, the encoding of the platform's paths and of every text on a screen
// or in a JSON file, taken apart and put together in one place.
#include <cstddef>
#include <string>
#include <string_view>

namespace quarvel {

// Appends the UTF-8 form of the code point c.
void appendUtf8(std::string& out, char32_t c);

// The length of the valid UTF-8 sequence at s[i] (shortest form, no
// surrogate, at most U+10FFFF), or 0 when there is none.
std::size_t utf8SequenceLength(std::string_view s, std::size_t i);

// The code point at s[i]; i moves past it. A malformed sequence gives
// U+FFFD for its first byte alone.
char32_t nextCodePoint(std::string_view s, std::size_t& i);

// The length of s without the start of a sequence that its last bytes cut
// short: what a stream writing text in pieces can convert now, the rest
// waiting for the bytes that complete it.
std::size_t completeUtf8Length(std::string_view s);

} // namespace quarvel
