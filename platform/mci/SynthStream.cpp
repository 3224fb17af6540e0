/*
 * Plays one song at a time on a synthesiser that a background thread makes and supplies with
 * instruments. startSong() begins a song at once if its instruments are in, and otherwise parks it
 * in waitingSong_, where the loader finds it and begins it after loading. The control calls, the
 * loader and render() meet under mutex_, but the slow loading itself runs outside it. state_ tells
 * what the song does, and ringing_ whether notes may still sound after it stops.
 */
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

// makingSynth_ is settled before the thread starts, since the loader clears it. With an unusable
// font no thread runs and it stays false, so startSong() ends at once and waitUntilReady() does
// not block.
SynthStream::SynthStream(std::string soundFont) : usable_(Synthesiser::LooksLikeSoundFont(soundFont))
{
    makingSynth_ = usable_;
    if (usable_) loader_ = std::jthread([this, font = std::move(soundFont)](std::stop_token stop) { load(stop, font); });
}

SynthStream::~SynthStream() = default;

void SynthStream::load(const std::stop_token& stop, const std::string& soundFont)
{
    // The window's first frame comes first: the loading takes the cores
    // that the window's thread and the display leave over.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLoaderNiceness);
    if (makeSynthesiser(soundFont)) loadInstrumentsForWaitingSongs(stop);
}

bool SynthStream::makeSynthesiser(const std::string& soundFont)
{
    auto synth = Synthesiser::Load(soundFont);
    loads_.fetch_add(1);
    std::lock_guard lock(mutex_);
    synth_ = std::move(synth);
    makingSynth_ = false;
    if (synth_) {
        instruments_ = synth_->initialInstruments();
        // Moving the song out leaves waitingSong_ empty, which waitUntilReady() looks for. A song
        // that needs more instruments stays there for the loader's loop.
        if (waitingSong_ && hasInstruments(*waitingSong_)) beginSong(std::move(waitingSong_));
    } else {
        if (state_.load() == State::Playing) state_.store(State::Ended);
        waitingSong_.reset();
    }
    nothingLoads_.notify_all();
    return synth_ != nullptr;
}

void SynthStream::loadInstrumentsForWaitingSongs(const std::stop_token& stop)
{
    std::unique_lock lock(mutex_);
    while (songWaits_.wait(lock, stop, [this] { return waitingSong_ != nullptr; })) {
        // The copy keeps the song alive while the lock is open, and shows afterwards whether the
        // same song still waits.
        const std::shared_ptr<const MidiFile> song = waitingSong_;
        lock.unlock();
        const ProgramSet loaded = synth_->loadInstruments(song->programs());
        instrumentLoads_.fetch_add(1);
        // Start-up and a change of song leave megabytes of freed scratch
        // (the font's cut, the pictures, the jingles) that the allocator
        // would keep for the rest of the game: its pages go back.
        malloc_trim(0);
        lock.lock();
        instruments_ = loaded;
        // The song plays even if some instruments could not be read: with
        // those in their place, as a synthesiser short of them would.
        if (waitingSong_ == song) {
            // A song replaced during the load is not begun; the loop takes the newer one next.
            // After a rewind or release none is waiting.
            beginSong(song);
            forgetWaitingSong();
        }
    }
}

void SynthStream::waitUntilReady() const
{
    std::unique_lock lock(mutex_);
    nothingLoads_.wait(lock, [this] { return !makingSynth_ && !waitingSong_; });
}

// The caller holds mutex_.
void SynthStream::forgetWaitingSong()
{
    waitingSong_.reset();
    nothingLoads_.notify_all();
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
    forgetWaitingSong();
    if (synth_) synth_->silence();
    state_.store(State::Idle);
    ringing_.store(false);
    claimed_ = false;
}

void SynthStream::startSong(std::shared_ptr<const MidiFile> song)
{
    std::lock_guard lock(mutex_);
    if (!synth_ && !makingSynth_) {
        state_.store(State::Ended);
        return;
    }
    if (synth_ && hasInstruments(*song)) {
        forgetWaitingSong();
        beginSong(std::move(song));
    } else {
        // Without a sequencer, render() lets the old song's notes ring on while the new one waits.
        sequencer_.reset();
        waitingSong_ = std::move(song);
        songWaits_.notify_one();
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

// A song still waiting for instruments can be paused too: the loader may begin it meanwhile, but
// it stays silent until resume().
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
    forgetWaitingSong();
    if (state_.load() != State::Idle) state_.store(State::AtStart);
}

// Takes no lock, because render() calls it with mutex_ already held.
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
    // `state` was read before the song advanced, so the buffer in which it ends never clears
    // ringing_; a later one below 0.0025 does.
    if (state != State::Playing && peak < kSilence) ringing_.store(false);
}

}  // namespace mci
