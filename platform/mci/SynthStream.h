#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/audio/Source.h"
#include "platform/mci/MidiFile.h"
#include "platform/mci/SongSequencer.h"
#include "platform/mci/Synthesiser.h"

namespace mci {

// The music's one stream in the mixer for the whole run: the synthesiser,
// made once on a thread of its own so that start-up does not wait for it,
// and the sequencer of the song that plays on it, driven by the rendering.
// The same thread loads the instruments each new song needs; a song started
// before its instruments are in starts the moment they are.
//
// The window's thread makes every call but the rendering; the output's thread
// only renders. One lock keeps the two apart, held for one bounded render or
// one short control call: no call reads or copies a song or a sound font.
class SynthStream final : public audio::Source {
public:
    enum class State { Idle, Playing, Paused, Ended, AtStart };

    // Starts loading the sound font at once.
    explicit SynthStream(std::string soundFont);
    ~SynthStream() override;

    SynthStream(const SynthStream&) = delete;
    SynthStream& operator=(const SynthStream&) = delete;

    // False when the sound font is missing or is no sound font: nothing can play.
    bool usable() const { return usable_; }
    // Held by the one open song device; false while another holds it.
    bool claim();
    // Stops the song, silences every channel and lets another device claim it.
    void release();

    // Window's thread. Starts the song from its first event; notes still
    // ringing from before ring on under it.
    void startSong(std::shared_ptr<const MidiFile> song);
    // Freezes the song and its sound where they are; resume() goes on from there.
    void pause();
    void resume();
    // Stops the song and lets its notes go: nothing plays until the next startSong().
    void rewind();
    State state() const { return state_.load(); }
    // Blocks until nothing is being loaded: the synthesiser is made (or has
    // failed) and a song that was started has its instruments.
    void waitUntilReady() const;
    // How many times a sound font file was read: once for the stream's life.
    int soundFontLoads() const { return loads_.load(); }
    // How many times a song's instruments were loaded.
    int instrumentLoads() const { return instrumentLoads_.load(); }

    // Output's thread.
    void render(float* out, int frames) override;
    bool finished() const override;

private:
    // The loading thread: the synthesiser, then each waiting song's instruments.
    void load(const std::stop_token& stop, const std::string& soundFont);
    bool makeSynthesiser(const std::string& soundFont);
    void loadInstrumentsForWaitingSongs(const std::stop_token& stop);
    bool hasInstruments(const MidiFile& song) const { return (song.programs() & ~instruments_).none(); }
    void forgetWaitingSong();
    void beginSong(std::shared_ptr<const MidiFile> song);

    const bool usable_;
    mutable std::mutex mutex_;
    std::condition_variable_any songWaits_;
    mutable std::condition_variable_any nothingLoads_;
    std::unique_ptr<Synthesiser> synth_;
    bool makingSynth_ = true;
    ProgramSet instruments_;  // whose presets the synthesiser holds
    std::optional<SongSequencer> sequencer_;
    std::shared_ptr<const MidiFile> waitingSong_;  // started, its instruments not in yet
    bool claimed_ = false;
    std::atomic<State> state_{State::Idle};
    // After the song stops advancing its last notes may still sound: rendered
    // until the first silent buffer.
    std::atomic<bool> ringing_{false};
    std::atomic<int> loads_{0};
    std::atomic<int> instrumentLoads_{0};
    std::jthread loader_;  // last: joined before anything it touches goes away
};

}  // namespace mci
