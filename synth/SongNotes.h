#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

namespace synth {

// The notes a song can strike: for each program, on melodic channels and on
// drum channels, the keys and the velocities. A sound font cut for them holds
// every zone one of these notes selects, and nothing a song never selects.
class SongNotes {
public:
    static constexpr std::size_t kPrograms = 128;

    // Keys and velocities, each 0 to 127.
    struct Struck {
        std::bitset<128> keys, velocities;

        bool any() const { return keys.any() && velocities.any(); }
        Struck& operator|=(const Struck& other);
        bool covers(const Struck& other) const;
        bool operator==(const Struck&) const = default;
    };

    // Every key at every velocity of these programs, on both kinds of channel.
    static SongNotes EveryKeyOf(const std::bitset<kPrograms>& programs);
    // Every key at every velocity of every program: what a whole font plays.
    static SongNotes Every() { return EveryKeyOf(std::bitset<kPrograms>().set()); }
    // Every key at every velocity of each program struck.
    SongNotes onEveryKey() const;

    Struck& melodic(std::size_t program) { return melodic_[program]; }
    const Struck& melodic(std::size_t program) const { return melodic_[program]; }
    Struck& drums(std::size_t program) { return drums_[program]; }
    const Struck& drums(std::size_t program) const { return drums_[program]; }

    bool covers(const SongNotes& other) const;
    bool operator==(const SongNotes&) const = default;

private:
    std::array<Struck, kPrograms> melodic_{}, drums_{};
};

// General MIDI System On or the GS reset (the bytes after F0): every channel
// back to program 0, the drum channel the only drum part, and no state left
// behind that changes which zones a note reaches.
bool IsResetMessage(std::span<const std::uint8_t> message);

// Gathers a song's notes from its events, read track after track. A note
// counts for every program its channel is ever changed to, and for program 0
// (every channel's first) if it comes no later than the channel's first
// change. A song with a system-exclusive message other than a reset before
// any program change may retune keys or turn channels into drum parts: its
// programs then count with every key and velocity, on both kinds of channel.
class SongNotesGatherer {
public:
    // The track now read starts at tick 0.
    void startTrack() { tick_ = 0; }
    void advance(std::uint32_t ticks) { tick_ += ticks; }

    void programChange(std::uint32_t channel, std::uint32_t program);
    void noteOn(std::uint32_t channel, std::uint32_t key, std::uint32_t velocity);
    // The message's bytes after F0.
    void systemExclusive(std::span<const std::uint8_t> message);

    SongNotes notes() const;

private:
    static constexpr std::size_t kChannels = 16;
    static constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

    struct Channel {
        std::bitset<128> programs;
        SongNotes::Struck struck;
        std::uint64_t firstProgramChange = kNever;
        // When each key and each velocity is first struck.
        std::array<std::uint64_t, 128> firstKey, firstVelocity;
        Channel()
        {
            firstKey.fill(kNever);
            firstVelocity.fill(kNever);
        }
    };

    std::array<Channel, kChannels> channels_;
    std::uint64_t tick_ = 0;
    std::uint64_t lastReset_ = 0;
    bool sawReset_ = false;
    bool sawOtherSystemExclusive_ = false;
};

}  // namespace synth
