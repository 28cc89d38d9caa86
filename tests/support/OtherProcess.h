#pragma once
// A second process, as the running BBS or a second editor is one: it plays a
// role of the test binary (holding a file, saving, building the index) while
// the test works beside it, on every system. On POSIX the role runs in a fork
// of the test; on Windows the test binary is started again, told the role and
// its arguments by a hidden first argument (see runRoleIfAsked), as Windows
// has no fork. A role talks to its test through a line: it tells it single
// bytes and may wait until the test lets it go.
#include "platform/SharedFile.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/types.h>
#endif

namespace quarvel::test {

// The role's end of the line.
class TestLine {
public:
    virtual ~TestLine() = default;
    virtual void tell(char byte) = 0;
    // Returns once the test lets go (release(), or its end).
    virtual void waitForRelease() = 0;
};

// A role: what the other process does with its arguments; its exit code is
// the role's result.
using Role = int (*)(const std::vector<std::string>& args, TestLine& test);

// Makes a role known by name; one static object per role, in the test file
// that uses it:  const RoleRegistration kSaver("saver", &saver);
struct RoleRegistration {
    RoleRegistration(const char* name, Role role);
};

struct ProcessEnd {
    bool killed = false; // ended by kill() or killThisProcess()
    int code = -1;       // its exit code otherwise
};

class OtherProcess {
public:
    OtherProcess(const std::string& role, const std::vector<std::string>& args);
    ~OtherProcess(); // lets the role go and waits for it
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

    bool started() const;
    // The next byte the role tells; none once it has ended without one.
    std::optional<char> hear();
    // Lets the role's waitForRelease() return.
    void release();
    bool running();
    ProcessEnd wait();
    // Ends it at once, as kill -9 does, and waits for it.
    ProcessEnd kill();

private:
#ifdef _WIN32
    void* m_process = nullptr;
    void* m_toRole = nullptr;
    void* m_fromRole = nullptr;
#else
    pid_t m_pid = -1;
    int m_toRole = -1;
    int m_fromRole = -1;
#endif
    std::optional<ProcessEnd> m_end;
};

// Ends this process at once, as a kill does: no destructor runs and nothing
// is flushed or cleaned up.
[[noreturn]] void killThisProcess();

// In a test binary's main, before the tests: runs the role that the hidden
// argument names, when given, and gives its exit code.
std::optional<int> runRoleIfAsked(int argc, char** argv);

// Holds a file open with a sharing mode in another process until the test
// lets it go.
class HeldByOtherProcess {
public:
    // Returns once the other process holds path (or has failed to open it).
    HeldByOtherProcess(const std::string& path, FileAccess access, FileShare share);
    // Holds path open for reading as a program of its own kind may (the
    // BBS): with no lock on POSIX; on Windows sharing reading, not delete.
    struct AsForeignReader {};
    HeldByOtherProcess(const std::string& path, AsForeignReader);
    // Holds path open for reading as a DOS BBS does (its deny-none open):
    // with no lock on POSIX; on Windows sharing reading and writing, not
    // delete, so that others may write the file in place but not rename
    // over it.
    struct AsDosBbs {};
    HeldByOtherProcess(const std::string& path, AsDosBbs);
    HeldByOtherProcess(const HeldByOtherProcess&) = delete;
    HeldByOtherProcess& operator=(const HeldByOtherProcess&) = delete;

    bool holding() const { return m_holding; }
    // Closes the file in the other process and waits for it to end.
    void release();

private:
    HeldByOtherProcess(const std::string& role, const std::vector<std::string>& args);

    OtherProcess m_process;
    bool m_holding = false;
};

// Whether this system renames a file over one that another process holds
// open for reading, with delete shared (as this program's readers do) or
// not: POSIX always; Windows 10 on NTFS only with delete shared; Wine never.
bool renamesOverAFileHeldOpen(bool deleteShared);

#ifndef _WIN32
// Runs body in a child process as a user whom permissions bind (nobody when
// this process is root, this user otherwise) and gives its exit code, or -1
// when there is no such user. prepare(uid, gid) runs first, in this process,
// to hand that user what the test needs.
int runAsUserNotRoot(const std::function<void(uid_t, gid_t)>& prepare, const std::function<int()>& body);
#endif

} // namespace quarvel::test
