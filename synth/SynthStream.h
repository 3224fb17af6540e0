#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "infrastructure/audio/Source.h"
#include "infrastructure/system/ApartReader.h"
#include "synth/FadeTail.h"
#include "synth/MidiFile.h"
#include "synth/SongLoader.h"
#include "synth/SongSequencer.h"
#include "synth/Synthesiser.h"

namespace synth {

// The music's one stream in the mixer for the whole run: the synthesiser and
// the song that plays on it, driven by the rendering.
//
// A loading thread does everything that may wait on storage or take long:
// it makes the synthesiser from the first sound font that loads, then reads
// and checks each song the device opens, and loads the instruments each song
// needs. Each song is read by a child process of its own, given up the
// moment another song is claimed: storage that stops answering holds back
// no later song, and never the program's exit. A song asked to play before it is ready plays the moment it is; a
// song found unreadable refuses every later command.
//
// The window's thread makes every call but the rendering; the output's thread
// only renders. One lock keeps the two apart, held for one bounded render or
// one short control call: no call reads a file or copies a song or a font,
// and none calls on the synthesiser while the loading thread has it.
class SynthStream final : public audio::Source {
public:
    enum class State { Idle, Playing, Paused, Ended, AtStart, Refused };

    // Makes the synthesiser from the first of `soundFonts` that loads, once
    // startLoading() is called. Songs opened and played before then wait.
    explicit SynthStream(std::vector<std::string> soundFonts);
    ~SynthStream() override;

    SynthStream(const SynthStream&) = delete;
    SynthStream& operator=(const SynthStream&) = delete;

    // Starts the loading thread; again, it does nothing.
    void startLoading();

    // Held by the one open song device, whose song is read from `songPath`
    // on the loading thread. False while another device holds it, or when
    // no sound font loaded: nothing can play.
    bool claim(std::string songPath);
    // Stops the song, silences every channel and lets another device claim it.
    // What sounded dies away over 8 ms, as at pause().
    void release();

    // Starts the song from its first event, with every channel as it was
    // when the synthesiser was made; notes still ringing from before ring on
    // under it.
    void startSong();
    // Freezes the song and its sound where they are; resume() goes on from there.
    // What sounded dies away over the next 8 ms of the output instead of being
    // cut; resumed, those 8 ms play whole first.
    void pause();
    void resume();
    // Stops the song and lets its notes go: nothing plays until the next startSong().
    void rewind();
    State state() const { return state_.load(); }
    // Why the song was refused (State::Refused).
    SongRefusal refusal() const { return refusal_.load(); }
    // Blocks until nothing is being loaded: the synthesiser is made (or has
    // failed), the claimed song is read and, once started, has its instruments.
    void waitUntilReady() const;
    // Whether the loading thread is putting a song's instruments in now.
    bool loadingInstruments() const
    {
        std::lock_guard lock(mutex_);
        return loadingInstruments_;
    }
    // How many sound fonts loaded: one for the stream's life.
    int soundFontLoads() const { return loads_.load(); }
    // How many times a song's instruments were loaded.
    int instrumentLoads() const { return instrumentLoads_.load(); }

    // Output's thread.
    void render(float* out, int frames) override;
    bool finished() const override;

private:
    // The loading thread: the synthesiser, then each song and its instruments.
    void load(const std::stop_token& stop, const std::vector<std::string>& soundFonts);
    void makeSynthesiser(const std::vector<std::string>& soundFonts);
    bool hasWork() const;
    bool needsInstruments() const;
    void readSong(std::unique_lock<std::mutex>& lock, const std::stop_token& stop);
    void loadInstruments(std::unique_lock<std::mutex>& lock);
    bool busy() const;
    void refuse(SongRefusal error);
    // Begins the started song if it is read and has its instruments.
    void beginIfReady();
    bool hasInstruments(const MidiFile& song) const { return instruments_.covers(song.notes()); }
    // Whether the synthesiser's own sound has ended, the fading tail aside.
    bool silent() const;
    void fadeOut();

    mutable std::mutex mutex_;
    std::condition_variable_any workWaits_;
    mutable std::condition_variable_any nothingLoads_;
    std::unique_ptr<Synthesiser> synth_;
    bool makingSynth_ = false;
    // While the loading thread puts instruments in, FluidSynth keeps every
    // other call waiting: the window's thread leaves these to it.
    bool loadingInstruments_ = false;
    bool silenceAfterLoad_ = false;
    bool releaseNotesAfterLoad_ = false;
    SongNotes instruments_;  // whose presets the synthesiser holds
    // The claimed song: its path, then the song once read. Each claim has a
    // number of its own, so the loading thread can tell whether what it just
    // read or loaded is still wanted.
    bool claimed_ = false;
    std::uint64_t claimNumber_ = 0;
    std::string songPath_;
    std::shared_ptr<const MidiFile> song_;
    bool startWaits_ = false;                        // started, not begun yet
    std::uint64_t instrumentsTriedFor_ = UINT64_MAX;  // a claim whose instruments were loaded
    std::optional<SongSequencer> sequencer_;
    std::atomic<State> state_{State::Idle};
    std::atomic<SongRefusal> refusal_{SongRefusal::None};
    // After the song stops advancing its last notes may still sound: rendered
    // until the first silent buffer.
    std::atomic<bool> ringing_{false};
    FadeTail fade_;
    std::atomic<int> loads_{0};
    std::atomic<int> instrumentLoads_{0};
    std::vector<std::string> soundFonts_;  // until the loading starts
    sys::ApartReader reader_;              // the loading thread's songs
    std::jthread loader_;  // last: joined before anything it touches goes away
};

}  // namespace synth
