#pragma once
// A second process, as the running BBS is one: it holds a file open with a
// sharing mode until the test lets it go.
#include "platform/SharedFile.h"

#include <functional>
#include <string>
#include <sys/types.h>

namespace quarvel::test {

class HeldByOtherProcess {
public:
    // Returns once the other process holds path (or has failed to open it).
    HeldByOtherProcess(const std::string& path, FileAccess access, FileShare share);
    ~HeldByOtherProcess();
    HeldByOtherProcess(const HeldByOtherProcess&) = delete;
    HeldByOtherProcess& operator=(const HeldByOtherProcess&) = delete;

    bool holding() const { return m_holding; }
    // Closes the file in the other process and waits for it to end.
    void release();

private:
    pid_t m_child = -1;
    int m_release = -1; // closing it lets the other process go
    bool m_holding = false;
};

// Runs body in a child process as a user whom permissions bind (nobody when
// this process is root, this user otherwise) and gives its exit code, or -1
// when there is no such user. prepare(uid, gid) runs first, in this process,
// to hand that user what the test needs.
int runAsUserNotRoot(const std::function<void(uid_t, gid_t)>& prepare, const std::function<int()>& body);

} // namespace quarvel::test
