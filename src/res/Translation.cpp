/*
 * Turns a template into a finished text: translated asks the one installed function, or returns
 * the source when there is none, and filled then puts in the arguments. grouped gets its separator
 * by the same route, so a change of translator affects numbers as well as words.
 */
#include "res/Translation.h"

#include <atomic>

namespace quarvel::texts {

namespace {
std::atomic<Translator> g_translator{nullptr};
} // namespace

void setTranslator(Translator translator)
{
    g_translator.store(translator);
}

std::string translated(const char* context, const char* source, int count)
{
    if (const Translator translator = g_translator.load())
        return translator(context, source, count);
    return source;
}

std::string filled(std::string_view text, std::initializer_list<std::string_view> args)
{
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto arg = static_cast<std::size_t>(text[i + 1] - '1');
            // A placeholder without an argument stays in the text as written.
            if (arg < args.size()) {
                out += *(args.begin() + arg);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string grouped(unsigned long long n)
{
    //: The separator between each three digits of a number.
    const std::string separator = translated("Numbers", QT_TRANSLATE_NOOP("Numbers", ","));
    std::string digits = std::to_string(n);
    // Working from the right keeps the remaining positions valid: 4870211 gets separators at 4 and
    // then at 1. The index is signed because it ends at or below 0.
    for (auto at = static_cast<long long>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), separator);
    return digits;
}

} // namespace quarvel::texts
