/*
 * Reads each file whole in a forked child, which sends the content down a pipe and its verdict as
 * an exit status. read() polls the pipe together with an eventfd, so a wake() from another thread
 * can make it ask stillWanted in the middle of a read. Children given up are killed and kept in
 * abandoned_ until they can be reaped, and a new read waits for room in that list before it forks.
 */
#include "infrastructure/system/ApartReader.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "infrastructure/system/ChildProcess.h"
#include "infrastructure/system/PlainFile.h"

namespace sys {
namespace {

// The end of a child doesn't signal wakeFd_, so waitForRoom has to look again at this interval.
constexpr int kReapMilliseconds = 100;

// read() tells only kComplete apart; the other values all come out as Refused.
enum ChildStatus : int { kComplete = 0, kNotPlain = 1, kTooLarge = 2, kUnreadable = 3 };

bool WriteAll(int fd, const std::uint8_t* bytes, std::size_t count)
{
    while (count > 0) {
        const ssize_t done = ::write(fd, bytes, count);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        bytes += done;
        count -= static_cast<std::size_t>(done);
    }
    return true;
}

// The child: only calls that are safe after a fork of a threaded process,
// and no memory allocated.
[[noreturn]] void ReadInChild(const char* path, std::size_t maxBytes, int out, pid_t parent)
{
    if (!SetUpReadingChild(parent, -1, out)) ::_exit(kUnreadable);
    const int file = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat status {};
    if (file < 0 || ::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) ::_exit(kNotPlain);
    // Refuses an oversized file before sending a byte. read() still counts what arrives, since the
    // file may grow after this check.
    if (static_cast<std::uint64_t>(status.st_size) > maxBytes) ::_exit(kTooLarge);
    static std::uint8_t chunk[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(file, chunk, sizeof chunk);
        if (count == 0) ::_exit(kComplete);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 || !WriteAll(STDOUT_FILENO, chunk, static_cast<std::size_t>(count))) ::_exit(kUnreadable);
    }
}

}  // namespace

// Non-blocking, so takeWake can report that no wake is pending instead of waiting for one.
ApartReader::ApartReader() : wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

ApartReader::~ApartReader()
{
    if (wakeFd_ >= 0) ::close(wakeFd_);
}

void ApartReader::wake()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(wakeFd_, &one, sizeof one);
}

// Reading an eventfd returns its count and resets it, so wakes merge: after three wake() calls
// this is true once, then false.
bool ApartReader::takeWake()
{
    std::uint64_t count = 0;
    return ::read(wakeFd_, &count, sizeof count) == sizeof count;
}

int ApartReader::abandoned()
{
    reap();
    return static_cast<int>(abandoned_.size());
}

void ApartReader::reap()
{
    // waitpid gives 0 only while the child still runs. Its pid, or -1 when it was reaped
    // elsewhere, both take it off the list.
    std::erase_if(abandoned_, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

void ApartReader::abandon(pid_t child)
{
    ::kill(child, SIGKILL);
    abandoned_.push_back(child);
    // Reaped by whichever call finds it gone first; the other sees no child.
    EndReadingChild(child, std::chrono::milliseconds(0));
    reap();
}

bool ApartReader::waitForRoom(const std::function<bool()>& stillWanted)
{
    reap();
    while (static_cast<int>(abandoned_.size()) >= kMaxAbandoned) {
        pollfd wakes{wakeFd_, POLLIN, 0};
        ::poll(&wakes, 1, kReapMilliseconds);
        // A wake alone doesn't end the wait; the caller must also have lost interest.
        if (takeWake() && !stillWanted()) return false;
        reap();
    }
    return true;
}

ApartReader::Result ApartReader::read(const std::string& path, std::size_t maxBytes,
                                      const std::function<bool()>& stillWanted)
{
    if (wakeFd_ < 0) return {Outcome::NoChild, {}};
    // stillWanted is asked here as well because waitForRoom doesn't ask it when there is room at
    // once.
    if (!waitForRoom(stillWanted) || !stillWanted()) return {Outcome::GivenUp, {}};
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return {Outcome::NoChild, {}};
    FileDescriptor in(pipeFds[0]);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) ReadInChild(path.c_str(), maxBytes, pipeFds[1], parent);
    ::close(pipeFds[1]);
    // The parent's write end must be closed by now, or the pipe would never end, even with the
    // child gone.
    if (child < 0) return {Outcome::NoChild, {}};

    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        pollfd fds[] = {{in.get(), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        // An interrupted poll leaves both revents at 0, so the loop simply comes round again.
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) {
            abandon(child);
            return {Outcome::Refused, {}};
        }
        if (fds[1].revents && takeWake() && !stillWanted()) {
            abandon(child);
            return {Outcome::GivenUp, {}};
        }
        // A closed pipe also sets revents (POLLHUP), so its end reaches the read below, which then
        // returns 0.
        if (!fds[0].revents) continue;
        const ssize_t count = ::read(in.get(), chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        // With maxBytes 100000 and 65536 bytes held, a further 40000 would make 105536, so the
        // read is refused.
        if (bytes.size() + static_cast<std::size_t>(count) > maxBytes) {
            abandon(child);
            return {Outcome::Refused, {}};
        }
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
    // The pipe has ended: the child has gone or is going.
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe ends the same way after a failure as after success; only the exit status shows
    // whether the bytes are the whole file.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != kComplete) return {Outcome::Refused, {}};
    return {Outcome::Read, std::move(bytes)};
}

}  // namespace sys
