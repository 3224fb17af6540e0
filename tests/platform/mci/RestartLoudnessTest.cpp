#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/SequencerDeviceFixture.h"

namespace {

using testsupport::Bytes;
using testsupport::MidiEvent;

class RestartLoudnessTest : public testsupport::SequencerDeviceFixture {};

float Peak(const std::vector<float>& samples)
{
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// A song that is quiet for its first half second, plays one piano note, and
// once it has died away ends by striking an organ note on a channel it has
// silenced with `mute`: the organ sounds for as long as it is held, unheard.
Bytes SongEndingOnASilencedNote(std::initializer_list<Bytes> mute, bool keyHeld)
{
    Bytes end;
    for (const auto& event : mute) end.insert(end.end(), event.begin(), event.end());
    const Bytes strike = MidiEvent(0, {0x91, 72, 127});
    end.insert(end.end(), strike.begin(), strike.end());
    if (!keyHeld) {
        const Bytes release = MidiEvent(50, {0x81, 72, 0});
        end.insert(end.end(), release.begin(), release.end());
    }
    return testsupport::MidiFileBytes(0, 500, {testsupport::MidiTrack({
        MidiEvent(0, {0xc1, 19}),
        MidiEvent(500, {0x90, 60, 100}),
        MidiEvent(200, {0x80, 60, 0}),
        MidiEvent(400, {0xff, 0x01, 0}),  // the piano has died away
        end,
        MidiEvent(150, {0xff, 0x2f, 0}),
    })});
}

// Every pass opens as quietly as the first: a note the last pass held
// silent stays silent under the new beginning, whatever else its channel
// was left with.
TEST_F(RestartLoudnessTest, everyPassOpensAsQuietlyAsTheFirst)
{
    const Bytes volumeOff = MidiEvent(0, {0xb1, 7, 0});
    const Bytes expressionOff = MidiEvent(0, {0xb1, 11, 0});
    const Bytes pedal = MidiEvent(0, {0xb1, 64, 127});
    const struct {
        const char* name;
        Bytes song;
    } cases[] = {
        {"volume 0, pedal held", SongEndingOnASilencedNote({volumeOff, pedal}, false)},
        {"expression 0, pedal held", SongEndingOnASilencedNote({expressionOff, pedal}, false)},
        {"volume 0, key held", SongEndingOnASilencedNote({volumeOff}, true)},
        {"expression 0, key held", SongEndingOnASilencedNote({expressionOff}, true)},
        {"volume 0, bent", SongEndingOnASilencedNote({volumeOff, MidiEvent(0, {0xe1, 0x7f, 0x7f}), pedal}, false)},
        {"expression 0, panned", SongEndingOnASilencedNote({expressionOff, MidiEvent(0, {0xb1, 10, 0}), pedal}, true)},
    };
    constexpr int kOpening = 40;  // 0.4 s
    for (const auto& [name, bytes] : cases) {
        const std::string song = folder.file(std::string(name) + ".mid");
        testsupport::WriteFile(song, bytes);
        ASSERT_EQ(send("open \"" + song + "\" alias song"), 0);
        send("play song");
        const float firstOpening = Peak(pullSamples(kOpening));
        float songPeak = firstOpening;
        while (mode() == "playing") songPeak = std::max(songPeak, pull(1).front());
        ASSERT_GT(songPeak, testsupport::kAudible) << name;
        for (int pass = 2; pass <= 3; ++pass) {
            send("seek song to 0");
            send("play song");
            const float opening = Peak(pullSamples(kOpening));
            EXPECT_LE(opening, firstOpening + 0.1f * songPeak)
                << name << ", pass " << pass << ": " << opening << " against " << firstOpening << " (peak " << songPeak << ")";
            while (mode() == "playing") pull(1);
        }
        send("close song");
    }
}

}  // namespace
