#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/Source.h"

namespace mci {

// FluidSynth plays at a gain of 0.2 unless told otherwise, which leaves General
// MIDI songs some 20 dB below the jingles; the music plays this many times louder.
inline constexpr float kMusicLoudness = 2.5f;

// A song played by a FluidSynth synthesiser into the mixer. The window's
// thread makes every synthesiser call but the rendering; the output's thread
// only renders. One lock keeps the two apart, held for one bounded render or
// one short control call.
//
// The stream keeps its own time: it counts the frames rendered since the
// song's first note and, once the song's length has passed and a whole
// rendered buffer is silent (or at most a short tail later), the song has
// ended. The synthesiser's player says "playing" for too long after the last
// note, so it is not asked.
class SynthStream final : public audio::Source {
public:
    enum class State { AtStart, Playing, Paused, Ended };

    // Nothing when the synthesiser cannot be made or the sound font not loaded.
    static std::shared_ptr<SynthStream> Create(const std::string& soundFont);
    ~SynthStream() override;

    SynthStream(const SynthStream&) = delete;
    SynthStream& operator=(const SynthStream&) = delete;

    // Window's thread. Starts the song from its first note, with a new player.
    void startSong(const std::vector<std::uint8_t>& midi, std::int64_t songFrames);
    // Freezes the song where it is, silently; resume() goes on from there.
    void pause();
    void resume();
    // Drops the player: silence until the next startSong().
    void rewind();
    State state() const { return state_.load(); }

    // Output's thread.
    void render(float* out, int frames) override;
    bool finished() const override { return state_.load() != State::Playing; }

private:
    struct Engine;
    static constexpr int kScratchFrames = 512;

    explicit SynthStream(std::unique_ptr<Engine> engine);
    void renderSynth(float* out, int frames, float& peak);
    void noteEnd(std::int64_t chunkStart, float peak);

    std::unique_ptr<Engine> engine_;
    std::mutex mutex_;
    std::atomic<State> state_{State::AtStart};
    std::int64_t songFrames_ = 0;
    std::int64_t rendered_ = 0;
    std::array<float, audio::kChannels> primed_{};
    bool hasPrimed_ = false;
    std::array<float, kScratchFrames * audio::kChannels> scratch_{};
};

}  // namespace mci
