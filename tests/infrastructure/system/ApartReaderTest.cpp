/*
 * Runs ApartReader on plain files, on things that are no plain file, and on storage that holds its
 * reads back. A read blocks its caller, so the second test puts each held read on a thread of its
 * own and steers it from outside: it clears the flag that the read's callback reports, then calls
 * wake(). Meanwhile abandoned() counts the children that were given up and have not gone yet, and
 * it has to fall back to 0 once the storage answers.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "infrastructure/system/ApartReader.h"
#include "infrastructure/system/PlainFile.h"
#include "tests/support/FakeMusicSong.h"
#include "tests/support/HeldStorage.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Outcome = sys::ApartReader::Outcome;

const auto kAlwaysWanted = [] { return true; };

// Reads as ReadPlainFile does: the same bytes, and nothing of what is no
// plain file or too large.
TEST(ApartReader, readsWhatAPlainFileReadGives)
{
    testsupport::FakeMusicFolder folder;
    const testsupport::Bytes bytes = testsupport::LongSong(300 * 1024);
    const std::string song = folder.file("song.mid");
    testsupport::WriteFile(song, bytes);
    // Opening a FIFO that has no writer normally blocks, so a reader that simply opened it would
    // hang here.
    const std::string fifo = folder.file("fifo.mid");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    sys::ApartReader reader;
    const auto read = reader.read(song, 1 << 20, kAlwaysWanted);
    ASSERT_EQ(read.outcome, Outcome::Read);
    EXPECT_EQ(read.bytes, bytes);
    EXPECT_EQ(read.bytes, sys::ReadPlainFile(song, 1 << 20));
    // A limit one byte short refuses the file whole instead of returning a cut-off read.
    EXPECT_EQ(reader.read(song, bytes.size() - 1, kAlwaysWanted).outcome, Outcome::Refused) << "too large";
    EXPECT_EQ(reader.read(folder.file("missing.mid"), 1 << 20, kAlwaysWanted).outcome, Outcome::Refused);
    EXPECT_EQ(reader.read(fifo, 1 << 20, kAlwaysWanted).outcome, Outcome::Refused);
    EXPECT_EQ(reader.read(folder.path().string(), 1 << 20, kAlwaysWanted).outcome, Outcome::Refused);
    EXPECT_EQ(reader.abandoned(), 0);
}

// A read that storage holds back is given up at once when no longer
// wanted; its child goes once the storage answers, and the children given
// up are bounded: a read beyond the bound waits for one to go.
TEST(ApartReader, givesUpAHeldReadAtOnceAndBoundsWhatItGaveUp)
{
    testsupport::HeldStorage storage;
    if (!storage.mounted()) GTEST_SKIP() << "FUSE cannot mount here";
    storage.add("far.mid", testsupport::ShortSong());
    testsupport::FakeMusicFolder folder;
    const std::string near = folder.file("near.mid");
    testsupport::WriteFile(near, testsupport::ShortSong());
    storage.holdReads();

    sys::ApartReader reader;
    // Has to match the reader's own bound: if the reader allowed more, the read beyond it would
    // not wait and the check below would fail.
    constexpr int kBound = 8;
    for (int i = 0; i < kBound; ++i) {
        // Declared before the future, whose destructor waits for its task, so the flag outlives
        // the thread that refers to it.
        std::atomic<bool> wanted{true};
        auto read = std::async(std::launch::async, [&] {
            return reader.read(storage.path("far.mid"), 1 << 20, [&] { return wanted.load(); }).outcome;
        });
        // Earlier children still hold their requests, so the count grows by one a round: with i =
        // 2, three are held.
        ASSERT_TRUE(storage.waitForHeldRequests(i + 1, 5s)) << "a child given up stays held";
        ASSERT_EQ(read.wait_for(200ms), std::future_status::timeout) << "the read is held";
        const auto asked = Clock::now();
        // Cleared before wake(), so that a read woken by it already finds itself unwanted.
        wanted = false;
        reader.wake();
        ASSERT_EQ(read.wait_for(5s), std::future_status::ready);
        EXPECT_EQ(read.get(), Outcome::GivenUp);
        EXPECT_LT(Clock::now() - asked, 50ms);
    }
    EXPECT_EQ(reader.abandoned(), kBound);

    // This file lies in an ordinary folder, so only the bound can keep its read waiting.
    auto beyond = std::async(std::launch::async, [&] { return reader.read(near, 1 << 20, kAlwaysWanted); });
    EXPECT_EQ(beyond.wait_for(500ms), std::future_status::timeout) << "waits while the bound is reached";
    storage.letGo();
    ASSERT_EQ(beyond.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(beyond.get().outcome, Outcome::Read);
    // The children go in their own time after letGo(), so the count is polled up to a deadline.
    const auto deadline = Clock::now() + 5s;
    while (reader.abandoned() > 0 && Clock::now() < deadline) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(reader.abandoned(), 0) << "every child given up has gone";
}

}  // namespace
