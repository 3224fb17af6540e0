#include "synth/SynthStream.h"

#include <algorithm>
#include <sys/resource.h>
#include <unistd.h>

#include "infrastructure/audio/AudioFormat.h"
#include "infrastructure/system/FreedMemory.h"
#include "infrastructure/system/Threads.h"
#include "synth/SongLoader.h"

namespace synth {
namespace {

// A buffer whose loudest sample stays 60 dB under the synthesiser's own level counts as silence.
constexpr float kSilence = 0.001f * kMusicLoudness;
constexpr int kLoaderNiceness = 10;
// Release tails of General MIDI fonts last seconds; the last return comes a minute after the change.

}  // namespace

SynthStream::SynthStream(std::vector<std::string> soundFonts)
    : makingSynth_(!soundFonts.empty()), soundFonts_(std::move(soundFonts))
{
}

void SynthStream::startLoading()
{
    if (loader_.joinable() || soundFonts_.empty()) return;
    loader_ = sys::TryStartThread([this, fonts = std::move(soundFonts_)](std::stop_token stop) { load(stop, fonts); });
    soundFonts_.clear();
    if (loader_.joinable()) return;
    // No thread to be had: the game plays without music.
    std::lock_guard lock(mutex_);
    makingSynth_ = false;
    if (claimed_) refuse(SongRefusal::NoSynthesiser);
    nothingLoads_.notify_all();
}

SynthStream::~SynthStream()
{
    // A song read given up ends the loading thread's wait at once.
    loader_.request_stop();
    reader_.wake();
}

void SynthStream::load(const std::stop_token& stop, const std::vector<std::string>& soundFonts)
{
    // The window's first frame comes first: the loading takes the cores
    // that the window's thread and the display leave over.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLoaderNiceness);
    // From here on, the samples of every sound font and song go back to the
    // system as soon as FluidSynth frees them; set only now, since start-up's
    // own large blocks are fewer page faults when the heap keeps them.
    sys::ReturnLargeBlocksAtOnce();
    makeSynthesiser(soundFonts);
    std::unique_lock lock(mutex_);
    const auto workCame = [this] { return hasWork(); };
    while (synth_) {
        if (!workWaits_.wait(lock, stop, workCame)) break;
        if (!song_) {
            readSong(lock, stop);
        } else {
            loadInstruments(lock);
        }
        beginIfReady();
        nothingLoads_.notify_all();
    }
}

// A candidate that is no sound font, or one that cannot be read, makes way
// for the next.
void SynthStream::makeSynthesiser(const std::vector<std::string>& soundFonts)
{
    std::unique_ptr<Synthesiser> synth;
    for (const std::string& soundFont : soundFonts) {
        if ((synth = Synthesiser::Load(soundFont))) break;
    }
    std::lock_guard lock(mutex_);
    synth_ = std::move(synth);
    makingSynth_ = false;
    if (synth_) {
        loads_.fetch_add(1);
        instruments_ = synth_->initialInstruments();
    } else if (claimed_) {
        refuse(SongRefusal::NoSynthesiser);
    }
    nothingLoads_.notify_all();
}

bool SynthStream::hasWork() const
{
    return claimed_ && state_.load() != State::Refused && (!song_ || needsInstruments());
}

// A song's instruments are loaded once it is started, and only once a claim:
// a font that cannot give them all still plays the song with what it has.
bool SynthStream::needsInstruments() const
{
    return startWaits_ && song_ && !hasInstruments(*song_) && instrumentsTriedFor_ != claimNumber_;
}

void SynthStream::readSong(std::unique_lock<std::mutex>& lock, const std::stop_token& stop)
{
    const std::uint64_t claim = claimNumber_;
    const std::string path = songPath_;
    lock.unlock();
    // Each song is read apart: one whose storage stops answering is given up
    // as soon as another is claimed, and holds back nothing.
    std::optional<LoadedSong> loaded = ReadSongApart(path, reader_, [this, claim, &stop] {
        std::lock_guard wanted(mutex_);
        return claim == claimNumber_ && !stop.stop_requested();
    });
    lock.lock();
    if (!loaded || claim != claimNumber_) return;
    if (!loaded->song) {
        refuse(loaded->error);
        return;
    }
    song_ = std::make_shared<const MidiFile>(std::move(*loaded->song));
}

void SynthStream::loadInstruments(std::unique_lock<std::mutex>& lock)
{
    const std::uint64_t claim = claimNumber_;
    const SongNotes notes = song_->notes();
    // No song may begin on the instruments being replaced.
    loadingInstruments_ = true;
    lock.unlock();
    const SongNotes loaded = synth_->loadInstruments(notes);
    instrumentLoads_.fetch_add(1);
    // Start-up and a change of song leave megabytes of freed scratch
    // (the font's cut, the pictures, the jingles) that the allocator
    // would keep for the rest of the game: its pages go back.
    sys::ReturnFreedMemory();
    lock.lock();
    loadingInstruments_ = false;
    instruments_ = loaded;
    if (claim == claimNumber_) instrumentsTriedFor_ = claim;
    if (silenceAfterLoad_) {
        synth_->silence();
    } else if (releaseNotesAfterLoad_) {
        synth_->releaseAllNotes();
    }
    silenceAfterLoad_ = releaseNotesAfterLoad_ = false;
}

void SynthStream::beginIfReady()
{
    if (!startWaits_ || !song_ || !synth_ || loadingInstruments_ || needsInstruments()) return;
    startWaits_ = false;
    if (!sequencer_ || !sequencer_->plays(*song_)) sequencer_.emplace(song_, audio::kSampleRate);
    sequencer_->restart();
    synth_->resetChannels();
}

void SynthStream::refuse(SongRefusal error)
{
    refusal_.store(error);
    state_.store(State::Refused);
    startWaits_ = false;
    sequencer_.reset();
}

bool SynthStream::busy() const
{
    return makingSynth_ || loadingInstruments_ || (synth_ && hasWork());
}

void SynthStream::waitUntilReady() const
{
    std::unique_lock lock(mutex_);
    nothingLoads_.wait(lock, [this] { return !busy(); });
}

bool SynthStream::claim(std::string songPath)
{
    std::lock_guard lock(mutex_);
    if (claimed_ || (!synth_ && !makingSynth_)) return false;
    claimed_ = true;
    ++claimNumber_;
    songPath_ = std::move(songPath);
    refusal_.store(SongRefusal::None);
    workWaits_.notify_one();
    reader_.wake();
    return true;
}

void SynthStream::release()
{
    std::lock_guard lock(mutex_);
    if (!silent()) fadeOut();
    claimed_ = false;
    ++claimNumber_;
    song_.reset();
    sequencer_.reset();
    startWaits_ = false;
    // FluidSynth holds the synthesiser for the whole of a load: what would
    // wait for it is done by the loader when the load is over.
    if (loadingInstruments_) {
        silenceAfterLoad_ = true;
    } else if (synth_) {
        synth_->silence();
    }
    state_.store(State::Idle);
    ringing_.store(false);
    reader_.wake();
    nothingLoads_.notify_all();
}

void SynthStream::startSong()
{
    std::lock_guard lock(mutex_);
    if (state_.load() == State::Refused) return;
    // Until it begins, what rang before rings on and the song waits.
    startWaits_ = true;
    beginIfReady();
    ringing_.store(true);
    state_.store(State::Playing);
    workWaits_.notify_one();
}

void SynthStream::pause()
{
    std::lock_guard lock(mutex_);
    if (state_.load() != State::Playing) return;
    fadeOut();
    state_.store(State::Paused);
}

// The next 8 ms as the output would have them, the song's events in them too.
// While the loading thread puts instruments in, the synthesiser cannot be
// asked for sound: the song waits for them and nothing of it sounds.
void SynthStream::fadeOut()
{
    if (!synth_ || loadingInstruments_) return;
    fade_.take([this](float* out, int frames) {
        if (state_.load() == State::Playing && sequencer_ && !startWaits_) {
            sequencer_->play(frames, *synth_, [&](int offset, int count) {
                synth_->renderInto(out + static_cast<std::ptrdiff_t>(offset) * audio::kChannels, count);
            });
        } else {
            synth_->renderInto(out, frames);
        }
    });
}

void SynthStream::resume()
{
    std::lock_guard lock(mutex_);
    if (state_.load() != State::Paused) return;
    fade_.playOn();
    state_.store(State::Playing);
}

void SynthStream::rewind()
{
    std::lock_guard lock(mutex_);
    if (state_.load() == State::Refused) return;
    if (loadingInstruments_) {
        releaseNotesAfterLoad_ = true;
    } else if (synth_) {
        synth_->releaseAllNotes();
    }
    if (sequencer_) sequencer_->restart();
    startWaits_ = false;
    if (state_.load() != State::Idle) state_.store(State::AtStart);
}

bool SynthStream::finished() const
{
    return !fade_.pending() && silent();
}

bool SynthStream::silent() const
{
    switch (state_.load()) {
    case State::Playing:
        return false;
    case State::Ended:
    case State::AtStart:
    case State::Refused:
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
    if (!synth_) {
        ringing_.store(false);
        return;
    }
    if (frames <= 0) return;
    const int played = fade_.mixInto(out, frames);
    out += static_cast<std::ptrdiff_t>(played) * audio::kChannels;
    frames -= played;
    if (frames <= 0 || silent()) return;
    const State state = state_.load();
    float peak = 0.0f;
    if (state == State::Playing && sequencer_ && !startWaits_) {
        sequencer_->play(frames, *synth_, [&](int offset, int count) {
            peak = std::max(peak, synth_->renderInto(out + static_cast<std::ptrdiff_t>(offset) * audio::kChannels, count));
        });
        if (sequencer_->ended()) state_.store(State::Ended);
    } else {
        peak = synth_->renderInto(out, frames);
    }
    if (state != State::Playing && peak < kSilence) ringing_.store(false);
}

}  // namespace synth
