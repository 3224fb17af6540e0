#include "platform/mci/SongPlayer.h"

namespace mci {

SongPlayer::SongPlayer(Synthesiser& synth, const std::vector<std::uint8_t>& midi)
    : player_(new_fluid_player(synth.synth()))
{
    if (!player_ || fluid_player_add_mem(player_, midi.data(), midi.size()) != FLUID_OK ||
        fluid_player_play(player_) != FLUID_OK) {
        return;
    }
    // The player reads its song when the synthesiser renders its next block;
    // one block's worth of frames reaches it whatever is left of the last one.
    const int frames = fluid_synth_get_internal_bufsize(synth.synth());
    primed_.resize(static_cast<std::size_t>(frames) * audio::kChannels);
    fluid_synth_write_float(synth.synth(), frames, primed_.data(), 0, 2, primed_.data(), 1, 2);
    // Looked up once: the library counts it through every event.
    totalTicks_ = fluid_player_get_total_ticks(player_);
}

SongPlayer::~SongPlayer()
{
    if (player_) delete_fluid_player(player_);
}

bool SongPlayer::ended() const
{
    return !player_ || fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING ||
           fluid_player_get_current_tick(player_) >= totalTicks_;
}

}  // namespace mci
