#include <gtest/gtest.h>
#include <sys/stat.h>

#include "synth/SynthStream.h"
#include "tests/support/RefusedSongs.h"
#include "tests/support/UnusualSongs.h"

#include <algorithm>
#include <chrono>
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
    const auto first = pullSamples(90);
    while (mode() == "playing") pull(1);
    pull(50);  // the last note has died away
    EXPECT_EQ(send("seek song to 0"), 0);
    EXPECT_EQ(send("play song"), 0);
    testsupport::ExpectSameSound(pullSamples(40), {first.begin(), first.begin() + 40 * kBufferFrames * audio::kChannels}, "after the end");

    // And so it does in the middle of the song, here in its rest: the song
    // stops there, and only what already sounded dies away.
    send("seek song to 0");
    EXPECT_EQ(mode(), "stopped");
    const auto stopped = pull(30);
    EXPECT_TRUE(Silent({stopped.begin() + 10, stopped.end()}));
    send("play song");
    testsupport::ExpectSameSound(pullSamples(90), first, "after a seek in the rest");
}

// A song of a piano note and a snare, which ends by changing `change` on
// the piano's channel after its last note.
testsupport::Bytes SongThatChangesItsChannelAtItsEnd(std::initializer_list<testsupport::Bytes> change)
{
    using testsupport::MidiEvent;
    testsupport::Bytes changes;
    for (const auto& event : change) changes.insert(changes.end(), event.begin(), event.end());
    return testsupport::MidiFileBytes(0, 500, {testsupport::MidiTrack({
        MidiEvent(0, {0x90, 60, 110}),
        MidiEvent(0, {0x99, 38, 110}),
        MidiEvent(300, {0x80, 60, 0}),
        MidiEvent(0, {0x89, 38, 0}),
        changes,
        MidiEvent(100, {0xff, 0x2f, 0}),
    })});
}

// Every pass of a song starts as its first did, whatever its end left in the
// channel: the restart puts each channel back as the synthesiser made it.
TEST_F(SequencerDeviceTest, everyPassSoundsLikeTheFirst)
{
    using testsupport::MidiEvent;
    const struct {
        const char* name;
        testsupport::Bytes song;
    } cases[] = {
        {"program", SongThatChangesItsChannelAtItsEnd({MidiEvent(100, {0xc0, 40})})},
        {"bank", SongThatChangesItsChannelAtItsEnd({MidiEvent(100, {0xb0, 0, 8}), MidiEvent(0, {0xc0, 0})})},
        {"volume", SongThatChangesItsChannelAtItsEnd({MidiEvent(100, {0xb0, 7, 30})})},
        {"expression", SongThatChangesItsChannelAtItsEnd({MidiEvent(100, {0xb0, 11, 30})})},
        {"pan", SongThatChangesItsChannelAtItsEnd({MidiEvent(100, {0xb0, 10, 0})})},
        {"pitch bend", SongThatChangesItsChannelAtItsEnd({MidiEvent(100, {0xe0, 0, 0})})},
        {"pitch bend range", SongThatChangesItsChannelAtItsEnd({MidiEvent(100, {0xb0, 101, 0}), MidiEvent(0, {0xb0, 100, 0}),
                                                                MidiEvent(0, {0xb0, 6, 24}), MidiEvent(0, {0xe0, 0, 0x50})})},
        {"sustain pedal", SongThatChangesItsChannelAtItsEnd({MidiEvent(100, {0xb0, 64, 127})})},
        {"modulation", SongThatChangesItsChannelAtItsEnd({MidiEvent(100, {0xb0, 1, 127})})},
        {"reverb send", SongThatChangesItsChannelAtItsEnd({MidiEvent(100, {0xb0, 91, 127})})},
    };
    for (const auto& [name, bytes] : cases) {
        const std::string song = folder.file(std::string(name) + ".mid");
        testsupport::WriteFile(song, bytes);
        ASSERT_EQ(send("open \"" + song + "\" alias song"), 0);
        send("play song");
        const auto first = pullSamples(60);
        for (int pass = 2; pass <= 3; ++pass) {
            while (mode() == "playing") pull(1);
            pull(300);  // the pass before has died away
            send("seek song to 0");
            send("play song");
            testsupport::ExpectSameSound(pullSamples(60), first, std::string(name) + ", pass " + std::to_string(pass));
        }
        send("close song");
    }
}

