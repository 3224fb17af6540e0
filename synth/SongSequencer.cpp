#include "synth/SongSequencer.h"

namespace synth {
namespace {

// A song without a tempo event plays at 120 quarter notes a minute.
constexpr std::uint32_t kDefaultTempo = 500'000;
constexpr std::uint64_t kMicrosecondsPerSecond = 1'000'000;
// Far more than one output buffer, and small enough that a run's units stay
// far below overflow.
constexpr int kLongestRun = 1 << 16;

// A frame's units: ticks a quarter times microseconds a second, so that a
// tick is the tempo times the sample rate; or, for time code, the ticks in
// its count of seconds, so that a tick is those seconds times the sample rate.
// At most 2^15 * 10^6 or 2^23: far from overflowing with a run's frames added.
std::uint64_t UnitsPerFrame(const MidiFile::Timing& timing)
{
    if (timing.timeCode) return timing.timeCode->ticks;
    return std::uint64_t{timing.ticksPerQuarter} * kMicrosecondsPerSecond;
}

}  // namespace

SongSequencer::SongSequencer(std::shared_ptr<const MidiFile> song, int sampleRate)
    : song_(std::move(song)),
      sampleRate_(static_cast<std::uint64_t>(std::max(sampleRate, 1))),
      unitsPerFrame_(UnitsPerFrame(song_->timing())),
      timeCode_(song_->timing().timeCode.has_value())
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
    firstPlaying_ = 0;
    endPlaying_ = cursors_.size();
    if (song_->sequential()) playTrackFrom(0, 0);
    tick_ = 0;
    stepOffset_ = 0;
    work_ = kMostWork;
    if (timeCode_) {
        unitsPerTick_ = std::uint64_t{song_->timing().timeCode->seconds} * sampleRate_;
        remainder_ = unitsPerTick_ / 2;
    } else {
        setTempo(kDefaultTempo);
    }
}

void SongSequencer::playTrackFrom(std::size_t index, std::uint64_t tick)
{
    while (index < cursors_.size() && cursors_[index].ended()) ++index;
    if (index < cursors_.size()) cursors_[index].restart(tick);
    firstPlaying_ = index;
    endPlaying_ = std::min(index + 1, cursors_.size());
}

void SongSequencer::trackEnded(std::size_t index, std::uint64_t tick)
{
    --tracksLeft_;
    if (song_->sequential()) playTrackFrom(index + 1, tick);
}

// As a sample-timed player counts it: the ticks since the last tempo change
// rounded to the nearest, so the count starts half a tick in.
void SongSequencer::setTempo(std::uint32_t microsecondsPerQuarter)
{
    if (timeCode_) return;
    unitsPerTick_ = std::max<std::uint64_t>(microsecondsPerQuarter, 1) * sampleRate_;
    remainder_ = unitsPerTick_ / 2;
}

void SongSequencer::sendDueEvents(SongEventSink& sink)
{
    work_ = std::min(work_ + kWorkPerStep, kMostWork);
    // A format 2 song's next track joins the loop once the one before ends.
    for (std::size_t index = firstPlaying_; index < endPlaying_; ++index) {
        TrackCursor& cursor = cursors_[index];
        while (!cursor.ended() && cursor.nextTick() <= tick_) {
            if (work_ <= 0) return;
            const std::uint64_t tick = cursor.nextTick();
            const SongEvent event = cursor.take();
            if (cursor.ended()) trackEnded(index, tick);
            work_ -= send(event, sink);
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
    for (std::size_t index = firstPlaying_; index < endPlaying_; ++index) {
        if (!cursors_[index].ended()) next = std::min(next, cursors_[index].nextTick());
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
