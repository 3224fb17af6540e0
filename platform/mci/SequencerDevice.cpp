#include "platform/mci/SequencerDevice.h"

#include "platform/audio/AudioFormat.h"
#include "platform/audio/Mixer.h"
#include "platform/mci/SynthStream.h"

namespace mci {

SequencerDevice::SequencerDevice(audio::Mixer& mixer, MidiFile song, std::shared_ptr<SynthStream> stream)
    : mixer_(mixer), song_(std::move(song)), stream_(std::move(stream))
{
    mixer_.add(stream_);
}

SequencerDevice::~SequencerDevice()
{
    mixer_.remove(*stream_);
}

ErrorCode SequencerDevice::play()
{
    switch (stream_->state()) {
    case SynthStream::State::AtStart:
    case SynthStream::State::Ended:
        stream_->startSong(song_.bytes(), song_.durationMicroseconds() * audio::kSampleRate / 1'000'000);
        break;
    case SynthStream::State::Paused:
        stream_->resume();
        break;
    case SynthStream::State::Playing:
        break;
    }
    return ErrorCode::None;
}

ErrorCode SequencerDevice::stop()
{
    stream_->pause();
    return ErrorCode::None;
}

ErrorCode SequencerDevice::seekToStart()
{
    stream_->rewind();
    return ErrorCode::None;
}

Mode SequencerDevice::mode()
{
    return stream_->state() == SynthStream::State::Playing ? Mode::Playing : Mode::Stopped;
}

}  // namespace mci
