#pragma once

#include <fluidsynth.h>

namespace synth {

// FluidSynth's settings, made without its audio drivers: the game renders
// the synthesiser itself. By default every new settings object would probe
// the drivers, and the SDL one reads SDL's device list while the window's
// thread may be opening or closing SDL's audio on its own; that race
// corrupts memory. Every settings object the game makes comes from here.
fluid_settings_t* NewFluidSettings();

}  // namespace synth
