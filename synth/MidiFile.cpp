#include "synth/MidiFile.h"

#include <algorithm>
#include <span>

#include "synth/MidiReader.h"

namespace synth {
namespace {

// The length a meta event of `type` must have; 0 for any length.
std::uint32_t RequiredMetaLength(std::uint32_t type)
{
    switch (type) {
    case 0x51: return 3;  // tempo
    case 0x54: return 5;  // SMPTE offset
    case 0x58: return 4;  // time signature
    case 0x59: return 2;  // key signature
    default: return 0;
    }
}

// What the walk over the tracks learns about the song as a whole.
struct SongLoad {
    bool hasNotes = false;
    SongNotesGatherer notes;
};

// Walks one track's events to its end; false if one of them is malformed or
// one no sequencer can play. `length` becomes the bytes up to the track's end.
bool ReadTrack(std::span<const std::uint8_t> track, SongLoad& load, std::size_t& length)
{
    MidiReader in(track);
    load.notes.startTrack();
    std::uint32_t running = 0;
    while (!in.atEnd() && !in.failed()) {
        load.notes.advance(in.varLength());
        std::uint32_t status = in.peek();
        if (status & 0x80) {
            in.byte();
        } else if (running) {
            status = running;
        } else {
            return false;
        }
        if (status == 0xff) {
            // Meta and system-exclusive events end running status.
            running = 0;
            const std::uint32_t type = in.byte();
            const std::uint32_t length = in.varLength();
            const std::uint32_t required = RequiredMetaLength(type);
            if (required != 0 && length != required) return false;
            in.skip(length);
            if (type == 0x2f) break;
        } else if (status == 0xf0 || status == 0xf7) {
            running = 0;
            const auto message = in.take(in.varLength());
            // A packet after F7 may continue any message: it counts as an unknown one.
            load.notes.systemExclusive(status == 0xf0 ? message : std::span<const std::uint8_t>());
        } else if (status >= 0x80 && status < 0xf0) {
            running = status;
            const std::uint32_t key = in.byte();
            const std::uint32_t velocity = ChannelDataBytes(status) == 2 ? in.byte() : 0;
            const std::uint32_t channel = status & 0x0f;
            if ((status & 0xf0) == 0x90 && velocity > 0 && key < 0x80) {
                load.hasNotes = true;
                // The synthesiser refuses a velocity past 127.
                if (velocity < 0x80) load.notes.noteOn(channel, key, velocity);
            }
            if ((status & 0xf0) == 0xc0 && key < 0x80) load.notes.programChange(channel, key);
        } else {
            return false;
        }
    }
    length = in.position();
    return !in.failed();
}

// The MIDI data of an .rmi file: the "data" chunk of a RIFF "RMID" form.
std::optional<std::vector<std::uint8_t>> UnwrapRiff(std::vector<std::uint8_t> bytes)
{
    MidiReader in(bytes);
    if (!in.tag("RIFF")) return bytes;
    in.skip(4);
    if (!in.tag("RMID")) return std::nullopt;
    while (!in.atEnd() && !in.failed()) {
        const bool isData = in.tag("data");
        if (!isData) in.skip(4);
        std::uint32_t size = 0;
        for (int shift = 0; shift < 32; shift += 8) size |= in.byte() << shift;
        const auto chunk = in.take(size);
        if (isData && !in.failed()) return std::vector<std::uint8_t>(chunk.begin(), chunk.end());
        if (size % 2) in.skip(1);
    }
    return std::nullopt;
}

// A division with its top bit set counts ticks in time-code frames: the
// upper byte is minus the frames a second (24, 25, 29 for 30 drop-frame,
// that is 29.97, or 30), the lower the ticks a frame.
std::optional<MidiFile::TimeCode> ReadTimeCode(std::uint32_t division)
{
    const int framesPerSecond = 256 - static_cast<int>(division >> 8);
    const std::uint32_t ticksPerFrame = division & 0xff;
    if (ticksPerFrame == 0) return std::nullopt;
    switch (framesPerSecond) {
    case 24:
    case 25:
    case 30: return MidiFile::TimeCode{static_cast<std::uint32_t>(framesPerSecond) * ticksPerFrame, 1};
    case 29: return MidiFile::TimeCode{30'000 * ticksPerFrame, 1001};
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<MidiFile> MidiFile::Parse(std::vector<std::uint8_t> bytes)
{
    auto plain = UnwrapRiff(std::move(bytes));
    if (!plain) return std::nullopt;

    MidiReader in(*plain);
    if (!in.tag("MThd")) return std::nullopt;
    const std::uint32_t headerLength = in.number(4);
    const std::uint32_t format = in.number(2);
    const std::uint32_t trackCount = in.number(2);
    const std::uint32_t division = in.number(2);
    // A longer header may carry what a later standard adds: skipped.
    if (headerLength >= 6) in.skip(headerLength - 6);
    if (in.failed() || headerLength < 6 || format > 2 || trackCount == 0 || division == 0) return std::nullopt;
    Timing timing{division, std::nullopt};
    if (division & 0x8000) {
        timing = {0, ReadTimeCode(division)};
        if (!timing.timeCode) return std::nullopt;
    }

    // Chunks of kinds this reader does not know may stand anywhere among the
    // tracks and are skipped; fewer tracks than the header announces is a
    // broken file.
    SongLoad load;
    std::vector<Track> tracks;
    tracks.reserve(trackCount);
    while (tracks.size() < trackCount) {
        const bool isTrack = in.tag("MTrk");
        if (!isTrack) in.skip(4);
        const std::size_t offset = in.position() + 4;
        const auto chunk = in.take(in.number(4));
        if (in.failed()) return std::nullopt;
        if (!isTrack) continue;
        std::size_t length = 0;
        if (!ReadTrack(chunk, load, length)) return std::nullopt;
        tracks.push_back({offset, length});
    }
    // A song of no notes would loop silence.
    if (!load.hasNotes) return std::nullopt;
    return MidiFile(std::move(*plain), std::move(tracks), format == 2, timing, load.notes.notes());
}

}  // namespace synth
