// Runs a piece of a test in a forked child, so that it can take limits (file size,
// identity) that must not touch the test runner itself. The child's exit code is
// the function's result.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace testsupport {

struct ChildLimits {
    long maxFileSize = -1;      // RLIMIT_FSIZE in bytes; -1 leaves it alone
    bool unprivileged = false;  // drop root to 'nobody' so that permissions bite
    unsigned hangLimit = 0;     // seconds before a hanging child is ended; 0: none
};

inline constexpr uid_t kNobody = 65534;

// Returns the child's exit code, or -1 when it did not exit normally.
inline int runInChild(const ChildLimits& limits, const std::function<int()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // SIGXFSZ stays at its default, as in the program: the code under test has to
        // survive a write past the limit on its own.
        if (limits.maxFileSize >= 0) {
            const rlimit limit{rlim_t(limits.maxFileSize), rlim_t(limits.maxFileSize)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(100);
        }
        if (limits.unprivileged && geteuid() == 0) {
            if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
                _exit(101);
        }
        if (limits.hangLimit > 0)
            alarm(limits.hangLimit);  // a hang ends the child, which reads as a failure
        _exit(body());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace testsupport
