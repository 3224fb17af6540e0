#include "platform/directx/PictureDecoder.h"

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <csignal>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <memory>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/directx/DecoderLimits.h"
#include "platform/directx/DecoderReply.h"
#include "platform/directx/DecoderRequest.h"
#include "platform/directx/DirectXError.h"
#include "platform/system/HelperProgram.h"
#include "platform/system/PlainFile.h"
#include "platform/system/ProgramFolder.h"

extern char** environ;

namespace dx {
namespace {

using Clock = std::chrono::steady_clock;

// How often the window gets its turn while the decoder works.
constexpr std::chrono::milliseconds kWaitStep{10};

[[noreturn]] void Unreadable(const std::string& path, const std::string& reason)
{
    throw DirectXError(path + ": cannot be read as a picture (" + reason + ")");
}

std::string SuffixOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string suffix = path.substr(dot + 1);
    std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) { return std::tolower(c); });
    return suffix;
}

// A decoder waiting for its picture on a socket (its standard input), with a
// pipe on its standard output for the reply.
class DecoderChild {
public:
    explicit DecoderChild(const std::string& program) : program_(program)
    {
        int ends[2];
        int pair[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        output_ = sys::FileDescriptor(ends[0]);
        const sys::FileDescriptor replyEnd(ends[1]);
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return;
        request_ = sys::FileDescriptor(pair[0]);
        const sys::FileDescriptor requestEnd(pair[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, requestEnd.get(), STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, replyEnd.get(), STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::string name = program;
        char* argv[] = {name.data(), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~DecoderChild()
    {
        if (pid_ > 0) kill();
    }
    DecoderChild(const DecoderChild&) = delete;
    DecoderChild& operator=(const DecoderChild&) = delete;

    const std::string& program() const { return program_; }

    // Hands the open picture and its suffix over; false when the decoder is gone.
    bool hand(const sys::FileDescriptor& picture, const std::string& suffix)
    {
        return SendPicture(request_.get(), picture.get(), suffix);
    }

    bool started() const { return pid_ > 0; }
    int output() const { return output_.get(); }

    void kill()
    {
        ::kill(pid_, SIGKILL);
        reap();
    }

    // True once the decoder has ended and is reaped.
    bool ended()
    {
        int status = 0;
        if (pid_ > 0 && ::waitpid(pid_, &status, WNOHANG) == pid_) pid_ = -1;
        return pid_ <= 0;
    }

private:
    void reap()
    {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }

    std::string program_;
    sys::FileDescriptor request_;
    sys::FileDescriptor output_;
    pid_t pid_ = -1;
};

// The next decoders, started while the game has nothing to decode, so that
// opening a picture does not wait for a program to start.
std::deque<std::unique_ptr<DecoderChild>>& WarmDecoders()
{
    static std::deque<std::unique_ptr<DecoderChild>> warm;
    return warm;
}

// Decoders that have handed their reply back and are on their way out: the
// game does not wait while the system takes a process down.
std::vector<std::unique_ptr<DecoderChild>>& LeavingDecoders()
{
    static std::vector<std::unique_ptr<DecoderChild>> leaving;
    return leaving;
}

void ReapLeavingDecoders()
{
    auto& leaving = LeavingDecoders();
    std::erase_if(leaving, [](const std::unique_ptr<DecoderChild>& child) { return child->ended(); });
}

std::unique_ptr<DecoderChild> TakeDecoder(const std::string& program)
{
    ReapLeavingDecoders();
    auto& warm = WarmDecoders();
    while (!warm.empty()) {
        std::unique_ptr<DecoderChild> child = std::move(warm.front());
        warm.pop_front();
        if (child->started() && child->program() == program) return child;
    }
    return std::make_unique<DecoderChild>(program);
}

// Reads the reply until it is complete, the decoder closes its end, or the deadline.
DecoderReply::Progress Receive(DecoderChild& child, DecoderReply& reply, Clock::time_point deadline,
                               const std::function<void()>& whileWaiting)
{
    Clock::time_point lastTurn = Clock::now();
    while (reply.progress() == DecoderReply::Progress::NeedMore) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return DecoderReply::Progress::NeedMore;
        pollfd ready{child.output(), POLLIN, 0};
        const int timeout = static_cast<int>(std::min(left, kWaitStep).count());
        if (::poll(&ready, 1, timeout) > 0) {
            const std::span<std::byte> space = reply.space();
            const ssize_t count = ::read(child.output(), space.data(), space.size());
            if (count == 0) return DecoderReply::Progress::Malformed;
            if (count > 0) reply.received(static_cast<std::size_t>(count));
        }
        if (whileWaiting && Clock::now() - lastTurn >= kWaitStep) {
            whileWaiting();
            lastTurn = Clock::now();
        }
    }
    return reply.progress();
}

}  // namespace

void StartPictureDecodersAhead(std::size_t count)
{
    const std::string& program = CurrentDecoderSettings().program;
    auto& warm = WarmDecoders();
    while (warm.size() < count) warm.push_back(std::make_unique<DecoderChild>(program));
}

DecoderSettings& CurrentDecoderSettings()
{
    static DecoderSettings settings{sys::HelperProgram(sys::ProgramFolder(), kDecoderProgramName),
                                    kDecodeDeadline, {}};
    return settings;
}

sys::FileDescriptor OpenPictureFile(const std::string& path)
{
    sys::FileDescriptor picture = sys::OpenPlainFile(path);
    if (!picture.valid()) Unreadable(path, "it is missing or not a plain file");
    return picture;
}

Bitmap DecodePictureApart(const std::string& path) { return DecodePictureApart(OpenPictureFile(path), path); }

Bitmap DecodePictureApart(const sys::FileDescriptor& picture, const std::string& path)
{
    const DecoderSettings& settings = CurrentDecoderSettings();
    std::unique_ptr<DecoderChild> child = TakeDecoder(settings.program);
    // A waiting decoder that has gone meanwhile is replaced by a fresh one;
    // a fresh one that goes before it takes the picture has failed.
    if (child->started() && !child->hand(picture, SuffixOf(path))) {
        child = std::make_unique<DecoderChild>(settings.program);
        if (child->started() && !child->hand(picture, SuffixOf(path))) Unreadable(path, "the picture decoder failed");
    }
    if (!child->started()) Unreadable(path, "the picture decoder " + settings.program + " could not be started");
    const Clock::time_point deadline = Clock::now() + settings.deadline;
    DecoderReply reply;
    const DecoderReply::Progress progress = Receive(*child, reply, deadline, settings.whileWaiting);
    if (progress == DecoderReply::Progress::NeedMore) Unreadable(path, "decoding it took too long");
    if (progress == DecoderReply::Progress::Malformed) Unreadable(path, "the picture decoder failed");
    // The reply is whole and checked: how the decoder ends no longer matters,
    // and one that behaved is replaced ahead of time.
    LeavingDecoders().push_back(std::move(child));
    if (WarmDecoders().empty()) StartPictureDecodersAhead(1);
    if (reply.refused()) throw DirectXError(path + reply.reason());
    return reply.bitmap();
}

}  // namespace dx
