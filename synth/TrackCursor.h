#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace synth {

// One event of a track, as the sequencer acts on it.
struct SongEvent {
    enum class Kind { Channel, SystemExclusive, Tempo, Ignored };

    Kind kind = Kind::Ignored;
    std::uint8_t status = 0;
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
    std::span<const std::uint8_t> message;  // a system-exclusive message, unframed
    std::uint32_t tempo = 0;                // microseconds a quarter note
};

// A place in one track of a checked song: the next event, its tick and the
// running status. Reads the song's bytes in place, so it costs no memory of
// its own; the bytes must outlive it.
class TrackCursor {
public:
    explicit TrackCursor(std::span<const std::uint8_t> track) : track_(track) { restart(); }

    // Back to the track's first event, counting ticks from `startTick`.
    void restart(std::uint64_t startTick = 0);
    // Past the track's last event.
    bool ended() const { return ended_; }
    // The tick of the next event, counted from the song's start.
    std::uint64_t nextTick() const { return tick_; }
    // The next event; the cursor moves on to the one after it.
    SongEvent take();

private:
    void readDelta();

    std::span<const std::uint8_t> track_;
    std::size_t at_ = 0;
    std::uint32_t running_ = 0;
    std::uint64_t tick_ = 0;
    bool ended_ = false;
};

}  // namespace synth
