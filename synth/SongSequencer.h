#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "synth/MidiFile.h"
#include "synth/SongEventSink.h"
#include "synth/TrackCursor.h"

namespace synth {

// Plays a checked song in time with the sound it is rendered into, the way a
// sample-timed sequencer does: the sound is made in steps of kStepFrames
// frames and, before each step, every event whose tick has come is sent, in
// the order of the tracks. The tempo turns frames into ticks, or the time
// code, which ignores the tempo. The tracks of a format 2 song play one after
// another, each from the tick where the one before ended.
//
// It reads the song's bytes in place: its memory is the song's, and a start
// from the beginning only puts the cursors back.
class SongSequencer {
public:
    // The synthesiser's own block, so an event sounds from the block it is due in.
    static constexpr int kStepFrames = 64;
    // What the synthesiser may be given before each step, in units of its
    // cheapest events, saved up over quiet steps to at most kMostWork: a
    // song's set-up of 64 tracks of 40 controllers goes at once, and the
    // rest of a flood before the next steps, in order, so no burst of events
    // can hold up the sound. A flood of 100,000 controllers is through in
    // some 0.65 s; an output buffer of 16 steps holds at most some 6,200,
    // under 20 ms of FluidSynth's time (bench/SongBench.cpp).
    static constexpr int kWorkPerStep = 224;
    static constexpr int kMostWork = 2816;
    // With every voice sounding, a note on costs the synthesiser some
    // sixteen times a controller change, and a system reset sixty-four.
    static constexpr int kNoteOnWork = 16;
    static constexpr int kSystemExclusiveWork = 64;

    SongSequencer(std::shared_ptr<const MidiFile> song, int sampleRate);

    bool plays(const MidiFile& song) const { return song_.get() == &song; }
    // Back to the song's first event and first tempo.
    void restart();
    // Every track is past its last event: silence at the end of a track is
    // part of the song.
    bool ended() const { return tracksLeft_ == 0; }

    // Moves the song on by `frames` frames, sending the events that fall due
    // to `sink` and calling render(offset, count) for each stretch of sound
    // between them.
    template <class Render>
    void play(int frames, SongEventSink& sink, Render&& render)
    {
        for (int done = 0; done < frames;) {
            if (stepOffset_ == 0) sendDueEvents(sink);
            const int count = framesUntilNextSend(frames - done);
            render(done, count);
            advance(count);
            done += count;
        }
    }

private:
    void sendDueEvents(SongEventSink& sink);
    // Sends one event; returns the work it gave the synthesiser.
    int send(const SongEvent& event, SongEventSink& sink);
    void advance(int frames);
    // How far the sound can be made in one go, at most `limit` frames: to the
    // start of the step in which the next event falls due. Steps with nothing
    // to send are made together, which is what the synthesiser renders fastest.
    int framesUntilNextSend(int limit) const;
    void setTempo(std::uint32_t microsecondsPerQuarter);
    // A track has played its last event at `tick`.
    void trackEnded(std::size_t index, std::uint64_t tick);
    // Format 2: the first track from `index` on with events plays from `tick`.
    void playTrackFrom(std::size_t index, std::uint64_t tick);

    std::shared_ptr<const MidiFile> song_;
    std::vector<TrackCursor> cursors_;
    std::size_t tracksLeft_ = 0;
    // The tracks that play now: all, or one of a format 2 song.
    std::size_t firstPlaying_ = 0;
    std::size_t endPlaying_ = 0;
    // The position in the song is tick_ and a fraction of the next tick,
    // remainder_ / unitsPerTick_; a frame is unitsPerFrame_ of those units.
    const std::uint64_t sampleRate_;
    const std::uint64_t unitsPerFrame_;
    const bool timeCode_;
    std::uint64_t unitsPerTick_ = 1;
    std::uint64_t tick_ = 0;
    std::uint64_t remainder_ = 0;
    int stepOffset_ = 0;
    int work_ = kMostWork;  // what the next step may still give
};

}  // namespace synth
