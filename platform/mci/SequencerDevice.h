#pragma once

#include <memory>

#include "platform/mci/Device.h"
#include "platform/mci/MidiFile.h"

namespace mci {

class SynthStream;

// The MIDI sequencer: one song file, played on the run's one synthesiser
// stream, which the device holds while it is open. Closing it (destroying it)
// stops the song and silences the synthesiser.
class SequencerDevice final : public Device {
public:
    // The stream must have been claimed for this device.
    SequencerDevice(SynthStream& stream, MidiFile song);
    ~SequencerDevice() override;

    SequencerDevice(const SequencerDevice&) = delete;
    SequencerDevice& operator=(const SequencerDevice&) = delete;

    ErrorCode play() override;
    ErrorCode stop() override;
    ErrorCode seekToStart() override;
    Mode mode() override;

private:
    SynthStream& stream_;
    std::shared_ptr<const MidiFile> song_;  // shared with the stream's sequencer while it plays
};

}  // namespace mci
