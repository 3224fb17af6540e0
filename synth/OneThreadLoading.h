#pragma once

namespace synth {

// FluidSynth reads a sound font's samples in an OpenMP parallel region. The
// OpenMP runtime would start a thread per core for it, and ends the whole
// program when the system refuses one (under a low process limit). The
// calling thread asks the runtime for a team of itself alone, so loading
// starts no thread. Call on each thread that loads a sound font; nothing
// happens where FluidSynth was built without OpenMP.
void LoadOnThisThreadAlone();

}  // namespace synth
