#pragma once

#include "platform/mci/Device.h"

namespace synth {
class SynthStream;
}

namespace mci {

// The MIDI sequencer: one song file, played on the run's one synthesiser
// stream, which the device holds while it is open. The song is read and
// checked after the open has answered; one found unreadable refuses the
// device. Closing it (destroying it) stops the song and silences the
// synthesiser.
class SequencerDevice final : public Device {
public:
    // The stream must have been claimed for this device.
    explicit SequencerDevice(synth::SynthStream& stream) : stream_(stream) {}
    ~SequencerDevice() override;

    SequencerDevice(const SequencerDevice&) = delete;
    SequencerDevice& operator=(const SequencerDevice&) = delete;

    ErrorCode play() override;
    ErrorCode stop() override;
    ErrorCode seekToStart() override;
    Mode mode() override;
    ErrorCode refusal() const override;

private:
    synth::SynthStream& stream_;
};

}  // namespace mci
