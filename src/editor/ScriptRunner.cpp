/*
 * Runs an area editor controller from a text script, with script versions of the prompt, view,
 * progress and selection dialogs in place of a user. The controller is opened first; then each
 * line is split into words and run as one command against it. The first line that cannot be split
 * or run ends the script, and the return value tells how the run ended.
 */
#include "editor/ScriptRunner.h"

#include "editor/ScriptCommands.h"
#include "editor/ScriptLine.h"
#include "editor/ScriptSelectCommands.h"
#include "editor/ScriptServices.h"

#include <istream>
#include <ostream>

namespace quarvel {

ScriptRunner::ScriptRunner(std::string systemDir, std::ostream& out, std::ostream& err)
    : m_systemDir(std::move(systemDir)), m_out(out), m_err(err)
{
}

int ScriptRunner::run(std::istream& script)
{
    ScriptPrompt prompt(m_out);
    ScriptView view;
    SilentProgressFactory progress;
    FindMemory findMemory;
    ScriptSelectDialogs selectDialogs(prompt);
    // The controller is declared after the objects it is given, so it is destroyed before them.
    AreaEditorServices services{prompt, progress, view, findMemory};
    services.selectGroup = &selectDialogs;
    services.selectLevel = &selectDialogs;
    services.selectType = &selectDialogs;
    AreaEditorController controller(m_systemDir, services);
    if (m_clock)
        controller.setClock(m_clock);

    int lineNumber = 0;
    try {
        controller.open();
        std::string line;
        while (std::getline(script, line)) {
            ++lineNumber;
            auto words = splitScriptLine(line);
            if (!words) {
                m_err << "line " << lineNumber << ": " << words.message() << '\n';
                return kScriptMalformed;
            }
            // Blank lines still count in lineNumber, and because this test precedes the one for a
            // closed window, they may follow exit.
            if (words->empty())
                continue;
            if (view.closed()) {
                m_err << "line " << lineNumber
                      << ": the window is closed; only the end of the script may follow exit\n";
                return kScriptMalformed;
            }
            ScriptContext context{controller, prompt, m_out, lineNumber, &selectDialogs};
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
    // File failures are looked at only once the script has run to its end, so a malformed line or
    // an unanswered question decides the result first.
    return controller.fileCommandFailed() ? kScriptFileFailed : kScriptSucceeded;
}

} // namespace quarvel
