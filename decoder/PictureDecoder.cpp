#include "decoder/PictureDecoder.h"

#include <QFile>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "decoder/DecoderReply.h"
#include "decoder/DecoderRequest.h"
#include "decoder/Limits.h"
#include "decoder/PictureReader.h"
#include "infrastructure/system/HelperProgram.h"
#include "infrastructure/system/PlainFile.h"
#include "infrastructure/system/ProgramFolder.h"

extern char** environ;

namespace decoder {
namespace {

using Clock = std::chrono::steady_clock;

// How often the window gets its turn while the decoder works.
constexpr std::chrono::milliseconds kWaitStep{10};

// How long a decoder that has replied or was killed may take to end.
constexpr std::chrono::milliseconds kEndingTime{1000};

// Room for a stored photo's reply (560 x 373 pixels, 0.8 MB): the most a
// pipe may hold by default without privileges.
constexpr int kReplyPipeBytes = 1 << 20;

// Enough for any sanitizer's report; the rest is read and dropped.
constexpr std::size_t kMaxReportBytes = 64 << 10;

[[noreturn]] void Unreadable(const std::string& path, const std::string& reason)
{
    throw PictureError(path + ": cannot be read as a picture (" + reason + ")");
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

// A crash, or a sanitizer's report, is a fault of the decoder; a kill at the
// deadline or at the processor limit is how a hostile file is stopped.
bool Faulted(int status, const std::string& report)
{
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        if (signal != SIGKILL && signal != SIGXCPU && signal != SIGPIPE) return true;
    }
    return report.find("Sanitizer") != std::string::npos || report.find("runtime error:") != std::string::npos;
}

// A decoder process: it waits for its picture on a socket (its standard
// input), answers on a pipe (its standard output), and what it writes on its
// standard error is kept for a fault's report.
class DecoderChild {
public:
    explicit DecoderChild(const std::string& program)
    {
        int reply[2];
        int errors[2];
        int request[2];
        if (::pipe2(reply, O_CLOEXEC) != 0) return;
        output_ = sys::FileDescriptor(reply[0]);
        // The decoder hands a stored photo over in one write and ends; where
        // the system allows a smaller pipe, it waits as it writes.
        ::fcntl(reply[0], F_SETPIPE_SZ, kReplyPipeBytes);
        const sys::FileDescriptor replyEnd(reply[1]);
        if (::pipe2(errors, O_CLOEXEC | O_NONBLOCK) != 0) return;
        errors_ = sys::FileDescriptor(errors[0]);
        const sys::FileDescriptor errorsEnd(errors[1]);
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, request) != 0) return;
        request_ = sys::FileDescriptor(request[0]);
        const sys::FileDescriptor requestEnd(request[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, requestEnd.get(), STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, replyEnd.get(), STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, errorsEnd.get(), STDERR_FILENO);
        std::string name = program;
        char* argv[] = {name.data(), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~DecoderChild() { end(true); }
    DecoderChild(const DecoderChild&) = delete;
    DecoderChild& operator=(const DecoderChild&) = delete;

    bool started() const { return pid_ > 0; }

    // Hands the open picture and its suffix over; false when the decoder is gone.
    bool hand(const sys::FileDescriptor& picture, const std::string& suffix)
    {
        return SendPicture(request_.get(), picture.get(), suffix);
    }

    // Reads the reply until it is complete, the decoder closes its end, or the deadline.
    DecoderReply::Progress receive(DecoderReply& reply, Clock::time_point deadline,
                                   const std::function<void()>& whileWaiting)
    {
        Clock::time_point lastTurn = Clock::now();
        while (reply.progress() == DecoderReply::Progress::NeedMore) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return DecoderReply::Progress::NeedMore;
            pollfd ready[] = {{output_.get(), POLLIN, 0}, {errors_.get(), POLLIN, 0}};
            const int timeout = static_cast<int>(std::min(left, kWaitStep).count());
            if (::poll(ready, 2, timeout) > 0) {
                if (ready[1].revents != 0) readReport();
                if (ready[0].revents != 0) {
                    const std::span<std::byte> space = reply.space();
                    const ssize_t count = ::read(output_.get(), space.data(), space.size());
                    if (count == 0) return DecoderReply::Progress::Malformed;
                    if (count > 0) reply.received(static_cast<std::size_t>(count));
                }
            }
            if (whileWaiting && Clock::now() - lastTurn >= kWaitStep) {
                whileWaiting();
                lastTurn = Clock::now();
            }
        }
        return reply.progress();
    }

    // Waits for the decoder to end, killing it first when `kill` or when it
    // takes too long, reaps it, and reports a fault: a crash, or a sanitizer's
    // report even when the decoder was killed while writing it.
    void end(bool kill)
    {
        if (pid_ <= 0) return;
        if (kill) ::kill(pid_, SIGKILL);
        // A decoder still waiting for a picture leaves when its socket closes.
        request_ = sys::FileDescriptor();
        const Clock::time_point deadline = Clock::now() + kEndingTime;
        while (readReport() && Clock::now() < deadline) {
            pollfd ready{errors_.get(), POLLIN, 0};
            ::poll(&ready, 1, static_cast<int>(kWaitStep.count()));
        }
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) != pid_) {
            ::kill(pid_, SIGKILL);
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
        }
        pid_ = -1;
        const auto& onFault = CurrentDecoderSettings().onFault;
        if (Faulted(status, report_) && onFault) onFault(report_);
    }

private:
    // Takes in what the decoder wrote on its standard error; false once it closed it.
    bool readReport()
    {
        if (!errors_.valid()) return false;
        char buffer[4096];
        for (;;) {
            const ssize_t count = ::read(errors_.get(), buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0 && errno == EAGAIN) return true;
            if (count <= 0) {
                errors_ = sys::FileDescriptor();
                return false;
            }
            const std::size_t room = kMaxReportBytes - std::min(kMaxReportBytes, report_.size());
            report_.append(buffer, std::min(static_cast<std::size_t>(count), room));
        }
    }

