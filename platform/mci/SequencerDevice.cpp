#include "platform/mci/SequencerDevice.h"

#include "platform/mci/SynthStream.h"

namespace mci {

SequencerDevice::~SequencerDevice()
{
    stream_.release();
}

ErrorCode SequencerDevice::play()
{
    switch (stream_.state()) {
    case SynthStream::State::Idle:
    case SynthStream::State::AtStart:
    case SynthStream::State::Ended:
        stream_.startSong();
        break;
    case SynthStream::State::Paused:
        stream_.resume();
        break;
    case SynthStream::State::Playing:
    case SynthStream::State::Refused:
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
    return stream_.state() == SynthStream::State::Playing ? Mode::Playing : Mode::Stopped;
}

ErrorCode SequencerDevice::refusal() const
{
    return stream_.state() == SynthStream::State::Refused ? stream_.refusal() : ErrorCode::None;
}

}  // namespace mci
