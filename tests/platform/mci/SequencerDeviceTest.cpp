#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/mci/SynthStream.h"
#include "tests/support/RefusedSongs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/SequencerDeviceFixture.h"

namespace {

using mci::Code;
using mci::ErrorCode;
using testsupport::kAudible;
using testsupport::kBufferFrames;

class SequencerDeviceTest : public testsupport::SequencerDeviceFixture {};

// What plays after "seek song to 0" is the song from its first note again.
TEST_F(SequencerDeviceTest, playsFromTheBeginningAfterSeekingToTheStart)
{
    ASSERT_EQ(send("open \"" + songPath + "\" alias song"), 0);
    send("play song");
    const auto first = pull(90);
    while (mode() == "playing") pull(1);
    pull(50);  // the last note has died away
    EXPECT_EQ(send("seek song to 0"), 0);
    EXPECT_EQ(send("play song"), 0);
    ExpectSameNotes(pull(40), {first.begin(), first.begin() + 40});

    // And so it does in the middle of the song, here in its rest: the song
    // stops there, and only what already sounded dies away.
    send("seek song to 0");
    EXPECT_EQ(mode(), "stopped");
    const auto stopped = pull(30);
    EXPECT_TRUE(Silent({stopped.begin() + 10, stopped.end()}));
    send("play song");
    ExpectSameNotes(pull(90), first);
}

// "stop" freezes the song where it is; "play" goes on from there.
TEST_F(SequencerDeviceTest, stopSilencesTheSongAndPlayGoesOnFromWhereItStopped)
{
    ASSERT_EQ(send("open \"" + songPath + "\" alias song"), 0);
    send("play song");
    auto played = pull(50);
    EXPECT_EQ(send("stop song"), 0);
    EXPECT_EQ(mode(), "stopped");
    EXPECT_TRUE(Silent(pull(30)));
    send("play song");
    EXPECT_EQ(mode(), "playing");
    const auto rest = pull(70);
    played.insert(played.end(), rest.begin(), rest.end());

    send("close song");
    send("open \"" + songPath + "\" alias song");
    send("play song");
    ExpectSameNotes(played, pull(120));
}

TEST_F(SequencerDeviceTest, closingTakesTheSongOutOfTheMixer)
{
    ASSERT_EQ(send("open \"" + songPath + "\" alias song"), 0);
    send("play song");
    EXPECT_FALSE(Silent(pull(5)));
    EXPECT_EQ(send("close song"), 0);
    EXPECT_TRUE(Silent(pull(20)));
    EXPECT_EQ(send("status song mode"), Code(ErrorCode::UnknownAlias));
}

// A file that cannot be played fails at open, and nothing is left open.
TEST_F(SequencerDeviceTest, refusesFilesItCannotPlay)
{
    testsupport::WriteFile(folder.file("text.mid"), {'n', 'o', 't', ' ', 'M', 'I', 'D', 'I'});
    std::filesystem::create_directory(folder.file("folder.mid"));
    ::mkfifo(folder.file("fifo.mid").c_str(), 0600);
    testsupport::Bytes tooLarge = testsupport::ShortSong();
    tooLarge.resize(2 * 1024 * 1024 + 1);
    testsupport::WriteFile(folder.file("too-large.mid"), tooLarge);
    // A folder or a FIFO in a song's place counts as missing, and is never
    // read; so does a file far larger than any song.
    const struct {
        std::string path;
        ErrorCode error;
    } cases[] = {
        {folder.file("missing.mid"), ErrorCode::FileNotFound},
        {folder.file("text.mid"), ErrorCode::InvalidFile},
        {folder.file("folder.mid"), ErrorCode::FileNotFound},
        {folder.file("fifo.mid"), ErrorCode::FileNotFound},
        {folder.file("too-large.mid"), ErrorCode::FileNotFound},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(send("open \"" + c.path + "\" alias song"), Code(c.error)) << c.path;
        EXPECT_EQ(send("play song"), Code(ErrorCode::UnknownAlias));
    }
    // MIDI files the player refuses fail here, not by looping silence later.
    for (const auto& [name, bytes] : testsupport::RefusedSongs()) {
        testsupport::WriteFile(folder.file(name), bytes);
        EXPECT_EQ(send("open \"" + folder.file(name) + "\" alias song"), Code(ErrorCode::InvalidFile)) << name;
        EXPECT_EQ(send("status song mode"), Code(ErrorCode::UnknownAlias));
    }
    EXPECT_TRUE(Silent(pull(5)));
}

// The synthesiser is one for the run, so one song device is open at a time.
TEST_F(SequencerDeviceTest, opensOneSongAtATime)
{
    ASSERT_EQ(send("open \"" + songPath + "\" alias song"), 0);
    EXPECT_EQ(send("open \"" + songPath + "\" alias other"), Code(ErrorCode::DeviceUnavailable));
    send("play song");
    EXPECT_EQ(mode(), "playing");
    send("close song");
    EXPECT_EQ(send("open \"" + songPath + "\" alias other"), 0);
}

// A song of other instruments plays once they are loaded, on the loading
// thread; the same song again needs no loading.
TEST_F(SequencerDeviceTest, aSongOfOtherInstrumentsStartsOnceTheyAreLoaded)
{
    const std::string other = folder.file("strings.mid");
    testsupport::WriteFile(other, testsupport::MidiFileBytes(0, 500, {testsupport::MidiTrack({
        testsupport::MidiEvent(0, {0xc0, 48}),
        testsupport::MidiEvent(0, {0x90, 60, 120}),
        testsupport::MidiEvent(500, {0x80, 60, 0}),
        testsupport::MidiEvent(0, {0xff, 0x2f, 0}),
    })}));
    auto playOnce = [&](const std::string& path) {
        EXPECT_EQ(send("open \"" + path + "\" alias song"), 0);
        EXPECT_EQ(send("play song"), 0);
        EXPECT_EQ(mode(), "playing") << "at once, whether or not its instruments are in";
        const auto peaks = pull(20);
        EXPECT_GE(*std::max_element(peaks.begin(), peaks.end()), kAudible) << path;
        send("close song");
    };
    playOnce(songPath);
    const int loads = factory.stream().instrumentLoads();
    playOnce(other);
    EXPECT_EQ(factory.stream().instrumentLoads(), loads + 1);
    playOnce(other);
    EXPECT_EQ(factory.stream().instrumentLoads(), loads + 1);
    EXPECT_EQ(factory.stream().soundFontLoads(), 1);
}

// Start-up does not wait for the sound font: a song played before it is
// loaded counts as playing and starts from its first note once it is.
TEST(SequencerDevice, aSongPlayedWhileTheSynthesiserLoadsStartsWhenItIsReady)
{
    if (mci::FindSoundFont().empty()) GTEST_SKIP() << "no General MIDI sound font installed";
    testsupport::FakeMusicFolder folder;
    const std::string song = folder.file("song.mid");
    testsupport::WriteFile(song, testsupport::ShortSong());
    audio::Mixer mixer;
    mci::SynthDeviceFactory factory(mixer);
    mci::CommandInterpreter interpreter(factory);
    ASSERT_EQ(interpreter.sendString("open \"" + song + "\" alias song", nullptr, 0, 0), 0);
    ASSERT_EQ(interpreter.sendString("play song", nullptr, 0, 0), 0);
    std::string reply;
    interpreter.sendString("status song mode", &reply, 15, 0);
    EXPECT_EQ(reply, "playing");

    factory.stream().waitUntilReady();
    std::vector<float> out(kBufferFrames * audio::kChannels);
    mixer.mix(out.data(), kBufferFrames);
    EXPECT_GE(*std::max_element(out.begin(), out.end()), kAudible) << "the first note sounds";
    EXPECT_EQ(factory.stream().soundFontLoads(), 1);
}

TEST(SequencerDevice, cannotOpenWithoutASoundFont)
{
    testsupport::FakeMusicFolder folder;
    const std::string song = folder.file("song.mid");
    testsupport::WriteFile(song, testsupport::ShortSong());
    audio::Mixer mixer;
    for (const std::string& soundFont : {std::string(), folder.file("missing.sf2"), song}) {
        mci::SynthDeviceFactory factory(mixer, soundFont);
        mci::CommandInterpreter interpreter(factory);
        EXPECT_EQ(interpreter.sendString("open \"" + song + "\" alias song", nullptr, 0, 0),
                  Code(ErrorCode::DeviceUnavailable))
            << soundFont;
    }
}

}  // namespace
