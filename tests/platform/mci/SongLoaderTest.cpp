#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/mci/SongLoader.h"
#include "tests/support/FakeMusicSong.h"

namespace {

using mci::ErrorCode;
using testsupport::Bytes;

// A valid song of about `bytes` bytes: one long track of notes.
Bytes LongSong(std::size_t bytes)
{
    Bytes body;
    for (std::size_t i = 0; body.size() < bytes; ++i) {
        const Bytes event = testsupport::MidiEvent(1, {0x90, static_cast<std::uint8_t>(40 + i % 40),
                                                       static_cast<std::uint8_t>(i % 2 ? 0 : 90)});
        body.insert(body.end(), event.begin(), event.end());
    }
    const Bytes end = testsupport::MidiEvent(0, {0xff, 0x2f, 0});
    body.insert(body.end(), end.begin(), end.end());
    Bytes file = testsupport::MidiFileBytes(0, 96, {testsupport::MidiTrack({})});
    for (int i = 0; i < 4; ++i) file[18 + i] = static_cast<std::uint8_t>(body.size() >> (24 - 8 * i));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// Small songs are read at once, larger ones on the loading thread: the
// outcome is the same, whatever the size, up to the largest song.
TEST(SongLoader, readsAndChecksSongsOfEverySize)
{
    testsupport::FakeMusicFolder folder;
    Bytes junk(1024 * 1024, 'x');
    const struct {
        const char* name;
        Bytes bytes;
        ErrorCode error;
    } cases[] = {
        {"small.mid", testsupport::ShortSong(), ErrorCode::None},
        {"large.mid", LongSong(1536 * 1024), ErrorCode::None},
        {"large-junk.mid", junk, ErrorCode::InvalidFile},
        {"too-large.mid", LongSong(2 * 1024 * 1024 + 16), ErrorCode::FileNotFound},
    };
    for (const auto& c : cases) {
        testsupport::WriteFile(folder.file(c.name), c.bytes);
        // A deadline no machine misses: this is about the outcome, not the time.
        const mci::LoadedSong loaded = mci::LoadSong(folder.file(c.name), std::chrono::seconds(30));
        EXPECT_EQ(loaded.error, c.error) << c.name;
        EXPECT_EQ(loaded.song.has_value(), c.error == ErrorCode::None) << c.name;
        if (loaded.song) EXPECT_EQ(loaded.song->bytes(), c.bytes) << c.name;
    }
}

}  // namespace
