/*
 * Binds a child process to its parent's life and points its standard streams at the given
 * descriptors or /dev/null.
 */
#include "platform/system/ChildProcess.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace sys {

bool SetUpReadingChild(pid_t parent, int in, int out)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A parent that died before prctl() sends no signal; the changed parent id reveals it.
    if (::getppid() != parent) return false;
    const int nothing = ::open("/dev/null", O_RDWR);
    if (nothing < 0) return false;
    if (::dup2(in >= 0 ? in : nothing, STDIN_FILENO) < 0 || ::dup2(out >= 0 ? out : nothing, STDOUT_FILENO) < 0
        || ::dup2(nothing, STDERR_FILENO) < 0) {
        return false;
    }
    ::close_range(STDERR_FILENO + 1, ~0U, 0);
    return true;
}

}  // namespace sys
