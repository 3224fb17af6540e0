#pragma once

#include <memory>

#include "platform/mci/Device.h"
#include "platform/mci/MidiFile.h"

namespace audio {
class Mixer;
}

namespace mci {

class SynthStream;

// The MIDI sequencer: one song file, played by its own synthesiser stream in
// the one mixer. Closing it (destroying it) takes the stream out of the mixer.
class SequencerDevice final : public Device {
public:
    SequencerDevice(audio::Mixer& mixer, MidiFile song, std::shared_ptr<SynthStream> stream);
    ~SequencerDevice() override;

    SequencerDevice(const SequencerDevice&) = delete;
    SequencerDevice& operator=(const SequencerDevice&) = delete;

    ErrorCode play() override;
    ErrorCode stop() override;
    ErrorCode seekToStart() override;
    Mode mode() override;

private:
    audio::Mixer& mixer_;
    MidiFile song_;
    std::shared_ptr<SynthStream> stream_;
};

}  // namespace mci
