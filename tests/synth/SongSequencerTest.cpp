#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "synth/MidiFile.h"
#include "synth/SongSequencer.h"
#include "tests/support/FakeMusicSong.h"

namespace {

using testsupport::Bytes;
using testsupport::MidiEvent;
using testsupport::MidiFileBytes;
using testsupport::MidiTrack;

constexpr int kRate = 44100;
const Bytes kEnd = MidiEvent(0, {0xff, 0x2f, 0});

struct Sent {
    std::vector<std::uint8_t> bytes;  // status and data, or a system-exclusive message
    long frame;                       // the frame of the step it was sent before

    bool operator==(const Sent&) const = default;
};

// Records every event with the frame at which it reached the synthesiser.
class RecordingSink final : public synth::SongEventSink {
public:
    void channelMessage(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) override
    {
        sent.push_back({{status, data1, data2}, frame});
    }
    void systemExclusive(std::span<const std::uint8_t> message) override
    {
        sent.push_back({{message.begin(), message.end()}, frame});
    }

    std::vector<Sent> sent;
    long frame = 0;
};

std::shared_ptr<const synth::MidiFile> Song(const Bytes& bytes)
{
    auto song = synth::MidiFile::Parse(bytes);
    EXPECT_TRUE(song);
    return std::make_shared<const synth::MidiFile>(std::move(*song));
}

// Plays the song in buffers of `buffer` frames until it ends (at most a minute).
std::vector<Sent> Play(synth::SongSequencer& sequencer, int buffer = 441)
{
    RecordingSink sink;
    long rendered = 0;
    while (!sequencer.ended() && rendered < 60L * kRate) {
        sequencer.play(buffer, sink, [&](int offset, int count) {
            EXPECT_EQ(offset + rendered, sink.frame) << "the stretches follow each other";
            sink.frame += count;
        });
        rendered += buffer;
    }
    return sink.sent;
}

struct Timing {
    const char* what;
    Bytes song;
    std::vector<double> milliseconds;  // when each note on is due
    double tickMilliseconds;           // the longest tick of the song
};

// Every note sounds from the step its time falls in, whatever the tempo and
// wherever the tempo changes.
TEST(SongSequencer, sendsEachEventInTheStepItIsDueIn)
{
    const Bytes slowAfter1000 = MidiEvent(1000, {0xff, 0x51, 3, 0x0f, 0x42, 0x40});  // 1 s a quarter from tick 1000
    const Timing cases[] = {
        {"120 a minute unless told, 500 ticks a quarter: 1 ms a tick",
         MidiFileBytes(0, 500, {MidiTrack({MidiEvent(0, {0x90, 60, 100}), MidiEvent(250, {0x90, 62, 100}),
                                           MidiEvent(750, {0x90, 64, 100}), kEnd})}),
         {0, 250, 1000},
         1},
        {"a tempo change halves the speed from its tick on",
         MidiFileBytes(0, 500, {MidiTrack({MidiEvent(0, {0x90, 60, 100}), slowAfter1000, MidiEvent(0, {0x90, 62, 100}),
                                           MidiEvent(500, {0x90, 64, 100}), kEnd})}),
         {0, 1000, 2000},
         2},
        {"a tempo change in the conductor's track rules every track",
         MidiFileBytes(1, 500, {MidiTrack({slowAfter1000, kEnd}),
                                MidiTrack({MidiEvent(900, {0x90, 60, 100}), MidiEvent(600, {0x90, 62, 100}), kEnd})}),
         {900, 2000},
         2},
        {"96 ticks a quarter at 100 a minute",
         MidiFileBytes(0, 96, {MidiTrack({MidiEvent(0, {0xff, 0x51, 3, 0x09, 0x27, 0xc0}),
                                          MidiEvent(96, {0x90, 60, 100}), MidiEvent(960, {0x90, 62, 100}), kEnd})}),
         {600, 6600},
         6.25},
        {"25 frames of 40 ticks a second: 1 ms a tick, whatever the tempo says",
         MidiFileBytes(0, 0xe728, {MidiTrack({MidiEvent(0, {0xff, 0x51, 3, 0x0f, 0x42, 0x40}), MidiEvent(0, {0x90, 60, 100}),
                                              MidiEvent(250, {0x90, 62, 100}), MidiEvent(750, {0x90, 64, 100}), kEnd})}),
         {0, 250, 1000},
         1},
        {"29.97 frames of 100 ticks a second",
         MidiFileBytes(1, 0xe364, {MidiTrack({MidiEvent(0, {0x90, 60, 100}), MidiEvent(2997, {0x90, 62, 100}),
                                              MidiEvent(29970, {0x90, 64, 100}), kEnd})}),
         {0, 2997 * 1001 / 3000.0, 32967 * 1001 / 3000.0},
         1001 / 3000.0},
        {"a header of 10 bytes",
         [] {
             Bytes song = MidiFileBytes(0, 500, {MidiTrack({MidiEvent(0, {0x90, 60, 100}), MidiEvent(250, {0x90, 62, 100}), kEnd})});
             song[7] = 10;
             song.insert(song.begin() + 14, {1, 2, 3, 4});
             return song;
         }(),
         {0, 250},
         1},
        {"format 2: the second track plays from where the first ended",
         MidiFileBytes(2, 500, {MidiTrack({MidiEvent(0, {0x90, 60, 100}), MidiEvent(250, {0x90, 62, 100}), MidiEvent(100, {0xff, 0x2f, 0})}),
                                MidiTrack({kEnd}),
                                MidiTrack({MidiEvent(50, {0x90, 64, 100}), MidiEvent(600, {0x90, 65, 100}), kEnd})}),
         {0, 250, 400, 1000},
         1},
    };
    for (const Timing& c : cases) {
        synth::SongSequencer sequencer(Song(c.song), kRate);
        const std::vector<Sent> sent = Play(sequencer);
        ASSERT_EQ(sent.size(), c.milliseconds.size()) << c.what;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            const double due = c.milliseconds[i] * kRate / 1000;
            // Rounded to the nearest tick, then sent before the step it falls in.
            const double halfTick = c.tickMilliseconds / 2 * kRate / 1000;
            EXPECT_GE(sent[i].frame, due - synth::SongSequencer::kStepFrames - halfTick) << c.what << " " << i;
            EXPECT_LE(sent[i].frame, due + synth::SongSequencer::kStepFrames) << c.what << " " << i;
        }
        EXPECT_TRUE(sequencer.ended()) << c.what;
    }
}