    sys::FileDescriptor request_;
    sys::FileDescriptor output_;
    sys::FileDescriptor errors_;
    std::string report_;
    pid_t pid_ = -1;
};

// The decoder started for the open-file dialog, and how many stand-bys hold it.
struct Standby {
    std::unique_ptr<DecoderChild> child;
    int holders = 0;
};

Standby& CurrentStandby()
{
    static Standby standby;
    return standby;
}

std::unique_ptr<DecoderChild> TakeDecoder(const std::string& program)
{
    std::unique_ptr<DecoderChild> child = std::move(CurrentStandby().child);
    if (child && child->started()) return child;
    return std::make_unique<DecoderChild>(program);
}

sys::FileDescriptor OpenPicture(const std::string& path)
{
    sys::FileDescriptor picture = sys::OpenPlainFile(path);
    if (!picture.valid()) Unreadable(path, "it is missing or not a plain file");
    return picture;
}

DecodedPicture ReadHere(const sys::FileDescriptor& picture, const std::string& path)
{
    QFile file;
    if (!file.open(picture.get(), QIODevice::ReadOnly)) Unreadable(path, file.errorString().toStdString());
    return ReadPicture(file, QByteArray::fromStdString(SuffixOf(path)), path);
}

DecodedPicture DecodeApart(const sys::FileDescriptor& picture, const std::string& path)
{
    const DecoderSettings& settings = CurrentDecoderSettings();
    std::unique_ptr<DecoderChild> child = TakeDecoder(settings.program);
    // A standing-by decoder that has gone meanwhile is replaced by a fresh
    // one; a fresh one that goes before it takes the picture has failed.
    if (child->started() && !child->hand(picture, SuffixOf(path))) {
        child = std::make_unique<DecoderChild>(settings.program);
        if (child->started() && !child->hand(picture, SuffixOf(path))) Unreadable(path, "the picture decoder failed");
    }
    if (!child->started()) Unreadable(path, "the picture decoder " + settings.program + " could not be started");
    DecoderReply reply;
    const DecoderReply::Progress progress =
        child->receive(reply, Clock::now() + settings.deadline, settings.whileWaiting);
    // A decoder that replied ends at once; one that lied or ran out of time is killed.
    child->end(progress != DecoderReply::Progress::Complete);
    if (progress == DecoderReply::Progress::NeedMore) Unreadable(path, "decoding it took too long");
    if (progress == DecoderReply::Progress::Malformed) Unreadable(path, "the picture decoder failed");
    if (reply.refused()) throw PictureError(path + reply.reason());
    return reply.picture();
}

}  // namespace

DecodedPicture ReadPictureFile(const std::string& path, Origin origin)
{
    const sys::FileDescriptor picture = OpenPicture(path);
    return origin == Origin::GameData ? ReadHere(picture, path) : DecodeApart(picture, path);
}

DecoderStandby::DecoderStandby()
{
    Standby& standby = CurrentStandby();
    if (standby.holders++ == 0 && !standby.child)
        standby.child = std::make_unique<DecoderChild>(CurrentDecoderSettings().program);
}

DecoderStandby::~DecoderStandby()
{
    Standby& standby = CurrentStandby();
    if (--standby.holders == 0) standby.child.reset();
}

DecoderSettings& CurrentDecoderSettings()
{
    static DecoderSettings settings{sys::HelperProgram(sys::ProgramFolder(), kDecoderProgramName),
                                    kDecodeDeadline, {}, [](const std::string& report) {
                                        std::fputs(report.c_str(), stderr);
                                    }};
    return settings;
}

}  // namespace decoder
