#pragma once
// What a program takes from the system as it starts: its arguments and its
// environment, as UTF-8 on Windows (read through the wide API: the narrow
// argv and getenv there are in the ANSI code page, which cannot name every
// folder) and as they are elsewhere; and its standard streams, made ready.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvel {

// The arguments after the program's name.
std::vector<std::string> programArguments(int argc, char** argv);

// The value of an environment variable; none when it is not set.
std::optional<std::string> environmentValue(std::string_view name);

// Readies a command-line run. POSIX: a file size limit then fails a write
// (EFBIG, told as a full disk is) and so does a pipe whose reader has gone
// (EPIPE), instead of killing the process, as on Windows. Windows: what
// std::cout and std::cerr write to a console goes there through the wide
// API (every character shows, whatever the console's code page); to a file
// or a pipe it goes as UTF-8, its lines ending with CR LF, as Windows text
// does.
void prepareCommandLineRun();

bool standardErrorIsTerminal();
bool standardInputIsTerminal();

// Text whose lines end with CR LF (a CSV table) as it is given to a standard
// stream: Windows's text streams put a CR before every LF, so there the CR of
// each pair is left out for the stream to write; elsewhere the text as it is.
std::string crLfTextForStandardStream(std::string text);

} // namespace quarvel