// Each kind of event reaches the synthesiser as it takes it: running status
// repeats the last status, a system-exclusive message loses its framing, meta
// events and escapes are not sent.
TEST(SongSequencer, sendsEventsAsTheSynthesiserTakesThem)
{
    const Bytes song = MidiFileBytes(0, 96, {MidiTrack({
        MidiEvent(0, {0xf0, 5, 0x7e, 0x7f, 0x09, 0x01, 0xf7}),
        MidiEvent(0, {0xc3, 5}),
        MidiEvent(0, {0x93, 60, 100}),
        MidiEvent(10, {60, 0}),  // running status: a note on at velocity 0
        MidiEvent(0, {0xff, 0x03, 2, 'h', 'i'}),
        MidiEvent(0, {0xf7, 2, 0x01, 0x02}),
        MidiEvent(0, {0xe3, 0x00, 0x40}),
        MidiEvent(0, {0xb3, 7, 90}),
        MidiEvent(0, {0xd3, 30}),
        kEnd,
    })});
    synth::SongSequencer sequencer(Song(song), kRate);
    std::vector<std::vector<std::uint8_t>> bytes;
    for (const Sent& sent : Play(sequencer)) bytes.push_back(sent.bytes);
    const std::vector<std::vector<std::uint8_t>> expected = {
        {0x7e, 0x7f, 0x09, 0x01}, {0xc3, 5, 0}, {0x93, 60, 100}, {0x93, 60, 0},
        {0xe3, 0x00, 0x40},       {0xb3, 7, 90}, {0xd3, 30, 0},
    };
    EXPECT_EQ(bytes, expected);
}

// `count` copies of one event at the song's first tick, and a note after them.
Bytes FloodAtOneTick(const Bytes& event, int count)
{
    Bytes flood = MidiTrack({});
    for (int i = 0; i < count; ++i) flood.insert(flood.end(), event.begin(), event.end());
    for (const Bytes& last : {MidiEvent(0, {0x91, 60, 100}), MidiEvent(100, {0xff, 0x2f, 0})})
        flood.insert(flood.end(), last.begin(), last.end());
    const std::size_t length = flood.size() - 8;
    for (int i = 0; i < 4; ++i) flood[4 + i] = static_cast<std::uint8_t>(length >> (24 - 8 * i));
    return MidiFileBytes(0, 96, {flood});
}

// How many events of one kind go before the first step, with all the work
// saved up; the next steps take what each adds.
constexpr int FirstStepFull(int work)
{
    return (synth::SongSequencer::kMostWork + work - 1) / work;
}

