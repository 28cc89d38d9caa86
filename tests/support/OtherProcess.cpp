#include "support/OtherProcess.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarvel::test {

HeldByOtherProcess::HeldByOtherProcess(const std::string& path, FileAccess access, FileShare share)
{
    int ready[2];
    int release[2];
    if (pipe(ready) != 0)
        return;
    if (pipe(release) != 0) {
        close(ready[0]);
        close(ready[1]);
        return;
    }
    m_child = fork();
    if (m_child == 0) {
        close(ready[0]);
        close(release[1]);
        auto file = SharedFile::open(path, access, share);
        const char answer = file ? 'y' : 'n';
        (void)!write(ready[1], &answer, 1);
        char byte;
        (void)!read(release[0], &byte, 1); // returns when the test closes its end
        _exit(0);
    }
    close(ready[1]);
    close(release[0]);
    m_release = release[1];
    char answer = 'n';
    if (m_child > 0 && read(ready[0], &answer, 1) == 1)
        m_holding = answer == 'y';
    close(ready[0]);
}

HeldByOtherProcess::~HeldByOtherProcess()
{
    release();
}

void HeldByOtherProcess::release()
{
    if (m_release >= 0) {
        close(m_release);
        m_release = -1;
    }
    if (m_child > 0) {
        int status = 0;
        (void)waitpid(m_child, &status, 0);
        m_child = -1;
    }
    m_holding = false;
}

int runAsUserNotRoot(const std::function<void(uid_t, gid_t)>& prepare, const std::function<int()>& body)
{
    uid_t uid = ::getuid();
    gid_t gid = ::getgid();
    const bool root = ::geteuid() == 0;
    if (root) {
        const passwd* nobody = ::getpwnam("nobody");
        if (nobody == nullptr || nobody->pw_uid == 0)
            return -1;
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
    }
    prepare(uid, gid);
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            _exit(125);
        _exit(body());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 126;
    return WEXITSTATUS(status);
}

} // namespace quarvel::test
