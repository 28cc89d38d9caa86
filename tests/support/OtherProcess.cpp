/*
 * Runs a named role in a second process, joined to the test by two pipes, one in each direction.
 * RoleRegistration objects fill a map from name to function, and the role is looked up there by
 * the forked child's parent on POSIX and by the restarted binary on Windows. The role reports
 * single bytes that hear() reads; closing the test's write end is what lets the role's
 * waitForRelease() return. So release() comes before wait() for a role that waits, and wait()
 * keeps the result in m_end for later calls. HeldByOtherProcess builds on this with two roles that
 * open a file, report y or n, and hold it until released.
 */
#include "support/OtherProcess.h"

#include "support/Wine.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string_view>

#ifdef _WIN32
#include "platform/FileSystem.h"
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace quarvel::test {

namespace {

std::map<std::string, Role>& roles()
{
    // Built on first use, since registrations are static objects in several files and their order
    // of construction across files is not fixed.
    static std::map<std::string, Role> known;
    return known;
}

Role roleNamed(const std::string& name)
{
    const auto found = roles().find(name);
    if (found == roles().end()) {
        std::fprintf(stderr, "no role %s in this test binary\n", name.c_str());
        std::abort();
    }
    return found->second;
}

// The hold of HeldByOtherProcess: path, access, share.
int holdFile(const std::vector<std::string>& args, TestLine& test)
{
    // The enums travel as decimal numbers, written by the HeldByOtherProcess constructor, because
    // a role takes only strings.
    const auto access = static_cast<FileAccess>(std::stoi(args.at(1)));
    const auto share = static_cast<FileShare>(std::stoi(args.at(2)));
    auto file = SharedFile::open(args.at(0), access, share);
    // Told only after the open was tried, so the test goes on with the outcome settled; file stays
    // in scope through the wait below.
    test.tell(file ? 'y' : 'n');
    test.waitForRelease();
    return 0;
}
const RoleRegistration kHold("hold", &holdFile);

// The hold of HeldByOtherProcess::foreignReader and of the DOS BBS: path,
// and "write" when writers are let in.
int holdForeign(const std::vector<std::string>& args, TestLine& test)
{
#ifdef _WIN32
    // FILE_SHARE_DELETE is left out in both cases, which is what makes a rename over the file fail
    // while the handle is open.
    const DWORD share = args.size() > 1 && args[1] == "write" ? FILE_SHARE_READ | FILE_SHARE_WRITE : FILE_SHARE_READ;
    HANDLE h = CreateFileW(widePath(args.at(0)).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    test.tell(h != INVALID_HANDLE_VALUE ? 'y' : 'n');
    test.waitForRelease();
    if (h != INVALID_HANDLE_VALUE)
        CloseHandle(h);
#else
    const int fd = ::open(args.at(0).c_str(), O_RDONLY | O_CLOEXEC);
    test.tell(fd >= 0 ? 'y' : 'n');
    test.waitForRelease();
    if (fd >= 0)
        ::close(fd);
#endif
    return 0;
}
const RoleRegistration kHoldForeign("hold-foreign", &holdForeign);

} // namespace

bool renamesOverAFileHeldOpen(bool deleteShared)
{
#ifdef _WIN32
    return deleteShared && !runningUnderWine();
#else
    (void)deleteShared;
    return true;
#endif
}

RoleRegistration::RoleRegistration(const char* name, Role role)
{
    // A second registration under the same name replaces the first.
    roles()[name] = role;
}

HeldByOtherProcess::HeldByOtherProcess(const std::string& path, FileAccess access, FileShare share)
    : HeldByOtherProcess("hold",
                         {path, std::to_string(static_cast<int>(access)), std::to_string(static_cast<int>(share))})
{
}

HeldByOtherProcess::HeldByOtherProcess(const std::string& role, const std::vector<std::string>& args)
    : m_process(role, args)
{
    // Blocks until the role reports. A role that never started or ended silently gives no byte,
    // which compares unequal to 'y' and so counts as not holding.
    m_holding = m_process.hear() == 'y';
}

HeldByOtherProcess::HeldByOtherProcess(const std::string& path, AsForeignReader)
    : HeldByOtherProcess("hold-foreign", {path})
{
}

HeldByOtherProcess::HeldByOtherProcess(const std::string& path, AsDosBbs)
    : HeldByOtherProcess("hold-foreign", {path, "write"})
{
}

void HeldByOtherProcess::release()
{
    // The release must come first: the role reads until its input ends, so waiting before that
    // would block for good.
    m_process.release();
    (void)m_process.wait();
    m_holding = false;
}

OtherProcess::~OtherProcess()
{
    // After an earlier wait() or kill(), started() is false and nothing is waited for again.
    release();
    if (started())
        (void)wait();
}

#ifdef _WIN32

namespace {

// A role is told by "--quarvel-role=NAME" and its arguments, each in hex, so
// that no quoting rule of the command line can change a path.
constexpr std::string_view kRoleFlag = "--quarvel-role=";
// wait() knows a kill by this exit code alone, so a role must not return 137 as its own result.
constexpr DWORD kKilledCode = 128 + 9; // as a shell shows kill -9

// The byte 0x41 becomes "x41", and an empty argument becomes "x", which still keeps its place on
// the command line.
std::wstring hexOf(const std::string& bytes)
{
    static const wchar_t digits[] = L"0123456789abcdef";
    std::wstring hex = L"x"; // never empty
    for (const unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

std::string bytesOfHex(std::string_view hex)
{
    std::string bytes;
    auto value = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    // Starts at 1 to skip the leading x. For "x41" the digits give 4 * 16 + 1 = 65; only the
    // lowercase digits that hexOf writes are understood.
    for (std::size_t i = 1; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(value(hex[i]) * 16 + value(hex[i + 1]));
    return bytes;
}

class PipeLine : public TestLine {
public:
    void tell(char byte) override
    {
        // Standard output is the pipe to the test, so anything else a role prints there would be
        // heard as its bytes.
        DWORD put = 0;
        (void)WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), &byte, 1, &put, nullptr);
    }
    void waitForRelease() override
    {
        char byte = 0;
        DWORD got = 0;
        // Bytes that arrive are dropped; the loop ends when the read fails because the test's end
        // is closed.
        while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &got, nullptr) && got > 0) {
        }
    }
};

} // namespace

OtherProcess::OtherProcess(const std::string& role, const std::vector<std::string>& args)
{
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE roleIn = nullptr;
    HANDLE roleOut = nullptr;
    HANDLE toRole = nullptr;
    HANDLE fromRole = nullptr;
    if (!CreatePipe(&roleIn, &toRole, &inherited, 0))
        return;
    if (!CreatePipe(&fromRole, &roleOut, &inherited, 0)) {
        CloseHandle(roleIn);
        CloseHandle(toRole);
        return;
    }
    // The test's ends stay here.
    SetHandleInformation(toRole, HANDLE_FLAG_INHERIT, 0);
    // If the role inherited these, its own copy of the write end would keep its input open and
    // waitForRelease() would never return.
    SetHandleInformation(fromRole, HANDLE_FLAG_INHERIT, 0);

    wchar_t program[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, program, static_cast<DWORD>(std::size(program)));
    // The path is quoted as it may hold spaces. The role's name goes in as it is, so it must need
    // no quoting.
    std::wstring commandLine = L"\"" + std::wstring(program, length) + L"\" " +
                               std::wstring(kRoleFlag.begin(), kRoleFlag.end()) + widePath(role);
    for (const std::string& arg : args)
        commandLine += L" " + hexOf(arg);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = roleIn;
    startup.hStdOutput = roleOut;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION info{};
    const BOOL made = CreateProcessW(program, commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                     nullptr, &startup, &info);
    // The role has its own copies now. Keeping roleOut open here would make hear() block after the
    // role has ended, instead of finding the end of the pipe.
    CloseHandle(roleIn);
    CloseHandle(roleOut);
    m_toRole = toRole;
    m_fromRole = fromRole;
    if (!made)
        return;
    CloseHandle(info.hThread);
    m_process = info.hProcess;
}

bool OtherProcess::started() const
{
    return m_process != nullptr;
}

std::optional<char> OtherProcess::hear()
{
    char byte = 0;
    DWORD got = 0;
    if (m_fromRole == nullptr || !ReadFile(m_fromRole, &byte, 1, &got, nullptr) || got != 1)
        return std::nullopt;
    return byte;
}

void OtherProcess::release()
{
    if (m_toRole != nullptr) {
        CloseHandle(m_toRole);
        m_toRole = nullptr;
    }
}

bool OtherProcess::running()
{
    return m_process != nullptr && !m_end && WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT;
}

ProcessEnd OtherProcess::wait()
{
    if (m_end)
        return *m_end;
    if (m_process == nullptr)
        return {};
    WaitForSingleObject(m_process, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(m_process, &code);
    CloseHandle(m_process);
    m_process = nullptr;
    if (m_fromRole != nullptr) {
        CloseHandle(m_fromRole);
        m_fromRole = nullptr;
    }
    m_end = ProcessEnd{code == kKilledCode, static_cast<int>(code)};
    return *m_end;
}

ProcessEnd OtherProcess::kill()
{
    // A role that has already ended keeps its own exit code, as terminating it then has no effect.
    if (m_process != nullptr && !m_end)
        TerminateProcess(m_process, kKilledCode);
    return wait();
}

void killThisProcess()
{
    TerminateProcess(GetCurrentProcess(), kKilledCode);
    std::abort(); // not reached
}

std::optional<int> runRoleIfAsked(int argc, char** argv)
{
    // No value tells main that this is an ordinary run and the tests should go on.
    if (argc < 2 || std::string_view(argv[1]).substr(0, kRoleFlag.size()) != kRoleFlag)
        return std::nullopt;
    const Role role = roleNamed(std::string(argv[1] + kRoleFlag.size()));
    std::vector<std::string> args;
    for (int i = 2; i < argc; ++i)
        args.push_back(bytesOfHex(argv[i]));
    PipeLine line;
    return role(args, line);
}

#else

namespace {

class PipeLine : public TestLine {
public:
    PipeLine(int in, int out) : m_in(in), m_out(out) {}
    void tell(char byte) override { (void)!::write(m_out, &byte, 1); }
    void waitForRelease() override
    {
        char byte = 0;
        while (::read(m_in, &byte, 1) > 0) {
        }
    }

private:
    int m_in;
    int m_out;
};

} // namespace

OtherProcess::OtherProcess(const std::string& role, const std::vector<std::string>& args)
{
    // Looked up before the fork, so that an unknown name aborts the test itself and not just the
    // child.
    const Role play = roleNamed(role);
    int toRole[2];
    int fromRole[2];
    if (::pipe(toRole) != 0)
        return;
    if (::pipe(fromRole) != 0) {
        ::close(toRole[0]);
        ::close(toRole[1]);
        return;
    }
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(toRole[1]);
        ::close(fromRole[0]);
        PipeLine line(toRole[0], fromRole[1]);
        // _exit skips the static destructors and the stdio buffers copied from the test, which
        // would otherwise be flushed twice.
        _exit(play(args, line));
    }
    ::close(toRole[0]);
    ::close(fromRole[1]);
    m_toRole = toRole[1];
    m_fromRole = fromRole[0];
}

bool OtherProcess::started() const
{
    return m_pid > 0;
}

std::optional<char> OtherProcess::hear()
{
    char byte = 0;
    if (m_fromRole < 0 || ::read(m_fromRole, &byte, 1) != 1)
        return std::nullopt;
    return byte;
}

void OtherProcess::release()
{
    if (m_toRole >= 0) {
        ::close(m_toRole);
        m_toRole = -1;
    }
}

namespace {
// SIGKILL gives killed with code -1, another signal gives not killed with -1, and a plain exit
// with 3 gives not killed with 3.
ProcessEnd endOf(int status)
{
    if (WIFSIGNALED(status))
        return {WTERMSIG(status) == SIGKILL, -1};
    return {false, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}
} // namespace

bool OtherProcess::running()
{
    if (m_pid <= 0 || m_end)
        return false;
    int status = 0;
    if (::waitpid(m_pid, &status, WNOHANG) != m_pid)
        return true;
    // waitpid has reaped the child and gives its status only once, so it is kept here for a later
    // wait().
    m_end = endOf(status);
    m_pid = -1;
    return false;
}

ProcessEnd OtherProcess::wait()
{
    if (m_end)
        return *m_end;
    if (m_pid <= 0)
        return {};
    int status = 0;
    (void)::waitpid(m_pid, &status, 0);
    m_pid = -1;
    if (m_fromRole >= 0) {
        ::close(m_fromRole);
        m_fromRole = -1;
    }
    m_end = endOf(status);
    return *m_end;
}

ProcessEnd OtherProcess::kill()
{
    // The check matters: kill() with a pid of -1 would signal all processes this user may signal.
    if (m_pid > 0 && !m_end)
        ::kill(m_pid, SIGKILL);
    return wait();
}

void killThisProcess()
{
    ::raise(SIGKILL);
    std::abort(); // not reached
}

std::optional<int> runRoleIfAsked(int, char**)
{
    return std::nullopt; // a role runs in a fork, never from main
}

int runAsUserNotRoot(const std::function<void(uid_t, gid_t)>& prepare, const std::function<int()>& body)
{
    uid_t uid = ::getuid();
    gid_t gid = ::getgid();
    const bool root = ::geteuid() == 0;
    if (root) {
        const passwd* nobody = ::getpwnam("nobody");
        // A uid of 0 would pass permission checks, so it counts as no such user.
        if (nobody == nullptr || nobody->pw_uid == 0)
            return -1;
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
    }
    // Runs before the fork, while this process still has the rights to change owners.
    prepare(uid, gid);
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // The order is needed: once setuid has given up root, the groups could no longer be
        // changed. Exit code 125 means this step failed.
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            _exit(125);
        _exit(body());
    }
    int status = 0;
    // 126 stands for a child that did not exit normally, so body should keep clear of 125 and 126.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 126;
    return WEXITSTATUS(status);
}

#endif

} // namespace quarvel::test
