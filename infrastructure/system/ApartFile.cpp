/*
 * Reads a regular file through a forked child that holds it open, over a stream socket pair. Open
 * forks and waits for the child's first message, the file size or -1; after that the child loops
 * on requests. readAt sends an offset and a count, then collects parts that are each led by their
 * length. Requests and answers share one stream without any tag, so a second call before the first
 * has ended would mix them up. If the socket pair or the fork fails, readAt reads a local
 * descriptor instead.
 */
#include "infrastructure/system/ApartFile.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "infrastructure/system/ChildProcess.h"
#include "infrastructure/system/PlainFile.h"

namespace sys {
namespace {

// Crosses the socket as raw bytes: the child is a fork of this same program, so both ends agree on
// layout and byte order.
struct Request {
    std::uint64_t offset;
    std::uint64_t count;
};

// Takes the place of a size or a part's length. Being negative it can't be mistaken for either,
// and an empty file still reports 0.
constexpr std::int64_t kFailed = -1;

// Never raises SIGPIPE: a child that has gone is a read that failed.
bool SendAll(int fd, const void* from, std::size_t count)
{
    const auto* bytes = static_cast<const std::uint8_t*>(from);
    while (count > 0) {
        const ssize_t done = ::send(fd, bytes, count, MSG_NOSIGNAL);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        bytes += done;
        count -= static_cast<std::size_t>(done);
    }
    return true;
}

// A recv of 0 means the other end has closed, so a message cut off halfway fails just as a missing
// one does.
bool ReceiveAll(int fd, void* into, std::size_t count)
{
    auto* bytes = static_cast<std::uint8_t*>(into);
    while (count > 0) {
        const ssize_t done = ::recv(fd, bytes, count, 0);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        bytes += done;
        count -= static_cast<std::size_t>(done);
    }
    return true;
}

// The child: answers a request part by part, each with its length or
// kFailed (which ends the answer), then its bytes. Only calls that are safe
// after a fork of a threaded process, and no memory allocated.
[[noreturn]] void ServeInChild(const char* path, int socket, pid_t parent)
{
    if (!SetUpReadingChild(parent, socket, -1)) ::_exit(1);
    const int file = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat status {};
    const bool plain = file >= 0 && ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    const std::int64_t size = plain ? status.st_size : kFailed;
    // The size goes out even when it is kFailed, so Open gets its answer in either case.
    if (!SendAll(STDIN_FILENO, &size, sizeof size) || !plain) ::_exit(0);
    static std::uint8_t chunk[64 * 1024];
    Request request{};
    while (ReceiveAll(STDIN_FILENO, &request, sizeof request)) {
        for (std::uint64_t done = 0; done < request.count;) {
            // A request for 150000 bytes is answered in parts of 65536, 65536 and 18928.
            const auto part = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof chunk, request.count - done));
            // The part is read before its length is sent, so a failure can still be reported in
            // the length's place.
            const bool read = ReadAt(file, request.offset + done, chunk, part);
            const std::int64_t answer = read ? static_cast<std::int64_t>(part) : kFailed;
            if (!SendAll(STDIN_FILENO, &answer, sizeof answer)) ::_exit(0);
            if (!read) break;
            if (!SendAll(STDIN_FILENO, chunk, part)) ::_exit(0);
            done += part;
        }
    }
    ::_exit(0);
}

}  // namespace

struct ApartFile::Impl {
    std::uint64_t size = 0;
    pid_t child = -1;
    FileDescriptor socket;             // to the child
    FileDescriptor local;              // when no child could be started

    ~Impl()
    {
        if (child <= 0) return;
        // A child waiting for a request ends at the closed pipe; one held by
        // its storage is killed, and goes once the storage answers.
        socket = {};
        EndReadingChild(child, std::chrono::milliseconds(100));
    }
};

// Defaulted here because destroying or moving the unique_ptr needs Impl to be a complete type,
// which the header doesn't give.
ApartFile::ApartFile() = default;
ApartFile::~ApartFile() = default;
ApartFile::ApartFile(ApartFile&&) noexcept = default;
ApartFile& ApartFile::operator=(ApartFile&&) noexcept = default;

ApartFile ApartFile::Open(const std::string& path)
{
    ApartFile opened;
    if (path.empty()) return opened;
    auto impl = std::make_unique<Impl>();
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) == 0) {
        const pid_t parent = ::getpid();
        impl->child = ::fork();
        // ServeInChild never returns, so everything below runs in the parent alone.
        if (impl->child == 0) ServeInChild(path.c_str(), sockets[1], parent);
        ::close(sockets[1]);
        // With the parent's copy of the child's end closed, the child's death ends a waiting
        // receive.
        impl->socket = FileDescriptor(sockets[0]);
    }
    if (impl->child > 0) {
        std::int64_t size = kFailed;
        // Returning early destroys impl, whose destructor closes the socket and ends the child.
        if (!ReceiveAll(impl->socket.get(), &size, sizeof size) || size < 0) return opened;
        impl->size = static_cast<std::uint64_t>(size);
    } else {
        // Reached when either the socket pair or the fork failed; readAt recognises this case by
        // the negative child.
        impl->child = -1;
        impl->local = OpenPlainFile(path);
        struct stat status {};
        if (!impl->local.valid() || ::fstat(impl->local.get(), &status) != 0) return opened;
        impl->size = static_cast<std::uint64_t>(status.st_size);
    }
    opened.impl_ = std::move(impl);
    return opened;
}

std::uint64_t ApartFile::size() const
{
    return impl_ ? impl_->size : 0;
}

bool ApartFile::readAt(std::uint64_t offset, void* into, std::size_t count) const
{
    if (!impl_) return false;
    if (impl_->child < 0) return ReadAt(impl_->local.get(), offset, into, count);
    const Request request{offset, count};
    if (!SendAll(impl_->socket.get(), &request, sizeof request)) return false;
    auto* bytes = static_cast<std::uint8_t*>(into);
    for (std::size_t done = 0; done < count;) {
        std::int64_t part = kFailed;
        // The length is checked before any byte is stored: zero would never advance the loop, and
        // more than count - done would write past the caller's buffer.
        if (!ReceiveAll(impl_->socket.get(), &part, sizeof part) || part <= 0
            || static_cast<std::uint64_t>(part) > count - done || !ReceiveAll(impl_->socket.get(), bytes + done, static_cast<std::size_t>(part)))
            return false;
        done += static_cast<std::size_t>(part);
    }
    return true;
}

}  // namespace sys
