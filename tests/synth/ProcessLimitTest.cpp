#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bitset>
#include <chrono>
#include <csignal>
#include <thread>

#include "synth/Synthesiser.h"
#include "tests/support/TestSoundFont.h"

namespace {

using namespace std::chrono_literals;

constexpr uid_t kNobody = 65534;

// Runs `work` in a child process of an unprivileged user who may run no
// process or thread beside it; its exit status, or -1 when it did not end
// within 30 s.
template <class Work>
int UnderProcessLimitOfOne(Work work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit one{1, 1};
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 || ::setrlimit(RLIMIT_NPROC, &one) != 0) ::_exit(100);
        ::_exit(work() ? 0 : 101);
    }
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            return -1;
        }
        std::this_thread::sleep_for(10ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Loading a sound font starts no thread: under a process limit that allows
// none, the synthesiser is made and takes the instruments of every program,
// where FluidSynth's OpenMP runtime would end the program.
TEST(ProcessLimit, loadingASoundFontStartsNoThread)
{
    if (!testsupport::HaveTestSoundFont()) GTEST_SKIP() << "no sound font at " << testsupport::TestSoundFont();
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run as another user";
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core: OpenMP would start no thread anyway";
    const int status = UnderProcessLimitOfOne([] {
        auto synth = synth::Synthesiser::Load(testsupport::TestSoundFont());
        if (!synth) return false;
        const synth::SongNotes every = synth::SongNotes::Every();
        return synth->loadInstruments(every).covers(every);
    });
    EXPECT_EQ(status, 0) << "100: could not set the limit, 101: no synthesiser, -1: hung or crashed";
}

}  // namespace
