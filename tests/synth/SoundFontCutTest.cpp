#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/audio/AudioFormat.h"
#include "infrastructure/system/PlainFile.h"
#include "synth/MidiFile.h"
#include "synth/SongSequencer.h"
#include "synth/SoundFontFile.h"
#include "synth/Synthesiser.h"
#include "tests/support/FakeMusicSong.h"
#include "tests/support/PatchedBytes.h"
#include "tests/support/TestSoundFont.h"

namespace {

using testsupport::Bytes;
using testsupport::Patched;
using testsupport::MidiEvent;
using testsupport::MidiFileBytes;
using testsupport::MidiTrack;

constexpr int kSeconds = 12;

std::shared_ptr<const synth::MidiFile> Song(Bytes bytes)
{
    auto song = synth::MidiFile::Parse(std::move(bytes));
    return song ? std::make_shared<const synth::MidiFile>(std::move(*song)) : nullptr;
}

// A song that wanders over banks and kits: programs on several channels, a
// bank the font lacks (the synthesiser falls back to bank 0), a drum kit by
// number, and a reset in the middle that puts every channel back on program 0.
Bytes WanderingSong()
{
    return MidiFileBytes(0, 96, {MidiTrack({
        MidiEvent(0, {0xc0, 40}),         MidiEvent(0, {0xb1, 0, 9}),   MidiEvent(0, {0xc1, 19}),
        MidiEvent(0, {0xc9, 25}),         MidiEvent(0, {0x90, 60, 100}), MidiEvent(0, {0x91, 64, 100}),
        MidiEvent(0, {0x99, 36, 120}),    MidiEvent(96, {0x80, 60, 0}),  MidiEvent(0, {0x81, 64, 0}),
        MidiEvent(0, {0xc2, 73}),         MidiEvent(0, {0x92, 72, 90}),  MidiEvent(0, {0x99, 38, 110}),
        MidiEvent(192, {0x82, 72, 0}),    MidiEvent(0, {0xf0, 0x0a, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7f, 0x00, 0x41, 0xf7}), MidiEvent(48, {0x90, 55, 100}),
        MidiEvent(0, {0x99, 42, 100}),    MidiEvent(192, {0x80, 55, 0}), MidiEvent(0, {0xff, 0x2f, 0}),
    })});
}

// Fifteen channels of strings each strike a ten-note chord and hold it:
// more notes at once than the voices a synthesiser starts with.
Bytes ChordsSong()
{
    Bytes track;
    auto add = [&](const Bytes& event) { track.insert(track.end(), event.begin(), event.end()); };
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        if (channel == 9) continue;
        add(MidiEvent(0, {static_cast<std::uint8_t>(0xc0 | channel), 48}));
        for (std::uint8_t note = 0; note < 10; ++note)
            add(MidiEvent(0, {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(40 + 3 * note + channel), 90}));
    }
    add(MidiEvent(960, {0xb0, 123, 0}));
    add(MidiEvent(0, {0xff, 0x2f, 0}));
    Bytes file = MidiFileBytes(0, 480, {});
    file[11] = 1;
    for (std::uint8_t b : {'M', 'T', 'r', 'k'}) file.push_back(b);
    for (int shift = 24; shift >= 0; shift -= 8) file.push_back(static_cast<std::uint8_t>(track.size() >> shift));
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

// Notes on two tracks, with no system-exclusive message: a melody on channel 0
// before and after its change to a program in a bank the font lacks, a drum
// kit the font lacks (its notes sound on kit 0), and velocity layers.
Bytes SpreadSong()
{
    return MidiFileBytes(1, 96, {
        MidiTrack({MidiEvent(0, {0x90, 60, 30}),  MidiEvent(48, {0x80, 60, 0}), MidiEvent(0, {0xb0, 0, 9}),
                   MidiEvent(0, {0xc0, 19}),      MidiEvent(48, {0x90, 67, 127}), MidiEvent(96, {0x80, 67, 0}),
                   MidiEvent(0, {0xff, 0x2f, 0})}),
        MidiTrack({MidiEvent(0, {0xc9, 99}),      MidiEvent(0, {0x99, 36, 100}), MidiEvent(48, {0x99, 42, 20}),
                   MidiEvent(0, {0x91, 48, 64}),  MidiEvent(96, {0x81, 48, 0}), MidiEvent(0, {0xff, 0x2f, 0})}),
    });
}

// Every key at every velocity of these programs, on melodic and drum channels.
synth::SongNotes Programs(std::initializer_list<std::size_t> programs)
{
    std::bitset<synth::SongNotes::kPrograms> set;
    for (const std::size_t p : programs) set.set(p);
    return synth::SongNotes::EveryKeyOf(set);
}

// What the synthesiser plays of `song` over its first seconds.
std::vector<float> Render(synth::Synthesiser& synth, std::shared_ptr<const synth::MidiFile> song)
{
    std::vector<float> out(static_cast<std::size_t>(kSeconds * audio::kSampleRate * audio::kChannels));
    synth::SongSequencer sequencer(std::move(song), audio::kSampleRate);
    sequencer.play(kSeconds * audio::kSampleRate, synth, [&](int offset, int count) {
        synth.renderInto(out.data() + static_cast<std::ptrdiff_t>(offset) * audio::kChannels, count);
    });
    return out;
}

class SoundFontCutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!testsupport::HaveTestSoundFont()) GTEST_SKIP() << "no sound font at " << font;
        if (!synth::SoundFontFile::Open(font)) GTEST_SKIP() << "the installed sound font cannot be cut";
    }

    const std::string font = testsupport::TestSoundFont();
};

