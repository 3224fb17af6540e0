#pragma once

#include <cstdint>
#include <vector>

#include "platform/mci/Synthesiser.h"

namespace mci {

// One playing of a song from its beginning: a FluidSynth player attached to
// the synthesiser, which drives it as it renders. Its owner serialises the
// calls with the rendering.
class SongPlayer {
public:
    // Reads the song on the calling thread, not on the one that renders.
    SongPlayer(Synthesiser& synth, const std::vector<std::uint8_t>& midi);
    ~SongPlayer();

    SongPlayer(const SongPlayer&) = delete;
    SongPlayer& operator=(const SongPlayer&) = delete;

    // The song's first frames, rendered to make the player read the song;
    // interleaved stereo.
    const std::vector<float>& primedFrames() const { return primed_; }
    // True once the song's last event has been rendered; silence at the end
    // of a track is part of the song, the ringing of its last notes is not.
    bool ended() const;

private:
    fluid_player_t* player_;
    int totalTicks_ = 0;
    std::vector<float> primed_;
};

}  // namespace mci
