#pragma once

namespace sys {

// Gives the allocator's free pages back to the system. Loading files leaves
// freed scratch behind that the allocator would otherwise keep for the rest
// of the run; called once a burst of loading is over.
void ReturnFreedMemory();

}  // namespace sys