// The synthesiser with only a song's instruments plays it sample for sample
// as it does with the whole font.
TEST_F(SoundFontCutTest, aSongSoundsTheSameWithItsInstrumentsAsWithTheWholeFont)
{
    const std::string defaultTune = std::string(SORATOPI_SOURCE_DIR) + "/data/hoshizora_xmas.mid";
    const struct {
        const char* name;
        std::shared_ptr<const synth::MidiFile> song;
    } cases[] = {
        {"the default tune", Song(*sys::ReadPlainFile(defaultTune, 1 << 20))},
        {"a song over banks and kits", Song(WanderingSong())},
        {"a song of many notes at once", Song(ChordsSong())},
        {"a song over two tracks and missing presets", Song(SpreadSong())},
    };
    for (const auto& [name, song] : cases) {
        ASSERT_TRUE(song) << name;
        auto whole = synth::Synthesiser::LoadWhole(font);
        auto cut = synth::Synthesiser::Load(font);
        ASSERT_TRUE(whole && cut);
        EXPECT_EQ(cut->loadInstruments(song->notes()), song->notes()) << name;

        const std::vector<float> expected = Render(*whole, song);
        EXPECT_GT(*std::max_element(expected.begin(), expected.end()), 0.05f) << name << " sounds";
        EXPECT_TRUE(Render(*cut, song) == expected) << name;
    }
}

// A song that turns the synthesiser to XG (sent to every device) leaves it there: in the next song
// a bank select of 127 makes channel 0 a drum part, so its notes sound the
// drum kit. The cut after it holds every key of the programs struck.
TEST_F(SoundFontCutTest, aSongAfterASystemExclusiveMessageSoundsTheSame)
{
    const auto xgSong = Song(MidiFileBytes(0, 96, {MidiTrack({
        MidiEvent(0, {0xf0, 8, 0x43, 0x7f, 0x4c, 0x00, 0x00, 0x7e, 0x00, 0xf7}), MidiEvent(0, {0x90, 72, 100}),
        MidiEvent(96, {0x80, 72, 0}), MidiEvent(0, {0xff, 0x2f, 0})})}));
    const auto drumsOnChannel0 = Song(MidiFileBytes(0, 96, {MidiTrack({
        MidiEvent(0, {0xb0, 0, 127}), MidiEvent(0, {0xc0, 0}), MidiEvent(0, {0x90, 36, 110}),
        MidiEvent(48, {0x90, 38, 110}), MidiEvent(96, {0xff, 0x2f, 0})})}));
    ASSERT_TRUE(xgSong && drumsOnChannel0);
    auto whole = synth::Synthesiser::LoadWhole(font);
    auto cut = synth::Synthesiser::Load(font);
    ASSERT_TRUE(whole && cut);
    cut->loadInstruments(xgSong->notes());
    EXPECT_TRUE(Render(*whole, xgSong) == Render(*cut, xgSong));

    cut->loadInstruments(drumsOnChannel0->notes());
    whole->resetChannels();
    cut->resetChannels();
    const std::vector<float> expected = Render(*whole, drumsOnChannel0);
    EXPECT_GT(*std::max_element(expected.begin(), expected.end()), 0.05f);
    EXPECT_TRUE(Render(*cut, drumsOnChannel0) == expected);
}

