/*
 * Damages a working sound font in two ways and checks that a song is still heard, because the
 * device factory goes on to the next font in its list. The font is first cut down to one program,
 * then patched and written to a temporary folder. The song is opened and played through the
 * command interpreter, and the mixer's output is measured for loudness.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <string>
#include <vector>

#include "infrastructure/audio/Mixer.h"
#include "platform/mci/CommandInterpreter.h"
#include "platform/mci/SynthDeviceFactory.h"
#include "synth/SoundFontFile.h"
#include "synth/SynthStream.h"
#include "tests/support/FakeMusicSong.h"
#include "tests/support/SequencerDeviceFixture.h"
#include "tests/support/PatchedBytes.h"
#include "tests/support/TestSoundFont.h"

namespace {

using testsupport::Bytes;
using testsupport::Patched;

// Reads a little-endian number `after` bytes from the start of the first match of a four-letter
// tag, highest byte first. The tag must occur in the file. In a chunk, 4 skips the tag itself and
// gives the chunk's size.
std::uint32_t Read32At(const Bytes& file, const char* tag, std::size_t after)
{
    const auto at = std::search(file.begin(), file.end(), tag, tag + 4);
    const auto offset = static_cast<std::size_t>(at - file.begin()) + after;
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | file[offset + static_cast<std::size_t>(i)];
    return value;
}

// A sound font that points outside its own sample data is broken: the next
// candidate plays the song, where FluidSynth would have taken the broken one
// and played silence.
TEST(BrokenSoundFont, aFontPointingOutsideItsSamplesMakesWayForTheNext)
{
    if (!testsupport::HaveTestSoundFont()) GTEST_SKIP() << "no sound font at " << testsupport::TestSoundFont();
    const auto whole = synth::SoundFontFile::Open(testsupport::TestSoundFont());
    if (!whole) GTEST_SKIP() << "the installed sound font cannot be cut";
    // The piano alone: the song's one program, its first sample the piano's.
    const Bytes piano = whole->cut(synth::SongNotes::EveryKeyOf(std::bitset<synth::SongNotes::kPrograms>().set(0)));
    const std::size_t firstSample = 8;  // past the "shdr" chunk's header
    const std::uint32_t samples = Read32At(piano, "smpl", 4);
    // The first case moves the first sample's end, 24 bytes into its record, to the chunk's size
    // in bytes. Samples take two bytes each, so a chunk of 1000 bytes holds 500 and an end of 1000
    // is outside. The second leaves the records alone and declares a quarter of the data.
    const struct {
        const char* name;
        Bytes font;
    } cases[] = {
        {"samples past the data", Patched(piano, "shdr", firstSample + 24, samples)},
        {"a sample chunk cut short", Patched(piano, "smpl", 4, samples / 4)},
    };
    testsupport::FakeMusicFolder folder;
    const std::string song = folder.file("song.mid");
    testsupport::WriteFile(song, testsupport::ShortSong());
    for (const auto& [name, font] : cases) {
        ASSERT_FALSE(font.empty()) << name;
        const std::string broken = folder.file("broken.sf2");
        testsupport::WriteFile(broken, font);
        EXPECT_EQ(synth::SoundFontFile::Examine(broken).fitness, synth::SoundFontFile::Fitness::Broken) << name;

        audio::Mixer mixer;
        // The broken font comes first, so the good one is reached only if the first is turned
        // down.
        mci::SynthDeviceFactory factory(mixer, {broken, testsupport::TestSoundFont()});
        mci::CommandInterpreter interpreter(factory);
        ASSERT_EQ(interpreter.sendString("open \"" + song + "\" alias song", nullptr, 0, 0), 0) << name;
        interpreter.sendString("play song", nullptr, 0, 0);
        // The stream exists once the open command has succeeded. Mixing before it is ready could
        // measure silence that has nothing to do with the font.
        factory.stream().waitUntilReady();
        std::vector<float> out(testsupport::kBufferFrames * audio::kChannels);
        float peak = 0;
        // The loudest sample of ten buffers decides, since a note need not sound in the first.
        for (int i = 0; i < 10; ++i) {
            mixer.mix(out.data(), testsupport::kBufferFrames);
            for (float s : out) peak = std::max(peak, std::abs(s));
        }
        EXPECT_GE(peak, testsupport::kAudible) << name;
    }
}

}  // namespace
