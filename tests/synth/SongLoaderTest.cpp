#include <gtest/gtest.h>

#include <string>

#include "synth/SongLoader.h"
#include "tests/support/FakeMusicSong.h"

namespace {

using ErrorCode = synth::SongRefusal;
using testsupport::Bytes;

// Every valid song is read whole, up to the largest a song could be; only
// a file far beyond that counts as missing.
TEST(SongLoader, readsAndChecksSongsOfEverySize)
{
    testsupport::FakeMusicFolder folder;
    const struct {
        const char* name;
        Bytes bytes;
        ErrorCode error;
    } cases[] = {
        {"small.mid", testsupport::ShortSong(), ErrorCode::None},
        {"large.mid", testsupport::LongSong(16 * 1024 * 1024), ErrorCode::None},
        {"large-junk.mid", Bytes(1024 * 1024, 'x'), ErrorCode::InvalidFile},
        {"too-large.mid", Bytes(64 * 1024 * 1024 + 1, 0), ErrorCode::FileNotFound},
    };
    for (const auto& c : cases) {
        testsupport::WriteFile(folder.file(c.name), c.bytes);
        const synth::LoadedSong loaded = synth::ReadSong(folder.file(c.name));
        EXPECT_EQ(loaded.error, c.error) << c.name;
        EXPECT_EQ(loaded.song.has_value(), c.error == ErrorCode::None) << c.name;
        if (loaded.song) EXPECT_EQ(loaded.song->bytes(), c.bytes) << c.name;
    }
}

}  // namespace
