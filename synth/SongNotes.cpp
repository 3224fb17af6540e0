/*
 * Works out which keys and velocities a song may strike with each program, rather too many than
 * too few. The gatherer collects, for each channel, the strikes, the programs and their earliest
 * ticks. Tracks are read one after another, not in order of time, so nothing is settled before
 * notes(), which joins programs with strikes or falls back to every key and velocity.
 */
#include "synth/SongNotes.h"

#include <algorithm>

namespace synth {
namespace {

// Counted from 0: MIDI's channel 10.
constexpr std::uint32_t kDrumChannel = 9;

}  // namespace

bool IsResetMessage(std::span<const std::uint8_t> m)
{
    // The device number in m[1] may be anything, and a final F7 is allowed but not needed.
    const bool generalMidiOn = m.size() >= 4 && m[0] == 0x7e && m[2] == 0x09 && (m[3] == 0x01 || m[3] == 0x03);
    const std::uint8_t gsReset[] = {0x42, 0x12, 0x40, 0x00, 0x7f, 0x00, 0x41};
    const bool gs = m.size() >= 9 && m[0] == 0x41 && std::equal(std::begin(gsReset), std::end(gsReset), m.begin() + 2);
    return generalMidiOn || gs;
}

SongNotes::Struck& SongNotes::Struck::operator|=(const Struck& other)
{
    keys |= other.keys;
    velocities |= other.velocities;
    return *this;
}

bool SongNotes::Struck::covers(const Struck& other) const
{
    // Keys 60 and 64 cover 60 alone, but not 60 and 67.
    return (other.keys & ~keys).none() && (other.velocities & ~velocities).none();
}

SongNotes SongNotes::EveryKeyOf(const std::bitset<kPrograms>& programs)
{
    Struck every;
    every.keys.set();
    every.velocities.set();
    SongNotes notes;
    for (std::size_t p = 0; p < kPrograms; ++p) {
        if (programs.test(p)) notes.melodic_[p] = notes.drums_[p] = every;
    }
    return notes;
}

SongNotes SongNotes::onEveryKey() const
{
    std::bitset<kPrograms> struck;
    for (std::size_t p = 0; p < kPrograms; ++p) struck[p] = melodic_[p].any() || drums_[p].any();
    return EveryKeyOf(struck);
}

bool SongNotes::covers(const SongNotes& other) const
{
    for (std::size_t p = 0; p < kPrograms; ++p) {
        if (!melodic_[p].covers(other.melodic_[p]) || !drums_[p].covers(other.drums_[p])) return false;
    }
    return true;
}

void SongNotesGatherer::programChange(std::uint32_t channel, std::uint32_t program)
{
    Channel& c = channels_[channel % kChannels];
    c.programs.set(program % SongNotes::kPrograms);
    // A later track may hold an earlier change: ticks 480, then 0, leave 0.
    c.firstProgramChange = std::min(c.firstProgramChange, tick_);
}

void SongNotesGatherer::noteOn(std::uint32_t channel, std::uint32_t key, std::uint32_t velocity)
{
    Channel& c = channels_[channel % kChannels];
    key %= 128;
    velocity %= 128;
    // Keys and velocities are kept apart, so pairs are lost: 60 at 100 and 64 at 30 also admit 60
    // at 30.
    c.struck.keys.set(key);
    c.struck.velocities.set(velocity);
    c.firstKey[key] = std::min(c.firstKey[key], tick_);
    c.firstVelocity[velocity] = std::min(c.firstVelocity[velocity], tick_);
}

void SongNotesGatherer::systemExclusive(std::span<const std::uint8_t> message)
{
    if (!IsResetMessage(message)) {
        // An empty message ends up here too.
        sawOtherSystemExclusive_ = true;
        return;
    }
    lastReset_ = std::max(lastReset_, tick_);
    sawReset_ = true;
}

SongNotes SongNotesGatherer::notes() const
{
    // A reset after a program change puts the channel back on program 0 mid-song.
    const bool resetsChangeNothing = std::all_of(channels_.begin(), channels_.end(), [&](const Channel& c) {
        // A reset on the same tick as the first change counts as coming after it, since the order
        // between tracks is not kept.
        return !sawReset_ || c.firstProgramChange == kNever || lastReset_ < c.firstProgramChange;
    });
    if (sawOtherSystemExclusive_ || !resetsChangeNothing) {
        // Program 0 is always in, as channels start on it and resets return to it.
        std::bitset<SongNotes::kPrograms> programs = std::bitset<SongNotes::kPrograms>().set(0);
        for (const Channel& c : channels_) programs |= c.programs;
        return SongNotes::EveryKeyOf(programs);
    }

    SongNotes notes;
    for (std::uint32_t channel = 0; channel < kChannels; ++channel) {
        const Channel& c = channels_[channel];
        auto side = [&](std::size_t program) -> SongNotes::Struck& {
            return channel == kDrumChannel ? notes.drums(program) : notes.melodic(program);
        };
        for (std::size_t p = 0; p < SongNotes::kPrograms; ++p) {
            if (c.programs.test(p)) side(p) |= c.struck;
        }
        SongNotes::Struck early;
        for (std::size_t i = 0; i < 128; ++i) {
            // With the first change at tick 480, a key first struck at 480 still counts for
            // program 0, one first struck at 481 does not. Without a change, kNever lets every
            // struck key in.
            early.keys[i] = c.struck.keys[i] && c.firstKey[i] <= c.firstProgramChange;
            early.velocities[i] = c.struck.velocities[i] && c.firstVelocity[i] <= c.firstProgramChange;
        }
        side(0) |= early;
    }
    return notes;
}

}  // namespace synth
