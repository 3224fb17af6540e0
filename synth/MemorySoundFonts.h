#pragma once

#include <fluidsynth.h>

#include <cstdint>
#include <span>

namespace synth {

// Lets a synthesiser load sound fonts that are held in memory rather than
// in files, such as the cuts of a sound font file.
//
// Adds the loader to `synth`; before any sound font is loaded into it.
// `settings` must outlive the synthesiser.
void AddMemorySoundFontLoader(fluid_synth_t* synth, fluid_settings_t* settings);

// Loads `font` into the synthesiser, on top of those already in it, without
// resetting any channel's preset; the bytes may go when it returns. Its
// sound font id, or FLUID_FAILED.
int LoadMemorySoundFont(fluid_synth_t* synth, std::span<const std::uint8_t> font);

}  // namespace synth
