#include "synth/SongSequencer.h"

namespace synth {
namespace {

// A song without a tempo event plays at 120 quarter notes a minute.
constexpr std::uint32_t kDefaultTempo = 500'000;
constexpr std::uint64_t kMicrosecondsPerSecond = 1'000'000;
// Far more than one output buffer, and small enough that a run's units stay
// far below overflow.
constexpr int kLongestRun = 1 << 16;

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

int SongSequencer::framesUntilNextSend(int limit) const
{
    const int toStepEnd = kStepFrames - stepOffset_;
    if (limit <= toStepEnd) return limit;
    limit = std::min(limit, kLongestRun);
    std::uint64_t next = UINT64_MAX;
    for (const TrackCursor& cursor : cursors_) {
        if (!cursor.ended()) next = std::min(next, cursor.nextTick());
    }
    if (next <= tick_) return toStepEnd;  // the rest of a flood goes before the next step
    const std::uint64_t ticks = next - tick_;
    const std::uint64_t unitsWithin = remainder_ + static_cast<std::uint64_t>(limit) * unitsPerFrame_;
    if (ticks > unitsWithin / unitsPerTick_) return limit;  // nothing falls due within the limit
    const std::uint64_t framesToDue = (ticks * unitsPerTick_ - remainder_ + unitsPerFrame_ - 1) / unitsPerFrame_;
    const std::uint64_t toDueStep = (stepOffset_ + framesToDue + kStepFrames - 1) / kStepFrames * kStepFrames - stepOffset_;
    return static_cast<int>(std::min<std::uint64_t>(toDueStep, limit));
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

}  // namespace synth
