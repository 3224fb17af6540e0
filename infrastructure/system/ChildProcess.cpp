/*
 * Prepares forked file-reading children and clears them away afterwards. SetUpReadingChild runs in
 * the child before it opens its file, EndReadingChild in the parent. A child still there after its
 * wait is killed and put on a process-wide list under a mutex, which later calls sweep.
 */
#include "infrastructure/system/ChildProcess.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace sys {

bool SetUpReadingChild(pid_t parent, int in, int out)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The death signal covers only a parent that dies after prctl; one that died earlier shows
    // here as a changed parent pid.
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

namespace {

std::mutex leftMutex;
std::vector<pid_t> left;  // killed, not yet gone

// An error such as "no such child" counts as gone too, so a child reaped elsewhere leaves the
// list.
bool Reaped(pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; }

}  // namespace

void EndReadingChild(pid_t child, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    bool gone = Reaped(child);
    while (!gone && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        gone = Reaped(child);
    }
    std::lock_guard lock(leftMutex);
    if (!gone) {
        ::kill(child, SIGKILL);
        left.push_back(child);
    }
    std::erase_if(left, Reaped);
}

int ReapLeftReadingChildren()
{
    std::lock_guard lock(leftMutex);
    std::erase_if(left, Reaped);
    return static_cast<int>(left.size());
}

}  // namespace sys
