#include "platform/mci/SynthStream.h"

#include <algorithm>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/audio/AudioFormat.h"

namespace mci {
namespace {

// A buffer whose loudest sample stays 60 dB under the synthesiser's own level counts as silence.
constexpr float kSilence = 0.001f * kMusicLoudness;
constexpr int kLoaderNiceness = 10;

}  // namespace

SynthStream::SynthStream(std::string soundFont) : usable_(Synthesiser::LooksLikeSoundFont(soundFont))
{
    loading_ = usable_;
    if (usable_) {
        loader_ = std::jthread([this, font = std::move(soundFont)] { load(font); });
    } else {
        loadingDone_.set_value();
    }
}

SynthStream::~SynthStream() = default;

void SynthStream::load(const std::string& soundFont)
{
    // The window's first frame comes first: the loading takes the cores
    // that the window's thread and the display leave over.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLoaderNiceness);
    auto synth = Synthesiser::Load(soundFont);
    // Start-up (the sound font, the pictures, the jingles) leaves megabytes
    // of freed scratch that the allocator would keep for the rest of the
    // game; once the font is in, its pages go back to the system.
    malloc_trim(0);
    loads_.fetch_add(1);
    std::lock_guard lock(mutex_);
    synth_ = std::move(synth);
    loading_ = false;
    if (synth_ && waitingSong_) beginSong(std::move(waitingSong_));
    if (!synth_ && state_.load() == State::Playing) state_.store(State::Ended);
    waitingSong_.reset();
    loadingDone_.set_value();
}

bool SynthStream::claim()
{
    std::lock_guard lock(mutex_);
    if (claimed_) return false;
    claimed_ = true;
    return true;
}

void SynthStream::release()
{
    std::lock_guard lock(mutex_);
    sequencer_.reset();
    waitingSong_.reset();
    if (synth_) synth_->silence();
    state_.store(State::Idle);
    ringing_.store(false);
    claimed_ = false;
}

void SynthStream::startSong(std::shared_ptr<const MidiFile> song)
{
    std::lock_guard lock(mutex_);
    if (synth_) {
        beginSong(std::move(song));
    } else if (loading_) {
        waitingSong_ = std::move(song);
    } else {
        state_.store(State::Ended);
        return;
    }
    ringing_.store(true);
    state_.store(State::Playing);
}

void SynthStream::beginSong(std::shared_ptr<const MidiFile> song)
{
    if (sequencer_ && sequencer_->plays(*song)) {
        sequencer_->restart();
    } else {
        sequencer_.emplace(std::move(song), audio::kSampleRate);
    }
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
    if (synth_) synth_->releaseAllNotes();
    if (sequencer_) sequencer_->restart();
    waitingSong_.reset();
    if (state_.load() != State::Idle) state_.store(State::AtStart);
}

bool SynthStream::finished() const
{
    switch (state_.load()) {
    case State::Playing:
        return false;
    case State::Ended:
    case State::AtStart:
        return !ringing_.load();
    case State::Idle:
    case State::Paused:
        break;
    }
    return true;
}

void SynthStream::render(float* out, int frames)
{
    std::lock_guard lock(mutex_);
    if (!synth_ || frames <= 0 || finished()) return;
    const State state = state_.load();
    float peak = 0.0f;
    if (state == State::Playing && sequencer_) {
        sequencer_->play(frames, *synth_, [&](int offset, int count) {
            peak = std::max(peak, synth_->renderInto(out + static_cast<std::ptrdiff_t>(offset) * audio::kChannels, count));
        });
        if (sequencer_->ended()) state_.store(State::Ended);
    } else {
        peak = synth_->renderInto(out, frames);
    }
    if (state != State::Playing && peak < kSilence) ringing_.store(false);
}

}  // namespace mci
