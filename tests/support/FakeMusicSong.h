#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace testsupport {

using Bytes = std::vector<std::uint8_t>;

// One MIDI event: its delta time in ticks, then its bytes.
inline Bytes MidiEvent(std::uint32_t delta, std::initializer_list<std::uint8_t> data)
{
    Bytes out;
    std::uint8_t groups[4];
    int count = 0;
    do {
        groups[count++] = delta & 0x7f;
        delta >>= 7;
    } while (delta && count < 4);
    while (count-- > 0) out.push_back(static_cast<std::uint8_t>(groups[count] | (count ? 0x80 : 0)));
    // Appended by copying: GCC 12 misreads an insert here as an overflow.
    std::copy(data.begin(), data.end(), std::back_inserter(out));
    return out;
}

inline Bytes MidiTrack(std::initializer_list<Bytes> events)
{
    Bytes body;
    for (const Bytes& event : events) body.insert(body.end(), event.begin(), event.end());
    Bytes track{'M', 'T', 'r', 'k'};
    for (int shift = 24; shift >= 0; shift -= 8) track.push_back(static_cast<std::uint8_t>(body.size() >> shift));
    track.insert(track.end(), body.begin(), body.end());
    return track;
}

inline Bytes MidiFileBytes(std::uint16_t format, std::uint16_t division, std::initializer_list<Bytes> tracks)
{
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, static_cast<std::uint8_t>(format), 0,
               static_cast<std::uint8_t>(tracks.size()), static_cast<std::uint8_t>(division >> 8),
               static_cast<std::uint8_t>(division)};
    // Appended byte by byte: a range insert into the fresh 14-byte vector trips
    // a false overread warning in GCC 12's optimiser.
    for (const Bytes& track : tracks) std::copy(track.begin(), track.end(), std::back_inserter(file));
    return file;
}

// The short song of the sound tests, 500 ticks a quarter at 120 beats a minute
// (1 ms a tick): a loud note for 150 ms, a rest, and a second note from 700 ms
// to the end of the track at 1200 ms, whose sound rings on a little after it.
inline constexpr int kShortSongMilliseconds = 1200;
inline Bytes ShortSong()
{
    return MidiFileBytes(0, 500,
                         {MidiTrack({
                             MidiEvent(0, {0xff, 0x51, 3, 0x07, 0xa1, 0x20}),
                             MidiEvent(0, {0xc0, 0}),
                             MidiEvent(0, {0x90, 72, 120}),
                             MidiEvent(150, {0x80, 72, 0}),
                             MidiEvent(550, {0x90, 76, 100}),
                             MidiEvent(500, {0x80, 76, 0}),
                             MidiEvent(0, {0xff, 0x2f, 0}),
                         })});
}

// A loud, held chord on flutes for three seconds, 1 ms a tick, after
// `restMilliseconds` of silence.
inline Bytes LoudChord(std::uint32_t restMilliseconds = 0)
{
    return MidiFileBytes(0, 500,
                         {MidiTrack({
                             MidiEvent(0, {0xff, 0x51, 3, 0x07, 0xa1, 0x20}),
                             MidiEvent(0, {0xc0, 73}),
                             MidiEvent(restMilliseconds, {0x90, 60, 127}),
                             MidiEvent(0, {0x90, 64, 127}),
                             MidiEvent(0, {0x90, 67, 127}),
                             MidiEvent(0, {0x90, 72, 127}),
                             MidiEvent(3000, {0x80, 60, 0}),
                             MidiEvent(0, {0x80, 64, 0}),
                             MidiEvent(0, {0x80, 67, 0}),
                             MidiEvent(0, {0x80, 72, 0}),
                             MidiEvent(0, {0xff, 0x2f, 0}),
                         })});
}

// A valid song of about `bytes` bytes: one long track of notes, a tick apart.
inline Bytes LongSong(std::size_t bytes)
{
    Bytes body;
    body.reserve(bytes + 16);
    for (std::size_t i = 0; body.size() < bytes; ++i) {
        const Bytes event = MidiEvent(1, {0x90, static_cast<std::uint8_t>(40 + i % 40), static_cast<std::uint8_t>(i % 2 ? 0 : 90)});
        body.insert(body.end(), event.begin(), event.end());
    }
    const Bytes end = MidiEvent(0, {0xff, 0x2f, 0});
    body.insert(body.end(), end.begin(), end.end());
    Bytes file = MidiFileBytes(0, 96, {MidiTrack({})});
    for (int i = 0; i < 4; ++i) file[18 + i] = static_cast<std::uint8_t>(body.size() >> (24 - 8 * i));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh folder for one test's files, removed with everything in it afterwards.
class FakeMusicFolder {
public:
    FakeMusicFolder()
    {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("soratopi-music-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~FakeMusicFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FakeMusicFolder(const FakeMusicFolder&) = delete;
    FakeMusicFolder& operator=(const FakeMusicFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
