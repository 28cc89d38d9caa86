// The process's start on Windows: the wide command line and environment as
// UTF-8, and a console that shows every character the program writes.
#include "platform/ProcessStart.h"

#include "platform/FileSystem.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <io.h>
#include <iostream>
#include <streambuf>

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

// A standard stream that is a console: the text goes to it as UTF-16 through
// WriteConsoleW, which shows every character whatever the console's code
// page and font (the C runtime's byte writes show UTF-8 as the page's
// characters). A sequence cut by the end of a piece waits for its rest.
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE console) : m_console(console) {}

protected:
    int_type overflow(int_type c) override
    {
        if (c != traits_type::eof())
            m_pending += traits_type::to_char_type(c);
        if (m_pending.size() >= kPieceSize && !writeComplete())
            return traits_type::eof();
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        m_pending.append(s, static_cast<std::size_t>(n));
        if (m_pending.size() >= kPieceSize && !writeComplete())
            return 0;
        return n;
    }
    int sync() override { return writeComplete() ? 0 : -1; }

private:
    static constexpr std::size_t kPieceSize = 4096;

    bool writeComplete()
    {
        const std::size_t complete = completeUtf8Length(m_pending);
        if (complete == 0)
            return true;
        const int units = MultiByteToWideChar(CP_UTF8, 0, m_pending.data(), static_cast<int>(complete), nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(units), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, m_pending.data(), static_cast<int>(complete), wide.data(), units);
        m_pending.erase(0, complete);
        for (std::size_t at = 0; at < wide.size();) {
            DWORD written = 0;
            const DWORD want = static_cast<DWORD>(std::min<std::size_t>(wide.size() - at, 8192));
            if (!WriteConsoleW(m_console, wide.data() + at, want, &written, nullptr) || written == 0)
                return false;
            at += written;
        }
        return true;
    }

    HANDLE m_console;
    std::string m_pending;
};

// The stream's text goes to the console through WriteConsoleW when its
// handle is one; to a file or a pipe it goes on as UTF-8. The buffer is
// never freed: the runtime flushes the stream after every static is gone.
void writeToConsoleWide(std::ostream& stream, DWORD handleId)
{
    HANDLE h = GetStdHandle(handleId);
    DWORD mode = 0;
    if (h == INVALID_HANDLE_VALUE || h == nullptr || !GetConsoleMode(h, &mode))
        return;
    stream.flush();
    stream.rdbuf(new ConsoleBuffer(h));
}

} // namespace

void prepareCommandLineRun()
{
    writeToConsoleWide(std::cout, STD_OUTPUT_HANDLE);
    writeToConsoleWide(std::cerr, STD_ERROR_HANDLE);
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
