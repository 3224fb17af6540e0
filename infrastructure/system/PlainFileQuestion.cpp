/*
 * Asks a forked child whether a path is a regular file and gets one byte, '1' or '0', back through
 * a pipe. A refused name needs no child, and when no pipe or process can be had the check runs in
 * the calling thread. answer() reads the byte and reaps the child, while the destructor kills a
 * child that was not reaped.
 */
#include "infrastructure/system/PlainFileQuestion.h"

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "infrastructure/system/ChildProcess.h"
#include "infrastructure/system/PlainFile.h"

namespace sys {
namespace {

// Only calls that are safe after a fork of a threaded process.
[[noreturn]] void AnswerInChild(const char* path, int out, pid_t parent)
{
    if (!SetUpReadingChild(parent, -1, out)) ::_exit(1);
    struct stat status {};
    const char answer = ::stat(path, &status) == 0 && S_ISREG(status.st_mode) ? '1' : '0';
    [[maybe_unused]] const ssize_t ignored = ::write(STDOUT_FILENO, &answer, 1);
    ::_exit(0);
}

bool NamedAsPlainFile(const std::string& path)
{
    // "pics/.a.bmp" gives ".a.bmp" and is refused, as is "pics/", whose file name is empty.
    const std::string name = std::filesystem::path(path).filename().string();
    return !name.empty() && name.front() != '.';
}

}  // namespace

PlainFileQuestion::PlainFileQuestion(const std::string& path)
{
    if (!NamedAsPlainFile(path)) {
        known_ = false;
        return;
    }
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) == 0) {
        const pid_t parent = ::getpid();
        child_ = ::fork();
        if (child_ == 0) AnswerInChild(path.c_str(), pipeFds[1], parent);
        ::close(pipeFds[1]);
        // With the parent's write end closed, a child that dies without answering ends the pipe,
        // so answer() does not wait forever.
        answerFd_ = pipeFds[0];
    }
    if (child_ < 0) {
        // No process to be had: asked here.
        if (answerFd_ >= 0) ::close(answerFd_);
        answerFd_ = -1;
        known_ = IsPlainFile(path);
    }
}

PlainFileQuestion::~PlainFileQuestion()
{
    if (answerFd_ >= 0) ::close(answerFd_);
    if (child_ > 0) {
        ::kill(child_, SIGKILL);
        // Never waited for: the window's thread drops questions.
        EndReadingChild(child_, std::chrono::milliseconds(0));
    }
}

bool PlainFileQuestion::answer()
{
    if (known_) return *known_;
    char byte = '0';
    ssize_t got = 0;
    while ((got = ::read(answerFd_, &byte, 1)) < 0 && errno == EINTR) {
    }
    while (::waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
    }
    // The pid is reaped and may be used again by the system, so the destructor must not signal it.
    child_ = -1;
    // End of file or a failed read counts as not plain.
    known_ = got == 1 && byte == '1';
    return *known_;
}

}  // namespace sys
