/*
 * Turns the bytes of one MIDI track into SongEvents, one for each take(). Both restart() and
 * take() go through readDelta(), so between calls at_ rests on the next event's first byte and
 * tick_ already holds its time. The track is over at an end-of-track meta, at the end of its
 * bytes, or where no event can be read.
 */
#include "synth/TrackCursor.h"

#include "synth/MidiReader.h"

namespace synth {
namespace {

constexpr std::uint32_t kMeta = 0xff;
constexpr std::uint32_t kSystemExclusive = 0xf0;
constexpr std::uint32_t kEndOfExclusive = 0xf7;
constexpr std::uint32_t kEndOfTrack = 0x2f;
constexpr std::uint32_t kSetTempo = 0x51;

SongEvent MetaEvent(MidiReader& in)
{
    const std::uint32_t type = in.byte();
    const auto data = in.take(in.varLength());
    SongEvent event;
    // Three bytes, high byte first: 07 A1 20 gives 500000 microseconds, or 120 quarter notes a
    // minute. Other metas stay Ignored, their data already passed over.
    if (type == kSetTempo && data.size() == 3) {
        event.kind = SongEvent::Kind::Tempo;
        event.tempo = sys::ReadBigEndian(data, 0, 3);
    }
    return event;
}

// The message as the synthesiser takes it: without a closing 0xF7.
SongEvent SystemExclusiveEvent(MidiReader& in)
{
    auto message = in.take(in.varLength());
    if (!message.empty() && message.back() == kEndOfExclusive) message = message.first(message.size() - 1);
    SongEvent event;
    if (!message.empty()) {
        event.kind = SongEvent::Kind::SystemExclusive;
        event.message = message;
    }
    return event;
}

SongEvent ChannelEvent(MidiReader& in, std::uint32_t status)
{
    SongEvent event;
    event.kind = SongEvent::Kind::Channel;
    event.status = static_cast<std::uint8_t>(status);
    event.data1 = static_cast<std::uint8_t>(in.byte());
    if (ChannelDataBytes(status) == 2) event.data2 = static_cast<std::uint8_t>(in.byte());
    return event;
}

}  // namespace

void TrackCursor::restart(std::uint64_t startTick)
{
    at_ = 0;
    running_ = 0;
    tick_ = startTick;
    ended_ = false;
    readDelta();
}

void TrackCursor::readDelta()
{
    MidiReader in(track_, at_);
    if (in.atEnd()) {
        ended_ = true;
        return;
    }
    const std::uint64_t delta = in.varLength();
    at_ = in.position();
    ended_ = in.failed();
    // Both terms stay below 2^52 for any file the size of a song; the sum
    // saturates all the same.
    tick_ = tick_ + delta < tick_ ? UINT64_MAX : tick_ + delta;
}

SongEvent TrackCursor::take()
{
    if (ended_) return {};
    MidiReader in(track_, at_);
    std::uint32_t status = in.peek();
    if (status & 0x80) {
        in.byte();
    } else {
        // Running status: the byte peeked is data, so it stays unread for ChannelEvent(). After 90
        // 3C 40, an event of just 3E 40 is another 0x90 message. With nothing to repeat, running_
        // is 0 and the last branch ends the track.
        status = running_;
    }
    SongEvent event;
    bool lastEvent = false;
    if (status == kMeta) {
        running_ = 0;
        // Peeked now, because MetaEvent() consumes the type byte.
        lastEvent = in.peek() == kEndOfTrack;
        event = MetaEvent(in);
    } else if (status == kSystemExclusive) {
        running_ = 0;
        event = SystemExclusiveEvent(in);
    } else if (status == kEndOfExclusive) {
        // An escape or the rest of a split message: nothing to play.
        running_ = 0;
        in.skip(in.varLength());
    } else if (status >= 0x80 && status < 0xf0) {
        running_ = status;
        event = ChannelEvent(in, status);
    } else {
        lastEvent = true;
    }
    at_ = in.position();
    if (lastEvent || in.failed()) {
        ended_ = true;
        // An event cut short is dropped rather than played with bytes missing.
        return in.failed() ? SongEvent{} : event;
    }
    readDelta();
    return event;
}

}  // namespace synth
