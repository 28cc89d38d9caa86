#include "script/ScriptRunner.h"

#include "res/Strings.h"
#include "script/ScriptCommands.h"
#include "script/ScriptEdit.h"
#include "script/ScriptFiles.h"
#include "script/ScriptGlobal.h"
#include "script/ScriptLine.h"
#include "script/ScriptSelectCommands.h"
#include "script/ScriptServices.h"

#include <istream>
#include <optional>
#include <ostream>

namespace quarvel {

namespace {
// Line also stands for an empty line; End means that nothing was left to read.
enum class LineRead { Line, End, TooLong };

// One line of the script without its line end. A line longer than
// kMaxScriptLineLength is not kept whole (a script of /dev/zero would fill
// the memory): its reading stops there.
LineRead readScriptLine(std::istream& in, std::string& line)
{
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof())
            return line.empty() ? LineRead::End : LineRead::Line;
        if (c == '\n')
            return LineRead::Line;
        if (line.size() == kMaxScriptLineLength)
            return LineRead::TooLong;
        line += static_cast<char>(c);
    }
}

// What makes the script's line number lineNumber unreadable, as
// "line N...: ..." (a NUL, bytes that are not UTF-8, a UTF-16 script), or
// nothing. A UTF-8 byte order mark before the first line is taken off.
std::optional<std::string> lineFault(int lineNumber, LineRead read, std::string& line)
{
    const std::string at = "line " + std::to_string(lineNumber);
    if (read == LineRead::TooLong)
        return at + ": longer than " + std::to_string(kMaxScriptLineLength) + " bytes";
    if (lineNumber == 1) {
        // Editors such as Notepad put a byte order mark before UTF-8.
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (line.starts_with(kByteOrderMark))
            line.erase(0, kByteOrderMark.size());
        else if (line.starts_with("\xFF\xFE") || line.starts_with("\xFE\xFF"))
            return at + ": UTF-16: save the script as UTF-8";
    }
    if (auto fault = scriptTextFault(line))
        return at + ", " + *fault;
    return std::nullopt;
}

// A script that can be read twice (a file) is read whole before its first
// line runs, so that a script in another encoding changes nothing; one that
// cannot (a pipe) has each line judged before it runs.
std::optional<std::string> wholeScriptFault(std::istream& script)
{
    std::streambuf* buffer = script.rdbuf();
    const auto start = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
    if (start == std::streampos(-1))
        return std::nullopt;
    std::optional<std::string> fault;
    std::string line;
    int lineNumber = 0;
    for (LineRead read; !fault && (read = readScriptLine(script, line)) != LineRead::End;)
        fault = lineFault(++lineNumber, read, line);
    if (buffer->pubseekpos(start, std::ios::in) != start)
        return "the script could not be read again from its start";
    return fault;
}
} // namespace

ScriptRunner::ScriptRunner(std::string systemDir, std::ostream& out, std::ostream& err, const CodePages& pages,
                           DriveMap drives)
    : m_systemDir(std::move(systemDir)), m_out(out), m_err(err), m_pages(pages), m_drives(std::move(drives))
{
}

int ScriptRunner::run(std::istream& script)
{
    ScriptPrompt prompt(m_out);
    ScriptView view(&m_out);
    SilentProgressFactory progress;
    FindMemory findMemory;
    ScriptPropertySheet sheet(prompt, m_out, loadString(strings::kMessageCaption), m_pages);
    ScriptSelectDialogs selectDialogs(prompt);
    ScriptGlobalDialog globalDialog(prompt, loadString(strings::kMessageCaption), m_pages);
    ScriptFileChooser fileChooser;
    const AreaEditorServices services{.prompt = prompt,
                                      .progress = progress,
                                      .view = view,
                                      .findMemory = findMemory,
                                      .propertySheet = sheet,
                                      .globalEdit = globalDialog,
                                      .selectGroup = selectDialogs,
                                      .selectLevel = selectDialogs,
                                      .selectType = selectDialogs,
                                      .codePages = m_pages,
                                      .fileChooser = fileChooser,
                                      .drives = m_drives,

                                      .versionChooser = fileChooser,
                                      .keptVersions = m_kept};
    AreaEditorController controller(m_systemDir, services);
    if (m_clock)
        controller.setClock(m_clock);

    if (const auto fault = wholeScriptFault(script)) {
        m_err << *fault << '\n';
        return kScriptMalformed;
    }
    int lineNumber = 0;
    try {
        controller.open();
        std::string line;
        for (LineRead read; (read = readScriptLine(script, line)) != LineRead::End;) {
            if (const auto fault = lineFault(++lineNumber, read, line)) {
                m_err << *fault << '\n';
                return kScriptMalformed;
            }
            auto words = splitScriptLine(line);
            if (!words) {
                m_err << "line " << lineNumber << ": " << words.message() << '\n';
                return kScriptMalformed;
            }
            if (words->empty())
                continue;
            if (view.closed()) {
                m_err << "line " << lineNumber
                      << ": the window is closed; only the end of the script may follow exit\n";
                return kScriptMalformed;
            }
            ScriptContext context{controller, prompt,        m_out,        lineNumber,
                                  sheet,      selectDialogs, globalDialog, fileChooser};
            if (Status s = runScriptCommand(*words, context); !s) {
                m_err << "line " << lineNumber << ": " << s.message() << '\n';
                return kScriptMalformed;
            }
        }
    } catch (const UnansweredQuestion& question) {
        m_err << "unanswered question: " << question.text << '\n';
        return kScriptUnanswered;
    } catch (const MisfitAnswer& misfit) {
        m_err << "line " << misfit.line << ": " << misfit.message << '\n';
        return kScriptMalformed;
    }
    m_out.flush();
    return controller.fileCommandFailed() ? kScriptFileFailed : kScriptSucceeded;
}

} // namespace quarvel
