/*
 * Opens a picture from the menu through a decoder slowed by half a second, and samples the window,
 * the sound and the game from the hook that runs during the wait. The menu click returns only once
 * the picture is in, so the checks right after it see the state at the end of the decode. The
 * counters are locals captured by reference, read again after the session has run.
 */
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

#include "infrastructure/audio/Mixer.h"
#include "infrastructure/audio/Source.h"
#include "platform/forms/qt/ClientArea.h"
#include "tests/fixtures/pictures/PictureFiles.h"
#include "tests/support/DecoderSettingsForTest.h"
#include "tests/support/GameSession.h"
#include "tests/support/PaintCounter.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

using testing_support::GameSession;
using testing_support::PaintCounter;

// A silent source that counts how often the sound output pulls it.
class CountingSource final : public audio::Source {
public:
    // Atomic because the sound output may pull from another thread while the test reads the count.
    void render(float*, int) override { ++renders; }
    bool finished() const override { return false; }
    std::atomic<int> renders{0};
};

// What the player and the game see while a slow picture decodes: the window
// repaints and the sound goes on, but the game stands still (Running off, no
// timer tick, no handler) until the new picture is in.
TEST(OpenPictureInWindow, whileAPictureDecodesTheWindowRepaintsTheSoundGoesOnAndTheGameWaits)
{
    QTemporaryDir folder;
    const std::string picture = picture_files::WriteBytes(
        folder.filePath("slow.jpg"), picture_files::Encoded(QImage(320, 160, QImage::Format_RGB32), "JPEG"));
    testing_support::DecoderSettingsForTest settings;
    GameSession session;
    // The script passes its arguments on unchanged, and exec puts the real decoder in the shell's
    // place, so its output and exit status are the decoder's own.
    settings.useScript(folder.filePath("slow-decoder.sh"), "sleep 0.5; exec '" + settings.realProgram() + "' \"$@\"");
    testing_support::ScriptedDialogs dialogs;
    session.w().form.dialogs() = &dialogs;
    dialogs.answerNextOpen(picture);
    auto sound = std::make_shared<CountingSource>();
    PaintCounter paints;
    int ticks = 0;
    int turns = 0;
    int rendersAtFirstTurn = 0;
    int rendersAtLastTurn = 0;
    bool runningWhileWaiting = false;
    // The hook already set is kept and called at the end of each turn, so the wait still does its
    // usual work.
    const auto repaintOnly = settings->whileWaiting;
    settings->whileWaiting = [&] {
        if (turns++ == 0) {
            rendersAtFirstTurn = sound->renders;
            // update() only queues a paint; it is counted if events are handled during the wait.
            session.client()->update();
        }
        rendersAtLastTurn = sound->renders;
        // Once true it stays true, so a single turn with Running on fails the test.
        runningWhileWaiting = runningWhileWaiting || session.game().shellState().Running;
        repaintOnly();
    };

    session.thenDo([&] {
        session.game().mixer().add(sound);
        session.client()->installEventFilter(&paints);
        session.w().Timer1.onTimer = [&] { ++ticks; };
        // At 10 ms, some 50 ticks would fall due within the 500 ms sleep, yet none may arrive
        // before the click returns.
        session.w().Timer1.setInterval(10);
        session.w().Timer1.setEnabled(true);
        session.w().MnuBetu.click();
        EXPECT_EQ(ticks, 0);
        EXPECT_EQ(session.s().PicWidth, 320);
        EXPECT_TRUE(dialogs.messages.empty());
    });
    // A tick must come now, which shows the timer was held back and not lost.
    session.then([&] { return ticks > 0; });
    session.thenDo([&] { session.w().Timer1.setEnabled(false); });
    session.run();

    EXPECT_GE(turns, 20);
    EXPECT_GT(paints.paints, 0);
    EXPECT_GT(rendersAtLastTurn, rendersAtFirstTurn);
    EXPECT_FALSE(runningWhileWaiting);
    session.game().mixer().remove(*sound);
}

}  // namespace
