#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "app/ChosenFileCheck.h"
#include "music/BackgroundMusic.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/MenuItem.h"
#include "tests/fixtures/pictures/PictureFiles.h"
#include "tests/support/DecoderSettingsForTest.h"
#include "tests/support/FakeMusicClock.h"
#include "tests/support/BgmMenu.h"
#include "tests/support/FakeMusicPort.h"
#include "tests/support/FakeMusicSong.h"
#include "tests/support/GameSession.h"
#include "tests/support/HeldStorage.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Commands = std::vector<std::string>;

// The storage hangs a second or two; a handler that waited for it would take
// that long. The time a handler takes is printed; its bound here only tells
// waiting apart from not, whatever else loads the machine.
constexpr auto kLongestBlock = 300ms;

// Lets the storage go after `delay`, should the window's thread be stuck on it.
std::future<void> LetGoAfter(testsupport::HeldStorage& storage, std::chrono::milliseconds delay)
{
    return std::async(std::launch::async, [&storage, delay] {
        std::this_thread::sleep_for(delay);
        storage.letGo();
    });
}

// Runs the window's events until `done` or 5 s have passed.
template <class Done>
bool ProcessEventsUntil(Done done)
{
    const auto deadline = Clock::now() + 5s;
    while (!done() && Clock::now() < deadline) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

class ChosenSongCheck : public ::testing::Test, protected testsupport::BgmMenu {
protected:
    void SetUp() override
    {
        if (!storage.mounted()) GTEST_SKIP() << "FUSE cannot mount here";
        MnuBGMON.setChecked(true);
        storage.add("far.mid", testsupport::ShortSong());
        music.setPlainFileCheck([this](const std::string& file, std::function<void(bool)> then) {
            check(file, std::move(then));
        });
        music.Start();
        port.sent.clear();
        storage.holdLookups();
    }

    // 曲の選択 of `file`: how long the window's thread was held.
    Clock::duration choose(const std::string& file)
    {
        dialog.chosen = file;
        const auto start = Clock::now();
        music.OnMnuSentakuClick();
        return Clock::now() - start;
    }

    testsupport::HeldStorage storage;
    testsupport::FakeMusicPort port;
    testsupport::FakeMusicClock clock;
    app::ChosenFileCheck check;
    music::BackgroundMusic music{port, clock, controls(), [] {}, "/game/"};
};

// A song chosen on storage that stops answering its look-ups never holds the
// window's thread: the choice is made once the storage answers, as it would
// have been at once.
TEST_F(ChosenSongCheck, aHungLookUpNeverHoldsTheWindow)
{
    const std::string file = storage.path("far.mid");
    auto letGo = LetGoAfter(storage, 2000ms);
    const auto held = choose(file);
    EXPECT_LT(held, kLongestBlock);
    std::printf("曲の選択 held the window's thread %.1f ms while the look-up hung\n",
                std::chrono::duration<double, std::milli>(held).count());
    EXPECT_EQ(port.sent, Commands{}) << "nothing happens before the storage answers";
    EXPECT_TRUE(ProcessEventsUntil([&] { return !port.sent.empty(); }));
    EXPECT_EQ(port.sent, Commands({"stop song", "close song", "open \"" + file + "\" alias song", "play song"}));
    EXPECT_EQ(music.state().BgmFile, file);
}

// A missing file still leaves everything as it was, once the storage answers;
// and of two choices made while it hangs, the later one is made.
TEST_F(ChosenSongCheck, aMissingFileLeavesEverythingAsItWasAndTheLastChoiceWins)
{
    const std::string before = music.state().BgmFile;
    auto letGo = LetGoAfter(storage, 1000ms);
    EXPECT_LT(choose(storage.path("missing.mid")), kLongestBlock);
    ProcessEventsUntil([] { return false; });
    EXPECT_EQ(port.sent, Commands{});
    EXPECT_EQ(music.state().BgmFile, before);

    storage.holdLookups();
    auto letGoAgain = LetGoAfter(storage, 1000ms);
    EXPECT_LT(choose(storage.path("far.mid")), kLongestBlock);
    EXPECT_LT(choose(storage.path("missing.mid")), kLongestBlock);
    ProcessEventsUntil([] { return false; });
    EXPECT_EQ(port.sent, Commands{}) << "the later choice, of a missing file, wins";
    EXPECT_EQ(music.state().BgmFile, before);
}

// Opening a picture on storage that stops answering: the window
// goes on, and the picture opens once the storage answers.
TEST(ChosenPictureCheck, aHungLookUpNeverHoldsTheWindow)
{
    testsupport::HeldStorage storage;
    if (!storage.mounted()) GTEST_SKIP() << "FUSE cannot mount here";
    QTemporaryDir folder;
    const std::string written = picture_files::WriteBytes(
        folder.filePath("far.jpg"), picture_files::Encoded(QImage(320, 160, QImage::Format_RGB32), "JPEG"));
    storage.add("far.jpg", testsupport::ReadFile(written));
    testing_support::DecoderSettingsForTest settings;
    testing_support::GameSession session;
    testing_support::ScriptedDialogs dialogs;
    session.w().form.dialogs() = &dialogs;
    // What the same click costs when the storage answers at once: the dialog
    // and the decoder made ready while it is up.
    dialogs.answerNextOpen(folder.filePath("missing.jpg").toStdString());
    dialogs.answerNextOpen(storage.path("far.jpg"));
    std::future<void> letGo;
    Clock::duration usual{};
    Clock::duration held{};
    int passesWhileHeld = 0;
    session.thenDo([&] {
        const auto start = Clock::now();
        session.w().MnuBetu.click();
        usual = Clock::now() - start;
    });
    session.thenDo([&] {
        storage.holdLookups();
        letGo = LetGoAfter(storage, 1000ms);
        const auto start = Clock::now();
        session.w().MnuBetu.click();
        held = Clock::now() - start;
    });
    session.then([&] {
        ++passesWhileHeld;
        return session.s().PicWidth == 320;
    });
    session.run();
    EXPECT_LT(held, kLongestBlock);
    std::printf("opening a picture held the window's thread %.1f ms while the look-up hung, %.1f ms when it did not\n",
                std::chrono::duration<double, std::milli>(held).count(),
                std::chrono::duration<double, std::milli>(usual).count());
    EXPECT_GT(passesWhileHeld, 10) << "the main loop ran while the storage hung";
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
