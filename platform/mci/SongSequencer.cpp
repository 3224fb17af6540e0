#include "platform/mci/SongSequencer.h"

namespace mci {
namespace {

// A song without a tempo event plays at 120 quarter notes a minute.
constexpr std::uint32_t kDefaultTempo = 500'000;
constexpr std::uint64_t kMicrosecondsPerSecond = 1'000'000;

}  // namespace

SongSequencer::SongSequencer(std::shared_ptr<const MidiFile> song, int sampleRate)
    : song_(std::move(song)),
      sampleRate_(static_cast<std::uint64_t>(std::max(sampleRate, 1))),
      // At most 2^15 ticks a quarter: far from overflowing with a step's frames added.
      unitsPerFrame_(std::uint64_t{song_->division()} * kMicrosecondsPerSecond)
{
    const std::span<const std::uint8_t> bytes(song_->bytes());
    cursors_.reserve(song_->tracks().size());
    for (const MidiFile::Track& track : song_->tracks()) cursors_.emplace_back(bytes.subspan(track.offset, track.length));
    restart();
}

void SongSequencer::restart()
{
    tracksLeft_ = 0;
    for (TrackCursor& cursor : cursors_) {
        cursor.restart();
        if (!cursor.ended()) ++tracksLeft_;
    }
    tick_ = 0;
    stepOffset_ = 0;
    setTempo(kDefaultTempo);
}

// As a sample-timed player counts it: the ticks since the last tempo change
// rounded to the nearest, so the count starts half a tick in.
void SongSequencer::setTempo(std::uint32_t microsecondsPerQuarter)
{
    unitsPerTick_ = std::max<std::uint64_t>(microsecondsPerQuarter, 1) * sampleRate_;
    remainder_ = unitsPerTick_ / 2;
}

void SongSequencer::sendDueEvents(SongEventSink& sink)
{
    int work = 0;
    for (TrackCursor& cursor : cursors_) {
        while (!cursor.ended() && cursor.nextTick() <= tick_) {
            if (work >= kWorkPerStep) return;
            const SongEvent event = cursor.take();
            if (cursor.ended()) --tracksLeft_;
            work += send(event, sink);
        }
    }
}

int SongSequencer::send(const SongEvent& event, SongEventSink& sink)
{
    switch (event.kind) {
    case SongEvent::Kind::Channel:
        sink.channelMessage(event.status, event.data1, event.data2);
        return (event.status & 0xf0) == 0x90 && event.data2 > 0 ? kNoteOnWork : 1;
    case SongEvent::Kind::SystemExclusive:
        sink.systemExclusive(event.message);
        return kSystemExclusiveWork;
    case SongEvent::Kind::Tempo:
        setTempo(event.tempo);
        return 1;
    case SongEvent::Kind::Ignored:
        break;
    }
    return 1;
}

void SongSequencer::advance(int frames)
{
    // Below 2^42 + 2^40: a step's units and a remainder cannot overflow.
    const std::uint64_t units = remainder_ + static_cast<std::uint64_t>(frames) * unitsPerFrame_;
    const std::uint64_t ticks = units / unitsPerTick_;
    tick_ = tick_ + ticks < tick_ ? UINT64_MAX : tick_ + ticks;
    remainder_ = units % unitsPerTick_;
    stepOffset_ = (stepOffset_ + frames) % kStepFrames;
}

}  // namespace mci