// A song chosen while another song's instruments still load plays with its
// own instruments: the other's never replace them.
TEST_F(SequencerDeviceTest, aSongPlaysWithItsOwnInstrumentsWhateverWasLoadingBefore)
{
    using testsupport::MidiEvent;
    constexpr std::uint8_t kGuitar = 24;
    const std::string guitar = folder.file("guitar.mid");
    testsupport::WriteFile(guitar, testsupport::MidiFileBytes(0, 500, {testsupport::MidiTrack({
        MidiEvent(0, {0xc0, kGuitar}), MidiEvent(0, {0x90, 60, 120}), MidiEvent(400, {0x80, 60, 0}),
        MidiEvent(0, {0xff, 0x2f, 0})})}));
    ASSERT_EQ(send("open \"" + guitar + "\" alias song"), 0);
    send("play song");
    const auto expected = pullSamples(60);
    send("close song");

    // Every other program, so that its instruments take a while to load.
    testsupport::Bytes track;
    for (int program = 0; program < 128; ++program) {
        if (program == kGuitar) continue;
        const auto event = MidiEvent(0, {0xc0, static_cast<std::uint8_t>(program)});
        track.insert(track.end(), event.begin(), event.end());
    }
    const std::string others = folder.file("every other program.mid");
    testsupport::WriteFile(others, testsupport::MidiFileBytes(0, 500, {testsupport::MidiTrack({track,
        MidiEvent(0, {0x90, 60, 120}), MidiEvent(500, {0x80, 60, 0}), MidiEvent(0, {0xff, 0x2f, 0})})}));
    send("open \"" + others + "\" alias song");
    send("play song");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!factory.stream().loadingInstruments() && std::chrono::steady_clock::now() < giveUp) {}
    ASSERT_TRUE(factory.stream().loadingInstruments()) << "caught while its instruments load";
    send("close song");
    send("open \"" + guitar + "\" alias song");
    send("play song");
    testsupport::ExpectSameSound(pullSamples(60), expected, "the guitar");
}

