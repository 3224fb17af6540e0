#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "synth/MidiFile.h"
#include "synth/SongSequencer.h"

namespace {

// Counts what the sequencer sends, and touches every byte of each message.
class CountingSink final : public synth::SongEventSink {
public:
    void channelMessage(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) override
    {
        sum += status + data1 + data2;
    }
    void systemExclusive(std::span<const std::uint8_t> message) override
    {
        for (std::uint8_t byte : message) sum += byte;
    }

    std::uint64_t sum = 0;
};

// A second of sound, in buffers of an odd size so steps straddle them.
constexpr int kBuffers = 100;
constexpr int kBufferFrames = 441;

void PlayAWhile(synth::SongSequencer& sequencer, CountingSink& sink)
{
    for (int i = 0; i < kBuffers && !sequencer.ended(); ++i) sequencer.play(kBufferFrames, sink, [](int, int) {});
}

}  // namespace

// Any file a player might choose as a song: read or refused, never a crash,
// an overflow or a read past its end; one that is read plays, and plays again
// from its beginning, without any of those either.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto song = synth::MidiFile::Parse(std::vector<std::uint8_t>(data, data + size));
    if (!song) return 0;
    synth::SongSequencer sequencer(std::make_shared<const synth::MidiFile>(std::move(*song)), 44100);
    CountingSink sink;
    PlayAWhile(sequencer, sink);
    sequencer.restart();
    PlayAWhile(sequencer, sink);
    return 0;
}
