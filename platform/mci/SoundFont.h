#pragma once

#include <string>

namespace mci {

// The General MIDI sound font the sequencer plays with: the system's default
// one, else the synthesiser's own default setting; empty when neither exists.
std::string FindSoundFont();

}  // namespace mci