// "stop" freezes the song where it is; "play" goes on from there.
TEST_F(SequencerDeviceTest, stopSilencesTheSongAndPlayGoesOnFromWhereItStopped)
{
    ASSERT_EQ(send("open \"" + songPath + "\" alias song"), 0);
    send("play song");
    auto played = pullSamples(50);
    EXPECT_EQ(send("stop song"), 0);
    EXPECT_EQ(mode(), "stopped");
    EXPECT_TRUE(Silent(pull(30)));
    send("play song");
    EXPECT_EQ(mode(), "playing");
    const auto rest = pullSamples(70);
    played.insert(played.end(), rest.begin(), rest.end());

    send("close song");
    send("open \"" + songPath + "\" alias song");
    send("play song");
    testsupport::ExpectSameSound(played, pullSamples(120), "stopped and played on");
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

// The open answers before the file is read. A file that cannot be played is
// found out on the loading thread, and from then on the device is as if the
// open had failed: every command fails and nothing plays.
TEST_F(SequencerDeviceTest, refusesFilesItCannotPlay)
{
    testsupport::WriteFile(folder.file("text.mid"), {'n', 'o', 't', ' ', 'M', 'I', 'D', 'I'});
    std::filesystem::create_directory(folder.file("folder.mid"));
    ::mkfifo(folder.file("fifo.mid").c_str(), 0600);
    // A folder or a FIFO in a song's place counts as missing, and is never read.
    std::vector<std::pair<std::string, synth::SongRefusal>> cases = {
        {folder.file("missing.mid"), synth::SongRefusal::FileNotFound},
        {folder.file("text.mid"), synth::SongRefusal::InvalidFile},
        {folder.file("folder.mid"), synth::SongRefusal::FileNotFound},
        {folder.file("fifo.mid"), synth::SongRefusal::FileNotFound},
    };
    // MIDI files the player refuses fail too, not by looping silence later.
    for (const auto& [name, bytes] : testsupport::RefusedSongs()) {
        testsupport::WriteFile(folder.file(name), bytes);
        cases.emplace_back(folder.file(name), synth::SongRefusal::InvalidFile);
    }
    for (const auto& [path, error] : cases) {
        EXPECT_EQ(send("open \"" + path + "\" alias song"), 0) << path;
        send("play song");  // fails if the file was found out already
        factory.stream().waitUntilReady();
        EXPECT_EQ(factory.stream().refusal(), error) << path;
        EXPECT_EQ(send("status song mode"), Code(ErrorCode::UnknownAlias)) << path;
        EXPECT_EQ(send("close song"), Code(ErrorCode::UnknownAlias)) << path;
    }
    EXPECT_TRUE(Silent(pull(5)));
    EXPECT_TRUE(factory.stream().finished()) << "nothing left for the output to render";

    // The next open of a good song plays.
    ASSERT_EQ(send("open \"" + songPath + "\" alias song"), 0);
    send("play song");
    EXPECT_FALSE(Silent(pull(5)));
}

// Every valid song plays through the device, however rare its form; a flood
// of events at one tick only delays what follows it. Each on a device of
// its own.
class SequencerDeviceUnusualSong : public SequencerDeviceTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(SequencerDeviceUnusualSong, plays)
{
    const auto songs = testsupport::UnusualSongs();
    const auto& [name, bytes] = songs.at(GetParam());
    testsupport::WriteFile(folder.file(name), bytes);
    ASSERT_EQ(send("open \"" + folder.file(name) + "\" alias song"), 0) << name;
    send("play song");
    EXPECT_FALSE(Silent(pull(500))) << name;
    EXPECT_EQ(factory.stream().refusal(), synth::SongRefusal::None) << name;
    EXPECT_EQ(send("close song"), 0) << name;
}
INSTANTIATE_TEST_SUITE_P(EveryValidSong, SequencerDeviceUnusualSong, ::testing::Range<std::size_t>(0, testsupport::UnusualSongs().size()));

// Songs far larger than any written by hand play: whether a song plays never
// depends on its size or how long it took to read.
TEST_F(SequencerDeviceTest, playsSongsOfSixteenMegabytes)
{
    testsupport::WriteFile(folder.file("large.mid"), testsupport::LongSong(16 * 1024 * 1024));
    ASSERT_EQ(send("open \"" + folder.file("large.mid") + "\" alias song"), 0);
    send("play song");
    EXPECT_EQ(mode(), "playing");
    EXPECT_FALSE(Silent(pull(20)));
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
    if (!testsupport::HaveTestSoundFont()) GTEST_SKIP() << "no sound font at " << testsupport::TestSoundFont();
    testsupport::FakeMusicFolder folder;
    const std::string song = folder.file("song.mid");
    testsupport::WriteFile(song, testsupport::ShortSong());
    audio::Mixer mixer;
    mci::SynthDeviceFactory factory(mixer, testsupport::TestSoundFonts());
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

// Sound fonts that cannot be loaded are passed over for the next; with none
// left, no song opens and the output has nothing to render.
TEST(SequencerDevice, usesTheFirstSoundFontThatLoads)
{
    if (!testsupport::HaveTestSoundFont()) GTEST_SKIP() << "no sound font at " << testsupport::TestSoundFont();
    testsupport::FakeMusicFolder folder;
    const std::string song = folder.file("song.mid");
    testsupport::WriteFile(song, testsupport::ShortSong());
    const std::string empty = folder.file("empty.sf2");
    testsupport::WriteFile(empty, {});
    testsupport::Bytes header = testsupport::ReadFile(testsupport::TestSoundFont());
    header.resize(4096);
    const std::string truncated = folder.file("truncated.sf2");
    testsupport::WriteFile(truncated, header);
    std::fill(header.begin() + 12, header.end(), 'x');
    const std::string randomBody = folder.file("random.sf2");
    testsupport::WriteFile(randomBody, header);
    const std::vector<std::string> broken = {folder.file("missing.sf2"), empty, truncated, randomBody, song};

    audio::Mixer mixer;
    {
        std::vector<std::string> candidates = broken;
        candidates.push_back(testsupport::TestSoundFont());
        mci::SynthDeviceFactory factory(mixer, candidates);
        mci::CommandInterpreter interpreter(factory);
        ASSERT_EQ(interpreter.sendString("open \"" + song + "\" alias song", nullptr, 0, 0), 0);
        interpreter.sendString("play song", nullptr, 0, 0);
        factory.stream().waitUntilReady();
        std::vector<float> out(kBufferFrames * audio::kChannels);
        mixer.mix(out.data(), kBufferFrames);
        EXPECT_GE(*std::max_element(out.begin(), out.end()), kAudible);
    }
    for (const auto& candidates : {std::vector<std::string>{}, broken}) {
        mci::SynthDeviceFactory factory(mixer, candidates);
        mci::CommandInterpreter interpreter(factory);
        const std::string open = "open \"" + song + "\" alias song";
        if (interpreter.sendString(open, nullptr, 0, 0) == 0) interpreter.sendString("play song", nullptr, 0, 0);
        factory.stream().waitUntilReady();
        EXPECT_EQ(interpreter.sendString("status song mode", nullptr, 0, 0), Code(ErrorCode::UnknownAlias));
        EXPECT_EQ(interpreter.sendString(open, nullptr, 0, 0), Code(ErrorCode::DeviceUnavailable));
        EXPECT_TRUE(factory.stream().finished()) << "the output can sleep";
    }
}

}  // namespace

// The game stops and closes the music for a clear's result and opens it again
// seconds later: nothing of the song it closed sounds in the next one.
TEST_F(SequencerDeviceTest, aClosedSongsNotesNeverSoundAgain)
{
    using testsupport::MidiEvent;
    const std::string chord = folder.file("held chord.mid");
    testsupport::WriteFile(chord, testsupport::MidiFileBytes(0, 500, {testsupport::MidiTrack({
        MidiEvent(0, {0xc0, 48}), MidiEvent(0, {0x90, 60, 120}), MidiEvent(0, {0x90, 64, 120}),
        MidiEvent(4000, {0x80, 60, 0}), MidiEvent(0, {0x80, 64, 0}), MidiEvent(0, {0xff, 0x2f, 0})})}));
    const std::string lateNote = folder.file("late note.mid");
    testsupport::WriteFile(lateNote, testsupport::MidiFileBytes(0, 500, {testsupport::MidiTrack({
        MidiEvent(4000, {0x90, 60, 100}), MidiEvent(100, {0x80, 60, 0}), MidiEvent(0, {0xff, 0x2f, 0})})}));
    ASSERT_EQ(send("open \"" + chord + "\" alias song"), 0);
    send("play song");
    EXPECT_FALSE(Silent(pull(40)));
    send("stop song");
    send("close song");
    EXPECT_TRUE(Silent(pull(200)));
    ASSERT_EQ(send("open \"" + lateNote + "\" alias song"), 0);
    send("play song");
    const auto start = pull(100);
    EXPECT_TRUE(Silent(start)) << "the chord of the closed song";
}
