/*
 * Opens crafted files through PictureOpening, with scripted dialogs in the player's place, and
 * measures time and memory growth around that one call. Each case pairs a function that writes the
 * file with the outcome allowed, and a message shown in the dialogs counts as a refusal. The cases
 * share one running game, so the picture that a refusal must keep is whatever the case before left
 * there.
 */
#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "decoder/Limits.h"
#include "media/PictureOpening.h"
#include "tests/fixtures/pictures/HostilePictures.h"
#include "tests/media/MediaFixture.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

using namespace std::chrono_literals;

// RefusedOrOpened accepts either ending, so only the limits and, after a refusal, the old state
// are checked. Nothing means that no message appears and the picture stays.
enum class Outcome { Refused, Opened, RefusedOrOpened, Nothing };

struct Hostile {
    const char* name;
    std::function<void(const std::string& path)> make;
    Outcome outcome;
};

void Write(const QByteArray& bytes, const std::string& path) { picture_files::WriteBytes(QString::fromStdString(path), bytes); }

// Files made to freeze or bloat a picture decoder, each opened as the player
// opens a picture: it ends within the decoder's deadline, the game's memory
// barely moves, and a refused file leaves the old picture and board as they were.
class HostileFiles : public media_testing::MediaFixture {
protected:
    // The form gets the scripted dialogs before the game starts, so its messages are recorded and
    // no dialog waits for a player.
    HostileFiles()
    {
        w.form.dialogs() = &dialogs;
        startGame();
    }

    testing_support::ScriptedDialogs dialogs;
    media::PictureOpening opening{w, s, shell, media};
};

TEST_F(HostileFiles, everyFileEndsInTimeWithinBoundedMemoryKeepingTheOldPictureWhenRefused)
{
    // The FIFO has no writer, so an ordinary blocking open of it would never return.
    const Hostile cases[] = {
        {"comment-flooded.jpg", [](auto& p) { Write(hostile_pictures::CommentFloodedJpeg(200'000), p); },
         Outcome::Refused},
        {"scan-flooded.jpg", [](auto& p) { Write(hostile_pictures::ScanFloodedProgressiveJpeg(3000), p); },
         Outcome::RefusedOrOpened},
        {"inflate-bomb.png", [](auto& p) { Write(hostile_pictures::InflateBombPng(2.0), p); },
         Outcome::RefusedOrOpened},
        {"claims-8000-square.gif", [](auto& p) { Write(hostile_pictures::SizeClaimingGif(), p); },
         Outcome::RefusedOrOpened},
        {"fifo.jpg", [](auto& p) { ::mkfifo(p.c_str(), 0600); }, Outcome::Nothing},
    };
    for (const Hostile& file : cases) {
        SCOPED_TRACE(file.name);
        const std::string path = folder.path((std::string("data\\") + file.name).c_str());
        file.make(path);
        // This copy keeps the old surface alive, so a new one cannot take its address and pass for
        // it in the comparison below.
        const auto picture = media.PictureSurface;
        const QSize size(s.PicWidth, s.PicHeight);
        // Messages left from the case before would make this one look refused.
        dialogs.messages.clear();
        dialogs.answerNextOpen(path);
        const testing_support::PeakGrowth memory;
        const auto start = std::chrono::steady_clock::now();

        opening.OpenPicture();

        // The extra second is for the work around the decoding itself.
        EXPECT_LT(std::chrono::steady_clock::now() - start, decoder::kDecodeDeadline + 1s);
        // A picture of 8000 by 8000 at four bytes a pixel takes 256,000,000 bytes, so holding one
        // at its claimed size in the game would break this limit.
        if (memory.measurable()) EXPECT_LT(memory.megabytes(), 64.0);
        const bool refused = !dialogs.messages.empty();
        if (refused || file.outcome == Outcome::Nothing) {
            EXPECT_EQ(media.PictureSurface, picture);
            EXPECT_EQ(QSize(s.PicWidth, s.PicHeight), size);
        }
        if (file.outcome == Outcome::Refused) EXPECT_TRUE(refused);
        if (file.outcome == Outcome::Opened) EXPECT_FALSE(refused);
        if (file.outcome == Outcome::Nothing) EXPECT_FALSE(refused);
        // Whatever became of the file, the game itself goes on.
        EXPECT_TRUE(shell.Running);
    }
}

}  // namespace