// The instruments of other programs, and the zones no note reaches, stay
// out: that is the memory saved.
TEST_F(SoundFontCutTest, aCutHoldsOnlyWhatTheNotesReach)
{
    const auto file = synth::SoundFontFile::Open(font);
    const synth::SongNotes piano = Programs({0});
    const auto pianoOnly = file->cut(piano);
    EXPECT_LT(pianoOnly.size() * 4, file->cut(synth::SongNotes::Every()).size());
    synth::SongNotes middleC;
    middleC.melodic(0).keys.set(60);
    middleC.melodic(0).velocities.set(100);
    EXPECT_LT(file->cut(middleC).size() * 2, pianoOnly.size()) << "a piano holds samples over the whole keyboard";
    const auto tune = Song(*sys::ReadPlainFile(std::string(SORATOPI_SOURCE_DIR) + "/data/hoshizora_xmas.mid", 1 << 20));
    ASSERT_TRUE(tune);
    synth::SongNotes tunesPrograms;
    for (std::size_t p = 0; p < synth::SongNotes::kPrograms; ++p) {
        if (tune->notes().melodic(p).any()) tunesPrograms.melodic(p) = Programs({p}).melodic(p);
        if (tune->notes().drums(p).any()) tunesPrograms.drums(p) = Programs({p}).drums(p);
    }
    EXPECT_LT(file->cut(tune->notes()).size(), file->cut(tunesPrograms).size() * 3 / 4);

    auto synth = synth::Synthesiser::Load(font);
    synth->loadInstruments(piano);
    fluid_sfont_t* loaded = fluid_synth_get_sfont(synth->synth(), 0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(fluid_sfont_get_preset(loaded, 0, 0), nullptr);
    EXPECT_EQ(fluid_sfont_get_preset(loaded, 0, 40), nullptr);
    EXPECT_EQ(fluid_synth_sfcount(synth->synth()), 1) << "the instruments loaded before are let go";
    synth->loadInstruments(synth::SongNotes::Every());
    EXPECT_EQ(fluid_synth_sfcount(synth->synth()), 1);
}

// A font the cutting cannot read faithfully is refused, and the synthesiser
// then loads what FluidSynth makes of it whole.
TEST_F(SoundFontCutTest, refusesFontsItCannotCutFaithfully)
{
    const auto small = synth::SoundFontFile::Open(font)->cut(Programs({0}));
    const std::size_t headerSize = 8;
    // The sample headers: the first one's start (offset 20) and type (offset 44).
    const std::size_t firstSample = headerSize;
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"cut short", Bytes(small.begin(), small.begin() + static_cast<std::ptrdiff_t>(small.size() / 2))},
        {"no RIFF", Patched(small, "RIFF", 0, 0x46464952u + 1)},
        {"a sample past the data", Patched(small, "shdr", firstSample + 24, 0x7fffffff)},
        {"a ROM sample", Patched(small, "shdr", firstSample + 42, 0x80000000u)},
        {"an instrument that is not there", Patched(small, "pgen", headerSize, 0x7fff0000u | 41)},
        {"a sample that is not there", Patched(small, "igen", headerSize, 0x7fff0000u | 53)},
        {"no 16-bit sample data", Patched(small, "smpl", 0, 0x34326d73u)},
    };
    testsupport::FakeMusicFolder folder;
    for (const auto& [name, bytes] : cases) {
        ASSERT_FALSE(bytes.empty()) << name;
        const std::string path = folder.file("font.sf2");
        testsupport::WriteFile(path, bytes);
        EXPECT_FALSE(synth::SoundFontFile::Open(path)) << name;
    }
    const std::string intact = folder.file("intact.sf2");
    testsupport::WriteFile(intact, small);
    EXPECT_TRUE(synth::SoundFontFile::Open(intact)) << "the cut itself is a font that can be cut";
}

}  // namespace
