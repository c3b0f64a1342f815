/*
 * Runs work in forked processes and restricts what a process may do, so that tests can provoke
 * failures of permissions and storage. A child reports its result through its exit status, which
 * Succeeds collects. The restrictions act on the whole process that calls them.
 */
#include "tests/support/processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace recess {

pid_t InAnotherProcess(const std::function<bool()>& work) {
    const pid_t child = fork();
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // program.
    if (child == 0) _exit(work() ? 0 : 1);
    return child;
}

bool Succeeds(pid_t child) {
    int status = 0;
    // A failed fork gives -1, which waitpid would take to mean any child, so it is ruled out
    // first.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool GiveUpPrivileges() {
    constexpr uid_t kNobody = 65534;
    // The group must change first, because after setuid the process may no longer change it.
    return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0);
}

FullDisk::FullDisk() {
    getrlimit(RLIMIT_FSIZE, &m_Limit);
    const rlimit nothing{0, m_Limit.rlim_max};
    // With the signal ignored, a write past the limit fails with an error instead of killing the
    // process. Only the soft limit drops to 0, so the destructor can raise it again.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nothing);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_Limit);
}

}
