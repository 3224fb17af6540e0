#pragma once

#include <string>
#include <vector>

namespace synth {

// The General MIDI sound fonts to try, best first: the one the player chose
// (empty for none), those of SDL_SOUNDFONTS (paths separated by semicolons,
// as SDL's own music players read it), the system's default SF2 and SF3, and
// the synthesiser's own default. The first that loads plays; nothing here is
// opened or read.
std::vector<std::string> SoundFontCandidates(const std::string& chosen = {});

}  // namespace synth
