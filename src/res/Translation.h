#pragma once
// The desktop editor shows the core's texts in the user's language; the core
// itself knows no Qt, and quarvel-cli, which installs no translator, keeps the
// English texts that scripts and cron jobs read.
//
// A text is marked where it is written, with the macros Qt's lupdate finds by
// name, so that the same literal is both the English text and the key of its
// translation. They expand to the literal; Qt's own headers define them
// alike, so either may come first.
#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

namespace quarvel::texts {

// The text for context and source in the user's language, source itself
// where there is none. count (>= 0) picks the plural form of a text marked
// with QT_TRANSLATE_N_NOOP.
using Translator = std::string (*)(const char* context, const char* source, int count);

// The editor installs its translator once at start, before any text is made;
// null puts the English texts back.
void setTranslator(Translator translator);

// source in the user's language (source itself without a translator).
std::string translated(const char* context, const char* source, int count = -1);

// text with %1 to %9 replaced by args in that order, each once, after the
// template has been translated, so that a translation may move them about.
std::string filled(std::string_view text, std::initializer_list<std::string_view> args);

// 4870211 as "4,870,211", with the group separator of the user's language.
std::string grouped(unsigned long long n);

} // namespace quarvel::texts
