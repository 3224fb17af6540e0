#pragma once

#include <fluidsynth.h>

#include <memory>
#include <string>

#include "platform/audio/AudioFormat.h"
#include "platform/mci/SongEventSink.h"

namespace mci {

// FluidSynth plays at a gain of 0.2 unless told otherwise, which leaves General
// MIDI songs some 20 dB below the jingles; the music plays this many times louder.
inline constexpr float kMusicLoudness = 2.5f;

// The one FluidSynth synthesiser of the run, with its General MIDI sound font
// loaded once. Every song's sequencer sends its events here. Not thread-safe:
// its owner serialises the calls.
class Synthesiser final : public SongEventSink {
public:
    // Nothing when the synthesiser cannot be made or the sound font not loaded.
    static std::unique_ptr<Synthesiser> Load(const std::string& soundFont);
    // A look at the file's header, without loading it.
    static bool LooksLikeSoundFont(const std::string& soundFont);
    ~Synthesiser() override;

    Synthesiser(const Synthesiser&) = delete;
    Synthesiser& operator=(const Synthesiser&) = delete;

    fluid_synth_t* synth() const { return synth_; }

    void channelMessage(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) override;
    void systemExclusive(std::span<const std::uint8_t> message) override;

    // Adds `frames` frames of stereo into `out`; returns the loudest sample.
    float renderInto(float* out, int frames);
    // Lets every note go, as a sequencer that stops does: what sounds rings out.
    void releaseAllNotes();
    // Cuts every sound and puts every channel back in its first state.
    void silence();

private:
    static constexpr int kScratchFrames = 512;

    Synthesiser(fluid_settings_t* settings, fluid_synth_t* synth) : settings_(settings), synth_(synth) {}

    fluid_settings_t* settings_;
    fluid_synth_t* synth_;
    float scratch_[kScratchFrames * audio::kChannels] = {};
};

}  // namespace mci
