/*
 * Carries out the device's commands on the synthesiser stream it was given. The device holds no
 * playing state of its own: what play() does, and what mode() and refusal() report, is worked out
 * from the stream's state at the time of the call.
 */
#include "platform/mci/SequencerDevice.h"

#include "synth/SynthStream.h"

namespace mci {
namespace {

ErrorCode ErrorOf(synth::SongRefusal refusal)
{
    switch (refusal) {
    case synth::SongRefusal::None: return ErrorCode::None;
    case synth::SongRefusal::FileNotFound: return ErrorCode::FileNotFound;
    case synth::SongRefusal::InvalidFile: return ErrorCode::InvalidFile;
    case synth::SongRefusal::NoSynthesiser: return ErrorCode::DeviceUnavailable;
    }
    return ErrorCode::DeviceUnavailable;
}

}  // namespace

SequencerDevice::~SequencerDevice()
{
    stream_.release();
}

ErrorCode SequencerDevice::play()
{
    switch (stream_.state()) {
    case synth::SynthStream::State::Idle:
    case synth::SynthStream::State::AtStart:
    case synth::SynthStream::State::Ended:
        stream_.startSong();
        break;
    case synth::SynthStream::State::Paused:
        stream_.resume();
        break;
    case synth::SynthStream::State::Playing:
    case synth::SynthStream::State::Refused:
        // A refused stream still answers play() with success; the reason is had from refusal().
        break;
    }
    return ErrorCode::None;
}

ErrorCode SequencerDevice::stop()
{
    stream_.pause();
    return ErrorCode::None;
}

ErrorCode SequencerDevice::seekToStart()
{
    stream_.rewind();
    return ErrorCode::None;
}

Mode SequencerDevice::mode()
{
    // Paused, ended and refused streams all count as stopped.
    return stream_.state() == synth::SynthStream::State::Playing ? Mode::Playing : Mode::Stopped;
}

ErrorCode SequencerDevice::refusal() const
{
    return stream_.state() == synth::SynthStream::State::Refused ? ErrorOf(stream_.refusal()) : ErrorCode::None;
}

}  // namespace mci
