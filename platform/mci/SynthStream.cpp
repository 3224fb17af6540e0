#include "platform/mci/SynthStream.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>

namespace mci {
namespace {

// A buffer whose loudest sample stays 60 dB under the synthesiser's own level counts as silence.
constexpr float kSilence = 0.001f * kMusicLoudness;
constexpr double kFluidSynthDefaultGain = 0.2;
// A note held past the song's end (or a long echo) is cut this long after it.
constexpr std::int64_t kMaxTailFrames = 2 * audio::kSampleRate;

void QuietLibraryLog()
{
    static std::once_flag once;
    // The game keeps no log, and a bad file must not chatter on the terminal.
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) fluid_set_log_function(level, nullptr, nullptr);
    });
}

}  // namespace

struct SynthStream::Engine {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;

    ~Engine()
    {
        dropPlayer();
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
    void dropPlayer()
    {
        if (player) delete_fluid_player(player);
        player = nullptr;
    }
};

std::shared_ptr<SynthStream> SynthStream::Create(const std::string& soundFont)
{
    QuietLibraryLog();
    auto engine = std::make_unique<Engine>();
    engine->settings = new_fluid_settings();
    if (!engine->settings) return nullptr;
    fluid_settings_setnum(engine->settings, "synth.sample-rate", audio::kSampleRate);
    // The player's clock is the count of rendered samples, so the song moves
    // exactly as fast as the mixer is pulled.
    fluid_settings_setstr(engine->settings, "player.timing-source", "sample");
    // Let the last notes ring out; the stream resets the synthesiser itself
    // before each start.
    fluid_settings_setint(engine->settings, "player.reset-synth", 0);
    fluid_settings_setnum(engine->settings, "synth.gain", kFluidSynthDefaultGain * kMusicLoudness);
    engine->synth = new_fluid_synth(engine->settings);
    if (!engine->synth || soundFont.empty() || fluid_synth_sfload(engine->synth, soundFont.c_str(), 1) == FLUID_FAILED) {
        return nullptr;
    }
    return std::shared_ptr<SynthStream>(new SynthStream(std::move(engine)));
}

SynthStream::SynthStream(std::unique_ptr<Engine> engine) : engine_(std::move(engine)) {}

SynthStream::~SynthStream() = default;

void SynthStream::startSong(const std::vector<std::uint8_t>& midi, std::int64_t songFrames)
{
    std::lock_guard lock(mutex_);
    engine_->dropPlayer();
    fluid_synth_system_reset(engine_->synth);
    songFrames_ = songFrames;
    rendered_ = 0;
    engine_->player = new_fluid_player(engine_->synth);
    if (!engine_->player || fluid_player_add_mem(engine_->player, midi.data(), midi.size()) != FLUID_OK ||
        fluid_player_play(engine_->player) != FLUID_OK) {
        engine_->dropPlayer();
        state_.store(State::Ended);
        return;
    }
    // The player reads its song on the first rendered block; render one frame
    // here, so that reading happens on this thread and not on the output's.
    fluid_synth_write_float(engine_->synth, 1, primed_.data(), 0, 2, primed_.data(), 1, 2);
    hasPrimed_ = true;
    state_.store(State::Playing);
}

void SynthStream::pause()
{
    std::lock_guard lock(mutex_);
    if (state_.load() == State::Playing) state_.store(State::Paused);
}

void SynthStream::resume()
{
    std::lock_guard lock(mutex_);
    if (state_.load() == State::Paused) state_.store(State::Playing);
}

void SynthStream::rewind()
{
    std::lock_guard lock(mutex_);
    engine_->dropPlayer();
    hasPrimed_ = false;
    state_.store(State::AtStart);
}

void SynthStream::render(float* out, int frames)
{
    std::lock_guard lock(mutex_);
    if (state_.load() != State::Playing || frames <= 0) return;
    const std::int64_t chunkStart = rendered_;
    float peak = 0.0f;
    if (hasPrimed_) {
        out[0] += primed_[0];
        out[1] += primed_[1];
        peak = std::max(std::abs(primed_[0]), std::abs(primed_[1]));
        hasPrimed_ = false;
        renderSynth(out + audio::kChannels, frames - 1, peak);
    } else {
        renderSynth(out, frames, peak);
    }
    rendered_ += frames;
    noteEnd(chunkStart, peak);
}

void SynthStream::renderSynth(float* out, int frames, float& peak)
{
    for (int done = 0; done < frames;) {
        const int count = std::min(frames - done, kScratchFrames);
        fluid_synth_write_float(engine_->synth, count, scratch_.data(), 0, 2, scratch_.data(), 1, 2);
        float* target = out + static_cast<std::ptrdiff_t>(done) * audio::kChannels;
        for (int i = 0; i < count * audio::kChannels; ++i) {
            target[i] += scratch_[static_cast<std::size_t>(i)];
            peak = std::max(peak, std::abs(scratch_[static_cast<std::size_t>(i)]));
        }
        done += count;
    }
}

void SynthStream::noteEnd(std::int64_t chunkStart, float peak)
{
    const bool pastSong = chunkStart >= songFrames_;
    if ((pastSong && peak < kSilence) || rendered_ >= songFrames_ + kMaxTailFrames) state_.store(State::Ended);
}

}  // namespace mci
