// The process's start on Windows: the wide command line and environment as
// UTF-8, and a console that shows UTF-8.
#include "platform/ProcessStart.h"

#include "platform/FileSystem.h"

#include <cstdlib>
#include <io.h>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// windows.h first
#include <shellapi.h>

namespace quarvel {

std::vector<std::string> programArguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i)
        args.push_back(utf8Path(wide[i]));
    LocalFree(wide);
    return args;
}

std::optional<std::string> environmentValue(std::string_view name)
{
    const std::wstring wideName = widePath(std::string(name));
    const DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (size == 0)
        return std::nullopt; // not set (an empty value still needs its terminator)
    std::wstring value(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
    value.resize(length);
    return utf8Path(value);
}

namespace {
UINT g_consoleOutputPage = 0;

void restoreConsolePage()
{
    SetConsoleOutputCP(g_consoleOutputPage);
}
} // namespace

void prepareCommandLineRun()
{
    // The console is the user's window, shared with the shell that started
    // the program: its own page comes back at the end.
    const UINT page = GetConsoleOutputCP();
    if (page != 0 && page != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
        g_consoleOutputPage = page;
        std::atexit(restoreConsolePage);
    }
}

bool standardErrorIsTerminal()
{
    return _isatty(_fileno(stderr)) != 0;
}

bool standardInputIsTerminal()
{
    return _isatty(_fileno(stdin)) != 0;
}

std::string crLfTextForStandardStream(std::string text)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            text[kept++] = text[i];
    }
    text.resize(kept);
    return text;
}

} // namespace quarvel
