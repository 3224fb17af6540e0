#pragma once

#include <optional>
#include <string>
#include <vector>

namespace music {

// The command strings the music sends; every one names the device "song".
inline constexpr const char* kStopSong = "stop song";
inline constexpr const char* kCloseSong = "close song";
inline constexpr const char* kPlaySong = "play song";
inline constexpr const char* kStatusSongMode = "status song mode";
inline constexpr const char* kSeekSongToStart = "seek song to 0";

// The suffixes of the files the sequencer device opens: standard MIDI
// files, their RIFF wrapping and karaoke files, which are MIDI files too.
inline const std::vector<std::string> kSongSuffixes = {"kar", "mid", "midi", "rmi", "smf"};

// The status reply buffer holds 16 characters; 15 are given as its length.
inline constexpr int kStatusReplyLength = 15;
inline constexpr const char* kPlayingMode = "playing";

// The open command for a song file, or nothing when the file's name cannot
// be quoted whole (it holds a double quote or a control character): such a
// name could otherwise change what the command does.
std::optional<std::string> OpenSongCommand(const std::string& file);

}  // namespace music
