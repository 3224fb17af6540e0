#pragma once

#include <bitset>

namespace synth {

// General MIDI program numbers, 0 to 127, whatever the bank.
using ProgramSet = std::bitset<128>;

}  // namespace synth
