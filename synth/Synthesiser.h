#pragma once

#include <fluidsynth.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "infrastructure/audio/AudioFormat.h"
#include "synth/SongEventSink.h"
#include "synth/SongNotes.h"
#include "synth/SoundFontFile.h"

namespace synth {

// FluidSynth plays at a gain of 0.2 unless told otherwise, which leaves General
// MIDI songs some 20 dB below the jingles; the music plays this many times louder.
inline constexpr float kMusicLoudness = 2.5f;

// FluidSynth's own number of voices, made once with the synthesiser so that
// no note ever makes the output's thread allocate more.
inline constexpr int kPolyphony = 256;

// The one FluidSynth synthesiser of the run, with the instruments of the
// General MIDI sound font that the song needs. Every song's sequencer sends
// its events here. Not thread-safe: its owner serialises the calls, except
// that loadInstruments() may run on one thread while another renders or
// sends events (FluidSynth keeps those apart).
class Synthesiser final : public SongEventSink {
public:
    // Nothing when the synthesiser cannot be made or the sound font not read,
    // or when the font is broken (SoundFontFile::Fitness::Broken).
    // A font that cannot be cut into instruments is loaded whole at once.
    static std::unique_ptr<Synthesiser> Load(const std::string& soundFont);
    // The whole font at once: every program playable from the start.
    static std::unique_ptr<Synthesiser> LoadWhole(const std::string& soundFont);
    // A look at the file's header, without loading it.
    static bool LooksLikeSoundFont(const std::string& soundFont);
    ~Synthesiser() override;

    Synthesiser(const Synthesiser&) = delete;
    Synthesiser& operator=(const Synthesiser&) = delete;

    fluid_synth_t* synth() const { return synth_; }

    // Puts the instruments these notes sound in place of those loaded before,
    // and every channel back on its program. Slow: it reads the instruments'
    // samples. Returns the notes now playable: every one with a font loaded
    // whole, the old ones if the file cannot be read, and every key of the
    // programs struck once a system-exclusive message other than a reset has
    // been sent.
    SongNotes loadInstruments(const SongNotes& notes);
    // The notes playable before any loadInstruments().
    SongNotes initialInstruments() const { return font_ ? SongNotes() : SongNotes::Every(); }

    void channelMessage(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) override;
    void systemExclusive(std::span<const std::uint8_t> message) override;

    // Adds `frames` frames of stereo into `out`; returns the loudest sample.
    float renderInto(float* out, int frames);
    // Lets every note go, as a sequencer that stops does: what sounds rings
    // out, never louder than it was.
    void releaseAllNotes();
    // Cuts every sound and puts every channel back in its first state.
    void silence();
    // Puts every channel back in its first state, as silence() does, but lets
    // what sounds ring on, never louder than it was: each pass of a song
    // starts as its first did.
    void resetChannels();

private:
    static constexpr int kScratchFrames = 512;

    Synthesiser(fluid_settings_t* settings, fluid_synth_t* synth) : settings_(settings), synth_(synth) {}
    // `fromCuts`: its sound fonts will be cuts held in memory.
    static std::unique_ptr<Synthesiser> Make(bool fromCuts);
    // Silences the notes of every channel that resetChannels() would make louder.
    void silenceNotesAResetWouldRaise();

    fluid_settings_t* settings_;
    fluid_synth_t* synth_;
    std::optional<SoundFontFile> font_;  // none when the font was loaded whole
    int instrumentsId_ = FLUID_FAILED;
    SongNotes instruments_;
    // A system-exclusive message other than a reset may leave channels
    // retuned, or bank selects read as drum parts, for every song after its own.
    std::atomic<bool> heardSystemExclusive_{false};
    float scratch_[kScratchFrames * audio::kChannels] = {};
};

}  // namespace synth
