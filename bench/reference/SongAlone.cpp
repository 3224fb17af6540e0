// FluidSynth rendering a song alone, looped, through SDL's device as the game
// does: the reference of the game's cost while its music plays. Usage:
// soratopi_song_alone SOUNDFONT SONG
#include <SDL.h>
#include <fluidsynth.h>

#include <cstdio>

namespace {

struct Song {
    fluid_synth_t* synth;
    fluid_player_t* player;
};

void Render(void* data, Uint8* stream, int bytes)
{
    auto* song = static_cast<Song*>(data);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    auto* out = reinterpret_cast<float*>(stream);
    fluid_synth_write_float(song->synth, frames, out, 0, 2, out, 1, 2);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOUNDFONT SONG\n", argv[0]);
        return 2;
    }
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", 44100);
    Song song{new_fluid_synth(settings), nullptr};
    if (fluid_synth_sfload(song.synth, argv[1], 1) == FLUID_FAILED) return 1;
    song.player = new_fluid_player(song.synth);
    fluid_player_add(song.player, argv[2]);
    fluid_player_set_loop(song.player, -1);
    fluid_player_play(song.player);

    // The measuring script ends it with SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return 1;
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = Render;
    wanted.userdata = &song;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) return 1;
    SDL_PauseAudioDevice(device, 0);
    for (;;) SDL_Delay(1000);
}
