#include "platform/mci/SequencerDevice.h"

#include "platform/mci/SynthStream.h"

namespace mci {

SequencerDevice::SequencerDevice(SynthStream& stream, MidiFile song)
    : stream_(stream), song_(std::make_shared<const MidiFile>(std::move(song)))
{
}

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
        stream_.startSong(song_);
        break;
    case SynthStream::State::Paused:
        stream_.resume();
        break;
    case SynthStream::State::Playing:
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

}  // namespace mci