// A flood at one tick is spread over the next steps by the work it gives the
// synthesiser, in order, none lost; a start from the beginning plays the song
// again exactly as the first time.
TEST(SongSequencer, spreadsAFloodOverStepsAndPlaysTheSameAfterARestart)
{
    const struct {
        const char* what;
        Bytes event;
        int count;
        int firstStep;  // how many go before the first step
    } cases[] = {
        {"controller changes", MidiEvent(0, {0xb0, 7, 100}), 8000, FirstStepFull(1)},
        {"notes", MidiEvent(0, {0x90, 60, 100}), 1000, FirstStepFull(synth::SongSequencer::kNoteOnWork)},
        {"system resets", MidiEvent(0, {0xf0, 5, 0x7e, 0x7f, 0x09, 0x01, 0xf7}), 200,
         FirstStepFull(synth::SongSequencer::kSystemExclusiveWork)},
    };
    for (const auto& c : cases) {
        synth::SongSequencer sequencer(Song(FloodAtOneTick(c.event, c.count)), kRate);
        const std::vector<Sent> first = Play(sequencer, 1024);
        ASSERT_EQ(first.size(), c.count + 1u) << c.what;
        EXPECT_EQ(first.back().bytes, (std::vector<std::uint8_t>{0x91, 60, 100})) << c.what << ": the note comes last";
        const auto inFirstStep = std::count_if(first.begin(), first.end(), [](const Sent& s) { return s.frame == 0; });
        EXPECT_EQ(inFirstStep, c.firstStep) << c.what;
        for (std::size_t i = 1; i < first.size(); ++i)
            ASSERT_LE(first[i].frame - first[i - 1].frame, synth::SongSequencer::kStepFrames) << c.what << ": no step idles";
        const int work = (synth::SongSequencer::kMostWork + c.firstStep - 1) / c.firstStep;
        for (std::size_t i = static_cast<std::size_t>(c.firstStep); i < first.size();) {
            const auto step = std::count_if(first.begin(), first.end(), [&](const Sent& s) { return s.frame == first[i].frame; });
            ASSERT_LE(step, (synth::SongSequencer::kWorkPerStep + work - 1) / work) << c.what << ": each later step takes what it adds";
            i += static_cast<std::size_t>(step);
        }

        sequencer.restart();
        EXPECT_FALSE(sequencer.ended());
        EXPECT_EQ(Play(sequencer, 1024), first) << c.what;
    }
}

// Quiet stretches are made in one go, but every event still reaches the
// synthesiser at the very frame it would if the sound were made one step at
// a time, whatever the size of the output's buffers.
TEST(SongSequencer, sendsAtTheSameFramesWhateverTheBufferSize)
{
    const Bytes song = MidiFileBytes(
        1, 480,
        {MidiTrack({MidiEvent(0, {0xff, 0x51, 3, 0x07, 0xa1, 0x20}), MidiEvent(1000, {0xff, 0x51, 3, 0x03, 0xd0, 0x90}),
                    MidiEvent(333, {0xff, 0x51, 3, 0x0f, 0x42, 0x40}), kEnd}),
         MidiTrack({MidiEvent(1, {0x90, 60, 100}), MidiEvent(479, {0x80, 60, 0}), MidiEvent(7, {0x90, 62, 100}),
                    MidiEvent(900, {0x80, 62, 0}), MidiEvent(2, {0xb0, 7, 90}), MidiEvent(3000, {0x90, 64, 1}), kEnd})});
    synth::SongSequencer stepByStep(Song(song), kRate);
    const std::vector<Sent> expected = Play(stepByStep, synth::SongSequencer::kStepFrames);
    ASSERT_EQ(expected.size(), 6u);
    for (const int buffer : {1, 63, 441, 1024, 100'000}) {
        synth::SongSequencer sequencer(Song(song), kRate);
        EXPECT_EQ(Play(sequencer, buffer), expected) << buffer << " frames a buffer";
    }
}

// Extreme numbers from a file end the song in bounded time, with no overflow:
// the longest delta times at the slowest tempo end late, the fastest tempo at
// the finest division sends everything at once.
TEST(SongSequencer, extremeTimesAndTemposNeitherOverflowNorHang)
{
    const Bytes slowest = MidiFileBytes(0, 1, {MidiTrack({MidiEvent(0, {0xff, 0x51, 3, 0xff, 0xff, 0xff}),
                                                           MidiEvent(0, {0x90, 60, 100}),
                                                           MidiEvent(0x0fffffff, {0x80, 60, 0}), kEnd})});
    synth::SongSequencer slow(Song(slowest), kRate);
    EXPECT_EQ(Play(slow).size(), 1u) << "the note off lies some 142 years ahead";
    EXPECT_FALSE(slow.ended());

    Bytes fastest = MidiFileBytes(0, 0x7fff, {MidiTrack({MidiEvent(0, {0xff, 0x51, 3, 0, 0, 0}),
                                                         MidiEvent(0, {0x90, 60, 100}),
                                                         MidiEvent(0x0fffffff, {0x80, 60, 0}),
                                                         MidiEvent(0x0fffffff, {0x90, 62, 100}), kEnd})});
    synth::SongSequencer fast(Song(fastest), kRate);
    EXPECT_EQ(Play(fast).size(), 3u);
    EXPECT_TRUE(fast.ended());
}

}  // namespace
