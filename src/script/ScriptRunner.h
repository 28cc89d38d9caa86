#pragma once
// Replays the File Areas window's commands from a script, one command a line,
// through the controller: the engine of `quarvel-cli script`. The window
// opens as on the desktop (QUARVEL.PRO of systemDir is loaded; an unreadable
// file gives an empty list). Message boxes, beeps and `print` go to out;
// a malformed line ("line N: ...") or an unanswered question goes to err.
#include "editor/AreaEditorController.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

namespace quarvel {

inline constexpr int kScriptSucceeded = 0;
inline constexpr int kScriptUnanswered = 1; // a question found no queued answer
// A line the script language does not have, or one whose dialog refused a
// value (after the dialog's message): no later line runs.
inline constexpr int kScriptMalformed = 2;
// The script ran to its end, but a command could not do its work for a file
// (Load, Save, Edit Current, a Global pass, a group file that Select by Group
// or the Global Area Editor could not read): the lines printed are the same.
inline constexpr int kScriptFileFailed = 1;
// A longer line is malformed.
inline constexpr std::size_t kMaxScriptLineLength = 64 * 1024;
// The most of a script from a pipe that is read whole before its first line
// runs (a script from a file is read twice instead).
inline constexpr std::size_t kMaxPipedScriptBytes = 64 * 1024 * 1024;

class ScriptRunner {
public:
    // pages: the OEM and ANSI code pages of the names; drives: the folders
    // of the DOS drives the records name (add-areas).
    ScriptRunner(std::string systemDir, std::ostream& out, std::ostream& err,
                 const CodePages& pages = CodePages::defaults(), DriveMap drives = {});

    // The clock of the stardate command (the system's local time unless set).
    void setClock(std::function<LocalDateTime()> clock) { m_clock = std::move(clock); }
    // How many versions of QUARVEL.PRO each write keeps (the default unless set).
    void setKeptVersions(KeptVersions kept) { m_kept = kept; }

    // Runs the script to its end, its exit, or its first failure; gives one
    // of the exit codes above. A script that can be read twice (a file, a
    // string) is judged whole first: a line that is not UTF-8 or holds a NUL
    // ends it before anything runs. Another stream has each line judged as
    // it comes.
    int run(std::istream& script);

private:
    std::string m_systemDir;
    std::ostream& m_out;
    std::ostream& m_err;
    CodePages m_pages;
    DriveMap m_drives;
    std::function<LocalDateTime()> m_clock;
    KeptVersions m_kept;
};

} // namespace quarvel
